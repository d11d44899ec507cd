// Pause and Continue on the main window, and the press effect of its ten
// buttons and of the chooser's two pets, played from the real start in
// virtual time.
#include "game/Module1.h"
#include "game/frmMain.h"
#include "game/frmStats.h"
#include "startup/frmDrubleChoose.h"
#include "startup/frmSpeed.h"
#include "tests/harness.h"
#include "toolkit/program.h"
#include "toolkit/twips.h"

#include <QMap>

using tk::form;

namespace {

// Fast speed, the female pet, both names left at their defaults: the main
// window is loaded at 5000 ms. Its animation shows frame 1 at 5100 ms and
// then every 1800 ms, frames 2 to 9 from 6100 ms on at 100 ms each; the needs
// tick falls at 12000 ms and every 7000 ms after; the thought update each second.
game::frmMain& startGame(test::Harness& h)
{
    // A failed start only logs a warning; the function goes on and fetches the main window all the
    // same. The failure then shows up in the caller's first comparison, so look for this warning
    // before reading anything into a mismatch there.
    if (!h.playToGame())
        qWarning("the game did not start");
    return form<game::frmMain>();
}

// Turns an absolute virtual time into the relative step the harness takes: from 5000 ms,
// advanceTo(h, 13350) advances by 8350 ms. The target must not lie before now, or the step comes
// out negative.
void advanceTo(test::Harness& h, qint64 at) { h.advance(at - h.now()); }

// The six values that make up the paused state.
QString pauseState()
{
    // Three of the values belong to the main window and three to frmStats, because Pause has to
    // stop timers on both forms. Joining them in one string lets a failed comparison show all six
    // at once, and so which of them is out of step.
    game::frmMain& main = form<game::frmMain>();
    game::frmStats& stats = form<game::frmStats>();
    const auto on = [](bool b) { return b ? QStringLiteral("on") : QStringLiteral("off"); };
    return QStringLiteral("lblPaused %1, tmrDrubleBounce %2, tmrStats %3, Timer1 %4, lblPause %5, Label1 %6")
        .arg(on(main.lblPaused.visible()), on(main.tmrDrubleBounce.enabled()), on(stats.tmrStats.enabled()),
             on(stats.Timer1.enabled()), on(main.lblPause.visible()), on(main.Label1.visible()));
}
// Both constants are compared as whole strings, so their wording, order and punctuation must
// follow the format in pauseState() exactly. Running and paused are exact opposites in all six
// values.
const QString kRunning = QStringLiteral("lblPaused off, tmrDrubleBounce on, tmrStats on, Timer1 on, lblPause on, Label1 off");
const QString kPaused = QStringLiteral("lblPaused on, tmrDrubleBounce off, tmrStats off, Timer1 off, lblPause off, Label1 on");

// What moves on by itself while the game runs.
QString gameState()
{
    // The snapshot holds the timer intervals as well as the visible values, so a pause that left
    // the picture alone but altered the animation's pace would still be noticed. A slot without a
    // picture reads "none", which keeps it distinct from one holding an icon named NoneIcon.
    game::frmMain& main = form<game::frmMain>();
    game::frmStats& stats = form<game::frmStats>();
    const auto pic = [](const tk::Image& i) { return i.picture() ? i.picture()->name : QStringLiteral("none"); };
    return QStringLiteral("frame %1 (%2), bounce %3 ms, tick %4 ms, thoughts %5 ms, needs %6/%7/%8/%9, age %10, slots %11 %12 %13 %14")
        .arg(main.BounceFrame)
        .arg(pic(main.imgDruble))
        .arg(main.tmrDrubleBounce.interval())
        .arg(stats.tmrStats.interval())
        .arg(stats.Timer1.interval())
        .arg(stats.lblFood.caption(), stats.lblDrink.caption(), stats.lblDrugs.caption(), stats.lblPlay.caption())
        .arg(game::Module1.AgeTicks)
        .arg(pic(main.imgThinkingDrink), pic(main.imgThinkingFood), pic(main.imgThinkingDrugs), pic(main.imgThinkingPlay));
}

// Both helpers go through a click on the window and not through a direct call of the handler, so
// every pause in these tests also runs the press and release handling of the label.
void pause(test::Harness& h) { h.click(form<game::frmMain>(), QStringLiteral("lblPause")); }
void resume(test::Harness& h) { h.click(form<game::frmMain>(), QStringLiteral("Label1")); }

// A control's place in twips, where its widget stands in pixels, and a label's colour.
QString placeOf(const tk::Control& c)
{
    // Builds text such as "1920,4080 &H0000C0 at 128,272". The colour part appears only for
    // labels, padded to six hex digits and in upper case, so that a value of 0xC0 reads &H0000C0.
    // The pixel part is left out when the control has no widget.
    QString s = QStringLiteral("%1,%2").arg(double(c.left())).arg(double(c.top()));
    if (const auto* l = dynamic_cast<const tk::Label*>(&c))
        s += l->foreColor() ? QStringLiteral(" &H%1").arg(l->foreColor()->value, 6, 16, QLatin1Char('0')).toUpper()
                            : QStringLiteral(" default");
    if (const QWidget* w = c.widget())
        s += QStringLiteral(" at %1,%2").arg(w->x()).arg(w->y());
    return s;
}
QString placeOf(int left, int top, const char* colour = nullptr)
{
    // Builds the expected text in the same format from plain numbers, so the two overloads must be
    // changed together. The pixel part comes from tk::toPixels: at 15 twips to the pixel,
    // 1920,4080 gives 128,272. Leave the colour null for images, since the other overload writes
    // none for them.
    QString s = QStringLiteral("%1,%2").arg(left).arg(top);
    if (colour)
        s += QLatin1Char(' ') + QLatin1String(colour);
    return s + QStringLiteral(" at %1,%2").arg(tk::toPixels(left)).arg(tk::toPixels(top));
}

QMap<QString, QString> placesOf(const tk::Form& f)
{
    // Keyed by control name, so a test can take one control out and compare the rest. Two controls
    // of the same name would share one entry, the later replacing the earlier.
    QMap<QString, QString> m;
    for (const tk::Control* c : f.controls())
        m.insert(c->name(), placeOf(*c));
    return m;
}

// Records the control's place at the moment its Click runs, then runs the Click.
void recordPlaceAtClick(tk::Control& c, QString& at)
{
    // The old handler is copied before it is replaced, as the new one has to call it. The control
    // and the string are captured by reference, so both must still exist whenever the click runs.
    auto click = c.onClick;
    c.onClick = [&c, &at, click] {
        at = placeOf(c);
        if (click)
            click();
    };
}

QPoint pointIn(tk::Form& f, const QString& control, QPoint offset)
{
    // The offset is in pixels from the control's top left corner. The geometry is read at the
    // moment of the call, so a point worked out before a press stays where it was when the press
    // moves the control, and the release can use the same point.
    return test::Harness::widget(f, control)->geometry().topLeft() + offset;
}

bool isModalOpen(const QString& className)
{
    // The lookup can give null, so that is tested first. Being loaded is not enough either: the
    // form must also be showing modally.
    tk::Form* f = tk::forms::byName(className);
    return f && f->isLoaded() && f->isModal();
}

} // namespace

