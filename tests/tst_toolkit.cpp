// The window toolkit's rules, on small windows made for the purpose.
#include "tests/harness.h"
#include "toolkit/clock.h"
#include "toolkit/numtext.h"
#include "toolkit/program.h"
#include "toolkit/screen.h"
#include "toolkit/widgets.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <clocale>
#include <string>
#include <string_view>

using tk::form;

namespace {

// Handlers add a line here as they run, and the tests compare the list to check what ran and in
// which order. As a static inside a function it is built on first use.
QStringList& journal()
{
    static QStringList j;
    return j;
}

const tk::Font kFont{QStringLiteral("Comic Sans MS"), 12, true};

// The conversion tables run in the C locale and in one that writes a decimal
// comma, as the C library and Qt see it (Qt takes the user's locale at start).
constexpr const char* kLocales[] = {"C", "de_DE.UTF-8"};

// Puts the C library and Qt into the named locale for as long as the object lives. The destructor
// undoes this even when QSKIP or a failed QCOMPARE returns early; otherwise later tests would run
// with a decimal comma.
class InLocale {
public:
    // setlocale with a null name only asks. Its answer may be overwritten by the next call, hence
    // the copy in a std::string. Both old settings are read in the initialiser list, before the
    // body changes anything; m_qt() takes Qt's present default.
    explicit InLocale(const QByteArray& name) : m_name(name), m_before(std::setlocale(LC_ALL, nullptr)), m_qt()
    {
        m_active = std::setlocale(LC_ALL, name.constData()) != nullptr;
        // A successful call is not enough: a row other than "C" proves something only if the
        // decimal point has really become a comma. Otherwise active() is false and the test skips
        // the row.
        if (m_active && name != "C")
            m_active = std::string_view(std::localeconv()->decimal_point) == ",";
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    }
    ~InLocale()
    {
        std::setlocale(LC_ALL, m_before.c_str());
        QLocale::setDefault(m_qt);
    }
    InLocale(const InLocale&) = delete;
    InLocale& operator=(const InLocale&) = delete;
    bool active() const { return m_active; }
    QString whyNot() const
    {
        return QStringLiteral("the locale %1 with a decimal comma is not installed here "
                              "(scripts/setup.sh generates it)").arg(QString::fromLatin1(m_name));
    }

private:
    QByteArray m_name;
    std::string m_before;
    QLocale m_qt;
    bool m_active = false;
};

// The handlers are set in the constructor because the form object lives on through unload() and a
// later show(), while designForm() holds the values the controls return to. The order of the
// members matters to the tests: timers due together fire in it, and of overlapping controls the
// one declared earlier lies on top.
class frmA : public tk::Form {
public:
    frmA() : tk::Form("frmA")
    {
        lblTop.onMouseDown = [](const tk::MouseArgs& a) { journal() << QStringLiteral("down %1").arg(a.button); };
        lblTop.onMouseUp = [](const tk::MouseArgs& a) { journal() << QStringLiteral("up %1").arg(a.button); };
        lblTop.onClick = [] { journal() << QStringLiteral("click"); };
        imgUnder.onClick = [] { journal() << QStringLiteral("imgUnder click"); };
        imgHidden.onClick = [] { journal() << QStringLiteral("imgHidden click"); };
        // now() is read inside the handler, where it equals the deadline of the tick, even if the
        // advance() in progress goes on well past it.
        tmrFast.onTimer = [this] { journal() << QStringLiteral("fast %1").arg(tk::Scheduler::instance().now()); ++ticks; };
        tmrSlow.onTimer = [] { journal() << QStringLiteral("slow %1").arg(tk::Scheduler::instance().now()); };
        cmdGo.onClick = [] { journal() << QStringLiteral("go"); };
        optPick.onClick = [] { journal() << QStringLiteral("pick"); };
    }
    tk::Timer tmrFast{this, "tmrFast"};
    tk::Timer tmrSlow{this, "tmrSlow"};
    tk::CommandButton cmdGo{this, "cmdGo"};
    tk::OptionButton optPick{this, "optPick"};
    tk::Label lblTop{this, "lblTop"};
    tk::Image imgHidden{this, "imgHidden"};
    tk::Image imgUnder{this, "imgUnder"};
    int ticks = 0;         // a window variable: survives Unload
    bool unloadRan = false;

protected:
    void designForm() override
    {
        // Without a control box this window ignores close requests; frmB leaves the field at its
        // default and can be closed. Sizes are in twips, so the client area is 300 x 200 pixels.
        setDesign({.caption = QStringLiteral("A"), .border = tk::BorderStyle::FixedSingle, .controlBox = false,
                   .clientWidth = 4500, .clientHeight = 3000});
        tmrFast.design({.interval = 100, .enabled = false});
        tmrSlow.design({.interval = 300, .enabled = false});
        cmdGo.design({.left = 120, .top = 2400, .width = 975, .height = 495, .caption = QStringLiteral("&Go"), .font = kFont});
        optPick.design({.left = 1200, .top = 2400, .width = 1500, .height = 495, .caption = QStringLiteral("Pick"), .font = kFont});
        // The label and both images share their top-left corner, but the label covers only 1500 x
        // 600 of their 3000 x 1500. The point clicked thus decides whether the label or an image
        // is meant.
        lblTop.design({.left = 600, .top = 600, .width = 1500, .height = 600, .caption = QStringLiteral("&Top"), .font = kFont});
        imgHidden.design({.left = 600, .top = 600, .width = 3000, .height = 1500, .visible = false});
        imgUnder.design({.left = 600, .top = 600, .width = 3000, .height = 1500});
    }
    void Form_Unload() override { unloadRan = true; journal() << QStringLiteral("unload A"); }
};

// Its buttons do to their own window what a handler may do at an awkward moment: close it and open
// another, close it and carry on, or end the program and carry on. The form object outlives its
// window, so the lines after unload() still have a valid object to work with.
class frmB : public tk::Form {
public:
    frmB() : tk::Form("frmB")
    {
        cmdSwap.onClick = [this] {
            unload();          // the window goes first ...
            form<frmA>().show(); // ... and another comes in the same handler
        };
        cmdClose.onClick = [this] { unload(); journal() << QStringLiteral("after unload"); };
        cmdEnd.onClick = [] { tk::endProgram(); journal() << QStringLiteral("after end"); };
    }
    tk::CommandButton cmdSwap{this, "cmdSwap"};
    tk::CommandButton cmdClose{this, "cmdClose"};
    tk::CommandButton cmdEnd{this, "cmdEnd"};

protected:
    void designForm() override
    {
        setDesign({.caption = QStringLiteral("B"), .border = tk::BorderStyle::FixedDialog, .clientWidth = 3000, .clientHeight = 2000});
        cmdSwap.design({.left = 120, .top = 120, .width = 975, .height = 495, .caption = QStringLiteral("Swap"), .tabIndex = 0});
        cmdClose.design({.left = 120, .top = 720, .width = 975, .height = 495, .caption = QStringLiteral("Close"), .tabIndex = 1});
        cmdEnd.design({.left = 120, .top = 1320, .width = 975, .height = 495, .caption = QStringLiteral("End"), .tabIndex = 2});
    }
    void Form_Unload() override { journal() << QStringLiteral("unload B"); }
};

} // namespace

