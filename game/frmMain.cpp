/*
 * Runs the main window: loading asks for the two names, stores them in Module1 for other windows
 * to read, and then shows the needs window. A timer animates the pet by copying pictures from nine
 * hidden slots into the one visible image; designForm leaves those slots empty, so a pet appears
 * once they have been filled. Clicks open the other windows modally. Pausing switches this
 * window's timer and two timers of frmStats together, and unloading this window unloads frmStats
 * as well.
 */
#include "game/frmMain.h"

#include "game/CareDialog.h"
#include "game/Module1.h"
#include "game/designs.h"
#include "game/frmProfile.h"
#include "game/frmStats.h"
#include "startup/frmCredits.h"
#include "toolkit/inputbox.h"
#include "toolkit/screen.h"

namespace game {
namespace {

// 7 characters x 112 = 784, far more than the label can show: 48 points are 960 twips, so its
// height of 1095 holds about one line.
const QString kPausedText = QStringLiteral("Paused ").repeated(112);

} // namespace

// Index k holds frame k + 1, and designForm relies on that order when it assigns pictures. The
// pointers are to members of this form and are valid as long as it exists.
std::array<tk::Image*, 9> frmMain::femaleStore()
{
    return {&imgDrubleFemale1, &imgDrubleFemale2, &imgDrubleFemale3, &imgDrubleFemale4, &imgDrubleFemale5,
            &imgDrubleFemale6, &imgDrubleFemale7, &imgDrubleFemale8, &imgDrubleFemale9};
}

std::array<tk::Image*, 9> frmMain::maleStore()
{
    return {&imgDrubleMale1, &imgDrubleMale2, &imgDrubleMale3, &imgDrubleMale4, &imgDrubleMale5,
            &imgDrubleMale6, &imgDrubleMale7, &imgDrubleMale8, &imgDrubleMale9};
}

// The playing order of the animation: the timer shows index BounceFrame - 1.
std::array<tk::Image*, 9> frmMain::frameSlots()
{
    return {&imgDruble1, &imgDruble2, &imgDruble3, &imgDruble4, &imgDruble5,
            &imgDruble6, &imgDruble7, &imgDruble8, &imgDruble9};
}

frmMain::frmMain() : tk::Form("frmMain")
{
    lblClose.onClick = [this] { lblClose_Click(); };
    lblMinimize.onClick = [this] { lblMinimize_Click(); };
    lblPause.onClick = [this] { lblPause_Click(); };
    Label1.onClick = [this] { Label1_Click(); };
    imgCredits.onClick = [this] { imgCredits_Click(); };
    imgProfile.onClick = [this] { imgProfile_Click(); };
    imgFood.onClick = [this] { imgFood_Click(); };
    imgDrink.onClick = [this] { imgDrink_Click(); };
    imgDrugs.onClick = [this] { imgDrugs_Click(); };
    imgPlay.onClick = [this] { imgPlay_Click(); };
    imgThinkingFood.onClick = [this] { imgThinkingFood_Click(); };
    imgThinkingDrink.onClick = [this] { imgThinkingDrink_Click(); };
    imgThinkingDrugs.onClick = [this] { imgThinkingDrugs_Click(); };
    imgThinkingPlay.onClick = [this] { imgThinkingPlay_Click(); };
    tmrDrubleBounce.onTimer = [this] { tmrDrubleBounce_Timer(); };

    // The press effect: absolute places (and, on labels, colours), no state.
    const auto imagePress = [](tk::Image& img, float top, float left, float downTop, float downLeft) {
        // The image is captured by reference, which stays valid because the parameter refers to a
        // member of the form. The two floats are copied, as they end with this call.
        img.onMouseDown = [&img, downTop, downLeft](const tk::MouseArgs&) {
            img.setTop(downTop);
            img.setLeft(downLeft);
        };
        // Moving back to a fixed place, not by an offset, means that repeated or unpaired mouse
        // events cannot make the image drift.
        img.onMouseUp = [&img, top, left](const tk::MouseArgs&) {
            img.setTop(top);
            img.setLeft(left);
        };
    };
    const auto labelPress = [](tk::Label& lbl, float top, float left, float downTop, float downLeft) {
        lbl.onMouseDown = [&lbl, downTop, downLeft](const tk::MouseArgs&) {
            lbl.setForeColor(kNavy);
            lbl.setTop(downTop);
            lbl.setLeft(downLeft);
        };
        lbl.onMouseUp = [&lbl, top, left](const tk::MouseArgs&) {
            // The colour on release is fixed too, so a label given this effect must be designed in
            // kRed or its first click would recolour it.
            lbl.setForeColor(kRed);
            lbl.setTop(top);
            lbl.setLeft(left);
        };
    };
    // Arguments are top before left, the reverse of the helpers in designForm. The first pair must
    // equal the designed place: imgCredits is designed at left 720, top 2280, so it returns to
    // 2280, 720. If a control is moved there, change it here as well, or its first click shifts it
    // for good.
    imagePress(imgCredits, 2280, 720, 2330, 770);
    imagePress(imgProfile, 2280, 3120, 2330, 3170);
    imagePress(imgFood, 3120, 720, 3170, 770);
    imagePress(imgDrink, 3120, 1560, 3170, 1610);
    imagePress(imgDrugs, 3120, 2400, 3170, 2450);
    imagePress(imgPlay, 3120, 3120, 3170, 3170);
    labelPress(lblPause, 4080, 1920, 4120, 1970);
    labelPress(Label1, 4080, 1920, 4120, 1970);
    labelPress(lblMinimize, 0, 3600, 30, 3630);
    labelPress(lblClose, 120, 3960, 150, 4010);
}

void frmMain::designForm()
{
    // The design area is larger than the window the player sees, to hold the hidden pictures: the
    // rightmost end at 7920 + 1560 = 9480 and the lowest at 6240 + 1560 = 7800. Form_Load shrinks
    // the window afterwards.
    setDesign({.border = tk::BorderStyle::FixedSingle, .controlBox = false, .minButton = false, .maxButton = false,
               .showInTaskbar = true, .startUp = tk::StartUpPosition::CenterScreen, .clientWidth = 9570,
               .clientHeight = 7845, .picture = QStringLiteral("CommonBackground"), .mouseIcon = kPointer,
               .minimizedByCode = true}); // by "-"

    const auto label = [](tk::Label& l, float left, float top, float width, float height, const QString& caption,
                          double size, tk::Colour colour, bool visible, const char* tip) {
        l.design({.left = left, .top = top, .width = width, .height = height, .caption = caption,
                  .font = {kComic, size, true}, .foreColor = colour, .alignment = tk::Alignment::Center,
                  .visible = visible, .toolTip = QString::fromLatin1(tip)});
    };
    const auto image = [](tk::Image& i, float left, float top, float width, float height, const char* picture,
                          bool stretch = false, const char* tip = "") {
        i.design({.left = left, .top = top, .width = width, .height = height, .picture = QString::fromLatin1(picture),
                  .stretch = stretch, .toolTip = QString::fromLatin1(tip)});
    };

    // Visible controls, topmost first.
    label(lblPaused, 600, 1560, 3495, 1095, kPausedText, 48, kBlack, false, "Click Continue to resume play");
    // Continue and Pause share one corner and take turns: Pause starts visible, and their click
    // handlers swap them.
    label(Label1, 1920, 4080, 975, 375, QStringLiteral("&Continue"), 12, kRed, false, "Continue the game");
    label(lblPause, 1920, 4080, 855, 375, QStringLiteral("&Pause"), 12, kRed, true, "Pause the game");
    // The four thought slots start without a picture; stretching fits whatever they are given
    // later to 375 x 375.
    image(imgThinkingPlay, 2760, 600, 375, 375, "", true);
    image(imgThinkingDrugs, 2400, 600, 375, 375, "", true);
    image(imgThinkingDrink, 2040, 600, 375, 375, "", true);
    image(imgProfile, 3120, 2280, 750, 750, "ProfileIcon");
    image(imgThinkingFood, 1680, 600, 375, 375, "", true);
    image(imgCredits, 720, 2280, 750, 750, "CreditsIcon", false, "About Drublewick...");
    image(imgPlay, 3120, 3120, 750, 750, "PlayIcon");
    image(imgDrugs, 2400, 3120, 750, 750, "DrugsIcon");
    image(imgDrink, 1560, 3120, 750, 750, "DrinkIcon");
    image(imgFood, 720, 3120, 750, 750, "FoodIcon");
    image(imgDruble, 1560, 1560, 1500, 1500, "");
    // The bubble covers 1440 to 3390 across and 480 to 1530 down, which includes the thought
    // slots, so it must come after them in this order to lie beneath.
    image(imgBubble, 1440, 480, 1950, 1050, "BubblePicture");
    label(lblMinimize, 3600, 0, 375, 495, QStringLiteral("-"), 20.25, kRed, true, "Minimize Drublewick");
    label(lblClose, 3960, 120, 375, 375, QStringLiteral("X"), 15.75, kRed, true, "Close Drublewick");

    // Hidden: the frame store (frames 7, 8, 9 repeat 5, 4, 3), the frame slots, imgNone.
    const auto hidden = [](tk::Image& i, float left, float top, float size, const QString& picture, bool border) {
        i.design({.left = left, .top = top, .width = size, .height = size, .picture = picture, .border = border,
                  .visible = false});
    };
    // Six pictures make nine frames: up from 1 to 6, back down to 3, and then the cycle starts
    // again at 1.
    static const int kFrameOf[9] = {1, 2, 3, 4, 5, 6, 5, 4, 3};
    static const float kFemalePlace[9][2] = {{2880, 4680}, {4560, 4680}, {6240, 4680}, {7920, 4680}, {2880, 6240},
                                             {4560, 6240}, {6240, 6240}, {7920, 6240}, {1200, 6240}};
    static const float kMalePlace[9][2] = {{4560, 0},    {6240, 0},    {7920, 0},    {4560, 1560}, {6240, 1560},
                                           {7920, 1560}, {4560, 3120}, {6240, 3120}, {7920, 3120}};
    static const float kSlotPlace[9][2] = {{120, 4800},  {600, 4800},  {1080, 4800}, {1560, 4800}, {120, 5280},
                                           {600, 5280},  {1080, 5280}, {1560, 5280}, {120, 5760}};
    const auto female = femaleStore(), male = maleStore(), slotImages = frameSlots();
    for (int k = 0; k < 9; ++k) {
        // k counts from 0, so k = 6 is the seventh frame: kFrameOf[6] is 5 and the picture is
        // FemaleFrame5, the same as for k = 4.
        hidden(*female[k], kFemalePlace[k][0], kFemalePlace[k][1], 1560, QStringLiteral("FemaleFrame%1").arg(kFrameOf[k]), true);
        hidden(*male[k], kMalePlace[k][0], kMalePlace[k][1], 1560, QStringLiteral("MaleFrame%1").arg(kFrameOf[k]), true);
    }
    for (int k = 0; k < 9; ++k)
        hidden(*slotImages[k], kSlotPlace[k][0], kSlotPlace[k][1], 360, QString(), true);
    hidden(imgNone, 2040, 5280, 480, QStringLiteral("NoneIcon"), false);

    // This interval covers the wait before frame 1; from then on the timer's handler sets the
    // pace.
    tmrDrubleBounce.design({.interval = 100, .enabled = true});
}

void frmMain::Form_Load()
{
    // Each prompt is placed from the screen size read just before it.
    const auto askName = [](const char* prompt, const char* title, const char* answer) {
        // The subtraction puts the prompt up and left of the screen's middle. A screen of 28800 x
        // 16200 twips gives left 14400 - 3000 = 11400 and top 8100 - 2000 = 6100.
        const float width = tk::screen::widthTwips(), height = tk::screen::heightTwips();
        return tk::inputBox({.prompt = QString::fromLatin1(prompt), .title = QString::fromLatin1(title),
                             .defaultAnswer = QString::fromLatin1(answer), .left = width / 2 - 3000,
                             .top = height / 2 - 2000, .maxLength = 10});
    };
    // The names come first because the tooltips, the caption and the needs window shown below
    // follow from them.
    Module1.OwnerName = askName("What is YOUR name? (Maximum is 10 characters)", "YOUR name", "Vennick");
    Module1.PetName = askName("What would you like to call your Drublewick? (Maximum is 10 characters)",
                              "Name Your Druble", "Tamsel");

    const QString& pet = Module1.PetName;
    imgDruble.setToolTipText(QStringLiteral("This is ") + pet + QStringLiteral("!"));
    imgFood.setToolTipText(QStringLiteral("Give ") + pet + QStringLiteral(" food!"));
    imgDrink.setToolTipText(QStringLiteral("Give ") + pet + QStringLiteral(" grog!"));
    imgDrugs.setToolTipText(QStringLiteral("Give ") + pet + QStringLiteral(" drugs!"));
    imgPlay.setToolTipText(QStringLiteral("Play with ") + pet + QStringLiteral("!"));
    imgProfile.setToolTipText(QStringLiteral("See ") + pet + QStringLiteral("'s profile!"));

    setCaption(QStringLiteral("Drublewick - ") + pet);
    // Cuts the window down to the playing area. The visible controls fit: "X" ends at 3960 + 375 =
    // 4335 across, and Pause at 4080 + 375 = 4455 down.
    setWidth(4500);
    setHeight(4800);
    // Shown last, so that both names are already in Module1 when the needs window loads.
    tk::form<frmStats>().show();
}

void frmMain::Form_Unload()
{
    tk::form<frmStats>().unload(); // no timer of the needs window may outlive this window
}

// A close request from the desktop is the "X" label's (blocked while a modal window is open).
void frmMain::Form_CloseRequest() { lblClose_Click(); }

// Unloading runs Form_Unload, which takes the needs window along.
void frmMain::lblClose_Click() { unload(); }

void frmMain::lblMinimize_Click()
{
    // Both windows go down together, but no timer is stopped: minimizing is not pausing, and the
    // needs go on.
    setWindowState(tk::WindowState::Minimized);
    tk::form<frmStats>().setWindowState(tk::WindowState::Minimized);
}

// None of these six handlers stops a timer, so the game is not paused by opening a window.
void frmMain::imgCredits_Click() { tk::form<startup::frmCredits>().showModal(); }
void frmMain::imgProfile_Click() { tk::form<frmProfile>().showModal(); }
void frmMain::imgFood_Click() { tk::form<frmFood>().showModal(); }
void frmMain::imgDrink_Click() { tk::form<frmDrink>().showModal(); }
void frmMain::imgDrugs_Click() { tk::form<frmDrugs>().showModal(); }
void frmMain::imgPlay_Click() { tk::form<frmPlay>().showModal(); }

// A thought slot opens its need's dialog; the care button itself does not move.
void frmMain::imgThinkingFood_Click() { imgFood_Click(); }
void frmMain::imgThinkingDrink_Click() { imgDrink_Click(); }
void frmMain::imgThinkingDrugs_Click() { imgDrugs_Click(); }
void frmMain::imgThinkingPlay_Click() { imgPlay_Click(); }

void frmMain::lblPause_Click()
{
    // Designed first and therefore topmost, this label covers part of the pet while the game is
    // paused.
    lblPaused.setVisible(true);
    // BounceFrame and the interval are left as they are, so the animation goes on from the same
    // point: paused on frame 4, it continues with frame 5.
    tmrDrubleBounce.setEnabled(false);
    // These two timers belong to the needs window, yet they are switched from here. A timer added
    // to the game has to be stopped here and restarted in Label1_Click, or it would run on through
    // a pause.
    tk::form<frmStats>().tmrStats.setEnabled(false);
    tk::form<frmStats>().Timer1.setEnabled(false);
    lblPause.setVisible(false);
    Label1.setVisible(true);
}

// The exact reverse of lblPause_Click; keep the two in step.
void frmMain::Label1_Click()
{
    lblPaused.setVisible(false);
    tmrDrubleBounce.setEnabled(true);
    tk::form<frmStats>().tmrStats.setEnabled(true);
    tk::form<frmStats>().Timer1.setEnabled(true);
    lblPause.setVisible(true);
    Label1.setVisible(false);
}

void frmMain::tmrDrubleBounce_Timer()
{
    // BounceFrame is the number of the frame last shown, or 0 after frame 9, so it is raised
    // before use. The addition is done in int, hence the cast back to qint16.
    BounceFrame = qint16(BounceFrame + 1);
    const int k = BounceFrame;
    // k must be 1 to 9 here, as the array has nine entries; the reset after frame 9 keeps it in
    // that range.
    imgDruble.setPicture(frameSlots()[size_t(k - 1)]->picture()); // shared with the slot
    // The interval set here is the time the frame just shown stays up. Frames 3 to 9 keep the 100
    // ms set on frame 2, so one cycle takes 1000 + 8 x 100 = 1800 ms.
    if (k == 1)
        tmrDrubleBounce.setInterval(1000); // the rest on frame 1
    else if (k == 2)
        tmrDrubleBounce.setInterval(100);
    else if (k == 9)
        BounceFrame = 0;
}

} // namespace game
