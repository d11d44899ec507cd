// A frame that the window manager gives a window only after it is shown (or
// changes later): the window keeps the outer place and size the program asked
// for, a centred window the player has not moved is centred again by its new
// outer size, a moved one stays where the player put it, and a minimised one
// stays minimised. The frame comes through the path the native event filter
// uses.
#include "game/frmMain.h"
#include "game/frmStats.h"
#include "startup/frmSpeed.h"
#include "tests/harness.h"
#include "toolkit/twips.h"

#include <QWidget>

using game::frmMain;
using game::frmStats;
using tk::form;

namespace {

const QMargins kIcewm(5, 24, 5, 5); // left, top, right, bottom

// The outer rectangle in pixels, from the toolkit's twips.
QRect outerOf(tk::Form& f)
{
    return {tk::toPixels(f.left()), tk::toPixels(f.top()), tk::toPixels(f.width()), tk::toPixels(f.height())};
}

// Where the client stands on the screen, from the widget: the frame's place plus the frame.
QRect clientOf(tk::Form& f) { return f.window()->geometry(); }

} // namespace

class FramesTest : public QObject {
    Q_OBJECT

private slots:
    // The main and the needs window keep their outer rectangles; the
    // clients shrink to what the new frame leaves.
    void gameWindowsKeepTheirOuterRectangles()
    {
        test::Harness h;
        QVERIFY(h.playToGame());
        frmMain& main = form<frmMain>();
        frmStats& stats = form<frmStats>();
        const QRect mainOuter(362, 224, 300, 320);
        QCOMPARE(outerOf(main), mainOuter);
        const QRect statsOuter = outerOf(stats);
        QCOMPARE(statsOuter.topLeft(), QPoint(362, 0));

        h.frameArrives(main, kIcewm);
        h.frameArrives(stats, kIcewm);
        QCOMPARE(outerOf(main), mainOuter);
        QCOMPARE(clientOf(main), QRect(367, 248, 290, 291));
        QCOMPARE(main.clientHeight(), tk::toTwips(291));
        QCOMPARE(outerOf(stats).topLeft(), QPoint(362, 0));
        QCOMPARE(outerOf(stats).width(), 300); // the main window's width, as its Load gave it
        QCOMPARE(clientOf(stats).topLeft(), QPoint(367, 24)); // the title bar on the screen
        QCOMPARE(stats.clientHeight(), tk::toTwips(161)); // its design client height: the outer one grows

        // The same frame again changes nothing; a later, thinner one is taken as well.
        h.frameArrives(main, kIcewm);
        QCOMPARE(clientOf(main), QRect(367, 248, 290, 291));
        h.frameArrives(main, QMargins(1, 20, 1, 1));
        QCOMPARE(outerOf(main), mainOuter);
        QCOMPARE(clientOf(main), QRect(363, 244, 298, 299));
    }

    // A centred window whose size is its design's client size grows by the
    // frame: centred again by its new outer size, unless the player moved it.
    void centredUnlessMoved_data()
    {
        QTest::addColumn<bool>("moved");
        QTest::newRow("left where it was put") << false;
        QTest::newRow("moved by the player") << true;
    }
    void centredUnlessMoved()
    {
        QFETCH(bool, moved);
        test::Harness h;
        h.start();
        h.advance(5000);
        startup::frmSpeed& speed = form<startup::frmSpeed>();
        QVERIFY(speed.visible());
        const QSize client = clientOf(speed).size();
        QCOMPARE(outerOf(speed).size(), client + QSize(4, 4)); // the offscreen platform's 2 px frame

        if (moved) {
            speed.window()->move(100, 50); // as a drag by the title bar arrives
            h.settle();
            QCOMPARE(outerOf(speed).topLeft(), QPoint(100, 50));
        }
        h.frameArrives(speed, kIcewm);
        const QSize outer = client + QSize(10, 29);
        QCOMPARE(outerOf(speed).size(), outer);
        QCOMPARE(clientOf(speed).size(), client);
        const QPoint place = moved ? QPoint(100, 50) : QPoint((1024 - outer.width()) / 2, (768 - outer.height()) / 2);
        QCOMPARE(outerOf(speed).topLeft(), place);
        QCOMPARE(clientOf(speed).topLeft(), place + QPoint(5, 24));
    }

    // "-" minimises both windows; a frame that comes meanwhile does not bring
    // them back: a move or resize of a minimised window is a request to show
    // it again to some window managers, so none is made until the restore.
    void minimisedWindowsStayMinimised()
    {
        test::Harness h;
        QVERIFY(h.playToGame());
        frmMain& main = form<frmMain>();
        frmStats& stats = form<frmStats>();
        const QRect mainClient = clientOf(main), statsClient = clientOf(stats);
        h.click(main, QStringLiteral("lblMinimize"));
        QCOMPARE(main.windowState(), tk::WindowState::Minimized);
        QCOMPARE(stats.windowState(), tk::WindowState::Minimized);

        h.frameArrives(main, kIcewm);
        h.frameArrives(stats, kIcewm);
        h.advance(1000);
        QCOMPARE(main.windowState(), tk::WindowState::Minimized);
        QCOMPARE(stats.windowState(), tk::WindowState::Minimized);
        QCOMPARE(clientOf(main), mainClient);
        QCOMPARE(clientOf(stats), statsClient);
        QCOMPARE(outerOf(main), QRect(362, 224, 300, 320));

        // Restored (as a taskbar click does), each takes the new frame.
        main.window()->setWindowState(Qt::WindowNoState);
        stats.window()->setWindowState(Qt::WindowNoState);
        h.settle();
        QCOMPARE(main.windowState(), tk::WindowState::Normal);
        QCOMPARE(outerOf(main), QRect(362, 224, 300, 320));
        QCOMPARE(clientOf(main), QRect(367, 248, 290, 291));
        QCOMPARE(clientOf(stats).topLeft(), QPoint(367, 24));
    }
};

DRUBLEWICK_TEST_MAIN(FramesTest)
#include "tst_frames.moc"