// Qt Test runs each private slot as a test, once for every row of the slot with the same name plus
// _data where there is one. Each test builds its own harness and plays from the start, so the
// times and tick counts in one do not depend on another.
class TestPausePress : public QObject {
    Q_OBJECT

private slots:
    void pauseAndContinueLeaveTheGameAsItWas()
    {
        test::Harness h;
        game::frmMain& main = startGame(h);
        advanceTo(h, 13350); // one needs tick done (12000), frame 2 showing (since 13300)
        QCOMPARE(pauseState(), kRunning);
        const QString before = gameState();
        // Makes sure the snapshot differs from a fresh game. With the tick count or BounceFrame
        // still at 0, a Continue that wrongly reset them would leave the same values and pass
        // unnoticed.
        QVERIFY(game::Module1.AgeTicks == 1 && main.BounceFrame != 0);

        pause(h);
        QCOMPARE(pauseState(), kPaused);
        // pauseState() reads the control's own visible property; this asks the widget, so the two
        // are checked separately.
        QVERIFY(test::Harness::widget(main, QStringLiteral("lblPaused"))->isVisible());
        QCOMPARE(placeOf(main.Label1), placeOf(1920, 4080, "&H0000C0"));
        // Long enough to matter: at 7000 ms each, eight needs ticks would have fallen in this
        // minute, besides many animation frames and sixty thought updates.
        h.advance(60000); // nothing moves on by itself
        QCOMPARE(gameState(), before);

        resume(h);
        QCOMPARE(pauseState(), kRunning);
        QVERIFY(!test::Harness::widget(main, QStringLiteral("lblPaused"))->isVisible());
        QCOMPARE(placeOf(main.lblPause), placeOf(1920, 4080, "&H0000C0"));
        // Continue restarts the timers but does none of their work itself, so right after it the
        // snapshot is still the one taken before the pause.
        QCOMPARE(gameState(), before);

        // A second round trip is the same.
        pause(h);
        QCOMPARE(pauseState(), kPaused);
        resume(h);
        QCOMPARE(pauseState(), kRunning);
        QCOMPARE(gameState(), before);
    }

