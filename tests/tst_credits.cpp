// The about box, opened from the main window of a real game.
#include "tests/harness.h"

#include "game/Module1.h"
#include "game/frmMain.h"
#include "game/frmStats.h"
#include "startup/frmCredits.h"
#include "startup/frmDrubleChoose.h"
#include "startup/frmSpeed.h"
#include "toolkit/program.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>

using startup::frmCredits;
using test::Harness;

namespace {

// Needs a game already at its main window, because the click goes to a control there. The
// reference stays usable after the box is unloaded: tests below still ask it isLoaded() after
// closing, and read it again after a second opening.
frmCredits& openBox(Harness& h)
{
    h.click(tk::form<game::frmMain>(), QStringLiteral("imgCredits"));
    return tk::form<frmCredits>();
}

} // namespace

// Qt Test runs the private slots as separate tests. They build their own Harness and play up to
// the main window again, so a box left open, a paused game or a changed need in one test does not
// carry over to the next.
class TestCredits : public QObject {
    Q_OBJECT

private slots:
    void aboutTextAndItsShadow()
    {
        Harness h;
        // A failed QVERIFY returns from the test function at once, so nothing below runs without a
        // main window to click on.
        QVERIFY(h.playToGame(QStringLiteral("Command3"), QStringLiteral("imgDrubleMale")));
        frmCredits& box = openBox(h);
        // The pieces in their order: a blank, the contact e-mail address, the
        // words between, the web page address, and nothing after it.
        static const QRegularExpression pieces(QStringLiteral(R"(^ (\S+) or at our webpage at: (\S+)$)"));
        const QString text = box.Label3.caption();
        // The pattern is anchored at both ends and \S+ cannot cross a blank, so a doubled space, a
        // missing address or any trailing text makes the match fail. Capture 1 is then the mail
        // address and capture 2 the page.
        const QRegularExpressionMatch m = pieces.match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        // Asks for exactly one @ and at least one dot after it, with no empty piece between dots.
        static const QRegularExpression mailAddress(QStringLiteral(R"(^[^@]+@[^@.]+(\.[^@.]+)+$)"));
        QVERIFY2(mailAddress.match(m.captured(1)).hasMatch(), qPrintable(m.captured(1)));
        // Strict mode rejects a malformed address instead of repairing it. Validity alone is not
        // enough: an address without a scheme still parses as a relative one, hence the tests of
        // scheme and host.
        const QUrl page(m.captured(2), QUrl::StrictMode);
        QVERIFY2(page.isValid() && (page.scheme() == QLatin1String("https") || page.scheme() == QLatin1String("http"))
                     && page.host().contains(QLatin1Char('.')),
                 qPrintable(m.captured(2)));
        QCOMPARE(box.Label2.caption(), text); // the same text, with the same two addresses
        // The coloured copy lies over the plain one, one pixel higher.
        QCOMPARE(box.Label3.foreColor(), std::optional<tk::Colour>(0x0040C0));
        // An empty colour means that the label has none of its own set.
        QCOMPARE(box.Label2.foreColor(), std::nullopt);
        // Positions are in twips, 15 to the pixel at 96 dots per inch, so the plain label stands
        // one pixel lower.
        QCOMPARE(box.Label2.top() - box.Label3.top(), 15.f);
        // Proves the stacking order: at the middle of Label2 the control found is Label3, so the
        // coloured text is in front.
        QCOMPARE(Harness::controlAt(box, Harness::centreOf(box, QStringLiteral("Label2"))), QStringLiteral("Label3"));
        QCOMPARE(box.Label4.foreColor(), std::optional<tk::Colour>(0x0040C0));
        QCOMPARE(box.Label1.foreColor(), std::nullopt);
    }

