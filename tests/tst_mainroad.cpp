// The game from the main window on, played through the real start road in
// virtual time: placement, names, the needs tick and its death checks, the
// game-over window, minimise, close and quit.
#include "game/CareDialog.h"
#include "game/Module1.h"
#include "game/frmDie.h"
#include "game/frmMain.h"
#include "game/frmProfile.h"
#include "game/frmStats.h"
#include "startup/frmCredits.h"
#include "startup/frmDrubleChoose.h"
#include "startup/frmSpeed.h"
#include "tests/harness.h"
#include "toolkit/numtext.h"
#include "toolkit/program.h"

#include <QWidget>

using game::frmDie;
using game::frmMain;
using game::frmStats;
using game::Module1;
using tk::form;

namespace {

const QStringList kGame{QStringLiteral("frmMain"), QStringLiteral("frmStats")};
const QStringList kDieOnly{QStringLiteral("frmDie")};

void setNeeds(double food, double drink, double drugs, double play)
{
    frmStats& s = form<frmStats>();
    frmStats::setNeed(s.lblFood, food);
    frmStats::setNeed(s.lblDrink, drink);
    frmStats::setNeed(s.lblDrugs, drugs);
    frmStats::setNeed(s.lblPlay, play);
}

QStringList needs()
{
    frmStats& s = form<frmStats>();
    return {s.lblFood.caption(), s.lblDrink.caption(), s.lblDrugs.caption(), s.lblPlay.caption()};
}

// Records which windows come onto the screen and which are minimised, in order.
class WindowEvents : public QObject {
public:
    WindowEvents() { qApp->installEventFilter(this); }
    ~WindowEvents() override { qApp->removeEventFilter(this); }
    QStringList shown, minimised;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !w->isWindow())
            return false;
        if (e->type() == QEvent::Show)
            shown << w->objectName();
        else if (e->type() == QEvent::WindowStateChange && (w->windowState() & Qt::WindowMinimized))
            minimised << w->objectName();
        return false;
    }
};

} // namespace

class TestMainRoad : public QObject {
    Q_OBJECT

private slots:
    // Both prompts, the needs window at the top edge and the main window
    // centred, on the 1024 x 768 screen.
    void placement()
    {
        test::Harness h;
        WindowEvents events;
        QVERIFY(h.playToGame());
        // The needs window comes onto the screen first, the main window after it.
        QCOMPARE(events.shown.mid(events.shown.indexOf("frmStats")), (QStringList{"frmStats", "frmMain"}));

        QCOMPARE(h.prompts.size(), 2);
        for (const tk::InputBoxRequest& r : h.prompts) {
            QCOMPARE(r.left, 4680.f);
            QCOMPARE(r.top, 3760.f);
        }

        frmStats& stats = form<frmStats>();
        QCOMPARE(stats.width(), 4500.f);
        QCOMPARE(stats.left(), 5430.f);
        QCOMPARE(stats.top(), 0.f);
        QCOMPARE(stats.window()->frameGeometry().topLeft(), QPoint(362, 0));
        QCOMPARE(stats.window()->frameGeometry().width(), 300);
        QVERIFY(stats.visible());

        frmMain& main = form<frmMain>();
        QCOMPARE(main.width(), 4500.f);
        QCOMPARE(main.height(), 4800.f);
        QCOMPARE(main.left(), 5430.f);
        QCOMPARE(main.top(), 3360.f);
        QCOMPARE(main.window()->frameGeometry(), QRect(362, 224, 300, 320));
        QVERIFY(main.visible());

        // None of the store, the slots and imgNone is ever seen.
        std::vector<tk::Image*> hidden{&main.imgNone};
        for (const auto& list : {main.femaleStore(), main.maleStore(), main.frameSlots()})
            hidden.insert(hidden.end(), list.begin(), list.end());
        for (tk::Image* img : hidden)
            QVERIFY2(!img->widget()->isVisible(), qPrintable(img->name()));
    }