    void noKeyPausesOrContinues()
    {
        // The ampersands of "&Pause" and "&Continue" are not shortcuts.
        test::Harness h;
        game::frmMain& main = startGame(h);
        // Each key is sent plain and with Alt. Alt+P and Alt+C are what the ampersands would
        // normally stand for, while Space, Return and Escape are the keys that commonly press or
        // cancel a focused button.
        const auto keys = [&] {
            for (const Qt::Key k : {Qt::Key_P, Qt::Key_C, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape}) {
                h.key(main, k);
                h.key(main, k, Qt::AltModifier);
            }
        };
        keys();
        QCOMPARE(pauseState(), kRunning);
        pause(h);
        // The keys are sent a second time because each state has its own label on show: P could
        // only pause a running game, and C could only continue a paused one.
        keys();
        QCOMPARE(pauseState(), kPaused);
        // The pause state alone would not reveal a key that opened or closed some other window.
        QCOMPARE(test::Harness::loadedForms(), QStringList({"frmMain", "frmStats"}));
    }

    void pausePostponesTheNeedsTick_data()
    {
        QTest::addColumn<int>("pausedAfter"); // ms of the tick interval gone before the pause
        QTest::addColumn<int>("pauseLength");
        // The first tick is due 7000 ms after the start at 5000. In the halfway row the pause
        // falls at 8500 and Continue at 28500, so the tick comes at 35500 and not after the 3500
        // ms that were left.
        QTest::newRow("at once, long pause") << 1 << 100000;
        QTest::newRow("halfway") << 3500 << 20000;
        QTest::newRow("1 ms before the tick, 1 ms pause") << 6999 << 1;
    }
    void pausePostponesTheNeedsTick()
    {
        QFETCH(int, pausedAfter);
        QFETCH(int, pauseLength);
        test::Harness h;
        // The comma runs startGame() first for its effect and drops its result; only then is
        // frmStats fetched. The order matters, since the form has to belong to the started game.
        game::frmStats& stats = (startGame(h), form<game::frmStats>());
        h.advance(pausedAfter);
        pause(h);
        h.advance(pauseLength);
        resume(h);
        h.advance(6999); // a whole fresh interval, whatever had passed before
        QCOMPARE(game::Module1.AgeTicks, qint16(0));
        QCOMPARE(stats.lblFood.caption(), QStringLiteral("0"));
        // The single millisecond pins the tick to exactly 7000 ms after Continue: none at 6999,
        // one now.
        h.advance(1);
        QCOMPARE(game::Module1.AgeTicks, qint16(1));
        // One tick raises the four needs by different amounts, in the order food, drink, drugs,
        // play, so a mix-up between two of the captions would mostly show here.
        QCOMPARE(QStringList({stats.lblFood.caption(), stats.lblDrink.caption(), stats.lblDrugs.caption(),
                              stats.lblPlay.caption()}),
                 QStringList({"10", "15", "5", "10"}));
        // The following tick shows that the timer keeps its normal interval after the restart and
        // did not fire just once.
        h.advance(7000);
        QCOMPARE(game::Module1.AgeTicks, qint16(2));
    }

    void pausingOftenEnoughStopsTheNeedsTick()
    {
        test::Harness h;
        game::frmStats& stats = (startGame(h), form<game::frmStats>());
        for (int i = 0; i < 20; ++i) { // 20 rounds of 6999 ms running: more than 19 intervals' worth
            // Each round stops 1 ms short of the tick and Continue then starts a whole interval
            // again, so the 139980 ms of running time never add up to a tick.
            h.advance(6999);
            pause(h);
            h.advance(500);
            resume(h);
        }
        QCOMPARE(game::Module1.AgeTicks, qint16(0));
        QCOMPARE(stats.lblDrink.caption(), QStringLiteral("0"));
        QVERIFY(!h.ended());
        // The last round ended with Continue, so one undisturbed interval from here is enough for
        // the first tick.
        h.advance(7000);
        QCOMPARE(game::Module1.AgeTicks, qint16(1));
    }

    void animationGoesOnWhereItStood_data()
    {
        QTest::addColumn<int>("pauseAt");
        QTest::addColumn<int>("frameAtPause"); // BounceFrame
        QTest::addColumn<QString>("shownAtPause");
        QTest::addColumn<int>("delay");        // from Continue to the next frame
        QTest::addColumn<int>("nextFrame");
        QTest::addColumn<QString>("shownNext");
        // Frame 1 has stood since 5100 and was due to change at 6100, so 500 ms were left at the
        // pause. Continue gives it the full 1000 ms again: the frame is kept, but not the time
        // already spent on it.
        QTest::newRow("frame 1") << 5600 << 1 << "FemaleFrame1" << 1000 << 2 << "FemaleFrame2";
        QTest::newRow("frame 4") << 6350 << 4 << "FemaleFrame4" << 100 << 5 << "FemaleFrame5";
        // The ninth frame shows from 6800 to 6900. By then BounceFrame has already wrapped to 0,
        // though the picture is FemaleFrame3, so the counter and the picture's number do not match
        // here and both have to be checked.
        QTest::newRow("frame 9") << 6850 << 0 << "FemaleFrame3" << 100 << 1 << "FemaleFrame1";
    }
    void animationGoesOnWhereItStood()
    {
        QFETCH(int, pauseAt);
        QFETCH(int, frameAtPause);
        QFETCH(QString, shownAtPause);
        QFETCH(int, delay);
        QFETCH(int, nextFrame);
        QFETCH(QString, shownNext);
        test::Harness h;
        game::frmMain& main = startGame(h);
        advanceTo(h, pauseAt);
        QCOMPARE(main.BounceFrame, qint16(frameAtPause));
        QCOMPARE(main.imgDruble.picture(), tk::pictures::get(shownAtPause));
        pause(h);
        // Longer than either delay in the table, so an animation timer left running would have
        // changed the frame by now.
        h.advance(4321);
        resume(h);
        // Stopping 1 ms early and then taking the last step proves the delay exactly, neither
        // shorter nor longer.
        h.advance(delay - 1);
        QCOMPARE(main.BounceFrame, qint16(frameAtPause));
        QCOMPARE(main.imgDruble.picture(), tk::pictures::get(shownAtPause));
        h.advance(1);
        QCOMPARE(main.BounceFrame, qint16(nextFrame));
        QCOMPARE(main.imgDruble.picture(), tk::pictures::get(shownNext));
    }