    void versionToolTipWhereverThePointerRests()
    {
        Harness h;
        QVERIFY(h.playToGame(QStringLiteral("Command3"), QStringLiteral("imgDrubleMale")));
        frmCredits& box = openBox(h);
        QCOMPARE(box.Label4.caption(), QStringLiteral("v1.61b"));
        QCOMPARE(box.Label1.caption(), QStringLiteral("v1.61b"));
        // Every pixel of either version label shows the same tip.
        const QRect area = Harness::widget(box, QStringLiteral("Label4"))->geometry()
                               .united(Harness::widget(box, QStringLiteral("Label1"))->geometry());
        // QRect's bottom() and right() are the last pixels inside it, so both loops include them.
        // The united rectangle is the bounding box of the two labels; the check also fails if they
        // are offset diagonally, since two corners would then belong to neither.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QString name = Harness::controlAt(box, QPoint(x, y));
                // The name is checked before the tip is read, so a pixel that belongs to something
                // else fails with that control's name in the message.
                QVERIFY2(name == QLatin1String("Label4") || name == QLatin1String("Label1"), qPrintable(name));
                QCOMPARE(Harness::widget(box, name)->toolTip(), QStringLiteral("Version 1.61 Beta"));
            }
        QVERIFY(Harness::widget(box, QStringLiteral("Label3"))->toolTip().isEmpty());
    }

    void windowAndButton()
    {
        Harness h;
        QVERIFY(h.playToGame(QStringLiteral("Command3"), QStringLiteral("imgDrubleMale")));
        frmCredits& box = openBox(h);
        QVERIFY(box.isModal());
        QWidget* w = box.window();
        QCOMPARE(w->windowTitle(), QStringLiteral("About..."));
        // In twips this is 4500 x 4485, at 15 to the pixel.
        QCOMPARE(w->size(), QSize(300, 299));
        // Equal minimum and maximum sizes are what keep a Qt window from being resized.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        // The mask holds both flags, so the result is zero only if neither is set.
        QVERIFY(!(w->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));
        auto* ok = qobject_cast<QPushButton*>(box.cmdOK.widget());
        QCOMPARE(ok->text(), QStringLiteral("&Okay")); // its access key O is pressed in the real-window check
    }

    // Qt Test pairs this with the slot of the same name without _data and runs that slot once for
    // each row.
    void onlyOkayClosesIt_data()
    {
        QTest::addColumn<int>("key"); // 0: a click
        QTest::newRow("click") << 0;
        QTest::newRow("Return on the focused Okay") << int(Qt::Key_Return);
        QTest::newRow("Space on the focused Okay") << int(Qt::Key_Space);
    }
    void onlyOkayClosesIt()
    {
        QFETCH(int, key);
        Harness h;
        QVERIFY(h.playToGame(QStringLiteral("Command3"), QStringLiteral("imgDrubleMale")));
        frmCredits& box = openBox(h);
        // The key rows depend on this: Return and Space reach the button only because it has the
        // focus when the box opens.
        QCOMPARE(Harness::focusedControl(box), QStringLiteral("cmdOK"));
        // Three things that must not close the box come first, all in the same run, and the checks
        // follow them: a close request, Escape, and a click on the window behind.
        h.closeRequest(box);
        h.key(box, Qt::Key_Escape);
        h.click(tk::form<game::frmMain>(), QStringLiteral("lblPause")); // blocked behind the box
        QVERIFY(box.isLoaded());
        // Had the click on lblPause got through the modal box, this label would now be showing.
        QVERIFY(!tk::form<game::frmMain>().lblPaused.visible());
        if (key)
            h.key(box, Qt::Key(key));
        else
            h.click(box, QStringLiteral("cmdOK"));
        QVERIFY(!box.isLoaded());
        QCOMPARE(Harness::loadedForms(), QStringList({"frmMain", "frmStats"}));
    }

    void openedTwiceShowsTheSameAndChangesNothing()
    {
        Harness h;
        QVERIFY(h.playToGame(QStringLiteral("Command3"), QStringLiteral("imgDrubleMale")));
        frmCredits& box = openBox(h);
        const QString text = box.Label3.caption();
        // Taken with the frame, so a box that opened at another outer place or size the second
        // time would be noticed.
        const QRect place = box.window()->frameGeometry();
        h.click(box, QStringLiteral("cmdOK"));
        // The returned reference is not needed: box still names the same form, as the next check
        // shows.
        openBox(h);
        QVERIFY(box.isLoaded());
        QCOMPARE(box.Label3.caption(), text);
        QCOMPARE(box.window()->frameGeometry(), place);
        QCOMPARE(Harness::focusedControl(box), QStringLiteral("cmdOK"));
        h.click(box, QStringLiteral("cmdOK"));
        // The test never advances the clock, so any change here would come from opening or closing
        // the box. QCOMPARE wants both sides of one type, hence the qint16.
        QCOMPARE(game::Module1.AgeTicks, qint16(0));
        QCOMPARE(tk::form<game::frmStats>().lblFood.caption(), QStringLiteral("0"));
    }

    void timersRunAndDeathTakesTheBoxAway()
    {
        Harness h;
        QVERIFY(h.playToGame(QStringLiteral("Command3"), QStringLiteral("imgDrubleMale")));
        // Set before the box opens, close enough to the limit that a short wait is enough to pass
        // it.
        game::frmStats::setNeed(tk::form<game::frmStats>().lblDrugs, 96);
        openBox(h);
        h.advance(7000); // nerves 101
        // The whole list is compared, so the main window, the needs window and the box must all be
        // gone.
        QCOMPARE(Harness::loadedForms(), QStringList({"frmDie"}));
        QVERIFY(!tk::form<frmCredits>().isLoaded());
    }
};

// The .moc include below is needed because a Q_OBJECT class defined in a .cpp file has its
// generated code compiled into that same file.
DRUBLEWICK_TEST_MAIN(TestCredits)
#include "tst_credits.moc"
