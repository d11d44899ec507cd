// The program from its start in virtual time: the splash, the speed choice,
// the pet chooser and the hand-over to a bouncing pet.
#include "game/Module1.h"
#include "game/frmMain.h"
#include "game/frmStats.h"
#include "startup/frmDrubleChoose.h"
#include "startup/frmSpeed.h"
#include "startup/frmSplash.h"
#include "tests/harness.h"
#include "toolkit/program.h"

#include <QWidget>

using game::frmMain;
using game::Module1;
using startup::frmDrubleChoose;
using startup::frmSpeed;
using startup::frmSplash;
using tk::form;

namespace {

// The forms loaded are compared as a whole list, so a form that stays too long or comes too early
// fails the check as surely as a missing one. Order counts too: frmMain before frmStats.
const QStringList kSplash{QStringLiteral("frmSplash")};
const QStringList kSpeed{QStringLiteral("frmSpeed")};
const QStringList kChooser{QStringLiteral("frmDrubleChoose")};
const QStringList kGame{QStringLiteral("frmMain"), QStringLiteral("frmStats")};

QString pictureName(const tk::Picture& p) { return p ? p->name : QStringLiteral("(none)"); }

// Start, wait for the speed window and take "Fast (Hard)".
bool playToChooser(test::Harness& h, const QString& speedButton = QStringLiteral("Command3"))
{
    // The result is returned for the caller to check with QVERIFY, because QVERIFY itself leaves
    // with a plain return, which does not compile in a function returning bool. The 5000 ms are
    // the whole splash; an earlier click would find no speed window.
    h.start();
    h.advance(5000);
    h.click(form<frmSpeed>(), speedButton);
    return test::Harness::loadedForms() == kChooser;
}

} // namespace

