// The four care dialogs and the thought bubble, played through the real windows.
#include "tests/harness.h"

#include "game/CareDialog.h"
#include "game/Module1.h"
#include "game/frmMain.h"
#include "game/frmStats.h"
#include "startup/frmDrubleChoose.h"
#include "startup/frmSpeed.h"

#include "toolkit/program.h"


using namespace game;
using test::Harness;

namespace {

// The first needs tick comes 7000 ms after the pet is chosen (Fast), the
// first thought-bubble update 1000 ms after it.
constexpr qint64 kTick = 7000;

// The real road to the main window: splash, Fast, the female pet, the default names.
CareDialog& careDialog(const QString& name)
{
    if (name == QLatin1String("frmFood"))
        return tk::form<frmFood>();
    if (name == QLatin1String("frmDrink"))
        return tk::form<frmDrink>();
    if (name == QLatin1String("frmDrugs"))
        return tk::form<frmDrugs>();
    // Any name other than the three above ends up here, so a misspelt dialog name yields frmPlay
    // instead of an error.
    return tk::form<frmPlay>();
}

// "frmFood" -> "Food": the dialog's care button is img<Kind>, its need lbl<Kind>.
QString kindOf(const QString& dialog) { return dialog.mid(3); }

// Builds the label's name from the dialog's, so "frmFood" leads to lblFood on frmStats. The cast
// is unchecked and the result is dereferenced at once, so the name must belong to an existing
// label.
tk::Label& needOf(const QString& dialog)
{
    return *static_cast<tk::Label*>(tk::form<frmStats>().control(QStringLiteral("lbl") + kindOf(dialog)));
}

// The same unchecked lookup for pictures on frmMain: the name must be that of an image control,
// such as "imgFood" or "imgThinkingFood".
tk::Image& mainImage(const QString& name) { return *static_cast<tk::Image*>(tk::form<frmMain>().control(name)); }

// The cancel button has two names across the dialogs: cmdCancel on food and drink, Command1 on
// drugs and play. Going through this helper lets one test body serve all four.
QString cancelNameOf(const QString& dialog)
{
    return dialog == QLatin1String("frmFood") || dialog == QLatin1String("frmDrink") ? QStringLiteral("cmdCancel")
                                                                                     : QStringLiteral("Command1");
}

// Opens a dialog by its care button on the main window.
CareDialog& open(Harness& h, const QString& dialog)
{
    // The click goes to the main window, so a dialog still open from before would block it. Loops
    // over the dialogs therefore have to close one before opening the next.
    h.click(tk::form<frmMain>(), QStringLiteral("img") + kindOf(dialog));
    // The dialog is returned whether or not the click loaded it, which is why tests check
    // isLoaded() themselves.
    return careDialog(dialog);
}

// These strings do double duty: careDialog() picks the form by them, and kindOf() cuts off the
// first three letters to find the matching controls on the other windows.
const QStringList kDialogs = {"frmFood", "frmDrink", "frmDrugs", "frmPlay"};

// Looks at the option buttons themselves. ChosenAmount is separate state, so tests that need both
// to be clear check it as well.
bool noOptionSelected(CareDialog& d)
{
    return !d.Option1.value() && !d.Option2.value() && !d.Option3.value() && !d.Option4.value();
}

} // namespace

// Qt Test runs the private slots as tests, and a slot named like another plus "_data" supplies its
// rows. Each test function that plays the game creates its own Harness and goes through
// playToGame() before touching a form, so time is counted from a newly started game.
class TestCare : public QObject {
    Q_OBJECT

private slots:
    void cancelLiesOverOkayWhereTheyMeet()
    {
        Harness h;
        QVERIFY(h.playToGame());
        for (const QString& dialog : kDialogs) {
            CareDialog& d = open(h, dialog);
            // Cancel reaches one pixel over Okay's left edge (3360 to 3375 twips).
            QCOMPARE(Harness::controlAt(d, QPoint(224, 256 + 10)), cancelNameOf(dialog));
            // At 15 twips to the pixel, Okay starts at pixel 224 and Cancel ends just before 225.
            // Pixel 224 belongs to both and must go to Cancel, while 226 is clear of the overlap.
            QCOMPARE(Harness::controlAt(d, QPoint(226, 256 + 10)), QStringLiteral("cmdOK"));
            // Closing the dialog also frees the main window for the next turn of the loop.
            h.click(d, cancelNameOf(dialog));
            QVERIFY(!d.isLoaded());
        }
    }

