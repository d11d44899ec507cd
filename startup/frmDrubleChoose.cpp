#include "startup/frmDrubleChoose.h"

#include "game/designs.h"
#include "game/frmMain.h"

namespace startup {
namespace {

// Show the main window and give its frame slots the chosen pet's frames,
// each the very picture object of the store image of the same number.
void choose(frmDrubleChoose& chooser, std::array<tk::Image*, 9> (game::frmMain::*store)())
{
    chooser.hide();
    game::frmMain& main = tk::form<game::frmMain>();
    main.show(); // its Load asks for the names and opens the needs window
    const auto from = (main.*store)();
    const auto frames = main.frameSlots();
    for (size_t k = 0; k < 9; ++k)
        frames[k]->setPicture(from[k]->picture());
    chooser.unload();
}

// The press effect, with places of the chooser's own.
void pressable(tk::Image& pet, float top, float left)
{
    pet.onMouseDown = [&pet, top, left](const tk::MouseArgs&) {
        pet.setTop(top + 50);
        pet.setLeft(left + 50);
    };
    pet.onMouseUp = [&pet, top, left](const tk::MouseArgs&) {
        pet.setTop(top);
        pet.setLeft(left);
    };
}

} // namespace

frmDrubleChoose::frmDrubleChoose() : tk::Form("frmDrubleChoose")
{
    imgDrubleFemale.onClick = [this] { imgDrubleFemale_Click(); };
    imgDrubleMale.onClick = [this] { imgDrubleMale_Click(); };
    // Hover: the pet under the pointer shows its second pose and is named.
    imgDrubleFemale.onMouseMove = [this](const tk::MouseArgs&) {
        imgDrubleFemale.setPicture(imgDrubleFemale2.picture());
        imgDrubleMale.setPicture(imgDrubleMale1.picture());
        Label1.setCaption(QStringLiteral("Use a female Drublewick"));
    };
    imgDrubleMale.onMouseMove = [this](const tk::MouseArgs&) {
        imgDrubleFemale.setPicture(imgDrubleFemale1.picture());
        imgDrubleMale.setPicture(imgDrubleMale2.picture());
        Label1.setCaption(QStringLiteral("Use a male Drublewick"));
    };
    pressable(imgDrubleFemale, 1800, 600);
    pressable(imgDrubleMale, 1800, 2400);
}

void frmDrubleChoose::designForm()
{
    setDesign({.caption = QStringLiteral("Choose a Druble..."), .border = tk::BorderStyle::FixedDialog,
               .controlBox = false, .minButton = false, .maxButton = false, .showInTaskbar = false,
               .startUp = tk::StartUpPosition::CenterScreen, .clientWidth = 4470, .clientHeight = 4485,
               .picture = QStringLiteral("CommonBackground"), .mouseIcon = game::kPointer});
    Label1.design({.left = 720, .top = 600, .width = 3375, .height = 495, .caption = QStringLiteral("Click a Drublewick to use"),
                   .font = {game::kComic, 12, true}, .alignment = tk::Alignment::Center});
    imgDrubleFemale.design({.left = 600, .top = 1800, .width = 1500, .height = 1500});
    imgDrubleMale.design({.left = 2400, .top = 1800, .width = 1500, .height = 1500});
    // The holders keep pictures of their own, separate from the main window's.
    const auto holder = [](tk::Image& i, float left, float top, const char* picture) {
        i.design({.left = left, .top = top, .width = 1500, .height = 1500, .visible = false});
        i.setPicture(tk::pictures::separateCopy(QString::fromLatin1(picture)));
    };
    holder(imgDrubleFemale1, 120, 6240, "FemaleFrame1");
    holder(imgDrubleFemale2, 1800, 6240, "FemaleFrame6");
    holder(imgDrubleMale1, 120, 4680, "MaleFrame1");
    holder(imgDrubleMale2, 1800, 4680, "MaleFrame6");
}

void frmDrubleChoose::Form_Load()
{
    imgDrubleFemale.setPicture(imgDrubleFemale1.picture());
    imgDrubleMale.setPicture(imgDrubleMale1.picture());
}

void frmDrubleChoose::imgDrubleFemale_Click() { choose(*this, &game::frmMain::femaleStore); }
void frmDrubleChoose::imgDrubleMale_Click() { choose(*this, &game::frmMain::maleStore); }

} // namespace startup
