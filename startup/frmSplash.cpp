#include "startup/frmSplash.h"

#include "game/designs.h"
#include "startup/frmSpeed.h"

namespace startup {

frmSplash::frmSplash() : tk::Form("frmSplash")
{
    tmrCredits.onTimer = [this] { tmrCredits_Timer(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void frmSplash::designForm()
{
    setDesign({.caption = QStringLiteral("Splash..."), .border = tk::BorderStyle::None, .controlBox = false,
               .minButton = false, .maxButton = false, .showInTaskbar = false,
               .startUp = tk::StartUpPosition::CenterScreen, .clientWidth = 4500, .clientHeight = 1485,
               .picture = QStringLiteral("SplashPicture"), .icon = QStringLiteral("ProgramIcon"),
               .mouseIcon = game::kPointer});
    tmrCredits.design({.interval = 50, .enabled = true});
    Timer1.design({.interval = 5000, .enabled = true});
    Label1.design({.left = -2040, .top = 0, .width = 2175, .height = 255, .caption = QStringLiteral("Tamsel, Fennock, Quorl"),
                   .font = {game::kComic, 8.25, false}});
    lblVersion.design({.left = -360, .top = 1200, .width = 495, .height = 255, .caption = QStringLiteral("v1.61b"),
                       .font = {game::kComic, 8.25, false}});
}

// The lines slide right by a fixed step per tick, with no bound.
void frmSplash::tmrCredits_Timer()
{
    Label1.setLeft(Label1.left() + 75);
    lblVersion.setLeft(lblVersion.left() + 55);
}

void frmSplash::Timer1_Timer()
{
    unload(); // the program does not end here: the speed choice follows in this handler
    tk::form<frmSpeed>().show();
}

} // namespace startup