    // One care action and the needs tick after it.
    void careAndTheNextTick_data()
    {
        // In all four dialogs the options take off 20, 30, 50 and 75 in order. A tick then adds 10
        // to food and play, 15 to drink and 5 to drugs. The "after" and "afterTick" texts follow
        // from these numbers.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("before");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("button"); // "ok" or "cancel"
        QTest::addColumn<int>("rounds");     // openings between two ticks
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("afterTick");
        QTest::addColumn<QString>("death"); // the end of the death text, or "" when the pet lives

        // 40 - 50 = -10, and the tick brings it to -10 + 10 = 0. The pet survives although the
        // need was negative in between, because the value is judged after the tick's rise.
        QTest::newRow("hunger 40, burger: exactly 0 after the tick does not kill")
            << "frmFood" << 40 << QStringList{"Option3"} << "ok" << 1 << "-10" << "0" << "";
        // 0 - 75 = -75, then -65 after the tick, which is still negative and so fatal.
        QTest::newRow("hunger 0, pizza: still below 0 after the tick")
            << "frmFood" << 0 << QStringList{"Option4"} << "ok" << 1 << "-75" << "-65" << " so much food?";
        // A second choice replaces the first: 80 - 75 = 5. If the amounts added up, the result
        // would be 80 - 30 - 75 = -25.
        QTest::newRow("fries then pizza: the last choice counts")
            << "frmFood" << 80 << QStringList{"Option2", "Option4"} << "ok" << 1 << "5" << "15" << "";
        // The same two options in the other order give 80 - 30 = 50, so it is the order of clicks
        // that decides and not the larger amount.
        QTest::newRow("pizza then fries") << "frmFood" << 80 << QStringList{"Option4", "Option2"} << "ok" << 1 << "50"
                                          << "60" << "";
        QTest::newRow("chocolate bar") << "frmFood" << 25 << QStringList{"Option1"} << "ok" << 1 << "5" << "15" << "";
        // Cancel drops the chosen 75, so the need moves by the tick alone, from 40 to 50.
        QTest::newRow("food chosen, then cancel") << "frmFood" << 40 << QStringList{"Option4"} << "cancel" << 1 << "40"
                                                  << "50" << "";
        QTest::newRow("thirst 60, wine") << "frmDrink" << 60 << QStringList{"Option2"} << "ok" << 1 << "30" << "45" << "";
        QTest::newRow("thirst 0, vodka: dies of too much grog")
            << "frmDrink" << 0 << QStringList{"Option4"} << "ok" << 1 << "-75" << "-60" << " so much grog?";
        QTest::newRow("thirst 90, beer: 85 after the tick")
            << "frmDrink" << 90 << QStringList{"Option1"} << "ok" << 1 << "70" << "85" << "";
        // The upper end kills too: 95 is left alone by Cancel and the tick makes it 110. The row
        // above stops at 85 and lives.
        QTest::newRow("thirst 95, cancel: 110 after the tick kills")
            << "frmDrink" << 95 << QStringList{"Option3"} << "cancel" << 1 << "95" << "110" << "forget to give Tamsel grog?";
        QTest::newRow("nerves 50, crack") << "frmDrugs" << 50 << QStringList{"Option3"} << "ok" << 1 << "0" << "5" << "";
        QTest::newRow("nerves 0, weed: an overdose")
            << "frmDrugs" << 0 << QStringList{"Option2"} << "ok" << 1 << "-30" << "-25" << " overdose?";
        // The smallest amount is enough here, since the drugs need climbs by just 5 a tick: 0 - 20
        // = -20, then -15.
        QTest::newRow("nerves 0, panadol: -20 rises to -15 and kills")
            << "frmDrugs" << 0 << QStringList{"Option1"} << "ok" << 1 << "-20" << "-15" << " overdose?";
        QTest::newRow("drugs chosen, then cancel") << "frmDrugs" << 30 << QStringList{"Option1"} << "cancel" << 1 << "30"
                                                   << "35" << "";
        // Two openings before one tick: 0 - 75 - 75 = -150, then -140. The second opening also
        // shows that a need already at -75 does not end the game before the tick arrives.
        QTest::newRow("happiness 0, sky diving twice between two ticks")
            << "frmPlay" << 0 << QStringList{"Option4"} << "ok" << 2 << "-150" << "-140" << "  died of exhaustion!";
        QTest::newRow("happiness 75, skateboarding") << "frmPlay" << 75 << QStringList{"Option2"} << "ok" << 1 << "45"
                                                     << "55" << "";
        QTest::newRow("happiness 70, hand wrestle") << "frmPlay" << 70 << QStringList{"Option1"} << "ok" << 1 << "50"
                                                    << "60" << "";
        QTest::newRow("happiness 10, bunjee jumping: -40 rises to -30")
            << "frmPlay" << 10 << QStringList{"Option3"} << "ok" << 1 << "-40" << "-30" << "  died of exhaustion!";
        // The empty "afterTick" makes the test return before it advances the clock, so these rows
        // cover the click alone.
        for (const QString& dialog : kDialogs)
            QTest::newRow(qPrintable(dialog + QStringLiteral(": Okay with no choice changes nothing")))
                << dialog << 40 << QStringList{} << "ok" << 1 << "40" << "" << "";
    }
    void careAndTheNextTick()
    {
        QFETCH(QString, dialog);
        QFETCH(int, before);
        QFETCH(QStringList, choices);
        QFETCH(QString, button);
        QFETCH(int, rounds);
        QFETCH(QString, after);
        QFETCH(QString, afterTick);
        QFETCH(QString, death);
        Harness h;
        QVERIFY(h.playToGame());
        frmStats& stats = tk::form<frmStats>();
        tk::Label& need = needOf(dialog);
        // Sets the starting value directly, so a row needs no waiting for ticks to build it up.
        frmStats::setNeed(need, before);
        // Taken after setNeed() and before the first opening. The order food, drink, drugs, play
        // must match the two lists below, which are compared by index.
        const QStringList othersBefore = {stats.lblFood.caption(), stats.lblDrink.caption(), stats.lblDrugs.caption(),
                                          stats.lblPlay.caption()};

        for (int r = 0; r < rounds; ++r) {
            CareDialog& d = open(h, dialog);
            QVERIFY(d.isLoaded());
            // Checked on each round, so in the two-round row a leftover 75 from the first opening
            // would be caught here.
            QCOMPARE(d.ChosenAmount, qint16(0));
            for (const QString& option : choices)
                h.click(d, option);
            h.click(d, button == QLatin1String("ok") ? QStringLiteral("cmdOK") : cancelNameOf(dialog));
            QVERIFY(!d.isLoaded());
            // The form object can still be read after it is unloaded. Both ways out, Okay and
            // Cancel, must leave the amount at 0.
            QCOMPARE(d.ChosenAmount, qint16(0));
        }
        QCOMPARE(need.caption(), after);
        // No other need moved, and no death check ran.
        const QStringList othersAfter = {stats.lblFood.caption(), stats.lblDrink.caption(), stats.lblDrugs.caption(),
                                         stats.lblPlay.caption()};
        const QList<tk::Label*> all = {&stats.lblFood, &stats.lblDrink, &stats.lblDrugs, &stats.lblPlay};
        // The need under test is recognised by its address, and the other three must read as they
        // did before the dialog opened.
        for (int k = 0; k < 4; ++k)
            if (all[k] != &need)
                QCOMPARE(othersAfter[k], othersBefore[k]);
        // The absence of frmDie is the point here: values such as -75 or 95 have no consequence
        // until the next tick.
        QCOMPARE(Harness::loadedForms(), QStringList({"frmMain", "frmStats"}));

        if (afterTick.isEmpty())
            return;
        // One tick's length from here takes in exactly one needs tick, which both raises the need
        // and decides on death.
        h.advance(kTick);
        QCOMPARE(need.caption(), afterTick);
        if (death.isEmpty()) {
            QCOMPARE(Harness::loadedForms(), QStringList({"frmMain", "frmStats"}));
        } else {
            // Death leaves frmDie as the sole loaded form: the main and needs windows are gone.
            QCOMPARE(Harness::loadedForms(), QStringList({"frmDie"}));
            QVERIFY2(Module1.DeathText.endsWith(death), qPrintable(Module1.DeathText));
        }
    }

