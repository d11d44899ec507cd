// A window-manager close request (a close box, Alt+F4) on every window of the
// game, in every state in which that window is on the screen, modal windows
// open over the game included. Only three requests end the program: the
// speed window's close box, the main window's (as its "X" label, unless a
// modal window is open over it) and the game-over window's (as "&Quit").
// Every other window ignores the request, and the game goes on.
#include "game/CareDialog.h"
#include "game/Module1.h"
#include "game/frmDie.h"
#include "game/frmMain.h"
#include "game/frmProfile.h"
#include "game/frmStats.h"
#include "startup/frmCredits.h"
#include "startup/frmDrubleChoose.h"
#include "startup/frmSpeed.h"
#include "startup/frmSplash.h"
#include "tests/harness.h"
#include "toolkit/program.h"

#include <QApplication>

using game::frmMain;
using game::frmStats;
using game::Module1;
using tk::form;

namespace {

const QStringList kGame{QStringLiteral("frmMain"), QStringLiteral("frmStats")};

// The window each state has open over the game, and the button that closes it.
struct ModalWindow {
    const char* opener; // image button of frmMain
    const char* form;
    const char* closer;
};
const ModalWindow kModals[] = {
    {"imgFood", "frmFood", "cmdCancel"},     {"imgDrink", "frmDrink", "cmdCancel"},
    {"imgDrugs", "frmDrugs", "Command1"},    {"imgPlay", "frmPlay", "Command1"},
    {"imgProfile", "frmProfile", "cmdOK"},   {"imgCredits", "frmCredits", "cmdOK"},
};

const ModalWindow* modalOf(const QString& state)
{
    for (const ModalWindow& m : kModals)
        if (state.contains(QLatin1String(m.form)))
            return &m;
    return nullptr;
}

// Only forms that have been made are found; the tests check that first.
tk::Form& byName(const QString& name) { return *tk::forms::byName(name); }

game::CareDialog& dialogOf(const QString& state)
{
    return static_cast<game::CareDialog&>(byName(QLatin1String(modalOf(state)->form)));
}

// Plays from the start to the named state. States are built up from the
// words they contain: "paused", "minimised", a modal window's name, "option",
// "dead".
void reach(test::Harness& h, const QString& state)
{
    h.start();
    if (state == QLatin1String("splash"))
        return;
    h.advance(5000);
    if (state == QLatin1String("speed"))
        return;
    h.click(form<startup::frmSpeed>(), QStringLiteral("Command3"));
    if (state == QLatin1String("chooser"))
        return;
    h.hover(form<startup::frmDrubleChoose>(), QStringLiteral("imgDrubleMale"));
    h.click(form<startup::frmDrubleChoose>(), QStringLiteral("imgDrubleMale"));
    frmMain& main = form<frmMain>();
    if (state.contains(QLatin1String("paused")))
        h.click(main, QStringLiteral("lblPause"));
    if (state.contains(QLatin1String("minimised")))
        h.click(main, QStringLiteral("lblMinimize"));
    // The lower half of a button: the pause overlay covers the upper half of two of them.
    if (const ModalWindow* m = modalOf(state))
        h.clickAt(main, test::Harness::centreOf(main, QLatin1String(m->opener)) + QPoint(0, 15));
    if (state.contains(QLatin1String("option")))
        h.click(dialogOf(state), QStringLiteral("Option2"));
    if (state.contains(QLatin1String("dead"))) {
        frmStats::setNeed(form<frmStats>().lblDrink, 90);
        h.advance(7000);
    }
}

// Takes the game on from an ignored request and shows it still works.
void goOn(test::Harness& h, const QString& state)
{
    if (state == QLatin1String("splash")) {
        h.advance(5000);
        QCOMPARE(test::Harness::loadedForms(), QStringList{"frmSpeed"});
        return;
    }
    if (state == QLatin1String("chooser")) {
        h.click(form<startup::frmDrubleChoose>(), QStringLiteral("imgDrubleFemale"));
        QCOMPARE(test::Harness::loadedForms(), kGame);
        return;
    }
    if (const ModalWindow* m = modalOf(state)) {
        h.click(byName(QLatin1String(m->form)), QLatin1String(m->closer));
        QCOMPARE(test::Harness::loadedForms(), kGame);
    }
    const bool paused = state.contains(QLatin1String("paused"));
    const qint16 age = Module1.AgeTicks;
    h.advance(7000);
    QCOMPARE(Module1.AgeTicks, qint16(paused ? age : age + 1));
    // And "X" still closes the game.
    h.click(form<frmMain>(), QStringLiteral("lblClose"));
    QVERIFY(h.ended());
}

} // namespace

