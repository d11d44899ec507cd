// Runs the game's own windows in-process to take two figures that cannot be
// read from outside the program:
//
//   driver ticks [N]   plays at "Fast (Hard)" in real time and prints, for each
//                      of the first N needs ticks (default 10), how far from its
//                      due time (load of the needs window + k x 7000 ms) it came
//                      by the wall clock; the needs are set back to 0 after each
//                      tick so that the pet lives.
//   driver decodes     plays one whole game in virtual time, opening every
//                      window once, and prints how many pictures were decoded.
#include "game/CareDialog.h"
#include "game/frmMain.h"
#include "game/frmProfile.h"
#include "game/frmStats.h"
#include "startup/frmCredits.h"
#include "startup/frmDrubleChoose.h"
#include "startup/frmSpeed.h"
#include "startup/start.h"
#include "toolkit/clock.h"
#include "toolkit/inputbox.h"
#include "toolkit/picture.h"
#include "toolkit/program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

void run(const std::function<void()>& handler) { tk::dispatch(handler); }

int ticks(int count)
{
    tk::Scheduler& clock = tk::Scheduler::instance();
    QElapsedTimer wall;
    wall.start();
    // The scheduler counts whole milliseconds on its own monotonic clock:
    // find where its count steps up to map its times onto ours.
    const qint64 s0 = clock.now();
    while (clock.now() == s0) {
    }
    const qint64 offsetNs = wall.nsecsElapsed() - clock.now() * 1000000;

    game::frmStats& stats = tk::form<game::frmStats>();
    const auto needsTick = stats.tmrStats.onTimer;
    std::vector<qint64> firedNs;
    stats.tmrStats.onTimer = [&] {
        firedNs.push_back(wall.nsecsElapsed());
        needsTick();
        for (tk::Label* need : {&stats.lblFood, &stats.lblDrink, &stats.lblDrugs, &stats.lblPlay})
            game::frmStats::setNeed(*need, 0);
        if (int(firedNs.size()) == count)
            tk::endProgram();
    };

    qint64 loadMs = -1;
    tk::startProgram(startup::start);
    QTimer::singleShot(5300, [] { run([] { tk::form<startup::frmSpeed>().Command3_Click(); }); });
    QTimer::singleShot(5600, [&] {
        run([] { tk::form<startup::frmDrubleChoose>().imgDrubleFemale_Click(); });
        loadMs = stats.tmrStats.deadline() - stats.tmrStats.interval();
    });
    QApplication::exec();

    if (loadMs < 0 || int(firedNs.size()) < count) {
        std::fprintf(stderr, "driver: the game did not reach %d needs ticks\n", count);
        return 1;
    }
    for (int k = 1; k <= count; ++k) {
        const qint64 dueNs = offsetNs + (loadMs + qint64(k) * stats.tmrStats.interval()) * 1000000;
        std::printf("tick %d %.3f\n", k, double(firedNs[size_t(k - 1)] - dueNs) / 1e6);
    }
    return 0;
}

int decodes()
{
    tk::Scheduler& clock = tk::Scheduler::instance();
    clock.setVirtual(true);
    tk::setEndHook([] {});
    const auto settle = [] { QCoreApplication::processEvents(); };
    tk::startProgram(startup::start);
    settle();
    clock.advance(5000);
    settle();
    run([] { tk::form<startup::frmSpeed>().Command3_Click(); });
    settle();
    startup::frmDrubleChoose& chooser = tk::form<startup::frmDrubleChoose>();
    run([&] { chooser.imgDrubleFemale.onMouseMove({}); });
    run([&] { chooser.imgDrubleMale.onMouseMove({}); });
    settle();
    run([&] { chooser.imgDrubleFemale_Click(); });
    settle();
    clock.advance(2000);
    settle();
    game::frmMain& main = tk::form<game::frmMain>();
    const std::pair<void (game::frmMain::*)(), tk::Form*> buttons[] = {
        {&game::frmMain::imgFood_Click, &tk::form<game::frmFood>()},
        {&game::frmMain::imgDrink_Click, &tk::form<game::frmDrink>()},
        {&game::frmMain::imgDrugs_Click, &tk::form<game::frmDrugs>()},
        {&game::frmMain::imgPlay_Click, &tk::form<game::frmPlay>()},
        {&game::frmMain::imgProfile_Click, &tk::form<game::frmProfile>()},
        {&game::frmMain::imgCredits_Click, &tk::form<startup::frmCredits>()},
    };
    for (const auto& [click, window] : buttons) {
        run([&] { (main.*click)(); });
        settle();
        run([&] { window->unload(); });
        settle();
    }
    clock.advance(60000); // no care: the pet dies and the game-over window opens
    settle();
    std::printf("decodes %d of %d pictures\n", tk::pictures::decodeCount(), int(tk::pictures::names().size()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    tk::setInputBoxHook([](const tk::InputBoxRequest& r) { return r.defaultAnswer; });
    int rc = 2;
    if (argc >= 2 && std::strcmp(argv[1], "ticks") == 0)
        rc = ticks(argc >= 3 ? std::atoi(argv[2]) : 10);
    else if (argc >= 2 && std::strcmp(argv[1], "decodes") == 0)
        rc = decodes();
    else
        std::fprintf(stderr, "usage: driver ticks [N] | driver decodes\n");
    tk::resetProgram();
    tk::pictures::clear();
    return rc;
}