    void okayReadsTheNeedAtTheMomentOfTheClick()
    {
        Harness h;
        QVERIFY(h.playToGame());
        tk::Label& hunger = tk::form<frmStats>().lblFood;
        frmStats::setNeed(hunger, 40);
        CareDialog& d = open(h, QStringLiteral("frmFood"));
        // Selecting an option records 30 in ChosenAmount but leaves the need alone until Okay.
        h.click(d, QStringLiteral("Option2"));
        h.advance(kTick); // a needs tick while the dialog is open
        QCOMPARE(hunger.caption(), QStringLiteral("50"));
        QVERIFY(d.isLoaded());
        QCOMPARE(d.ChosenAmount, qint16(30));
        h.click(d, QStringLiteral("cmdOK"));
        // The tick has raised hunger from 40 to 50, so Okay gives 50 - 30 = 20. Had the dialog
        // remembered the value from its opening, the result would be 10.
        QCOMPARE(hunger.caption(), QStringLiteral("20"));
    }

    void deathWhileADialogIsOpen()
    {
        Harness h;
        QVERIFY(h.playToGame());
        tk::Label& thirst = tk::form<frmStats>().lblDrink;
        frmStats::setNeed(thirst, 90);
        CareDialog& d = open(h, QStringLiteral("frmDrink"));
        // Leaves 50 pending, so that an amount applied by mistake during the unloading would show:
        // 105 would become 55.
        h.click(d, QStringLiteral("Option3"));
        h.advance(kTick);
        QCOMPARE(Harness::loadedForms(), QStringList({"frmDie"}));
        QCOMPARE(thirst.caption(), QStringLiteral("105")); // the tick's value, untouched by the dialog
        QCOMPARE(d.ChosenAmount, qint16(50));                // unloaded by the game-over window, not by a button
        // The pet's death opens the game-over window but does not end the program.
        QVERIFY(!h.ended());
    }