// Each test slot makes its own Harness and plays one start of the program. Limits are checked to
// the millisecond: once at the last moment before a change, and again after a further advance(1).
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void wholeRoad_data()
    {
        QTest::addColumn<QString>("pet");
        QTest::addColumn<QString>("sex");
        QTest::newRow("female") << "imgDrubleFemale" << "Female";
        QTest::newRow("male") << "imgDrubleMale" << "Male";
    }
    // Splash, speed, chooser, names, and the pet bouncing through its frames.
    void wholeRoad()
    {
        QFETCH(QString, pet);
        QFETCH(QString, sex);
        test::Harness h;
        h.start();
        QCOMPARE(test::Harness::loadedForms(), kSplash);
        QVERIFY(form<frmSplash>().visible());
        // Both sides of the 5000 ms limit: at 4999 the splash is still the one loaded form, and
        // the next millisecond replaces it without ending the program in between.
        h.advance(4999);
        QCOMPARE(test::Harness::loadedForms(), kSplash);
        h.advance(1);
        QCOMPARE(test::Harness::loadedForms(), kSpeed);
        QVERIFY(form<frmSpeed>().visible());
        QVERIFY(!h.ended());

        h.click(form<frmSpeed>(), "Command3");
        QCOMPARE(Module1.TickInterval, qint16(7000));
        QCOMPARE(test::Harness::loadedForms(), kChooser);
        QVERIFY(form<frmDrubleChoose>().visible());

        // These are shared pointers, so the chooser's pictures stay alive after the chooser has
        // gone. They are kept to show further down that frmMain plays from picture objects of its
        // own.
        const tk::Picture chooserFemale = form<frmDrubleChoose>().imgDrubleFemale1.picture();
        const tk::Picture chooserMale = form<frmDrubleChoose>().imgDrubleMale1.picture();
        h.click(form<frmDrubleChoose>(), pet);
        // Read after the click, this is still the moment of the choice, since the prompts use no
        // virtual time unless onPrompt spends some. The times below count from here, with the
        // first step at 100.
        const qint64 chosen = h.now();
        QCOMPARE(test::Harness::loadedForms(), kGame);
        QVERIFY(form<frmMain>().visible() && form<game::frmStats>().visible());

        // Each slot holds the very picture object of the store image of its number.
        frmMain& main = form<frmMain>();
        const auto store = sex == QLatin1String("Female") ? main.femaleStore() : main.maleStore();
        // The underscore is needed: slots is a macro in Qt's headers, used above in "private
        // slots", and would vanish from the code as a variable name.
        const auto slots_ = main.frameSlots();
        for (size_t k = 0; k < 9; ++k) {
            QVERIFY(slots_[k]->picture());
            QCOMPARE(slots_[k]->picture().get(), store[k]->picture().get());
        }
        QCOMPARE(main.imgDruble1.picture() == main.imgDrubleFemale1.picture(), sex == QLatin1String("Female"));
        QVERIFY(main.imgDruble1.picture() != chooserFemale && main.imgDruble1.picture() != chooserMale);

        // The pet is empty until the first step; then frame 1 rests a second
        // and 2, 3, 4, 5, 6, 5, 4, 3 follow at 100 ms, twice round.
        QVERIFY(!main.imgDruble.picture());
        // The index is the step, not the picture number: nine steps use six pictures, with 5, 4
        // and 3 coming again on the way back. The rests add up to 1000 + 8 * 100 = 1800 ms a
        // cycle.
        static const int kFrame[9] = {1, 2, 3, 4, 5, 6, 5, 4, 3};
        static const int kLasts[9] = {1000, 100, 100, 100, 100, 100, 100, 100, 100};
        QStringList expected, seen;
        // Counted from the choice, the first cycle starts at 100, shows frame 2 at 1100 and its
        // closing frame 3 at 1800. The second starts at 1900 and closes at 3600, which makes 18
        // entries.
        qint64 at = chosen + 100;
        for (int cycle = 0; cycle < 2; ++cycle)
            for (int k = 0; k < 9; ++k) {
                expected << QStringLiteral("%1 %2Frame%3").arg(at - chosen).arg(sex).arg(kFrame[k]);
                at += kLasts[k];
            }
        tk::Picture last;
        // A third cycle would begin at 3700, so the watch stops one millisecond before it, while
        // the last frame still has its 100 ms interval. Moving by single milliseconds gives each
        // change its exact time.
        while (h.now() < chosen + 3699) {
            h.advance(1);
            const tk::Picture p = main.imgDruble.picture();
            // Comparing addresses is enough to notice a step, because neighbouring steps, the
            // ninth and the next first included, never show the same picture. The empty picture
            // equals the null start value and is not noted.
            if (p != last) {
                seen << QStringLiteral("%1 %2").arg(h.now() - chosen).arg(pictureName(p));
                // BounceFrame is the number of the slot on show, except that it is already back at
                // 0 while the ninth shows. With frame 2 up it is 2 and index 1 is compared; with
                // the closing frame 3 it is 0, read as 9, and index 8 is compared.
                const int k = main.BounceFrame == 0 ? 9 : main.BounceFrame;
                QCOMPARE(p.get(), slots_[size_t(k - 1)]->picture().get()); // shared, not copied
                last = p;
            }
        }
        QCOMPARE(seen, expected);
        QCOMPARE(main.tmrDrubleBounce.interval(), 100);
        QVERIFY(!h.ended());
    }

    // After n steps the places are -2040 + 75 * n and -360 + 55 * n twips, so 87 steps give 4485
    // and 4425. The last three rows follow the two lines out of the window.
    void splashScroll_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<float>("credits");
        QTest::addColumn<float>("version");
        QTest::newRow("first") << 1 << -1965.f << -305.f;
        QTest::newRow("87th") << 87 << 4485.f << 4425.f;
        QTest::newRow("88th: credits gone") << 88 << 4560.f << 4480.f;
        QTest::newRow("89th: version gone") << 89 << 4635.f << 4535.f;
    }
    // The credits line moves 75 twips and the version 55 every 50 ms.
    void splashScroll()
    {
        QFETCH(int, steps);
        QFETCH(float, credits);
        QFETCH(float, version);
        test::Harness h;
        h.start();
        frmSplash& splash = form<frmSplash>();
        QCOMPARE(splash.Label1.left(), -2040.f);
        QCOMPARE(splash.lblVersion.left(), -360.f);
        // One millisecond before step n the line is still where step n - 1 left it, 75 twips
        // further left. In the first row that is the design place, -2040.
        h.advance(50 * steps - 1);
        QCOMPARE(splash.Label1.left(), credits - 75);
        h.advance(1);
        QCOMPARE(splash.Label1.left(), credits);
        QCOMPARE(splash.lblVersion.left(), version);
        // On the screen, to the nearest pixel.
        QCOMPARE(splash.Label1.widget()->x(), qRound(credits / 15));
        // At 15 twips to the pixel, -305 is -20.33 and is drawn at -20, while 4480 is 298.67 and
        // is drawn at 299. Merely cutting off the fraction would pass the first and fail the
        // second.
        QCOMPARE(splash.lblVersion.widget()->x(), int(std::lround(version / 15.0)));
    }

    // The 100th step comes with the hand-over: no wrap, no stop at the edge,
    // and nothing moves afterwards.
    void splashScrollEndsWithHandOver()
    {
        test::Harness h;
        h.start();
        h.advance(5000);
        frmSplash& splash = form<frmSplash>();
        QVERIFY(!splash.isLoaded());
        // A hundred steps give -2040 + 7500 = 5460 and -360 + 5500 = 5140, so the step due at 5000
        // ms is still made although the hand-over falls at the same moment. The labels can be read
        // after the unload because they keep their last values.
        QCOMPARE(splash.Label1.left(), 5460.f);
        QCOMPARE(splash.lblVersion.left(), 5140.f);
        h.advance(1000);
        QCOMPARE(splash.Label1.left(), 5460.f);
        QCOMPARE(test::Harness::loadedForms(), kSpeed);
        QCOMPARE(h.endCount(), 0);
    }

    // Clicks, a double click, keys and a close request on the splash change nothing.
    void splashCannotBeSkipped()
    {
        test::Harness h;
        h.start();
        frmSplash& splash = form<frmSplash>();
        h.advance(1000);
        h.click(splash, "Label1");
        h.clickAt(splash, QPoint(150, 50));
        h.clickAt(splash, QPoint(150, 50));
        h.clickAt(splash, QPoint(10, 90), Qt::RightButton);
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_F4})
            h.key(splash, k);
        h.key(splash, Qt::Key_F4, Qt::AltModifier);
        h.closeRequest(splash);
        QCOMPARE(test::Harness::loadedForms(), kSplash);
        // 1000 ms are 20 steps, which puts the label at -540: the input has neither hurried nor
        // stopped the scroll. The 3999 + 1 ms that follow complete the usual 5000.
        QCOMPARE(splash.Label1.left(), -2040.f + 20 * 75);
        h.advance(3999);
        QCOMPARE(test::Harness::loadedForms(), kSplash);
        h.advance(1);
        QCOMPARE(test::Harness::loadedForms(), kSpeed);
        QCOMPARE(h.endCount(), 0);
    }

    void speedButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("interval");
        QTest::newRow("Slow (Easy)") << "Command1" << 20000;
        QTest::newRow("Medium (Medium)") << "Command2" << 13000;
        QTest::newRow("Fast (Hard)") << "Command3" << 7000;
    }
    // Each button stores its interval, and the needs tick follows it.
    void speedButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, interval);
        test::Harness h;
        QVERIFY(playToChooser(h, button));
        QCOMPARE(int(Module1.TickInterval), interval);
        QVERIFY(!form<frmSpeed>().isLoaded());

        h.click(form<frmDrubleChoose>(), "imgDrubleMale");
        game::frmStats& stats = form<game::frmStats>();
        // No virtual time has passed since the click on the pet, so the first tick is a full
        // interval away. Each tick adds 15 to the drink figure, and two of them make AgeTicks 2.
        QCOMPARE(stats.tmrStats.interval(), interval);
        h.advance(interval - 1);
        QCOMPARE(stats.lblDrink.caption(), "0");
        h.advance(1);
        QCOMPARE(stats.lblDrink.caption(), "15");
        h.advance(interval);
        QCOMPARE(stats.lblDrink.caption(), "30");
        QCOMPARE(Module1.AgeTicks, qint16(2));
    }

    void speedKeyboard_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("interval"); // 0: no choice made
        QTest::newRow("Enter") << QList<int>{Qt::Key_Return} << 20000;
        QTest::newRow("keypad Enter") << QList<int>{Qt::Key_Enter} << 20000;
        QTest::newRow("Space") << QList<int>{Qt::Key_Space} << 20000;
        QTest::newRow("Tab Enter") << QList<int>{Qt::Key_Tab, Qt::Key_Return} << 13000;
        QTest::newRow("Tab Tab Enter") << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return} << 7000;
        QTest::newRow("Esc") << QList<int>{Qt::Key_Escape} << 0;
    }
    // "Slow (Easy)" holds the focus; the focused button answers the keyboard.
    void speedKeyboard()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, interval);
        test::Harness h;
        h.start();
        h.advance(5000);
        frmSpeed& speed = form<frmSpeed>();
        QCOMPARE(test::Harness::focusedControl(speed), "Command1");
        for (int k : keys)
            h.key(speed, Qt::Key(k));
        // In the Esc row the 0 serves twice: TickInterval must still be 0 as before any choice,
        // and as a false condition it makes the speed window the form expected below.
        QCOMPARE(int(Module1.TickInterval), interval);
        QCOMPARE(test::Harness::loadedForms(), interval ? kChooser : kSpeed);
    }

    void speedFocusOrder()
    {
        test::Harness h;
        h.start();
        h.advance(5000);
        frmSpeed& speed = form<frmSpeed>();
        QStringList order{test::Harness::focusedControl(speed)};
        for (int i = 0; i < 3; ++i) {
            h.key(speed, Qt::Key_Tab);
            order << test::Harness::focusedControl(speed);
        }
        QCOMPARE(order, (QStringList{"Command1", "Command2", "Command3", "Command1"}));
    }

    // The close box of the speed window ends the program before a game.
    void speedCloseBoxEndsProgram()
    {
        test::Harness h;
        h.start();
        h.advance(5000);
        h.closeRequest(form<frmSpeed>());
        QVERIFY(test::Harness::loadedForms().isEmpty());
        QVERIFY(h.ended());
        QCOMPARE(Module1.TickInterval, qint16(0));
        QVERIFY(!form<frmDrubleChoose>().isLoaded());
    }

    // The pictures and the prompt are those after the last move. Leaving a pet changes nothing, so
    // "female, then off" expects the same as "female"; entering the other pet is what puts the
    // first back to frame 1.
    void chooserHover_data()
    {
        QTest::addColumn<QStringList>("moves"); // over "female", "male" or "off" a pet
        QTest::addColumn<QString>("female");
        QTest::addColumn<QString>("male");
        QTest::addColumn<QString>("prompt");
        const QString rest = QStringLiteral("Click a Drublewick to use");
        const QString useFemale = QStringLiteral("Use a female Drublewick");
        const QString useMale = QStringLiteral("Use a male Drublewick");
        QTest::newRow("opened") << QStringList{} << "FemaleFrame1" << "MaleFrame1" << rest;
        QTest::newRow("off the pets") << QStringList{"off"} << "FemaleFrame1" << "MaleFrame1" << rest;
        QTest::newRow("female") << QStringList{"female"} << "FemaleFrame6" << "MaleFrame1" << useFemale;
        QTest::newRow("male") << QStringList{"male"} << "FemaleFrame1" << "MaleFrame6" << useMale;
        QTest::newRow("female, then off") << QStringList{"female", "off"} << "FemaleFrame6" << "MaleFrame1" << useFemale;
        QTest::newRow("female, then male") << QStringList{"female", "male"} << "FemaleFrame1" << "MaleFrame6" << useMale;
        QTest::newRow("male, off, female") << QStringList{"male", "off", "female"} << "FemaleFrame6" << "MaleFrame1" << useFemale;
        QTest::newRow("female twice") << QStringList{"female", "female"} << "FemaleFrame6" << "MaleFrame1" << useFemale;
    }
    // The pet under the pointer shows its second pose; nothing leads back to rest.
    void chooserHover()
    {
        QFETCH(QStringList, moves);
        QFETCH(QString, female);
        QFETCH(QString, male);
        QFETCH(QString, prompt);
        test::Harness h;
        QVERIFY(playToChooser(h));
        frmDrubleChoose& c = form<frmDrubleChoose>();
        for (const QString& m : moves) {
            if (m == QLatin1String("off"))
                h.moveTo(c, QPoint(10, 250));
            else
                h.hover(c, m == QLatin1String("female") ? "imgDrubleFemale" : "imgDrubleMale");
        }
        QCOMPARE(pictureName(c.imgDrubleFemale.picture()), female);
        QCOMPARE(pictureName(c.imgDrubleMale.picture()), male);
        QCOMPARE(c.Label1.caption(), prompt);
        // The pets show the holders' own picture objects.
        const auto& holderF = female.endsWith('1') ? c.imgDrubleFemale1 : c.imgDrubleFemale2;
        // The second holder in this window contains frame 6, while imgDrubleFemale2 in frmMain
        // contains frame 2. The last digit of the expected name therefore only tells whether the
        // first holder is meant.
        const auto& holderM = male.endsWith('1') ? c.imgDrubleMale1 : c.imgDrubleMale2;
        QCOMPARE(c.imgDrubleFemale.picture().get(), holderF.picture().get());
        QCOMPARE(c.imgDrubleMale.picture().get(), holderM.picture().get());
        QVERIFY(!c.imgDrubleFemale1.widget()->isVisible());
    }

    void chooserPress_data()
    {
        QTest::addColumn<QString>("pet");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<float>("downLeft");
        QTest::addColumn<float>("upLeft");
        QTest::newRow("female, left button") << "imgDrubleFemale" << Qt::LeftButton << 650.f << 600.f;
        QTest::newRow("male, right button") << "imgDrubleMale" << Qt::RightButton << 2450.f << 2400.f;
    }
    // A press moves the pet 50 down and right; the release brings it back.
    void chooserPress()
    {
        QFETCH(QString, pet);
        QFETCH(Qt::MouseButton, button);
        QFETCH(float, downLeft);
        QFETCH(float, upLeft);
        test::Harness h;
        QVERIFY(playToChooser(h));
        frmDrubleChoose& c = form<frmDrubleChoose>();
        tk::Control* img = c.control(pet);
        // Entering a pet changes the caption and the picture by itself. With that done before both
        // are noted, a difference found later could only come from the press.
        h.hover(c, pet); // the pointer comes to the pet first
        const QString captionBefore = c.Label1.caption();
        const tk::Picture pictureBefore = static_cast<tk::Image*>(img)->picture();
        h.press(c, pet, button);
        QCOMPARE(img->top(), 1850.f);
        QCOMPARE(img->left(), downLeft);
        // 50 twips are 3.33 pixels, so the widget goes to the nearest whole one: 650 / 15 gives 43
        // and 1850 / 15 gives 123, while left() and top() keep the exact twips.
        QCOMPARE(img->widget()->pos(), QPoint(qRound(downLeft / 15), qRound(1850 / 15.)));
        QCOMPARE(c.Label1.caption(), captionBefore); // a press changes no caption or picture
        QCOMPARE(static_cast<tk::Image*>(img)->picture(), pictureBefore);
        h.release(c, pet, button, QPoint(3, 3));
        QCOMPARE(img->top(), 1800.f);
        QCOMPARE(img->left(), upLeft);
        if (button == Qt::RightButton)
            QCOMPARE(test::Harness::loadedForms(), kChooser); // no choice by the right button
    }

    // The click's release puts the pet back before the choice; while the
    // prompts are open no window is seen and the pet bounces unseen on empty slots.
    void promptsDuringChoice()
    {
        test::Harness h;
        QVERIFY(playToChooser(h));
        frmDrubleChoose& c = form<frmDrubleChoose>();
        const qint64 clicked = h.now();
        QStringList during;
        // This runs once for each of the two prompts, inside the click, so it sees the choice half
        // made. A QVERIFY that fails here leaves only the lambda, but the test still counts as
        // failed. The 250 ms let the bounce timer run while the slots are empty.
        h.onPrompt = [&](const tk::InputBoxRequest&) {
            during << QStringLiteral("%1,%2").arg(c.imgDrubleFemale.left()).arg(c.imgDrubleFemale.top());
            QVERIFY(c.isLoaded() && !c.visible());
            QVERIFY(!form<frmSpeed>().isLoaded());
            QVERIFY(!form<game::frmStats>().isLoaded());
            QVERIFY(form<frmMain>().isLoaded() && !form<frmMain>().visible());
            h.advance(250);
            QVERIFY(!form<frmMain>().imgDruble.picture());
        };
        h.click(c, "imgDrubleFemale");
        // Two entries show that both prompts came; their values show that the pet was back from
        // the pressed place, 650,1850, before the first one opened.
        QCOMPARE(during, (QStringList{"600,1800", "600,1800"}));
        QCOMPARE(h.now(), clicked + 500);
        QCOMPARE(test::Harness::loadedForms(), kGame);

        // Steps ran at +100 (frame 1, empty) and rest till +1100.
        frmMain& main = form<frmMain>();
        QCOMPARE(main.BounceFrame, qint16(1));
        QVERIFY(!main.imgDruble.picture());
        // The clock stands at +500 from the click. 599 ms lead to +1099, where frame 1 is still
        // resting unseen, and one more reaches +1100, when the next step takes frame 2 from the
        // slots filled by now.
        h.advance(599);
        QVERIFY(!main.imgDruble.picture());
        h.advance(1);
        QCOMPARE(main.imgDruble.picture().get(), main.imgDrubleFemale2.picture().get());

        // The needs window loaded after the prompts: its first tick is 7 s from then.
        h.advance(7000 - 600 - 1);
        // This is +7499 from the click. A needs timer started together with the bounce would have
        // ticked at +7000, so the 0 shows that it started after the prompts, at +500.
        QCOMPARE(form<game::frmStats>().lblFood.caption(), "0");
        h.advance(1);
        QCOMPARE(form<game::frmStats>().lblFood.caption(), "10");
    }

    // A long stay in the prompts: the first pet seen may be any frame, within 1000 ms.
    void firstFrameWithinASecond_data()
    {
        QTest::addColumn<int>("inPrompts"); // ms spent in the two prompts together
        QTest::addColumn<int>("firstSeenAfter");
        QTest::addColumn<QString>("frame");
        // Steps fall at 100, 1100, 1200, 1300, 1400, 1500 and so on from the click, with or
        // without pictures. Leaving the prompts at 1400 is just after frame 5, so frame 6 follows
        // in 100 ms. Leaving at 1902 misses the frame 1 of 1900, and the next step is 2900 - 1902
        // = 998 ms away.
        QTest::newRow("no time") << 0 << 100 << "FemaleFrame1";
        QTest::newRow("resting on 1") << 600 << 500 << "FemaleFrame2";
        QTest::newRow("mid-bounce") << 1400 << 100 << "FemaleFrame6";
        QTest::newRow("just after frame 1") << 1902 << 998 << "FemaleFrame2";
    }
    void firstFrameWithinASecond()
    {
        QFETCH(int, inPrompts);
        QFETCH(int, firstSeenAfter);
        QFETCH(QString, frame);
        test::Harness h;
        QVERIFY(playToChooser(h));
        bool first = true;
        h.onPrompt = [&](const tk::InputBoxRequest&) {
            if (first)
                h.advance(inPrompts);
            first = false;
        };
        h.click(form<frmDrubleChoose>(), "imgDrubleFemale");
        frmMain& main = form<frmMain>();
        h.advance(firstSeenAfter - 1);
        QVERIFY(!main.imgDruble.picture());
        h.advance(1);
        QCOMPARE(pictureName(main.imgDruble.picture()), frame);
    }

    // Neither the splash nor the chooser can be closed from outside.
    void closeRequestsIgnored()
    {
        test::Harness h;
        h.start();
        h.closeRequest(form<frmSplash>());
        QCOMPARE(test::Harness::loadedForms(), kSplash);
        h.advance(5000);
        h.click(form<frmSpeed>(), "Command2");
        h.closeRequest(form<frmDrubleChoose>());
        QCOMPARE(test::Harness::loadedForms(), kChooser);
        QVERIFY(!h.ended());
        h.click(form<frmDrubleChoose>(), "imgDrubleMale");
        QCOMPARE(test::Harness::loadedForms(), kGame);
    }
};

DRUBLEWICK_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
