/*
 * Sets the pace of the game: each button passes its interval to one helper, which stores it in
 * Module1, opens the pet chooser and closes this window. The needs window reads the value when it
 * loads, so the choice has to come before the game opens.
 */
#include "startup/frmSpeed.h"

#include "game/Module1.h"
#include "game/designs.h"
#include "startup/frmDrubleChoose.h"

namespace startup {
namespace {
// The chooser is shown before this window unloads, so a window stays loaded through the change.
void choose(frmSpeed& speed, qint16 interval)
{
    game::Module1.TickInterval = interval;
    tk::form<frmDrubleChoose>().show();
    speed.unload();
}
} // namespace

frmSpeed::frmSpeed() : tk::Form("frmSpeed")
{
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
}

void frmSpeed::designForm()
{
    setDesign({.caption = QStringLiteral("Select your game speed..."), .border = tk::BorderStyle::FixedDialog,
               .controlBox = true, .minButton = false, .maxButton = false, .showInTaskbar = false,
               .startUp = tk::StartUpPosition::CenterScreen, .clientWidth = 4470, .clientHeight = 4515,
               .picture = QStringLiteral("CommonBackground"), .mouseIcon = game::kPointer});
    const tk::Font buttonFont{game::kComic, 9, false};
    Command3.design({.left = 1320, .top = 2760, .width = 2055, .height = 495, .caption = QStringLiteral("Fast (Hard)"),
                     .font = buttonFont, .tabIndex = 2});
    Command2.design({.left = 1320, .top = 2160, .width = 2055, .height = 495, .caption = QStringLiteral("Medium (Medium)"),
                     .font = buttonFont, .tabIndex = 1});
    Command1.design({.left = 1320, .top = 1560, .width = 2055, .height = 495, .caption = QStringLiteral("Slow (Easy)"),
                     .font = buttonFont, .tabIndex = 0});
    Label1.design({.left = 960, .top = 600, .width = 2895, .height = 375, .caption = QStringLiteral("Select your game speed:"),
                   .font = {game::kComic, 12, true}, .alignment = tk::Alignment::Center});
}

// Intervals are in milliseconds and must fit a qint16, at most 32767. A pet left alone without a
// pause dies at the seventh needs tick: after 140 seconds here, 91 at 13000 and 49 at 7000.
void frmSpeed::Command1_Click() { choose(*this, 20000); }
void frmSpeed::Command2_Click() { choose(*this, 13000); }
void frmSpeed::Command3_Click() { choose(*this, 7000); }

} // namespace startup