    void dialogsWorkWhilePausedAndNeedsStandStill()
    {
        Harness h;
        QVERIFY(h.playToGame());
        h.click(tk::form<frmMain>(), QStringLiteral("lblPause"));
        tk::Label& nerves = tk::form<frmStats>().lblDrugs;
        // The need is set after pausing, so no tick can have changed it before the dialog opens.
        frmStats::setNeed(nerves, 60);
        CareDialog& d = open(h, QStringLiteral("frmDrugs"));
        h.click(d, QStringLiteral("Option3"));
        h.click(d, QStringLiteral("cmdOK"));
        QCOMPARE(nerves.caption(), QStringLiteral("10"));
        // Five tick lengths would have taken the need from 10 to 35 in a running game, and
        // AgeTicks from 0 to 5.
        h.advance(5 * kTick);
        QCOMPARE(nerves.caption(), QStringLiteral("10"));
        QCOMPARE(Module1.AgeTicks, qint16(0));
    }

    void keyboard_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("key");
        for (const QString& dialog : kDialogs) {
            QTest::newRow(qPrintable(dialog + QStringLiteral(" Return"))) << dialog << int(Qt::Key_Return);
            QTest::newRow(qPrintable(dialog + QStringLiteral(" Enter"))) << dialog << int(Qt::Key_Enter);
            QTest::newRow(qPrintable(dialog + QStringLiteral(" Space"))) << dialog << int(Qt::Key_Space);
        }
    }
    void keyboard()
    {
        QFETCH(QString, dialog);
        QFETCH(int, key);
        Harness h;
        QVERIFY(h.playToGame());
        tk::Label& need = needOf(dialog);
        frmStats::setNeed(need, 45);
        CareDialog& d = open(h, dialog);
        // Okay must have the focus from the start, because the key press below goes to whatever
        // control is focused.
        QCOMPARE(Harness::focusedControl(d), QStringLiteral("cmdOK"));
        h.key(d, Qt::Key_Escape); // no cancel button: nothing happens
        QVERIFY(d.isLoaded());
        QCOMPARE(need.caption(), QStringLiteral("45"));
        // With ChosenAmount at 0 the key closes the dialog and subtracts nothing, so 45 stays 45.
        h.key(d, Qt::Key(key)); // the focused Okay, with nothing chosen
        QVERIFY(!d.isLoaded());
        QCOMPARE(need.caption(), QStringLiteral("45"));
        QCOMPARE(Harness::loadedForms(), QStringList({"frmMain", "frmStats"}));
    }

    // The access keys O and C are pressed for real in the real-window check:
    // the offscreen platform delivers no Alt shortcuts.
    void noDefaultButton()
    {
        Harness h;
        QVERIFY(h.playToGame());
        for (const QString& dialog : kDialogs) {
            CareDialog& d = open(h, dialog);
            // Enter presses no button but the focused one: not from an option.
            h.click(d, QStringLiteral("Option2"));
            QCOMPARE(Harness::focusedControl(d), QStringLiteral("Option2"));
            h.key(d, Qt::Key_Return);
            QVERIFY(d.isLoaded());
            // Closes the dialog so that the main window accepts the next care button.
            h.click(d, QStringLiteral("cmdOK"));
        }
    }

    void eachOpeningStartsAfresh_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("leaveByOkay");
        for (const QString& dialog : kDialogs) {
            QTest::newRow(qPrintable(dialog + QStringLiteral(" after Okay"))) << dialog << true;
            QTest::newRow(qPrintable(dialog + QStringLiteral(" after Cancel"))) << dialog << false;
        }
    }
    void eachOpeningStartsAfresh()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, leaveByOkay);
        Harness h;
        QVERIFY(h.playToGame());
        tk::Label& need = needOf(dialog);
        frmStats::setNeed(need, 80);
        CareDialog& d = open(h, dialog);
        h.click(d, QStringLiteral("Option4"));
        QVERIFY(d.Option4.value());
        // Option4 stands for 75 in all four dialogs, so one expected value serves every row: 80
        // becomes 5 by Okay and stays 80 by Cancel.
        QCOMPARE(d.ChosenAmount, qint16(75));
        h.click(d, leaveByOkay ? QStringLiteral("cmdOK") : cancelNameOf(dialog));
        const QString left = need.caption();
        QCOMPARE(left, leaveByOkay ? QStringLiteral("5") : QStringLiteral("80"));

        // The returned reference is not needed: careDialog() gives the same form again, so d still
        // refers to the reopened dialog.
        open(h, dialog);
        QVERIFY(d.isLoaded());
        QVERIFY(noOptionSelected(d));
        QCOMPARE(d.ChosenAmount, qint16(0));
        QCOMPARE(Harness::focusedControl(d), QStringLiteral("cmdOK"));
        // Okay without a new choice proves that nothing was carried over. A leftover 75 would turn
        // 5 into -70, or 80 into 5.
        h.click(d, QStringLiteral("cmdOK"));
        QCOMPARE(need.caption(), left);
    }

    void eachDialogHasItsOwnAmount()
    {
        Harness h;
        QVERIFY(h.playToGame());
        frmFood& food = tk::form<frmFood>();
        food.ChosenAmount = 50; // as the game-over window would leave it
        open(h, QStringLiteral("frmDrink"));
        QCOMPARE(tk::form<frmDrink>().ChosenAmount, qint16(0));
        h.click(tk::form<frmDrink>(), QStringLiteral("Option1"));
        QCOMPARE(tk::form<frmDrink>().ChosenAmount, qint16(20));
        // Opening frmDrink and choosing there must not touch the amount held by frmFood, which
        // shared storage would have overwritten with 0 and then 20.
        QCOMPARE(food.ChosenAmount, qint16(50));
    }

    void closeRequestIsIgnored()
    {
        Harness h;
        QVERIFY(h.playToGame());
        for (const QString& dialog : kDialogs) {
            tk::Label& need = needOf(dialog);
            frmStats::setNeed(need, 60);
            CareDialog& d = open(h, dialog);
            h.click(d, QStringLiteral("Option2"));
            h.closeRequest(d);
            QVERIFY(d.isLoaded());
            QCOMPARE(need.caption(), QStringLiteral("60"));
            // The ignored request must keep the pending 30 as well as the window, so that the Okay
            // below still gives 60 - 30 = 30.
            QCOMPARE(d.ChosenAmount, qint16(30));
            h.click(d, QStringLiteral("cmdOK"));
            QCOMPARE(need.caption(), QStringLiteral("30"));
        }
    }

    void modalOverTheMainWindow()
    {
        Harness h;
        QVERIFY(h.playToGame());
        CareDialog& d = open(h, QStringLiteral("frmFood"));
        h.click(tk::form<frmMain>(), QStringLiteral("imgDrink")); // blocked
        QVERIFY(!tk::form<frmDrink>().isLoaded());
        // Once the first dialog is closed the same care button works again, which shows that
        // modality was what blocked it.
        h.click(d, QStringLiteral("cmdOK"));
        open(h, QStringLiteral("frmDrink"));
        QVERIFY(tk::form<frmDrink>().isLoaded());
    }

    void tabOrder_data()
    {
        QTest::addColumn<QString>("dialog");
        // cmdOK stands last in both lists because the walk in the test starts from it and comes
        // back to it at the end.
        const QStringList optionsFirst = {"Option1", "Option2", "Option3", "Option4", "cmdCancel", "cmdOK"};
        const QStringList cancelFirst = {"Command1", "Option1", "Option2", "Option3", "Option4", "cmdOK"};
        QTest::addColumn<QStringList>("order");
        QTest::newRow("food") << "frmFood" << optionsFirst;
        QTest::newRow("drink") << "frmDrink" << optionsFirst;
        QTest::newRow("drugs") << "frmDrugs" << cancelFirst;
        QTest::newRow("play") << "frmPlay" << cancelFirst;
    }
    void tabOrder()
    {
        QFETCH(QString, dialog);
        QFETCH(QStringList, order);
        Harness h;
        QVERIFY(h.playToGame());
        CareDialog& d = open(h, dialog);
        QStringList seen;
        QWidget* w = d.cmdOK.widget();
        for (int k = 0; k < order.size(); ++k) {
            w = w->nextInFocusChain();
            // The focus chain is a ring that also holds widgets Tab does not stop at, so those are
            // skipped. The loop ends because cmdOK itself takes Tab focus.
            while (!(w->focusPolicy() & Qt::TabFocus))
                w = w->nextInFocusChain();
            seen << w->objectName();
        }
        QCOMPARE(seen, order);

        // The Tab key stops once in the option group, as one stop where its first option stands.
        QStringList stops = order;
        // Keeps Option1 to stand for the whole group. For food the six entries shrink to Option1,
        // cmdCancel, cmdOK, and for drugs to Command1, Option1, cmdOK.
        stops.removeIf([](const QString& n) { return n.startsWith(QLatin1String("Option")) && n != QLatin1String("Option1"); });
        QStringList pressed;
        for (int k = 0; k < stops.size(); ++k) {
            // The focus starts on cmdOK, so one Tab for each stop goes once round and ends there
            // again.
            h.key(d, Qt::Key_Tab);
            pressed << Harness::focusedControl(d);
        }
        QCOMPARE(pressed, stops);
        QVERIFY(noOptionSelected(d)); // focus alone selects nothing
        QCOMPARE(d.ChosenAmount, qint16(0));
    }

    // ---- the thought bubble ------------------------------------------------

    void slotsEmptyUntilTheFirstUpdate()
    {
        Harness h;
        QVERIFY(h.playToGame());
        frmMain& main = tk::form<frmMain>();
        tk::Image* thoughtSlots[] = {&main.imgThinkingDrink, &main.imgThinkingFood, &main.imgThinkingDrugs, &main.imgThinkingPlay};
        // One millisecond short of the first update. The slots have no picture yet but are already
        // visible.
        h.advance(999);
        for (tk::Image* s : thoughtSlots) {
            QVERIFY(!s->picture());
            QVERIFY(s->visible());
        }
        h.advance(1);
        for (tk::Image* s : thoughtSlots)
            QCOMPARE(s->picture(), main.imgNone.picture());
        QCOMPARE(main.imgNone.picture(), tk::pictures::get(QStringLiteral("NoneIcon")));
    }

    void slotClickOpensItsDialogWithoutMovingTheCareButton_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("showing"); // 0 nothing yet, 1 NoneIcon, 2 the care icon
        for (const QString& dialog : kDialogs)
            QTest::newRow(qPrintable(dialog + QStringLiteral(", empty slot"))) << dialog << 0;
        QTest::newRow("frmFood, NoneIcon") << "frmFood" << 1;
        QTest::newRow("frmFood, FoodIcon") << "frmFood" << 2;
        QTest::newRow("frmPlay, PlayIcon") << "frmPlay" << 2;
    }
    void slotClickOpensItsDialogWithoutMovingTheCareButton()
    {
        QFETCH(QString, dialog);
        QFETCH(int, showing);
        Harness h;
        QVERIFY(h.playToGame());
        frmMain& main = tk::form<frmMain>();
        const QString kind = kindOf(dialog);
        tk::Image& slot = mainImage(QStringLiteral("imgThinking") + kind);
        tk::Image& careButton = mainImage(QStringLiteral("img") + kind);
        // The need has to reach 50 before the first update, since that update is what picks the
        // icon.
        if (showing == 2)
            frmStats::setNeed(needOf(dialog), 50);
        if (showing > 0)
            h.advance(1000);
        // Cases 0, 1 and 2 expect a null picture, the NoneIcon and the care button's own picture.
        QCOMPARE(slot.picture(), showing == 0 ? tk::Picture() : showing == 1 ? main.imgNone.picture() : careButton.picture());

        // The widget's pixel position is kept besides left and top, so a move made in just one of
        // the two would still be noticed.
        const QPoint careAt = Harness::widget(main, careButton.name())->pos();
        const float left = careButton.left(), top = careButton.top();
        // Press and release are sent apart so that the care button can be checked while the mouse
        // is held down on the slot.
        h.press(main, slot.name());
        QCOMPARE(careButton.left(), left);
        QCOMPARE(careButton.top(), top);
        h.release(main, slot.name());
        CareDialog& d = careDialog(dialog);
        QVERIFY(d.isLoaded());
        QVERIFY(d.isModal());
        QCOMPARE(careButton.left(), left);
        QCOMPARE(careButton.top(), top);
        QCOMPARE(Harness::widget(main, careButton.name())->pos(), careAt);
        for (const QString& other : kDialogs)
            if (other != dialog)
                QVERIFY(!careDialog(other).isLoaded());
    }

    void slotThreshold_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("showsCareIcon");
        for (const QString& dialog : kDialogs) {
            const auto row = [&](int v, bool shows) {
                QTest::newRow(qPrintable(QStringLiteral("%1 at %2").arg(kindOf(dialog)).arg(v))) << dialog << v << shows;
            };
            // The border is 50, and 50 itself counts: 49 still gives NoneIcon.
            row(50, true);
            row(49, false);
            row(45, false);
            row(-5, false);
            row(99, true);
        }
    }
    void slotThreshold()
    {
        QFETCH(QString, dialog);
        QFETCH(int, value);
        QFETCH(bool, showsCareIcon);
        Harness h;
        QVERIFY(h.playToGame());
        frmMain& main = tk::form<frmMain>();
        const QString kind = kindOf(dialog);
        frmStats::setNeed(needOf(dialog), value);
        h.advance(1000);
        tk::Image& slot = mainImage(QStringLiteral("imgThinking") + kind);
        // The slot borrows the picture of the care button or of imgNone, so the expected value is
        // read from those controls.
        const tk::Picture expected = showsCareIcon ? mainImage(QStringLiteral("img") + kind).picture() : main.imgNone.picture();
        QCOMPARE(slot.picture(), expected); // the very object, not a copy
        QCOMPARE(slot.picture()->name, showsCareIcon ? kind + QStringLiteral("Icon") : QStringLiteral("NoneIcon"));
        // The other slots are not touched by this need.
        for (const QString& other : kDialogs)
            if (other != dialog)
                QCOMPARE(mainImage(QStringLiteral("imgThinking") + kindOf(other)).picture(), main.imgNone.picture());
    }

    void slotsFollowTheTicksWithoutCare()
    {
        Harness h;
        QVERIFY(h.playToGame());
        frmMain& main = tk::form<frmMain>();
        frmStats& stats = tk::form<frmStats>();
        const tk::Picture none = main.imgNone.picture();
        const qint64 t0 = h.now(); // the needs window loaded here
        // The 4th tick brings thirst to 60; the update due at the same moment has already run.
        h.advance(4 * kTick);
        QCOMPARE(stats.lblDrink.caption(), QStringLiteral("60"));
        QCOMPARE(main.imgThinkingDrink.picture(), none);
        h.advance(1000);
        QCOMPARE(main.imgThinkingDrink.picture(), main.imgDrink.picture());
        QCOMPARE(main.imgThinkingFood.picture(), none);
        QCOMPARE(main.imgThinkingPlay.picture(), none);
        // The 5th: hunger and happiness at 50.
        h.advance(t0 + 5 * kTick - h.now());
        QCOMPARE(stats.lblFood.caption(), QStringLiteral("50"));
        QCOMPARE(stats.lblPlay.caption(), QStringLiteral("50"));
        h.advance(1000);
        QCOMPARE(main.imgThinkingFood.picture(), main.imgFood.picture());
        QCOMPARE(main.imgThinkingPlay.picture(), main.imgPlay.picture());
        QCOMPARE(main.imgThinkingDrink.picture(), main.imgDrink.picture());
        QCOMPARE(main.imgThinkingDrugs.picture(), none); // nerves at 25

        // Thirst lowered from 75 to 45 through its slot: NoneIcon from the next update on.
        h.click(main, QStringLiteral("imgThinkingDrink"));
        h.click(tk::form<frmDrink>(), QStringLiteral("Option2"));
        h.click(tk::form<frmDrink>(), QStringLiteral("cmdOK"));
        QCOMPARE(stats.lblDrink.caption(), QStringLiteral("45"));
        // Okay changes the need but not the slot. The old icon stays until the next update, a full
        // 1000 ms away because the clock was on an update when Okay was clicked.
        QCOMPARE(main.imgThinkingDrink.picture(), main.imgDrink.picture());
        h.advance(999);
        QCOMPARE(main.imgThinkingDrink.picture(), main.imgDrink.picture());
        h.advance(1);
        QCOMPARE(main.imgThinkingDrink.picture(), none);
    }

    void updateRunsWhileADialogIsOpen()
    {
        Harness h;
        QVERIFY(h.playToGame());
        frmMain& main = tk::form<frmMain>();
        h.advance(1000);
        open(h, QStringLiteral("frmPlay"));
        // Raised while frmPlay is open, so the icon can appear only if the update runs under a
        // modal dialog.
        frmStats::setNeed(tk::form<frmStats>().lblFood, 70);
        h.advance(1000);
        QCOMPARE(main.imgThinkingFood.picture(), main.imgFood.picture());
    }

    void slotsStandStillWhilePaused()
    {
        Harness h;
        QVERIFY(h.playToGame());
        frmMain& main = tk::form<frmMain>();
        const tk::Picture none = main.imgNone.picture();
        // Pauses halfway between the updates at 1000 and 2000 ms, which makes a resumed interval
        // distinguishable from a new one.
        h.advance(1500);
        h.click(main, QStringLiteral("lblPause"));
        // A dialog lowers a need meanwhile; another need is set high.
        frmStats::setNeed(tk::form<frmStats>().lblDrink, 60);
        h.advance(5000);
        QCOMPARE(main.imgThinkingDrink.picture(), none);
        h.click(main, QStringLiteral("Label1")); // Continue
        // Continue starts a whole new interval of 1000 ms. If the remaining 500 ms were used up
        // instead, the icon would already show by now.
        h.advance(999);
        QCOMPARE(main.imgThinkingDrink.picture(), none);
        h.advance(1);
        QCOMPARE(main.imgThinkingDrink.picture(), main.imgDrink.picture());
    }
};

DRUBLEWICK_TEST_MAIN(TestCare)
#include "tst_care.moc"