    void namesInCaptionsAndToolTips_data()
    {
        QTest::addColumn<QStringList>("typed");  // "-" is Cancel, "=" keeps the default
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("pet");
        QTest::newRow("defaults") << QStringList{"=", "="} << "Vennick" << "Tamsel";
        QTest::newRow("cancel both") << QStringList{"-", "-"} << "" << "";
        QTest::newRow("ten characters, accents") << QStringList{"Zoë-Amélie", "Ångström 9"} << "Zoë-Amélie" << "Ångström 9";
        QTest::newRow("longer than ten") << QStringList{"Bartholomew Jones", "Maximilianus"} << "Bartholome" << "Maximilian";
    }
    // The prompts' texts, and the names as they reach the captions and tool tips.
    void namesInCaptionsAndToolTips()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, owner);
        QFETCH(QString, pet);
        test::Harness h;
        for (const QString& t : typed) {
            if (t == QLatin1String("-"))
                h.answerPrompts({std::nullopt});
            else if (t != QLatin1String("="))
                h.answerPrompts({t});
        }
        QVERIFY(h.playToGame());

        QCOMPARE(h.prompts.size(), 2);
        QCOMPARE(h.prompts[0].prompt, "What is YOUR name? (Maximum is 10 characters)");
        QCOMPARE(h.prompts[0].title, "YOUR name");
        QCOMPARE(h.prompts[0].defaultAnswer, "Vennick");
        QCOMPARE(h.prompts[1].prompt, "What would you like to call your Drublewick? (Maximum is 10 characters)");
        QCOMPARE(h.prompts[1].title, "Name Your Druble");
        QCOMPARE(h.prompts[1].defaultAnswer, "Tamsel");
        QCOMPARE(h.prompts[0].maxLength, 10);
        QCOMPARE(h.prompts[1].maxLength, 10);

        QCOMPARE(Module1.OwnerName, owner);
        QCOMPARE(Module1.PetName, pet);
        frmMain& main = form<frmMain>();
        QCOMPARE(main.caption(), "Drublewick - " + pet);
        QCOMPARE(main.window()->windowTitle(), "Drublewick - " + pet);
        QCOMPARE(form<frmStats>().caption(), "Stats for " + pet + "...");
        QCOMPARE(main.imgDruble.toolTipText(), "This is " + pet + "!");
        QCOMPARE(main.imgFood.toolTipText(), "Give " + pet + " food!");
        QCOMPARE(main.imgDrink.toolTipText(), "Give " + pet + " grog!");
        QCOMPARE(main.imgDrugs.toolTipText(), "Give " + pet + " drugs!");
        QCOMPARE(main.imgPlay.toolTipText(), "Play with " + pet + "!");
        QCOMPARE(main.imgProfile.toolTipText(), "See " + pet + "'s profile!");
        QCOMPARE(main.imgFood.widget()->toolTip(), "Give " + pet + " food!");
        // Not touched by the names.
        QCOMPARE(main.imgCredits.toolTipText(), "About Drublewick...");
        QCOMPARE(main.lblClose.toolTipText(), "Close Drublewick");
        QCOMPARE(main.lblMinimize.toolTipText(), "Minimize Drublewick");
        QCOMPARE(main.lblPause.toolTipText(), "Pause the game");
        QCOMPARE(main.imgBubble.toolTipText(), QString());
        QCOMPARE(main.imgThinkingFood.toolTipText(), QString());
    }

    // The first needs tick comes one whole interval after the needs window loads.
    void firstTick()
    {
        test::Harness h;
        QVERIFY(h.playToGame());
        h.advance(6999);
        QCOMPARE(needs(), (QStringList{"0", "0", "0", "0"}));
        QCOMPARE(Module1.AgeTicks, qint16(0));
        h.advance(1);
        QCOMPARE(needs(), (QStringList{"10", "15", "5", "10"}));
        QCOMPARE(Module1.AgeTicks, qint16(1));
    }

    void deathChecks_data()
    {
        // The needs before a tick; the death text it leads to, or "" to live on.
        QTest::addColumn<double>("food");
        QTest::addColumn<double>("drink");
        QTest::addColumn<double>("drugs");
        QTest::addColumn<double>("play");
        QTest::addColumn<QString>("death");
        QTest::newRow("all fine") << 85. << 80. << 90. << 85. << "";
        QTest::newRow("1 hunger at 100") << 90. << 0. << 0. << 0. << "Vennick, how could you forget to feed Tamsel?";
        QTest::newRow("2 thirst at 100") << 0. << 85. << 0. << 0. << "Vennick, how could you forget to give Tamsel grog?";
        QTest::newRow("3 nerves at 100") << 0. << 0. << 95. << 0. << "Vennick, don't you know Tamsel needs drugs?";
        QTest::newRow("4 happiness at 100") << 0. << 0. << 0. << 90. << "Vennick, Tamsel Got so bored that he died!";
        QTest::newRow("5 hunger below 0") << -15. << 0. << 0. << 0. << "Vennick, how could you give Tamsel so much food?";
        QTest::newRow("6 thirst below 0") << 0. << -20. << 0. << 0. << "Vennick, how could you give Tamsel so much grog?";
        QTest::newRow("7 nerves below 0") << 0. << 0. << -10. << 0. << "Vennick, how could you let Tamsel overdose?";
        QTest::newRow("8 happiness below 0") << 0. << 0. << 0. << -15. << "Vennick, Tamsel  died of exhaustion!";
        QTest::newRow("rises to exactly 0") << -10. << -15. << -5. << -10. << "";
        QTest::newRow("far over 100") << 500. << 0. << 0. << 0. << "Vennick, how could you forget to feed Tamsel?";
        QTest::newRow("hunger before thirst") << 95. << 90. << 0. << 0. << "Vennick, how could you forget to feed Tamsel?";
        QTest::newRow("nerves before happiness") << 0. << 0. << 95. << 90. << "Vennick, don't you know Tamsel needs drugs?";
        QTest::newRow("too high before too low") << -20. << 85. << 0. << 0. << "Vennick, how could you forget to give Tamsel grog?";
        QTest::newRow("happiness high before nerves low") << 0. << 0. << -50. << 95. << "Vennick, Tamsel Got so bored that he died!";
        QTest::newRow("nerves low before happiness low") << 0. << 0. << -10. << -15. << "Vennick, how could you let Tamsel overdose?";
        QTest::newRow("thirst low before nerves low") << 0. << -20. << -10. << 0. << "Vennick, how could you give Tamsel so much grog?";
    }
    void deathChecks()
    {
        QFETCH(double, food);
        QFETCH(double, drink);
        QFETCH(double, drugs);
        QFETCH(double, play);
        QFETCH(QString, death);
        test::Harness h;
        QVERIFY(h.playToGame());
        setNeeds(food, drink, drugs, play);
        h.advance(7000);
        if (death.isEmpty()) {
            QCOMPARE(test::Harness::loadedForms(), kGame);
            QCOMPARE(needs(), (QStringList{tk::toText(food + 10), tk::toText(drink + 15), tk::toText(drugs + 5),
                                           tk::toText(play + 10)}));
            QVERIFY(Module1.DeathText.isEmpty());
            return;
        }
        QCOMPARE(Module1.DeathText, death);
        QCOMPARE(test::Harness::loadedForms(), kDieOnly);
        QCOMPARE(form<frmDie>().lblDeathDisc.caption(), death);
        QVERIFY(form<frmDie>().visible());
        QVERIFY(!h.ended());
    }

    // With both names empty the death text is the two phrases alone.
    void deathWithEmptyNames()
    {
        test::Harness h;
        h.answerPrompts({std::nullopt, std::nullopt});
        QVERIFY(h.playToGame());
        setNeeds(0, 0, 0, -15);
        h.advance(7000);
        QCOMPARE(Module1.DeathText, ",   died of exhaustion!");
        frmDie& die = form<frmDie>();
        QCOMPARE(die.caption(), " died!");
        QCOMPARE(die.lblName.caption(), QString());
    }

    // No care at Fast: the 7th tick, 49 s after the needs window loaded, kills by thirst.
    void uncaredPetDiesAfter49Seconds()
    {
        test::Harness h;
        QVERIFY(h.playToGame());
        h.advance(48999);
        QCOMPARE(needs(), (QStringList{"60", "90", "30", "60"}));
        QCOMPARE(Module1.AgeTicks, qint16(6));
        QCOMPARE(test::Harness::loadedForms(), kGame);
        h.advance(1);
        QCOMPARE(Module1.AgeTicks, qint16(7));
        QCOMPARE(Module1.DeathText, "Vennick, how could you forget to give Tamsel grog?");
        QCOMPARE(test::Harness::loadedForms(), kDieOnly);
        frmDie& die = form<frmDie>();
        QCOMPARE(die.caption(), "Tamsel died!");
        QCOMPARE(die.lblName.caption(), "Tamsel");
        QCOMPARE(die.lblDeathDisc.caption(), Module1.DeathText);
        QCOMPARE(die.left(), (15360 - die.width()) / 2); // centred
        QCOMPARE(die.top(), (11520 - die.height()) / 2);
        QCOMPARE(test::Harness::focusedControl(die), "Command2");

        // From here on nothing moves: no timer is left.
        h.advance(120000);
        QCOMPARE(Module1.AgeTicks, qint16(7));
        QCOMPARE(test::Harness::loadedForms(), kDieOnly);
        QVERIFY(!h.ended());
    }

    void deathUnderModalWindow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opens");
        QTest::newRow("food") << "imgFood" << "frmFood";
        QTest::newRow("drink") << "imgDrink" << "frmDrink";
        QTest::newRow("drugs") << "imgDrugs" << "frmDrugs";
        QTest::newRow("play") << "imgPlay" << "frmPlay";
        QTest::newRow("profile") << "imgProfile" << "frmProfile";
        QTest::newRow("about") << "imgCredits" << "frmCredits";
    }
    // A death while a window opened from the main window is up closes it too.
    void deathUnderModalWindow()
    {
        QFETCH(QString, button);
        QFETCH(QString, opens);
        test::Harness h;
        QVERIFY(h.playToGame());
        h.click(form<frmMain>(), button);
        tk::Form* open = tk::forms::byName(opens);
        QVERIFY(open && open->isLoaded() && open->isModal());
        QStringList withDialog{opens, "frmMain", "frmStats"};
        withDialog.sort();
        QCOMPARE(test::Harness::loadedForms(), withDialog);

        setNeeds(90, 0, 0, 0);
        h.advance(7000);
        QCOMPARE(test::Harness::loadedForms(), kDieOnly);
        QVERIFY(!open->isLoaded());
        QVERIFY(!h.ended());

        // The game-over window takes input: Quit ends the program.
        h.click(form<frmDie>(), "Command2");
        QVERIFY(h.ended());
    }

    // "-" minimises the main window, then the needs window; the game goes on.
    void minimiseBoth()
    {
        test::Harness h;
        QVERIFY(h.playToGame());
        const frmMain& main = form<frmMain>();
        const auto frame = [&main] { return main.imgDruble.picture() ? main.imgDruble.picture()->name : QString(); };
        h.advance(1500);
        QCOMPARE(frame(), QStringLiteral("FemaleFrame6")); // at the top of its jump
        WindowEvents changes;
        h.click(form<frmMain>(), "lblMinimize");
        QCOMPARE(changes.minimised, (QStringList{"frmMain", "frmStats"}));
        QCOMPARE(form<frmMain>().windowState(), tk::WindowState::Minimized);
        QCOMPARE(form<frmStats>().windowState(), tk::WindowState::Minimized);

        h.advance(5500); // the first needs tick, 7000 ms after the choice
        QCOMPARE(needs(), (QStringList{"10", "15", "5", "10"}));
        QCOMPARE(frame(), QStringLiteral("FemaleFrame5")); // the pet went on moving: frame 7 by now
        QCOMPARE(form<frmMain>().windowState(), tk::WindowState::Minimized);

        setNeeds(90, 0, 0, 0);
        h.advance(7000);
        QCOMPARE(test::Harness::loadedForms(), kDieOnly);
        QVERIFY(form<frmDie>().visible());
    }

    // "X" closes both windows and the program ends.
    void closeLabelEndsProgram()
    {
        test::Harness h;
        QVERIFY(h.playToGame());
        h.click(form<frmMain>(), "lblClose");
        QVERIFY(test::Harness::loadedForms().isEmpty());
        QVERIFY(h.ended());
        QCOMPARE(h.endCount(), 1);
    }

    // "&Quit" ends at once: the game-over window is not unloaded, and the
    // main window (gone already) has no second Unload.
    void quitEndsAtOnce()
    {
        test::Harness h;
        QVERIFY(h.playToGame());
        setNeeds(90, 0, 0, 0);
        h.advance(7000);
        QCOMPARE(test::Harness::loadedForms(), kDieOnly);
        h.click(form<frmDie>(), "Command2");
        QVERIFY(h.ended());
        QCOMPARE(h.endCount(), 1);
        QCOMPARE(test::Harness::loadedForms(), kDieOnly);
        QVERIFY(!form<frmMain>().isLoaded());
        h.advance(60000);
        QCOMPARE(h.endCount(), 1);
    }

    // The age holds at its largest value and the game goes on.
    void ageHoldsAtLargestValue()
    {
        test::Harness h;
        QVERIFY(h.playToGame());
        Module1.AgeTicks = 32766;
        h.advance(7000);
        QCOMPARE(Module1.AgeTicks, qint16(32767));
        h.advance(7000);
        QCOMPARE(Module1.AgeTicks, qint16(32767));
        QCOMPARE(needs(), (QStringList{"20", "30", "10", "20"}));
        QCOMPARE(test::Harness::loadedForms(), kGame);
    }

    void closeRequests_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("modalOpen"); // a care dialog is up over the main window
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<bool>("ends");
        QTest::newRow("main: as X") << "frmMain" << false << QStringList{} << true;
        QTest::newRow("main under a dialog: ignored") << "frmMain" << true << QStringList{"frmFood", "frmMain", "frmStats"} << false;
        QTest::newRow("stats: ignored") << "frmStats" << false << kGame << false;
        QTest::newRow("stats under a dialog: ignored") << "frmStats" << true << QStringList{"frmFood", "frmMain", "frmStats"} << false;
        QTest::newRow("game over: as Quit") << "frmDie" << false << kDieOnly << true;
    }
    // What a window-manager close request (Alt+F4) does on each game window.
    void closeRequests()
    {
        QFETCH(QString, target);
        QFETCH(bool, modalOpen);
        QFETCH(QStringList, left);
        QFETCH(bool, ends);
        test::Harness h;
        QVERIFY(h.playToGame());
        if (modalOpen)
            h.click(form<frmMain>(), "imgFood");
        if (target == QLatin1String("frmDie")) {
            setNeeds(90, 0, 0, 0);
            h.advance(7000);
        }
        h.closeRequest(*tk::forms::byName(target));
        QCOMPARE(test::Harness::loadedForms(), left);
        QCOMPARE(h.ended(), ends);
        if (!ends) { // the game goes on
            h.advance(7000);
            QCOMPARE(form<frmStats>().lblDrink.caption(), "15");
        }
    }

    // While a dialog is up, the main window's labels take no click.
    void mainWindowBlockedUnderDialog()
    {
        test::Harness h;
        QVERIFY(h.playToGame());
        h.click(form<frmMain>(), "imgDrink");
        for (const char* name : {"lblClose", "lblMinimize", "lblPause", "imgFood"})
            h.click(form<frmMain>(), QString::fromLatin1(name));
        QCOMPARE(test::Harness::loadedForms(), (QStringList{"frmDrink", "frmMain", "frmStats"}));
        QCOMPARE(form<frmMain>().windowState(), tk::WindowState::Normal);
        QVERIFY(form<frmMain>().lblPause.visible());
        QVERIFY(!h.ended());
    }
};

DRUBLEWICK_TEST_MAIN(TestMainRoad)
#include "tst_mainroad.moc"