    void thoughtSlotsStandStillWhilePaused_data()
    {
        QTest::addColumn<int>("pauseAt");
        QTest::addColumn<QString>("slotsAtPause");
        // Thoughts are updated each second from 5000 on, so the first update falls at 6000. At
        // 5500 the slots still have no picture; at 6500 they hold NoneIcon, which is a picture of
        // its own.
        QTest::newRow("before the first update") << 5500 << "none none none none";
        QTest::newRow("after an update") << 6500 << "NoneIcon NoneIcon NoneIcon NoneIcon";
    }
    void thoughtSlotsStandStillWhilePaused()
    {
        QFETCH(int, pauseAt);
        QFETCH(QString, slotsAtPause);
        test::Harness h;
        game::frmMain& main = startGame(h);
        game::frmStats& stats = form<game::frmStats>();
        // The order is drink, food, drugs, play, unlike the needs captions, which begin with food.
        // The underscore is needed because Qt defines the bare word slots as a macro.
        const auto slots_ = [&main] {
            QStringList s;
            for (const tk::Image* i : {&main.imgThinkingDrink, &main.imgThinkingFood, &main.imgThinkingDrugs,
                                       &main.imgThinkingPlay})
                s << (i->picture() ? i->picture()->name : QStringLiteral("none"));
            return s.join(QLatin1Char(' '));
        };
        advanceTo(h, pauseAt);
        pause(h);
        game::frmStats::setNeed(stats.lblDrink, 60); // as a care dialog could while paused
        // Both needs are now high enough to be thought of, so any update during the ten seconds
        // that follow would change the slots and be seen.
        game::frmStats::setNeed(stats.lblFood, 50);
        h.advance(10000);
        QCOMPARE(slots_(), slotsAtPause);
        resume(h);
        // The second is counted afresh from Continue, like the needs interval. Paused at 5500, the
        // game had 500 ms to go, yet the update comes a full 1000 ms after Continue.
        h.advance(999);
        QCOMPARE(slots_(), slotsAtPause);
        h.advance(1);
        QCOMPARE(slots_(), QStringLiteral("DrinkIcon FoodIcon NoneIcon NoneIcon"));
    }

