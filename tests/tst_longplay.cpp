// Long play in virtual time: at each speed the pet is kept alive past 32767
// needs ticks (63 to 182 hours of play). The age holds at its largest value,
// the profile card reads it, the clock has not drifted by a millisecond, and
// the game goes on: the needs rise, the thought bubbles follow, the pet moves,
// and it can still die.
#include "game/CareDialog.h"
#include "game/Module1.h"
#include "game/frmDie.h"
#include "game/frmMain.h"
#include "game/frmProfile.h"
#include "game/frmStats.h"
#include "tests/harness.h"

using game::frmMain;
using game::frmStats;
using game::Module1;
using tk::form;

namespace {

const QStringList kGame{QStringLiteral("frmMain"), QStringLiteral("frmStats")};

QStringList needs()
{
    frmStats& s = form<frmStats>();
    return {s.lblFood.caption(), s.lblDrink.caption(), s.lblDrugs.caption(), s.lblPlay.caption()};
}

void careForAll()
{
    frmStats& s = form<frmStats>();
    for (tk::Label* need : {&s.lblFood, &s.lblDrink, &s.lblDrugs, &s.lblPlay})
        frmStats::setNeed(*need, 0);
}

} // namespace

class TestLongPlay : public QObject {
    Q_OBJECT

private slots:
    void pastTheLargestAge_data()
    {
        QTest::addColumn<QString>("speed");
        QTest::addColumn<qint64>("interval");
        QTest::newRow("Slow (Easy)") << "Command1" << qint64(20000);
        QTest::newRow("Medium (Medium)") << "Command2" << qint64(13000);
        QTest::newRow("Fast (Hard)") << "Command3" << qint64(7000);
    }
    void pastTheLargestAge()
    {
        QFETCH(QString, speed);
        QFETCH(qint64, interval);
        test::Harness h;
        QVERIFY(h.playToGame(speed, QStringLiteral("imgDrubleMale")));
        frmMain& main = form<frmMain>();
        frmStats& stats = form<frmStats>();
        const qint64 loadedAt = h.now(); // the needs window loaded inside the click

        // The animation steps ten times a second, 2.4 to 6.6 million steps over
        // these hours; its timer alone is stopped for the long stretch and runs
        // again at its end. The needs tick and the thought bubbles run throughout.
        main.tmrDrubleBounce.setEnabled(false);

        // Six ticks at a time: thirst, the fastest need, rises 90 in six. Now
        // and then the care goes through the drink dialog as a player gives it.
        qint64 ticks = 0;
        for (int round = 0; ticks + 6 < 32767; ++round) {
            h.advance(6 * interval);
            ticks += 6;
            if (round % 1000 == 0) {
                QCOMPARE(stats.lblDrink.caption(), "90");
                h.click(main, QStringLiteral("imgDrink"));
                h.click(form<game::frmDrink>(), QStringLiteral("Option4"));
                h.click(form<game::frmDrink>(), QStringLiteral("cmdOK"));
                QCOMPARE(stats.lblDrink.caption(), "15");
            }
            careForAll();
        }
        QCOMPARE(Module1.AgeTicks, qint16(ticks));
        QCOMPARE(test::Harness::loadedForms(), kGame);
        main.tmrDrubleBounce.setEnabled(true);

        // Tick by tick over the largest age: it holds there, and every tick still
        // comes on the millisecond, a whole number of intervals after the load.
        while (ticks < 32767 + 3) {
            h.advance(interval - 1);
            const QStringList before = needs();
            h.advance(1);
            ++ticks;
            QVERIFY2(needs() != before, qPrintable(QStringLiteral("no needs tick at tick %1").arg(ticks)));
            QCOMPARE(Module1.AgeTicks, qint16(std::min<qint64>(ticks, 32767)));
            careForAll();
        }
        QCOMPARE(h.now() - loadedAt, ticks * interval);

        // The pet moves again: sampled every 100 ms over two cycles, it shows
        // one whole cycle, a second's rest on frame 1 after frame 9 and then
        // the bounce, each frame for one sample.
        h.advance(50); // between two steps
        QStringList shown;
        for (int i = 0; i < 40; ++i) {
            h.advance(100);
            shown << (main.imgDruble.picture() ? main.imgDruble.picture()->name : QStringLiteral("none"));
        }
        const QString cycle = QStringLiteral("MaleFrame3 ") + QStringList(10, QStringLiteral("MaleFrame1")).join(' ')
                              + " MaleFrame2 MaleFrame3 MaleFrame4 MaleFrame5 MaleFrame6 MaleFrame5 MaleFrame4"
                                " MaleFrame3 MaleFrame1";
        QVERIFY2(shown.join(' ').contains(cycle), qPrintable(shown.join(' ')));

        // The profile card: the oldest age, the warmest thoughts.
        h.click(main, QStringLiteral("imgProfile"));
        game::frmProfile& card = form<game::frmProfile>();
        QVERIFY(card.isLoaded());
        QCOMPARE(card.lblAge.caption(), "3276.7 years");
        QCOMPARE(card.lblThoughts.caption(), "Your Druble is 100% loyal");
        QCOMPARE(card.lblSex.caption(), "Male");
        h.click(card, QStringLiteral("cmdOK"));

        // The game goes on: the needs rise, a thought bubble follows thirst at 50.
        frmStats::setNeed(stats.lblDrink, 35);
        h.advance(interval);
        QCOMPARE(needs(), (QStringList{"10", "50", "5", "10"}));
        h.advance(1000);
        QCOMPARE(main.imgThinkingDrink.picture(), main.imgDrink.picture());
        QCOMPARE(main.imgThinkingFood.picture(), main.imgNone.picture());

        // And the pet can still die, at its largest age.
        frmStats::setNeed(stats.lblDrink, 90);
        h.advance(interval);
        QCOMPARE(test::Harness::loadedForms(), QStringList{"frmDie"});
        QCOMPARE(Module1.AgeTicks, qint16(32767));
        QCOMPARE(Module1.DeathText, "Vennick, how could you forget to give Tamsel grog?");
        QVERIFY(!h.ended());
    }
};

DRUBLEWICK_TEST_MAIN(TestLongPlay)
#include "tst_longplay.moc"