class TestCloseRequests : public QObject {
    Q_OBJECT

private slots:
    void closeRequest_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<QStringList>("left"); // loaded once the request is handled, when it ends the program

        const auto ignored = [](const char* state, const char* target) {
            QTest::addRow("%s: %s ignores it", state, target) << state << target << false << QStringList();
        };
        const auto ends = [](const char* state, const char* target, const QStringList& left) {
            QTest::addRow("%s: %s ends the program", state, target) << state << target << true << left;
        };

        ignored("splash", "frmSplash");
        ends("speed", "frmSpeed", {});
        ignored("chooser", "frmDrubleChoose");
        for (const char* state : {"playing", "paused", "minimised", "paused minimised"}) {
            ends(state, "frmMain", {});
            ignored(state, "frmStats");
        }
        for (const char* state : {"frmFood", "frmDrink", "frmDrugs", "frmPlay", "frmProfile", "frmCredits",
                                  "paused frmFood", "minimised frmProfile", "frmDrugs option"}) {
            ignored(state, modalOf(QLatin1String(state))->form);
            ignored(state, "frmMain");
            ignored(state, "frmStats");
        }
        ends("dead", "frmDie", {"frmDie"});
        ends("frmPlay dead", "frmDie", {"frmDie"});
        ends("frmCredits dead", "frmDie", {"frmDie"});
    }
    void closeRequest()
    {
        QFETCH(QString, state);
        QFETCH(QString, target);
        QFETCH(bool, ends);
        QFETCH(QStringList, left);
        test::Harness h;
        reach(h, state);
        const QStringList before = test::Harness::loadedForms();
        QVERIFY2(before.contains(target), qPrintable(before.join(' ')));
        QWidget* modalBefore = QApplication::activeModalWidget();
        const bool optionChosen = state.contains(QLatin1String("option"));
        const QString drugs = form<frmStats>().isLoaded() ? form<frmStats>().lblDrugs.caption() : QString();

        h.closeRequest(byName(target));

        QCOMPARE(h.ended(), ends);
        if (ends) {
            QCOMPARE(h.endCount(), 1);
            QCOMPARE(test::Harness::loadedForms(), left);
            h.advance(60000); // nothing fires once the program has ended
            QCOMPARE(h.endCount(), 1);
            return;
        }
        QCOMPARE(test::Harness::loadedForms(), before);
        QCOMPARE(QApplication::activeModalWidget(), modalBefore); // a modal window stays modal
        if (optionChosen) { // the choice stands, and nothing was taken off the need
            QVERIFY(dialogOf(state).Option2.value());
            QCOMPARE(dialogOf(state).ChosenAmount, qint16(30));
            QCOMPARE(form<frmStats>().lblDrugs.caption(), drugs);
        }
        goOn(h, state);
    }

    // Requests in a row, on every window that is up, change nothing either.
    void manyRequestsUnderAModalWindow()
    {
        test::Harness h;
        reach(h, QStringLiteral("paused frmProfile"));
        QVERIFY(form<game::frmProfile>().isLoaded());
        for (int i = 0; i < 3; ++i)
            for (const char* name : {"frmProfile", "frmMain", "frmStats"})
                h.closeRequest(byName(QLatin1String(name)));
        QCOMPARE(test::Harness::loadedForms(), (QStringList{"frmMain", "frmProfile", "frmStats"}));
        QVERIFY(!h.ended());
        goOn(h, QStringLiteral("paused frmProfile"));
    }
};

DRUBLEWICK_TEST_MAIN(TestCloseRequests)
#include "tst_closerequests.moc"