    void buttonsStillOpenTheirWindowsWhilePaused_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("opens");
        QTest::newRow("imgFood") << "imgFood" << "frmFood";
        QTest::newRow("imgDrink") << "imgDrink" << "frmDrink";
        QTest::newRow("imgDrugs") << "imgDrugs" << "frmDrugs";
        QTest::newRow("imgPlay") << "imgPlay" << "frmPlay";
        // The thought pictures open the same dialogs as the care buttons, so each dialog appears
        // twice in the table, reached by a different control.
        QTest::newRow("imgThinkingFood") << "imgThinkingFood" << "frmFood";
        QTest::newRow("imgThinkingDrink") << "imgThinkingDrink" << "frmDrink";
        QTest::newRow("imgThinkingDrugs") << "imgThinkingDrugs" << "frmDrugs";
        QTest::newRow("imgThinkingPlay") << "imgThinkingPlay" << "frmPlay";
    }
    void buttonsStillOpenTheirWindowsWhilePaused()
    {
        QFETCH(QString, control);
        QFETCH(QString, opens);
        test::Harness h;
        game::frmMain& main = startGame(h);
        h.advance(1500);
        pause(h);
        const QString before = gameState();
        h.click(main, control);
        QVERIFY(isModalOpen(opens));
        // Without the pause, four needs ticks would fall in this time. Opening a dialog must not
        // start the timers again.
        h.advance(30000); // the game stays paused behind the dialog
        QCOMPARE(gameState(), before);
        QCOMPARE(pauseState(), kPaused);
    }

    void minimiseAndCloseWhilePaused()
    {
        test::Harness h;
        game::frmMain& main = startGame(h);
        pause(h);
        h.click(main, QStringLiteral("lblMinimize"));
        QCOMPARE(main.windowState(), tk::WindowState::Minimized);
        QCOMPARE(pauseState(), kPaused);
        h.click(main, QStringLiteral("lblClose"));
        // Closing ends the program from the paused state too. The reference to the main window
        // must not be used after this; the last check asks the harness for the loaded forms
        // instead.
        QVERIFY(h.ended());
        QVERIFY(test::Harness::loadedForms().isEmpty());
    }

    void overlayTakesTheUpperHalvesOfTwoButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("y"); // pixels below the button's top edge
        QTest::addColumn<bool>("covered");
        QTest::addColumn<QString>("opens");
        // The buttons are 50 pixels high, rows 0 to 49. The overlay covers 25 of them, rows 0 to
        // 24, so the two middle cases sit on either side of its edge.
        for (const auto& [button, opens] : {std::pair{"imgCredits", "frmCredits"}, std::pair{"imgProfile", "frmProfile"}}) {
            // The overlay ends 375 twips (25 px) below the buttons' top edge.
            QTest::addRow("%s top row", button) << button << 0 << true << opens;
            QTest::addRow("%s last covered row", button) << button << 24 << true << opens;
            QTest::addRow("%s first free row", button) << button << 25 << false << opens;
            QTest::addRow("%s bottom row", button) << button << 49 << false << opens;
        }
    }
    void overlayTakesTheUpperHalvesOfTwoButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, y);
        QFETCH(bool, covered);
        QFETCH(QString, opens);
        test::Harness h;
        game::frmMain& main = startGame(h);
        const QPoint at = pointIn(main, button, QPoint(25, y));
        QCOMPARE(test::Harness::controlAt(main, at), button); // running: no overlay
        // The middle of the pet is checked before and after the pause: it shows that the overlay
        // takes hits while visible and lets them through while hidden.
        QCOMPARE(test::Harness::controlAt(main, test::Harness::centreOf(main, QStringLiteral("imgDruble"))),
                 QStringLiteral("imgDruble"));
        pause(h);
        QCOMPARE(test::Harness::controlAt(main, test::Harness::centreOf(main, QStringLiteral("imgDruble"))),
                 QStringLiteral("lblPaused"));
        QCOMPARE(test::Harness::controlAt(main, at), covered ? QStringLiteral("lblPaused") : button);

        tk::Control& c = *main.control(button);
        const QString up = placeOf(c);
        h.pressAt(main, at);
        // Reads as: the button stays up exactly when the overlay covers the point. On a free row
        // the press must move it, so both outcomes are tested by one line.
        QCOMPARE(placeOf(c) == up, covered);
        h.releaseAt(main, at);
        QCOMPARE(placeOf(c), up);
        // The same rule for the click: a covered point opens nothing, a free one opens the
        // button's window.
        QCOMPARE(isModalOpen(opens), !covered);
        if (covered) {
            QCOMPARE(test::Harness::loadedForms(), QStringList({"frmMain", "frmStats"}));
            QCOMPARE(main.lblPaused.toolTipText(), QStringLiteral("Click Continue to resume play"));
        }
    }

    void pressMovesAndReleaseRestores_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("up");
        QTest::addColumn<QString>("down");
        QTest::addColumn<QString>("clickDoes"); // the modal window its Click opens, or what else it does
        // The image buttons move by 50 twips both ways, 720,2280 to 770,2330. That is no whole
        // number of pixels, which is why the expected text takes its pixel part from tk::toPixels
        // too.
        QTest::newRow("imgCredits") << "imgCredits" << placeOf(720, 2280) << placeOf(770, 2330) << "frmCredits";
        QTest::newRow("imgProfile") << "imgProfile" << placeOf(3120, 2280) << placeOf(3170, 2330) << "frmProfile";
        QTest::newRow("imgFood") << "imgFood" << placeOf(720, 3120) << placeOf(770, 3170) << "frmFood";
        QTest::newRow("imgDrink") << "imgDrink" << placeOf(1560, 3120) << placeOf(1610, 3170) << "frmDrink";
        QTest::newRow("imgDrugs") << "imgDrugs" << placeOf(2400, 3120) << placeOf(2450, 3170) << "frmDrugs";
        QTest::newRow("imgPlay") << "imgPlay" << placeOf(3120, 3120) << placeOf(3170, 3170) << "frmPlay";
        // The labels also change colour, and their shifts differ: 50,40 for lblPause and Label1,
        // 30,30 for lblMinimize and 50,30 for lblClose. A common offset for all ten would
        // therefore be wrong.
        QTest::newRow("lblPause") << "lblPause" << placeOf(1920, 4080, "&H0000C0") << placeOf(1970, 4120, "&H800000")
                                  << "pause";
        QTest::newRow("Label1") << "Label1" << placeOf(1920, 4080, "&H0000C0") << placeOf(1970, 4120, "&H800000")
                                << "continue";
        QTest::newRow("lblMinimize") << "lblMinimize" << placeOf(3600, 0, "&H0000C0") << placeOf(3630, 30, "&H800000")
                                     << "minimise";
        QTest::newRow("lblClose") << "lblClose" << placeOf(3960, 120, "&H0000C0") << placeOf(4010, 150, "&H800000")
                                  << "end";
    }
    void pressMovesAndReleaseRestores()
    {
        QFETCH(QString, control);
        QFETCH(QString, up);
        QFETCH(QString, down);
        QFETCH(QString, clickDoes);
        test::Harness h;
        game::frmMain& main = startGame(h);
        // Label1 is hidden while the game runs, so it can be pressed only after a pause.
        if (control == QLatin1String("Label1"))
            pause(h);
        tk::Control& c = *main.control(control);
        QCOMPARE(placeOf(c), up);
        QString atClick;
        // Has to be set before the press, because the Click runs inside the release below and its
        // moment cannot be observed from outside afterwards.
        recordPlaceAtClick(c, atClick);
        // For imgCredits and imgProfile, a point below the overlay's reach.
        const QPoint at = pointIn(main, control, QPoint(c.widget()->width() / 2, c.widget()->height() * 3 / 4));

        QMap<QString, QString> others = placesOf(main);
        h.pressAt(main, at);
        QCOMPARE(placeOf(c), down);
        QMap<QString, QString> othersNow = placesOf(main);
        // The pressed control is taken out of both maps, as its own entry is meant to differ.
        others.remove(control);
        othersNow.remove(control);
        QCOMPARE(othersNow, others); // the effect touches its own control alone

        h.releaseAt(main, at);
        QCOMPARE(atClick, up); // back at its design place before its Click ran
        if (clickDoes == QLatin1String("end")) {
            QVERIFY(h.ended());
            return; // the window and its widgets are gone
        }
        QCOMPARE(placeOf(c), up);
        if (clickDoes == QLatin1String("pause")) {
            QCOMPARE(pauseState(), kPaused);
        } else if (clickDoes == QLatin1String("continue")) {
            QCOMPARE(pauseState(), kRunning);
        } else if (clickDoes == QLatin1String("minimise")) {
            QCOMPARE(main.windowState(), tk::WindowState::Minimized);
        } else {
            // In the remaining rows clickDoes is the class name of the window that the Click
            // opens.
            QVERIFY(isModalOpen(clickDoes));
            h.advance(5000); // it stays up while the modal window is open
            QCOMPARE(placeOf(c), up);
        }
    }

    void doubleClickIsOneClick_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("state");    // the pause state after the double click
        QTest::addColumn<QString>("opens");    // the modal window it opens, if any
        QTest::addColumn<qint64>("nextTick");  // when the next needs tick comes; -1: none while it lasts
        // The double click falls at 14 000 ms; the needs tick, never paused, at 12 000 and 19 000.
        QTest::newRow("Pause") << false << "lblPause" << kPaused << "" << qint64(-1);
        // Paused at 13000 and continued at 14000, the game starts a whole interval again, so the
        // tick comes at 21000. The qint64 casts are needed because a row's values must have
        // exactly the type of their column.
        QTest::newRow("Continue") << true << "Label1" << kRunning << "" << qint64(14000 + 7000);
        QTest::newRow("care button") << false << "imgFood" << kRunning << "frmFood" << qint64(19000);
    }
    void doubleClickIsOneClick()
    {
        QFETCH(bool, paused);
        QFETCH(QString, control);
        QFETCH(QString, state);
        QFETCH(QString, opens);
        QFETCH(qint64, nextTick);
        test::Harness h;
        game::frmMain& main = startGame(h);
        advanceTo(h, 13000); // the first needs tick done
        if (paused)
            pause(h);
        advanceTo(h, 14000);
        const QMap<QString, QString> places = placesOf(main);
        QStringList clicks;
        // Every control that has a Click gets a wrapper which notes its name and then runs the
        // original, so a click that lands on another control is noted as well.
        for (tk::Control* c : main.controls()) {
            if (auto click = c->onClick)
                c->onClick = [c, click, &clicks] { clicks << c->name(); click(); };
        }

        // Pause and Continue stand at the same place and swap on the first click. If the second
        // half of the double click counted as a click of its own, it would hit the other label and
        // undo the first; the list of clicks must therefore hold one name.
        h.doubleClick(main, control);
        QCOMPARE(clicks, QStringList{control});
        QCOMPARE(pauseState(), state);
        QCOMPARE(placesOf(main), places); // every button up, labels red
        const QStringList loaded = test::Harness::loadedForms();
        QCOMPARE(loaded, opens.isEmpty() ? QStringList({"frmMain", "frmStats"}) : QStringList({opens, "frmMain", "frmStats"}));
        if (!opens.isEmpty())
            QVERIFY(isModalOpen(opens));

        // The timers were set once: the next needs tick is where one click puts it.
        const qint16 age = game::Module1.AgeTicks;
        // With no tick expected the test runs to 39999 and finds the count unchanged; otherwise it
        // stops 1 ms before the tick and takes the last step below.
        advanceTo(h, (nextTick < 0 ? 40000 : nextTick) - 1);
        QCOMPARE(game::Module1.AgeTicks, age);
        if (nextTick >= 0) {
            h.advance(1);
            // Adding 1 to a qint16 gives an int, and QCOMPARE wants the same type on both sides,
            // hence the cast.
            QCOMPARE(game::Module1.AgeTicks, qint16(age + 1));
        }
    }

    void labelButtonsSwapInTheirDesignState()
    {
        // The label shown by a Click is red and at its design place.
        test::Harness h;
        game::frmMain& main = startGame(h);
        // The second round would show a label that kept its pressed place or colour from the
        // first. Both labels are checked after each swap, the hidden one too, since it is the next
        // to be shown.
        for (int round = 0; round < 2; ++round) {
            pause(h);
            QCOMPARE(placeOf(main.Label1), placeOf(1920, 4080, "&H0000C0"));
            QCOMPARE(placeOf(main.lblPause), placeOf(1920, 4080, "&H0000C0"));
            resume(h);
            QCOMPARE(placeOf(main.lblPause), placeOf(1920, 4080, "&H0000C0"));
            QCOMPARE(placeOf(main.Label1), placeOf(1920, 4080, "&H0000C0"));
        }
    }

    void anyMouseButtonPresses_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QString>("up");
        QTest::addColumn<QString>("down");
        // One image and one label stand for the two kinds of effect: moving alone, and moving with
        // a change of colour.
        for (const auto b : {Qt::RightButton, Qt::MiddleButton}) {
            const char* n = b == Qt::RightButton ? "right" : "middle";
            QTest::addRow("imgDrugs %s", n) << "imgDrugs" << b << placeOf(2400, 3120) << placeOf(2450, 3170);
            QTest::addRow("lblMinimize %s", n) << "lblMinimize" << b << placeOf(3600, 0, "&H0000C0")
                                               << placeOf(3630, 30, "&H800000");
        }
    }
    void anyMouseButtonPresses()
    {
        QFETCH(QString, control);
        QFETCH(Qt::MouseButton, button);
        QFETCH(QString, up);
        QFETCH(QString, down);
        test::Harness h;
        game::frmMain& main = startGame(h);
        h.press(main, control, button);
        QCOMPARE(placeOf(*main.control(control)), down);
        h.release(main, control, button);
        QCOMPARE(placeOf(*main.control(control)), up);
    }

    void releaseWithoutPressChangesNothing()
    {
        // The window system drops a release that no press began, so the
        // MouseUp handlers are run here on their own, as a stray one would.
        test::Harness h;
        game::frmMain& main = startGame(h);
        const QMap<QString, QString> before = placesOf(main);
        for (const char* name : {"imgCredits", "imgProfile", "imgFood", "imgDrink", "imgDrugs", "imgPlay", "lblPause",
                                 "Label1", "lblMinimize", "lblClose"}) {
            tk::Control& c = *main.control(QLatin1String(name));
            // Run twice, so that a handler which took the press offset away again would drift
            // further each time, imgFood from 720 to 670 and then 620. The handlers have to leave
            // a control that is already up where it is.
            for (int i = 0; i < 2; ++i)
                tk::dispatch([&c] { c.onMouseUp(tk::MouseArgs{tk::LeftButton, 0, 10, 10}); });
        }
        QCOMPARE(placesOf(main), before);
        QCOMPARE(placeOf(main.lblMinimize), placeOf(3600, 0, "&H0000C0")); // Top 0 stays 0
        // Through the window: a press on the bare background, and the release
        // over a button, which no press on it began.
        const QPoint bare(4, 4);
        // An empty name means that no control lies under the point, so the press below really does
        // begin on the background.
        QCOMPARE(test::Harness::controlAt(main, bare), QString());
        h.pressAt(main, bare);
        const QPoint over = pointIn(main, QStringLiteral("imgProfile"), QPoint(10, 10));
        h.moveTo(main, over);
        h.releaseAt(main, over);
        QCOMPARE(placesOf(main), before);
        // The release over imgProfile must not count as a click on it either: no frmProfile has
        // been loaded.
        QCOMPARE(test::Harness::loadedForms(), QStringList({"frmMain", "frmStats"}));
    }

    void twoButtonsHeld_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("up");
        QTest::addColumn<QString>("down");
        QTest::newRow("imgDrink") << "imgDrink" << placeOf(1560, 3120) << placeOf(1610, 3170);
        QTest::newRow("lblMinimize") << "lblMinimize" << placeOf(3600, 0, "&H0000C0") << placeOf(3630, 30, "&H800000");
    }
    void twoButtonsHeld()
    {
        QFETCH(QString, control);
        QFETCH(QString, up);
        QFETCH(QString, down);
        test::Harness h;
        game::frmMain& main = startGame(h);
        // A place that was added to on each press would take imgDrink from 1560 to 1610 and then
        // to 1660. The checks below want 1610 after both presses and 1560 after the first release,
        // although the left button is still held.
        const tk::Control& c = *main.control(control);
        h.press(main, control, Qt::LeftButton);
        QCOMPARE(placeOf(c), down);
        h.press(main, control, Qt::RightButton); // a second press does not move it further
        QCOMPARE(placeOf(c), down);
        h.release(main, control, Qt::RightButton); // the first release restores it at once
        QCOMPARE(placeOf(c), up);
        h.release(main, control, Qt::LeftButton);
        QCOMPARE(placeOf(c), up);
    }

    void othersHaveNoPressEffect_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("offset"); // where in it to press
        QTest::addColumn<bool>("paused");
        // The thought pictures do react to a click by opening a dialog, but unlike the care
        // buttons they must not move when pressed.
        QTest::newRow("imgThinkingFood") << "imgThinkingFood" << QPoint(12, 12) << false;
        QTest::newRow("imgThinkingPlay") << "imgThinkingPlay" << QPoint(12, 12) << false;
        QTest::newRow("imgDruble") << "imgDruble" << QPoint(50, 50) << false;
        QTest::newRow("imgBubble") << "imgBubble" << QPoint(5, 5) << false;
        // The overlay can be hit only while the game is paused, so this row alone asks for a
        // pause.
        QTest::newRow("lblPaused") << "lblPaused" << QPoint(110, 10) << true;
    }
    void othersHaveNoPressEffect()
    {
        QFETCH(QString, control);
        QFETCH(QPoint, offset);
        QFETCH(bool, paused);
        test::Harness h;
        game::frmMain& main = startGame(h);
        if (paused)
            pause(h);
        const QPoint at = pointIn(main, control, offset);
        // Confirms that the chosen point belongs to the control under test; a press on something
        // lying over it would prove nothing.
        QCOMPARE(test::Harness::controlAt(main, at), control);
        const QMap<QString, QString> before = placesOf(main);
        h.pressAt(main, at);
        QCOMPARE(placesOf(main), before);
        h.releaseAt(main, at);
        QCOMPARE(placesOf(main), before);
    }

    void chooserPetsPress_data()
    {
        QTest::addColumn<QString>("pet");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("up");
        QTest::addColumn<QString>("down");
        QTest::newRow("female") << "imgDrubleFemale" << "imgDrubleMale" << placeOf(600, 1800) << placeOf(650, 1850);
        QTest::newRow("male") << "imgDrubleMale" << "imgDrubleFemale" << placeOf(2400, 1800) << placeOf(2450, 1850);
    }
    void chooserPetsPress()
    {
        QFETCH(QString, pet);
        QFETCH(QString, other);
        QFETCH(QString, up);
        QFETCH(QString, down);
        test::Harness h;
        // startGame() would go past the chooser, so the start is played by hand here as far as the
        // speed window, whose Command3 leads on to the chooser.
        h.start();
        h.advance(5000);
        h.click(form<startup::frmSpeed>(), QStringLiteral("Command3"));
        startup::frmDrubleChoose& chooser = form<startup::frmDrubleChoose>();
        tk::Control& c = *chooser.control(pet);
        const QString otherUp = placeOf(*chooser.control(other));
        QCOMPARE(placeOf(c), up);
        QString atClick;
        recordPlaceAtClick(c, atClick);

        h.press(chooser, pet, Qt::RightButton); // any button presses; only a click chooses
        QCOMPARE(placeOf(c), down);
        h.release(chooser, pet, Qt::RightButton);
        QCOMPARE(placeOf(c), up);

        h.press(chooser, pet);
        QCOMPARE(placeOf(c), down);
        // Only the pressed pet moves; its neighbour must still be at the place noted before the
        // first press.
        QCOMPARE(placeOf(*chooser.control(other)), otherUp);
        h.release(chooser, pet);
        QCOMPARE(atClick, up); // the pet stands at its design place when the chooser hides
        // The left click has chosen the pet: the chooser is no longer loaded and the game's two
        // forms are. From the release on, only the recorded text is read, not the pet control
        // itself.
        QCOMPARE(test::Harness::loadedForms(), QStringList({"frmMain", "frmStats"}));
    }
};

// The test class with its Q_OBJECT is defined in a .cpp, so the code that moc generates for it has
// to be included after the class, as the last line does; without it the test does not link.
DRUBLEWICK_TEST_MAIN(TestPausePress)
#include "tst_pause_press.moc"
