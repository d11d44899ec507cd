/*
 * Turns one class into four care dialogs, with a constant table for whatever differs between them.
 * An option click stores its amount in ChosenAmount; Okay subtracts that from the frmStats label
 * the table points at, and Cancel leaves the label alone. Both then clear the amount and unload.
 * The need's value is read from and written back to that label, so the dialog holds no copy that
 * could go stale.
 */
#include "game/CareDialog.h"

#include "game/designs.h"
#include "game/frmStats.h"

namespace game {

// What tells the four dialogs apart. Everything else is common to them.
struct CareDialog::Config {
    const char* caption;
    tk::BorderStyle border;
    float clientWidth;
    const char* background;
    const char* prompt;
    float promptLeft, promptTop, promptWidth;
    float optionLeft, optionWidth;
    float firstOptionTop; // the others follow 600 twips apart
    // Top to bottom. The amounts come from the constructor's handlers by position (20, 30, 50,
    // 75); the numbers in these texts are display only, so change both together.
    const char* options[4];
    tk::Colour optionBack;
    bool cancelAfterOkay; // in the tab order: Cancel right after Okay, or after the options
    // A pointer to member names the label without needing a form, so the tables can be constants;
    // cmdOK_Click applies it to the form later.
    tk::Label frmStats::*need;
};

namespace {

const CareDialog::Config kFood{
    "Food...", tk::BorderStyle::Sizable, 4500, "FoodBackground",
    "Choose a food:", 720, 240, 2895,
    240, 2655, 960, {"Chocolate Bar (20)", "Fries (30)", "Burger (50)", "Pizza (75)"},
    0xC000C0, false, &frmStats::lblFood};

const CareDialog::Config kDrink{
    "Drink...", tk::BorderStyle::FixedSingle, 4500, "DrinkBackground",
    "Choose a drink:", 600, 240, 3375,
    360, 2895, 1080, {"Beer (20)", "Wine (30)", "Rum and Coke (50)", "Vodka (75)"},
    0x004080, false, &frmStats::lblDrink};

const CareDialog::Config kDrugs{
    "Drugs...", tk::BorderStyle::Sizable, 4470, "GreyBackground",
    "Choose a drug:", 1080, 360, 2415,
    240, 2775, 1080, {"Panadol (20)", "Weed (30)", "Crack (50)", "Smack (75)"},
    0x808080, true, &frmStats::lblDrugs};

// The lowest options of the four: the last one starts at 1200 + 3 x 600 = 3000 and ends at 3495,
// still above the buttons at 3840.
const CareDialog::Config kPlay{
    "Play...", tk::BorderStyle::FixedSingle, 4470, "CommonBackground",
    "Choose an Activity:", 1080, 360, 2535,
    240, 3015, 1200, {"Hand Wrestle (20)", "Skateboarding (30)", "Bunjee Jumping (50)", "Sky Diving (75)"},
    0x00C000, true, &frmStats::lblPlay};

const tk::Font kButtonFont{kComic, 9, false};
const tk::Font kTextFont{kComic, 12, true};

} // namespace

// The table is kept by reference, so it must outlive the dialog; the file-level constants do.
CareDialog::CareDialog(const char* className, const char* cancelName, const Config& config)
    : tk::Form(className), cancelButton(this, cancelName), m_config(config)
{
    cmdOK.onClick = [this] { cmdOK_Click(); };
    cancelButton.onClick = [this] { Cancel_Click(); };
    Option1.onClick = [this] { ChosenAmount = 20; };
    Option2.onClick = [this] { ChosenAmount = 30; };
    Option3.onClick = [this] { ChosenAmount = 50; };
    Option4.onClick = [this] { ChosenAmount = 75; };
}

void CareDialog::designForm()
{
    const Config& c = m_config;
    const bool sizable = c.border == tk::BorderStyle::Sizable;
    setDesign({.caption = QString::fromLatin1(c.caption), .border = c.border, .controlBox = false,
               .minButton = sizable, .maxButton = sizable, .showInTaskbar = true,
               .startUp = tk::StartUpPosition::CenterScreen, .clientWidth = c.clientWidth, .clientHeight = 4485,
               .picture = QString::fromLatin1(c.background), .mouseIcon = kPointer});

    // Topmost first: Cancel lies over Okay's left edge.
    const int firstOption = c.cancelAfterOkay ? 2 : 1;
    // Cancel ends at 2400 + 975 = 3375, 15 twips past Okay's left edge. In the tab order Okay is
    // 0; then come either Cancel 1 and options 2 to 5, or options 1 to 4 and Cancel 5.
    cancelButton.design({.left = 2400, .top = 3840, .width = 975, .height = 495, .caption = QStringLiteral("&Cancel"),
                         .font = kButtonFont, .tabIndex = c.cancelAfterOkay ? 1 : 5});
    cmdOK.design({.left = 3360, .top = 3840, .width = 975, .height = 495, .caption = QStringLiteral("&Okay"),
                  .font = kButtonFont, .tabIndex = 0});
    Label1.design({.left = c.promptLeft, .top = c.promptTop, .width = c.promptWidth, .height = 495,
                   .caption = QString::fromLatin1(c.prompt), .font = kTextFont, .alignment = tk::Alignment::Center});
    tk::OptionButton* options[4] = {&Option1, &Option2, &Option3, &Option4};
    for (int k = 0; k < 4; ++k)
        options[k]->design({.left = c.optionLeft, .top = c.firstOptionTop + 600.f * float(k), .width = c.optionWidth,
                            .height = 495, .caption = QString::fromLatin1(c.options[k]), .font = kTextFont,
                            .backColor = c.optionBack, .tabIndex = firstOption + k});
}

// No floor and no death check: the next needs tick judges the new value.
void CareDialog::cmdOK_Click()
{
    tk::Label& need = tk::form<frmStats>().*m_config.need;
    // With a need of 60, the third option leaves 60 - 50 = 10. With no option clicked the amount
    // is 0 and the need keeps its value.
    frmStats::setNeed(need, frmStats::need(need) - ChosenAmount);
    // The form object survives unloading, so without this the next Okay could subtract the old
    // amount with no option clicked.
    ChosenAmount = 0;
    unload();
}

void CareDialog::Cancel_Click()
{
    // An option may have been clicked before Cancel; its amount must not carry over to the next
    // opening.
    ChosenAmount = 0;
    unload();
}

frmFood::frmFood() : CareDialog("frmFood", "cmdCancel", kFood) {}
frmDrink::frmDrink() : CareDialog("frmDrink", "cmdCancel", kDrink) {}
frmDrugs::frmDrugs() : CareDialog("frmDrugs", "Command1", kDrugs) {}
frmPlay::frmPlay() : CareDialog("frmPlay", "Command1", kPlay) {}

} // namespace game
