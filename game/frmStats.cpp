/*
 * Drives the pet's four needs with two timers: one raises them and judges death, the other copies
 * the pressing ones into the main window's thought bubble. The numbers are kept in this window's
 * captions, so a caption changed between ticks counts at the next one. Module1 gives the tick
 * interval and the names, and takes the age and the death text.
 */
#include "game/frmStats.h"

#include "game/Module1.h"
#include "game/designs.h"
#include "game/frmDie.h"
#include "game/frmMain.h"
#include "toolkit/numtext.h"
#include "toolkit/screen.h"

namespace game {
namespace {

const tk::Font kStatsFont{kComic, 12, true};

// The eight death checks, in the order they are judged.
struct DeathCheck {
    tk::Label frmStats::*need;
    bool tooHigh; // at 100 or more; otherwise below 0
    const char* phraseA;
    const char* phraseB;
};
// The first match ends the search: with food at 100 and drink at 105 in the same tick, the text is
// about food.
const DeathCheck kDeathChecks[] = {
    {&frmStats::lblFood, true, ", how could you forget to feed ", "?"},
    {&frmStats::lblDrink, true, ", how could you forget to give ", " grog?"},
    {&frmStats::lblDrugs, true, ", don't you know ", " needs drugs?"},
    {&frmStats::lblPlay, true, ", ", " Got so bored that he died!"},
    {&frmStats::lblFood, false, ", how could you give ", " so much food?"},
    {&frmStats::lblDrink, false, ", how could you give ", " so much grog?"},
    {&frmStats::lblDrugs, false, ", how could you let ", " overdose?"},
    {&frmStats::lblPlay, false, ", ", "  died of exhaustion!"},
};

// The thought bubble's rows, in the order the update handles them.
struct ThoughtRow {
    // Member pointers let one constant table serve whatever instances of the two windows are live.
    tk::Label frmStats::*need;
    tk::Image frmMain::*slot;
    tk::Image frmMain::*careButton;
};
const ThoughtRow kThoughtRows[] = {
    {&frmStats::lblDrink, &frmMain::imgThinkingDrink, &frmMain::imgDrink},
    {&frmStats::lblFood, &frmMain::imgThinkingFood, &frmMain::imgFood},
    {&frmStats::lblDrugs, &frmMain::imgThinkingDrugs, &frmMain::imgDrugs},
    {&frmStats::lblPlay, &frmMain::imgThinkingPlay, &frmMain::imgPlay},
};

} // namespace

frmStats::frmStats() : tk::Form("frmStats")
{
    Timer1.onTimer = [this] { Timer1_Timer(); };
    tmrStats.onTimer = [this] { tmrStats_Timer(); };
}

void frmStats::designForm()
{
    setDesign({.border = tk::BorderStyle::FixedSingle, .controlBox = false, .minButton = false, .maxButton = false,
               .showInTaskbar = true, .startUp = tk::StartUpPosition::Manual, .clientWidth = 4500, .clientHeight = 2415,
               .picture = QStringLiteral("CommonBackground"), .mouseIcon = kPointer,
               .minimizedByCode = true}); // by "-"
    Timer1.design({.interval = 1000, .enabled = true});
    tmrStats.design({.interval = 0, .enabled = true});
    const auto value = [](tk::Label& l, float top) {
        l.design({.left = 1680, .top = top, .width = 2295, .height = 495, .caption = QStringLiteral("0"), .font = kStatsFont,
                  .foreColor = kNavy});
    };
    const auto row = [](tk::Label& l, float top, const char* caption) {
        l.design({.left = 120, .top = top, .width = 1215, .height = 495, .caption = QString::fromLatin1(caption),
                  .font = kStatsFont, .foreColor = kRed});
    };
    value(lblPlay, 1920);
    value(lblDrugs, 1320);
    value(lblDrink, 720);
    value(lblFood, 120);
    row(Label4, 1920, "Happiness:");
    row(Label3, 1320, "Nerves:");
    row(Label2, 720, "Thirst:");
    row(Label1, 120, "Hunger:");
}

double frmStats::need(const tk::Label& label) { return tk::toNumber(label.caption()); }
void frmStats::setNeed(tk::Label& label, double value) { label.setCaption(tk::toText(value)); }

void frmStats::Form_Load()
{
    tmrStats.setInterval(Module1.TickInterval); // the first needs tick comes a whole interval from now
    // The width is set before the left edge, because centring uses it: on a screen 15360 twips
    // wide, a width of 4500 gives a left of 7680 - 2250 = 5430.
    setWidth(tk::form<frmMain>().width());
    const float screenWidth = tk::screen::widthTwips();
    setLeft(screenWidth / 2 - width() / 2);
    setTop(0);
    setCaption(QStringLiteral("Stats for ") + Module1.PetName + QStringLiteral("..."));
}

// Each need rises before it is judged, so food at -10 becomes 0 and passes, while -15 becomes -5
// and kills. Left alone from 0, the pet dies at the seventh tick, when drink reaches 105 and food
// is at 70.
void frmStats::tmrStats_Timer()
{
    // The age holds at its largest value; the game goes on.
    if (Module1.AgeTicks < 32767)
        Module1.AgeTicks = qint16(Module1.AgeTicks + 1);

    setNeed(lblFood, need(lblFood) + 10);
    setNeed(lblDrink, need(lblDrink) + 15);
    setNeed(lblDrugs, need(lblDrugs) + 5);
    setNeed(lblPlay, need(lblPlay) + 10);

    for (const DeathCheck& check : kDeathChecks) {
        const double v = need(this->*check.need);
        // The text is stored before the modal window opens, and the return keeps a later row from
        // replacing it or opening the window again.
        if (check.tooHigh ? v >= 100 : v < 0) {
            Module1.DeathText = Module1.OwnerName + QLatin1String(check.phraseA) + Module1.PetName + QLatin1String(check.phraseB);
            tk::form<frmDie>().showModal(); // closes this window; the first death is the only one
            return;
        }
    }
}

// Below 50 a slot is not hidden but given imgNone's picture. Starting from 0, drink shows after
// the fourth needs tick, at 60, and food after the fifth, at 50.
void frmStats::Timer1_Timer()
{
    frmMain& main = tk::form<frmMain>();
    for (const ThoughtRow& row : kThoughtRows) {
        tk::Image& slot = main.*row.slot;
        if (need(this->*row.need) >= 50) {
            slot.setVisible(true);
            slot.setPicture((main.*row.careButton).picture());
        } else {
            slot.setPicture(main.imgNone.picture());
        }
    }
}

} // namespace game
