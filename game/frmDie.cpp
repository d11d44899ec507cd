/*
 * Shows the end of a game and clears the screen around it. Loading copies the pet's name and the
 * death text out of Module1, so both must be set before this window is shown, and then unloads
 * nine other forms. What remains leads to tk::endProgram, by the button or by a close request.
 */
#include "game/frmDie.h"

#include "game/CareDialog.h"
#include "game/Module1.h"
#include "game/designs.h"
#include "game/frmMain.h"
#include "game/frmProfile.h"
#include "game/frmStats.h"
#include "startup/frmCredits.h"
#include "startup/frmSplash.h"
#include "toolkit/program.h"

namespace game {

frmDie::frmDie() : tk::Form("frmDie")
{
    Command2.onClick = [this] { Command2_Click(); };
}

void frmDie::designForm()
{
    setDesign({.border = tk::BorderStyle::FixedSingle, .controlBox = false, .minButton = false, .maxButton = false,
               .showInTaskbar = true, .startUp = tk::StartUpPosition::CenterScreen, .clientWidth = 4500,
               .clientHeight = 4485, .picture = QStringLiteral("DieBackground"), .mouseIcon = kPointer});
    Command2.design({.left = 1080, .top = 3600, .width = 2535, .height = 495, .caption = QStringLiteral("&Quit"),
                     .font = {kComic, 9, false}, .tabIndex = 0});
    // Both show typed names: as they are, "&" and all.
    lblDeathDisc.design({.left = 120, .top = 120, .width = 4215, .height = 975, .useMnemonic = false,
                         .font = {kComic, 12, true}, .alignment = tk::Alignment::Center});
    lblName.design({.left = 1200, .top = 1800, .width = 2295, .height = 735, .useMnemonic = false,
                    .font = {kComic, 14.25, true}, .alignment = tk::Alignment::Center, .wordWrap = true});
}

void frmDie::Form_Load()
{
    // The texts are read once, here; a later change to Module1 would not reach the labels. A pet
    // called Tamsel gives the title "Tamsel died!".
    setCaption(Module1.PetName + QStringLiteral(" died!"));
    lblName.setCaption(Module1.PetName);
    lblDeathDisc.setCaption(Module1.DeathText);
    tk::form<frmMain>().unload(); // its Unload takes the needs window with it
    tk::form<frmStats>().unload();
    tk::form<startup::frmSplash>().unload();
    // Opening a care dialog does not disable the needs timer, so one may still be open when the
    // pet dies. It has to go too, or its Okay could still change a need.
    tk::form<frmFood>().unload();
    tk::form<frmDrink>().unload();
    tk::form<frmDrugs>().unload();
    tk::form<frmPlay>().unload();
    tk::form<startup::frmCredits>().unload();
    tk::form<frmProfile>().unload();
}

void frmDie::Command2_Click() { tk::endProgram(); }

// Closing it by the window manager is quitting.
void frmDie::Form_CloseRequest() { Command2_Click(); }

} // namespace game
