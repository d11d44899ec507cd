/*
 * Lays out the about box, whose one action is to unload itself from "&Okay". It has no control box
 * and ignores close requests, so that button is the user's way out. Both copies of the about text
 * come from one function, so a text and its shadow cannot differ.
 */
#include "startup/frmCredits.h"

#include "game/designs.h"

namespace startup {
namespace {

// In this notation the bytes run blue, green, red, so C0 is the red part and 40 the green.
const tk::Colour kOrange = 0x0040C0; // &H000040C0&
const QString kVersion = QStringLiteral("v1.61b");
const QString kVersionTip = QStringLiteral("Version 1.61 Beta");

} // namespace

frmCredits::frmCredits() : tk::Form("frmCredits")
{
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

QString frmCredits::aboutText() { return QStringLiteral(" ") + kContactEmail + QStringLiteral(" or at our webpage at: ") + kWebPage; }

void frmCredits::designForm()
{
    setDesign({.caption = QStringLiteral("About..."), .border = tk::BorderStyle::FixedDialog, .controlBox = false,
               .minButton = false, .maxButton = false, .showInTaskbar = false,
               .startUp = tk::StartUpPosition::CenterScreen, .clientWidth = 4500, .clientHeight = 4485,
               .picture = QStringLiteral("GreyBackground"), .mouseIcon = game::kPointer});

    const tk::Font textFont{game::kComic, 9.75, true};
    const tk::Font versionFont{game::kComic, 8.25, true};

    // Topmost first. Each text lies over a plain copy just below it, which shows as its shadow.
    cmdOK.design({.left = 1680, .top = 3720, .width = 1215, .height = 495, .caption = QStringLiteral("&Okay"),
                  .font = {game::kComic, 9, false}, .tabIndex = 0});
    // The coloured copy sits 10 twips higher than Label1, at 4070 against 4080; for the about text
    // the offset is 15, at 105 against 120. Moving one label of a pair means moving the other.
    Label4.design({.left = 120, .top = 4070, .width = 615, .height = 255, .caption = kVersion, .font = versionFont,
                   .foreColor = kOrange, .toolTip = kVersionTip});
    Label3.design({.left = 720, .top = 105, .width = 3255, .height = 3495, .caption = aboutText(), .font = textFont,
                   .foreColor = kOrange});
    Label2.design({.left = 720, .top = 120, .width = 3255, .height = 3495, .caption = aboutText(), .font = textFont});
    Label1.design({.left = 120, .top = 4080, .width = 615, .height = 255, .caption = kVersion, .font = versionFont,
                   .toolTip = kVersionTip});
}

void frmCredits::cmdOK_Click() { unload(); }

} // namespace startup
