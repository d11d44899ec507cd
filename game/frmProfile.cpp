#include "game/frmProfile.h"

#include "game/Module1.h"
#include "game/designs.h"
#include "game/frmMain.h"
#include "toolkit/numtext.h"

namespace game {
namespace {

// The pet's thoughts by age in needs ticks; each band includes both ends.
struct ThoughtsRow {
    int from, to;
    const char* text;
};
const ThoughtsRow ThoughtsTable[] = {
    {20, 50, "Your Druble still doesn't hate you"},
    {51, 80, "Your Druble is OK With You"},
    {81, 100, "Your Druble Sort of Likes You"},
    {101, 130, "Your Druble Likes You A Bit"},
    {131, 150, "Your Druble Likes You"},
    {151, 180, "Your Druble Likes You Alot"},
    {181, 200, "Your Druble Really Likes You"},
    {201, 250, "Your Druble REALLY Likes You"},
    {251, 300, "Your Druble Loves You"},
    {301, 400, "Your Druble Really Loves You"},
    {401, 32767, "Your Druble is 100% loyal"},
};

const tk::Font kCardFont{kComic, 12, true};

} // namespace

frmProfile::frmProfile() : tk::Form("frmProfile")
{
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

QString frmProfile::thoughtsFor(int ageTicks)
{
    for (const ThoughtsRow& row : ThoughtsTable)
        if (ageTicks >= row.from && ageTicks <= row.to)
            return QString::fromLatin1(row.text);
    return {};
}

void frmProfile::designForm()
{
    // No control box, so a close request from the window manager is ignored.
    setDesign({.caption = QStringLiteral("Official Drublewick profile"), .border = tk::BorderStyle::FixedSingle,
               .controlBox = false, .minButton = false, .maxButton = false, .showInTaskbar = true,
               .startUp = tk::StartUpPosition::CenterScreen, .clientWidth = 4500, .clientHeight = 4485,
               .picture = QStringLiteral("ProfileBackground"), .backColor = tk::Colour(0x80C0FF),
               .mouseIcon = kPointer});

    // A row that shows a typed name shows it as it is, "&" and all.
    const auto label = [](tk::Label& l, float left, float top, float width, float height, const char* caption,
                          tk::Colour colour, bool useMnemonic = true) {
        l.design({.left = left, .top = top, .width = width, .height = height, .caption = QString::fromLatin1(caption),
                  .useMnemonic = useMnemonic, .font = kCardFont, .foreColor = colour});
    };

    // Topmost first.
    cmdOK.design({.left = 3720, .top = 3960, .width = 735, .height = 495, .caption = QStringLiteral("&Okay"),
                  .font = {kComic, 9, false}, .tabIndex = 0});
    label(lblSex, 1440, 2640, 2895, 375, "", kNavy);
    label(Label5, 120, 2640, 1215, 495, "Sex:", kBlack);
    lblThoughts.design({.left = 1440, .top = 3240, .width = 2175, .height = 1215,
                        .caption = QStringLiteral("Your Druble doesn't hate you"), .font = kCardFont,
                        .foreColor = kNavy, .wordWrap = true});
    label(lblOwner, 1440, 2880, 2895, 375, "", kNavy, false);
    label(lblAge, 1440, 2400, 2895, 375, "", kNavy);
    label(lblName, 1440, 2160, 2895, 375, "", kNavy, false);
    label(Label4, 120, 3240, 1215, 495, "Thoughts:", kBlack);
    label(Label3, 120, 2880, 1215, 495, "Owner:", kBlack);
    label(Label2, 120, 2400, 1215, 495, "Age:", kBlack);
    label(Label1, 120, 2160, 1215, 495, "Name:", kBlack);
    imgClip.design({.left = 2520, .top = 30, .width = 480, .height = 480, .picture = QStringLiteral("ClipIcon")});
    imgDruble.design({.left = 2520, .top = 360, .width = 1215, .height = 495, .border = true});
}

// Filled once, from the state of this moment; the card does not follow the game.
void frmProfile::Form_Load()
{
    frmMain& main = tk::form<frmMain>();
    imgDruble.setPicture(main.imgDruble.picture()); // shared, a still of the current frame

    // The sex is stored nowhere: the chooser put one pet's own frame pictures into the slots.
    lblSex.setCaption(main.imgDruble1.picture() == main.imgDrubleFemale1.picture() ? QStringLiteral("Female")
                                                                                 : QStringLiteral("Male"));
    lblName.setCaption(Module1.PetName);
    lblAge.setCaption(tk::toText(Module1.AgeTicks / 10.0) + QStringLiteral(" years"));
    lblOwner.setCaption(Module1.OwnerName);

    const QString thoughts = thoughtsFor(Module1.AgeTicks);
    if (!thoughts.isEmpty())
        lblThoughts.setCaption(thoughts);
}

void frmProfile::cmdOK_Click() { unload(); }

} // namespace game