// The conversion and character-limit tests call plain functions. The window tests run under a
// Harness in virtual time, except the one for the prompt, which needs real time for a real dialog.
class TestToolkit : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and each data row, so no test sees lines left by
    // the one before.
    void init() { journal().clear(); }

    void numberToText_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        for (const char* locale : kLocales) {
            // Adds a row with a name such as "C: zero". The locale is a column of its own, so a
            // locale that is not installed skips its own rows and leaves the others running.
            const auto row = [locale](const char* name, double value, const char* text) {
                QTest::addRow("%s: %s", locale, name) << QByteArray(locale) << value << QString::fromLatin1(text);
            };
            row("zero", 0.0, "0");
            row("negative zero", -0.0, "0");
            row("15", 15.0, "15");
            row("105", 105.0, "105");
            row("-20", -20.0, "-20");
            row("0.5", 0.5, "0.5");
            row("1.9", 1.9, "1.9");
            row("3276.7", 32767 / 10.0, "3276.7");
            row("15 digits", 123456789012345.0, "123456789012345");
            // Fifteen significant digits are kept, so 1.234567890123456789 is rounded to
            // 1.23456789012346 and gets an exponent. The 15-digit number in the row above is still
            // written out in full.
            row("more than 15 digits", 1234567890123456789.0, "1.23456789012346E+18");
            row("large", 1e20, "1E+20");
            row("tiny", 1e-20, "1E-20");
            row("third", 1.0 / 3.0, "0.333333333333333");
            row("no trailing zeros", 2.50, "2.5");
        }
    }
    void numberToText()
    {
        QFETCH(QByteArray, locale);
        QFETCH(double, value);
        QFETCH(QString, text);
        const InLocale in(locale);
        if (!in.active())
            QSKIP(qPrintable(in.whyNot()));
        QCOMPARE(tk::toText(value), text);
    }

    void textToNumber_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        for (const char* locale : kLocales) {
            const auto row = [locale](const char* name, const char* text, double value) {
                QTest::addRow("%s: %s", locale, name) << QByteArray(locale) << QString::fromLatin1(text) << value;
            };
            row("0", "0", 0.0);
            row("-20", "-20", -20.0);
            row("105", "105", 105.0);
            row("0.5", "0.5", 0.5);
            row("exponent", "1E+20", 1e20);
            row("blanks", " 15 ", 15.0);
            // In the German rows the comma is the C library's decimal point, and a conversion that
            // follows the locale, such as strtod, would read 0.5 here.
            row("a comma is no decimal point", "0,5", 0.0);
        }
    }
    void textToNumber()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QString, text);
        QFETCH(double, value);
        const InLocale in(locale);
        if (!in.active())
            QSKIP(qPrintable(in.whyNot()));
        // The way back to text leaves out two inputs that cannot come back as they were: " 15 "
        // would return as "15" and "0,5" as "0".
        QCOMPARE(tk::toNumber(text), value);
        // Writing back what was read gives the same caption.
        if (!text.contains(QLatin1Char(' ')) && !text.contains(QLatin1Char(',')))
            QCOMPARE(tk::toText(tk::toNumber(text)), text);
    }

    void conversionIgnoresLocale()
    {
        // Only Qt's default locale changes here, so this check needs nothing installed on the
        // system and runs even where the German rows are skipped.
        const QLocale old;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(tk::toText(0.5), QStringLiteral("0.5"));
        QCOMPARE(tk::toNumber(QStringLiteral("1.9")), 1.9);
        QLocale::setDefault(old);
    }

    void timersRunOnAbsoluteDeadlines()
    {
        test::Harness h;
        frmA& a = form<frmA>();
        a.show();
        a.tmrFast.setInterval(7000);
        a.tmrFast.setEnabled(true);
        // The division is in whole numbers: 6999 / 7 * 1 + 1000 is 999 + 1000 = 1999 ms a step, or
        // 13993 after seven. The deadline at 7000 falls inside the fourth step, which ends at
        // 7996, and the tick is still noted at 7000.
        for (int i = 0; i < 7; ++i)
            h.advance(6999 / 7 * 1 + 1000); // uneven steps; ticks still land on 7000 * k
        QCOMPARE(journal().filter(QStringLiteral("fast")),
                 QStringList({"fast 7000"}));
        // This single advance of 35007 ms passes six deadlines, from 14000 to 49000. Each raises
        // its own tick, so with the first one the count is 7.
        h.advance(49000 - h.now());
        QCOMPARE(journal().filter(QStringLiteral("fast")).last(), QStringLiteral("fast 49000"));
        QCOMPARE(a.ticks, 7);
    }

    void enablingOrSettingIntervalStartsAFreshInterval()
    {
        test::Harness h;
        frmA& a = form<frmA>();
        a.show();
        a.tmrFast.setInterval(1000);
        a.tmrFast.setEnabled(true);
        h.advance(700);
        a.tmrFast.setEnabled(false);
        h.advance(5000); // a disabled timer raises nothing late
        QCOMPARE(a.ticks, 0);
        // The 300 ms that were left when the timer was disabled are forgotten. Enabled again at
        // 5700, it waits the full 1000 and ticks at 6700.
        a.tmrFast.setEnabled(true);
        h.advance(999);
        QCOMPARE(a.ticks, 0);
        h.advance(1);
        QCOMPARE(a.ticks, 1);
        h.advance(500);
        a.tmrFast.setInterval(1000); // same interval, still a fresh start
        h.advance(999);
        QCOMPARE(a.ticks, 1);
        h.advance(1);
        QCOMPARE(a.ticks, 2);
        a.tmrFast.setEnabled(true); // already enabled: nothing restarts
        h.advance(1000);
        QCOMPARE(a.ticks, 3);
    }

    void timersDueTogetherFireInCreationOrder()
    {
        test::Harness h;
        frmA& a = form<frmA>();
        a.show();
        // tmrSlow is enabled first and still fires second, at 300 and again at 600, because
        // tmrFast is declared before it in frmA.
        a.tmrSlow.setEnabled(true);
        a.tmrFast.setInterval(300);
        a.tmrFast.setEnabled(true);
        h.advance(600);
        QCOMPARE(journal(), QStringList({"fast 300", "slow 300", "fast 600", "slow 600"}));
    }

    void timerOfUnloadedWindowNeverFires()
    {
        test::Harness h;
        frmA& a = form<frmA>();
        a.show();
        a.tmrFast.setEnabled(true);
        // 250 ms contain the ticks at 100 and 200. The interval begun at 200 is cut off by the
        // unload, and its tick never turns up later.
        h.advance(250);
        QCOMPARE(a.ticks, 2);
        a.unload();
        h.advance(10000);
        QCOMPARE(a.ticks, 2);          // the window variable lives on ...
        a.show();
        QVERIFY(!a.tmrFast.enabled()); // ... while the controls are back at their design
        h.advance(10000);
        QCOMPARE(a.ticks, 2);
    }

    void unloadKeepsVariablesAndResetsControls()
    {
        test::Harness h;
        frmA& a = form<frmA>();
        a.show();
        a.lblTop.setCaption(QStringLiteral("changed"));
        a.lblTop.setLeft(33);
        a.ticks = 41;
        a.unload();
        QVERIFY(a.unloadRan);
        QVERIFY(!a.isLoaded());
        QVERIFY(!a.window());
        a.unload(); // not loaded: nothing happens
        QCOMPARE(journal().count(QStringLiteral("unload A")), 1);
        a.show();
        QCOMPARE(a.lblTop.caption(), QStringLiteral("&Top"));
        QCOMPARE(a.lblTop.left(), 600.f);
        QCOMPARE(a.ticks, 41);
        QCOMPARE(&form<frmA>(), &a); // one global instance
    }

    void unloadInsideOwnHandlerIsSafe()
    {
        test::Harness h;
        // frmA is shown as well so that a window stays loaded when frmB closes; alone, frmB would
        // take the program with it and the last check would fail.
        h.start([] { form<frmA>().show(); form<frmB>().show(); });
        // A QPointer becomes null by itself when its widget is destroyed, so it can be tested
        // after the click, where a plain pointer would be left dangling.
        QPointer<QWidget> win = form<frmB>().window();
        h.click(form<frmB>(), QStringLiteral("cmdClose"));
        QCOMPARE(journal(), QStringList({"unload B", "after unload"}));
        QVERIFY(!win); // destroyed once the handler was over
        QVERIFY(!h.ended());
    }

    void programDoesNotEndBetweenTwoStepsOfOneHandler()
    {
        test::Harness h;
        h.start([] { form<frmB>().show(); });
        // Between unload() and show() in this handler no window is loaded. The decision to end the
        // program has to wait until the handler is over, and by then frmA is there.
        h.click(form<frmB>(), QStringLiteral("cmdSwap"));
        QVERIFY(!h.ended());
        QCOMPARE(test::Harness::loadedForms(), QStringList({"frmA"}));
        h.closeRequest(form<frmA>()); // no control box: ignored
        QVERIFY(!h.ended());
        form<frmA>().unload(); // the last window goes: the program ends
        QVERIFY(h.ended());
        QCOMPARE(h.endCount(), 1);
    }

    void endProgramEndsAtOnceWithoutUnload()
    {
        test::Harness h;
        h.start([] { form<frmA>().show(); form<frmB>().show(); });
        // Left running, this timer would tick 50 times in the 5000 ms below. The count of 0 shows
        // that the end stops it although frmA is never unloaded.
        form<frmA>().tmrFast.setEnabled(true);
        h.click(form<frmB>(), QStringLiteral("cmdEnd"));
        QVERIFY(h.ended());
        QCOMPARE(journal(), QStringList({"after end"})); // the handler finishes; no Unload runs
        h.advance(5000);
        QCOMPARE(form<frmA>().ticks, 0); // no timer fires after the end
        QCOMPARE(h.endCount(), 1);
    }

    void closeBoxUnloadsOnlyWindowsThatHaveOne()
    {
        test::Harness h;
        h.start([] { form<frmB>().show(); });
        h.closeRequest(form<frmB>());
        QVERIFY(!form<frmB>().isLoaded());
        QVERIFY(h.ended());
    }

    void mouseEventsComeInOrderToTheTopmostVisibleControl()
    {
        test::Harness h;
        frmA& a = form<frmA>();
        a.show();
        h.click(a, QStringLiteral("lblTop"));
        QCOMPARE(journal(), QStringList({"down 1", "up 1", "click"}));
        journal().clear();
        h.click(a, QStringLiteral("lblTop"), Qt::RightButton);
        QCOMPARE(journal(), QStringList({"down 2", "up 2"})); // Click is the left button's
        journal().clear();
        // Outside the label, the visible image beneath takes the click; the
        // hidden image on top of it takes none.
        const QPoint belowLabel = h.widget(a, QStringLiteral("imgUnder"))->geometry().bottomRight() - QPoint(5, 5);
        // The image covers pixels 40 to 239 across and 40 to 139 down, which makes the point (234,
        // 134); the label ends at (139, 79). imgHidden has the same bounds as imgUnder and would
        // be found first if hidden controls counted.
        QCOMPARE(test::Harness::controlAt(a, belowLabel), QStringLiteral("imgUnder"));
        h.clickAt(a, belowLabel);
        QCOMPARE(journal(), QStringList({"imgUnder click"}));
        QCOMPARE(test::Harness::controlAt(a, h.centreOf(a, QStringLiteral("lblTop"))), QStringLiteral("lblTop"));
    }

    void doubleClickIsOneClickButOnButtons()
    {
        test::Harness h;
        frmA& a = form<frmA>();
        a.show();
        // Its second press is the label's double-click event: no MouseDown,
        // and its release raises MouseUp alone.
        h.doubleClick(a, QStringLiteral("lblTop"));
        QCOMPARE(journal(), QStringList({"down 1", "up 1", "click", "up 1"}));
        journal().clear();
        h.click(a, QStringLiteral("lblTop")); // the next click is a whole one again
        QCOMPARE(journal(), QStringList({"down 1", "up 1", "click"}));
        journal().clear();
        h.doubleClick(a, QStringLiteral("cmdGo"));
        h.doubleClick(a, QStringLiteral("optPick"));
        QCOMPARE(journal(), QStringList({"go", "go", "pick", "pick"})); // buttons click on every press
    }

    void modalWindowTakesAllInputWhileTimersFire()
    {
        test::Harness h;
        frmA& a = form<frmA>();
        a.show();
        a.tmrFast.setEnabled(true);
        // A call that waited for the window to close would hang the test, since the line that
        // closes it comes further down.
        form<frmB>().showModal(); // returns at once
        QVERIFY(form<frmB>().isModal());
        h.click(a, QStringLiteral("lblTop"));
        h.click(a, QStringLiteral("cmdGo"));
        QVERIFY(journal().filter(QRegularExpression(QStringLiteral("^(down|click|go)"))).isEmpty());
        h.advance(1000);
        QCOMPARE(a.ticks, 10);
        h.closeRequest(a); // a blocked window takes no close request either
        QVERIFY(a.isLoaded());
        form<frmB>().unload();
        h.click(a, QStringLiteral("cmdGo"));
        QCOMPARE(journal().filter(QStringLiteral("go")), QStringList({"go"}));
    }

    void focusStartsOnLowestTabIndexAndEnterPressesOnlyIt()
    {
        test::Harness h;
        h.start([] { form<frmB>().show(); form<frmA>().show(); });
        frmB& b = form<frmB>();
        QCOMPARE(test::Harness::focusedControl(b), QStringLiteral("cmdSwap"));
        h.key(form<frmA>(), Qt::Key_Escape); // closes nothing
        QVERIFY(form<frmA>().isLoaded());
        b.show();
        b.window()->activateWindow();
        static_cast<QPushButton*>(h.widget(b, QStringLiteral("cmdSwap")))->clearFocus();
        h.widget(b, QStringLiteral("cmdClose"))->setFocus();
        // cmdSwap would unload frmB too, but without writing an "after" line. The one line found
        // therefore names cmdClose, the focused button, and not the first button, as what Enter
        // pressed.
        h.key(b, Qt::Key_Return);
        QCOMPARE(journal().filter(QStringLiteral("after")), QStringList({"after unload"}));
    }

    void labelsWrapAtBlanksAndHideAccessKeys()
    {
        test::Harness h;
        frmA& a = form<frmA>();
        a.show();
        QCOMPARE(a.lblTop.shownText(), QStringLiteral("Top"));
        a.lblTop.setCaption(QStringLiteral("Fish && &Chips"));
        QCOMPARE(a.lblTop.shownText(), QStringLiteral("Fish & Chips"));
        QCOMPARE(static_cast<QLabel*>(h.widget(a, QStringLiteral("lblTop")))->text(), QStringLiteral("Fish & Chips"));

        const QFontMetrics fm(tk::toQFont(kFont));
        const int word = fm.horizontalAdvance(QStringLiteral("Paused"));
        // Five pixels more than one word leave no room for a blank and a second word, so each word
        // gets a line of its own.
        QCOMPARE(tk::wrapAtBlanks(QStringLiteral("Paused Paused Paused"), fm, word + 5),
                 QStringList({"Paused", "Paused", "Paused"}));
        QCOMPARE(tk::wrapAtBlanks(QStringLiteral("a-b/c d"), fm, 1000), QStringList({"a-b/c d"}));
        // Hyphens and slashes are no break points; an over-long word stands alone.
        QCOMPARE(tk::wrapAtBlanks(QStringLiteral("one well-known/long-word"), fm, fm.horizontalAdvance(QStringLiteral("one well"))),
                 QStringList({"one", "well-known/long-word"}));
        QCOMPARE(tk::wrapAtBlanks(QStringLiteral("x  y"), fm, 1000), QStringList({"x  y"}));
    }

    void placesAndSizesInTwips()
    {
        test::Harness h;
        frmA& a = form<frmA>();
        a.load();
        // -305 / 15 is -20.33, drawn at -20. left() gives back the exact value, so many small
        // moves add up without losing the fractions.
        a.lblTop.setLeft(-305); // not a whole pixel: drawn at the nearest one
        QCOMPARE(a.lblTop.left(), -305.f);
        QCOMPARE(h.widget(a, QStringLiteral("lblTop"))->x(), -20);
        // These are outer sizes, set while the window is loaded but not yet shown. 4500 x 4800
        // twips are 300 x 320 pixels, so centring puts the corner at (362, 224).
        a.setWidth(4500);
        a.setHeight(4800);
        a.show();
        QCOMPARE(a.width(), 4500.f);
        QCOMPARE(a.height(), 4800.f);
        QWidget* w = a.window();
        QCOMPARE(w->frameGeometry().size(), QSize(300, 320)); // outer size, frame included
        // Centred on the 1024 x 768 screen.
        QCOMPARE(tk::screen::widthTwips(), 15360.f);
        QCOMPARE(w->frameGeometry().topLeft(), QPoint((1024 - 300) / 2, (768 - 320) / 2));
        a.setWindowState(tk::WindowState::Minimized);
        QCOMPARE(a.windowState(), tk::WindowState::Minimized);
    }

    void imagesTakeTheirPictureSizeUnlessStretched()
    {
        test::Harness h;
        frmA& a = form<frmA>();
        a.show();
        auto data = std::make_shared<tk::PictureData>();
        QPixmap pm(40, 20);
        pm.fill(Qt::red);
        data->pixmap = pm;
        tk::Picture pic = data;
        a.imgUnder.setPicture(pic);
        QCOMPARE(a.imgUnder.width(), 600.f);
        QCOMPARE(a.imgUnder.height(), 300.f);
        QCOMPARE(a.imgUnder.picture(), pic); // shared, not copied
        a.imgUnder.setPicture({});           // an empty picture leaves the size alone
        QCOMPARE(a.imgUnder.width(), 600.f);

        // With Stretch on the image keeps its own size and scales the picture
        // to fill it: 40 x 20 pixels drawn over 100 x 60.
        class frmStretch : public tk::Form {
        public:
            frmStretch() : tk::Form("frmStretch") {}
            tk::Image imgStretched{this, "imgStretched"};

        protected:
            void designForm() override
            {
                setDesign({.caption = QStringLiteral("Stretch"), .border = tk::BorderStyle::FixedSingle,
                           .controlBox = false, .clientWidth = 3000, .clientHeight = 1500});
                imgStretched.design({.left = 300, .top = 300, .width = 1500, .height = 900, .stretch = true});
            }
        };
        frmStretch& s = form<frmStretch>();
        s.show();
        s.imgStretched.setPicture(pic);
        QCOMPARE(s.imgStretched.width(), 1500.f);
        QCOMPARE(s.imgStretched.height(), 900.f);
        QWidget* w = s.imgStretched.widget();
        QCOMPARE(w->size(), QSize(100, 60));
        const QImage drawn = w->grab().toImage();
        // The points lie one pixel inside each corner and in the middle. A 40 x 20 picture drawn
        // unscaled at the top left would colour only the first of them.
        for (const QPoint p : {QPoint(1, 1), QPoint(98, 1), QPoint(1, 58), QPoint(98, 58), QPoint(50, 30)})
            QCOMPARE(drawn.pixelColor(p), QColor(Qt::red));
    }

    void promptReturnsTypedTextOrEmptyOnCancel()
    {
        // The real dialog, driven by the keyboard while timers keep firing.
        tk::Scheduler::instance().setVirtual(false);
        // There is no Harness here to prepare the program, so it is reset by hand before and
        // after. The clock runs in real time because timers have to fire inside the dialog's own
        // event loop.
        tk::resetProgram();
        frmA& a = form<frmA>();
        a.show();
        a.tmrFast.setInterval(20);
        a.tmrFast.setEnabled(true);
        static QList<QPoint> seen;
        seen.clear();
        // This must be called before inputBox(), which returns only when the dialog has closed.
        // 200 ms later the timer fires inside the dialog's event loop, types the text and presses
        // the button asked for.
        auto answer = [](const QString& typed, bool ok) {
            QTimer::singleShot(200, [typed, ok] {
                QWidget* box = QApplication::activeModalWidget();
                if (!box)
                    return;
                auto* edit = box->findChild<QLineEdit*>(QStringLiteral("answer"));
                // The second point is not a place but two yes-or-no answers kept in x and y: the
                // default text is there, and some text is selected. Typing then replaces the
                // selection.
                seen << box->pos() << QPoint(edit->text() == QStringLiteral("Vennick"), edit->hasSelectedText());
                QTest::keyClicks(edit, typed);
                box->findChild<QPushButton*>(ok ? QStringLiteral("ok") : QStringLiteral("cancel"))->click();
            });
        };
        // The place is given in twips: 4680 / 15 is 312, and 3760 / 15 is 250.67, nearest 251, as
        // the list below expects. The final 10 is the limit in characters.
        const tk::InputBoxRequest r{QStringLiteral("What is YOUR name?"), QStringLiteral("YOUR name"), QStringLiteral("Vennick"), 4680, 3760, 10};
        answer(QStringLiteral("Anna-Lena Kowalczyk"), true);
        QCOMPARE(tk::inputBox(r), QStringLiteral("Anna-Lena ")); // held to 10 characters
        QVERIFY(a.ticks > 0);                                    // timers fired while it was open
        answer(QStringLiteral("Bob"), false);
        QCOMPARE(tk::inputBox(r), QString());
        // Placed with its outer top-left at the asked place; the default answer is selected.
        QCOMPARE(seen, QList<QPoint>({{312, 251}, {1, 1}, {312, 251}, {1, 1}}));
        // The window and its running timer are cleared while time is still real; only then does
        // the clock turn virtual again for the tests that follow.
        tk::resetProgram();
        tk::Scheduler::instance().setVirtual(true);
    }

    void limitCountsCharactersNotCodeUnits()
    {
        QCOMPARE(tk::limitCharacters(QStringLiteral("abc"), 10), QStringLiteral("abc"));
        const QString emoji = QString::fromUtf8("\xF0\x9F\x90\xB1"); // one character, two code units
        // A limit counted in code units would keep only five of these, since ten units are five
        // surrogate pairs.
        QCOMPARE(tk::limitCharacters(emoji.repeated(12), 10), emoji.repeated(10));
        const QString accent = QStringLiteral("e\u0301");
        QCOMPARE(tk::limitCharacters(accent.repeated(11), 10), accent.repeated(10));
        // Flags pair up from the start of their run, an emoji before them or not.
        const QString flag = QString::fromUtf8("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA");
        // A flag is a pair of regional indicators, so the three flags form one run of six. The
        // pairing has to start at the first indicator after the emoji, or the cut would fall
        // inside a flag.
        QCOMPARE(tk::limitCharacters(emoji + flag + flag + flag, 2), emoji + flag);
        const QString mark = QStringLiteral("\u20E0"); // a mark that encloses what stands before it
        // The mark counts as part of the flag before it, so a limit of 1 keeps both and drops the
        // second flag whole.
        QCOMPARE(tk::limitCharacters(flag + mark + flag, 1), flag + mark);
    }
};

DRUBLEWICK_TEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
