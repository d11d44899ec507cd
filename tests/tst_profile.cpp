// The profile card, opened from the main window of a real game.
#include "tests/harness.h"

#include "game/CareDialog.h"
#include "game/Module1.h"
#include "game/frmMain.h"
#include "game/frmProfile.h"
#include "game/frmStats.h"
#include "startup/frmDrubleChoose.h"
#include "startup/frmSpeed.h"
#include "toolkit/program.h"

using namespace game;
using test::Harness;

namespace {

// One step of the needs timer at the speed these tests play at. Advancing by it once adds 1 to
// AgeTicks, which is a tenth of a year on the card.
constexpr qint64 kTick = 7000; // Fast
const QString kDesignThoughts = QStringLiteral("Your Druble doesn't hate you");

// The real road to the main window with the given pet.
frmProfile& openCard(Harness& h)
{
    // The card is opened by a click on the main window's picture, so it fills itself as it does in
    // play. Set names, age and frames before calling this. Whether the card really opened is not
    // checked here; tests that depend on it check isLoaded() themselves.
    h.click(tk::form<frmMain>(), QStringLiteral("imgProfile"));
    return tk::form<frmProfile>();
}

} // namespace

// Plays a game up to the main window, opens the profile card and compares its labels and pictures
// with the state of the game. Each test builds its own Harness, so every data row starts from a
// new game and nothing carries over. Qt Test runs the private slots and takes the rows for a test
// from the slot of the same name ending in _data. State is changed either before the card opens,
// to see what it picks up, or while it is open, to see what it leaves alone.
class TestProfile : public QObject {
    Q_OBJECT

private slots:
    void ageAndThoughts_data()
    {
        // Column names and types must match the QFETCH lines of the test exactly, since Qt looks
        // them up by name at run time and aborts on a mismatch.
        QTest::addColumn<int>("ageTicks");
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("thoughts");
        const QString r1 = "Your Druble still doesn't hate you", r2 = "Your Druble is OK With You",
                      r3 = "Your Druble Sort of Likes You", r4 = "Your Druble Likes You A Bit",
                      r5 = "Your Druble Likes You", r6 = "Your Druble Likes You Alot",
                      r7 = "Your Druble Really Likes You", r8 = "Your Druble REALLY Likes You",
                      r9 = "Your Druble Loves You", r10 = "Your Druble Really Loves You",
                      r11 = "Your Druble is 100% loyal";
        // The tick count doubles as the row's tag, so a failure names the age that broke.
        const auto row = [](int ticks, const char* age, const QString& thoughts) {
            QTest::newRow(qPrintable(QString::number(ticks))) << ticks << QString::fromLatin1(age) << thoughts;
        };
        row(0, "0 years", kDesignThoughts);
        row(5, "0.5 years", kDesignThoughts);
        row(10, "1 years", kDesignThoughts); // no singular
        row(19, "1.9 years", kDesignThoughts);
        // The rows sit on both sides of each change of text. This first change comes at 20 itself,
        // while the later ones come one tick after a round number: 50 still gives the old text and
        // 51 the new one.
        row(20, "2 years", r1);
        row(50, "5 years", r1);
        row(51, "5.1 years", r2);
        row(80, "8 years", r2);
        row(81, "8.1 years", r3);
        row(86, "8.6 years", r3);
        row(100, "10 years", r3);
        row(101, "10.1 years", r4);
        row(130, "13 years", r4);
        row(131, "13.1 years", r5);
        row(150, "15 years", r5);
        row(151, "15.1 years", r6);
        row(180, "18 years", r6);
        row(181, "18.1 years", r7);
        row(200, "20 years", r7);
        row(201, "20.1 years", r8);
        row(250, "25 years", r8);
        row(251, "25.1 years", r9);
        row(300, "30 years", r9);
        row(301, "30.1 years", r10);
        row(400, "40 years", r10);
        row(401, "40.1 years", r11);
        // The largest value a qint16 holds; a higher row would not survive the cast in the test.
        row(32767, "3276.7 years", r11);
    }
    void ageAndThoughts()
    {
        QFETCH(int, ageTicks);
        QFETCH(QString, age);
        QFETCH(QString, thoughts);
        Harness h;
        QVERIFY(h.playToGame());
        Module1.AgeTicks = qint16(ageTicks);
        frmProfile& card = openCard(h);
        QVERIFY(card.isLoaded());
        QCOMPARE(card.lblAge.caption(), age);
        QCOMPARE(card.lblThoughts.caption(), thoughts);
    }

    void namesAsTyped_data()
    {
        // An empty optional stands for a cancelled prompt, which differs from an answer of ""
        // although both show as an empty label.
        QTest::addColumn<std::optional<QString>>("owner");
        QTest::addColumn<std::optional<QString>>("pet");
        QTest::addColumn<QString>("ownerShown");
        QTest::addColumn<QString>("petShown");
        QTest::newRow("typed") << std::optional<QString>("Bob") << std::optional<QString>("Rex") << "Bob" << "Rex";
        QTest::newRow("both cancelled") << std::optional<QString>() << std::optional<QString>() << "" << "";
        QTest::newRow("blanks kept") << std::optional<QString>(" a b ") << std::optional<QString>("") << " a b " << "";
    }
    void namesAsTyped()
    {
        QFETCH(std::optional<QString>, owner);
        QFETCH(std::optional<QString>, pet);
        QFETCH(QString, ownerShown);
        QFETCH(QString, petShown);
        Harness h;
        // The answers must be queued before playToGame, because the prompts come up on the way to
        // the main window. The owner is asked for first, then the pet.
        h.answerPrompts({owner, pet});
        QVERIFY(h.playToGame());
        frmProfile& card = openCard(h);
        QCOMPARE(card.lblOwner.caption(), ownerShown);
        QCOMPARE(card.lblName.caption(), petShown);
    }

    void sexByPictureIdentity_data()
    {
        QTest::addColumn<QString>("pet");
        QTest::addColumn<bool>("lookAlikeInSlot");
        QTest::addColumn<QString>("sex");
        QTest::newRow("female") << "imgDrubleFemale" << false << "Female";
        QTest::newRow("male") << "imgDrubleMale" << false << "Male";
        QTest::newRow("a look-alike of the female frame is not it") << "imgDrubleFemale" << true << "Male";
    }
    void sexByPictureIdentity()
    {
        QFETCH(QString, pet);
        QFETCH(bool, lookAlikeInSlot);
        QFETCH(QString, sex);
        Harness h;
        QVERIFY(h.playToGame(QStringLiteral("Command3"), pet));
        frmMain& main = tk::form<frmMain>();
        if (lookAlikeInSlot) {
            const tk::Picture copy = tk::pictures::separateCopy(QStringLiteral("FemaleFrame1"));
            // An equal cache key proves that only the Picture object differs, not the pixels. The
            // expected "Male" therefore shows that the card compares objects, and that a frame it
            // doesn't recognise as the female one counts as male.
            QCOMPARE(copy->pixmap.cacheKey(), main.imgDrubleFemale1.picture()->pixmap.cacheKey()); // the same image
            main.imgDruble1.setPicture(copy);
        }
        QCOMPARE(openCard(h).lblSex.caption(), sex);
    }

    void pictureIsAStillOfTheFrameAtOpening()
    {
        Harness h;
        QVERIFY(h.playToGame());
        frmMain& main = tk::form<frmMain>();
        h.advance(100); // the first animation step puts frame 1 up
        QVERIFY(main.imgDruble.picture());
        const tk::Picture atOpening = main.imgDruble.picture();
        frmProfile& card = openCard(h);
        QCOMPARE(card.imgDruble.picture(), atOpening); // the same object, not a copy
        // An unstretched image takes its picture's size: 100 px, inside a one-pixel border.
        QCOMPARE(card.imgDruble.width(), 1500.f + 2 * 15);
        // Sizes are in units of 15 to the pixel: 100 pixels make 1500, and the border adds 15 on
        // each side, giving 1530.
        QCOMPARE(card.imgDruble.height(), 1500.f + 2 * 15);
        h.advance(1200); // the pet moves on in the main window
        // Without this check the next one would prove nothing, as an unchanged main window would
        // match the card even if the card followed it.
        QVERIFY(main.imgDruble.picture() != atOpening);
        QCOMPARE(card.imgDruble.picture(), atOpening);
    }

    void noPictureBeforeTheFirstAnimationStep()
    {
        Harness h;
        QVERIFY(h.playToGame());
        // No time has been advanced yet, so the main window has no frame to hand over. The sex can
        // still be told because it doesn't depend on the frame being shown.
        QVERIFY(!tk::form<frmMain>().imgDruble.picture());
        frmProfile& card = openCard(h);
        QVERIFY(!card.imgDruble.picture());
        QCOMPARE(card.lblSex.caption(), QStringLiteral("Female")); // the slots are filled already
    }

    void clipIsDrawnOverThePhotosCorner()
    {
        Harness h;
        QVERIFY(h.playToGame());
        // The photo needs a frame before its size and its overlap with the clip can be tested.
        h.advance(100);
        frmProfile& card = openCard(h);
        QCOMPARE(card.imgClip.picture(), tk::pictures::get(QStringLiteral("ClipIcon")));
        // Where both lie, the clip is on top; below the clip, the photo.
        QCOMPARE(Harness::controlAt(card, QPoint(2600 / 15, 450 / 15)), QStringLiteral("imgClip"));
        // Positions are converted to whole pixels: 2600 / 15 is 173 and 800 / 15 is 53. The three
        // points share a column or a row in pairs, so each miss of the clip is due to one
        // direction alone.
        QCOMPARE(Harness::controlAt(card, QPoint(2600 / 15, 800 / 15)), QStringLiteral("imgDruble"));
        QCOMPARE(Harness::controlAt(card, QPoint(3500 / 15, 450 / 15)), QStringLiteral("imgDruble"));
        // The photo's frame ends above the first row.
        QVERIFY(card.imgDruble.top() + card.imgDruble.height() < card.lblName.top());
    }

    void cardKeepsItsValuesUntilOpenedAgain()
    {
        Harness h;
        QVERIFY(h.playToGame());
        // Chosen just below 20 so that three ticks, 18 to 21, change both the age and the
        // thoughts. A card that refreshed itself would fail on either label.
        Module1.AgeTicks = 18;
        frmProfile& card = openCard(h);
        QCOMPARE(card.lblAge.caption(), QStringLiteral("1.8 years"));
        h.advance(3 * kTick); // three needs ticks: 21 ticks old
        QCOMPARE(Module1.AgeTicks, qint16(21));
        QCOMPARE(card.lblAge.caption(), QStringLiteral("1.8 years"));
        QCOMPARE(card.lblThoughts.caption(), kDesignThoughts);
        h.click(card, QStringLiteral("cmdOK"));
        QVERIFY(!card.isLoaded());
        QCOMPARE(Harness::loadedForms(), QStringList({"frmMain", "frmStats"}));
        openCard(h);
        // The reference from the first opening is still good here: closing unloads the form, and
        // opening it again fills the same object.
        QCOMPARE(card.lblAge.caption(), QStringLiteral("2.1 years"));
        QCOMPARE(card.lblThoughts.caption(), QStringLiteral("Your Druble still doesn't hate you"));
    }

    void onlyOkayClosesIt()
    {
        Harness h;
        QVERIFY(h.playToGame());
        frmProfile& card = openCard(h);
        QVERIFY(card.isModal());
        QCOMPARE(card.window()->windowTitle(), QStringLiteral("Official Drublewick profile"));
        QCOMPARE(card.window()->size(), QSize(300, 299));
        QCOMPARE(Harness::focusedControl(card), QStringLiteral("cmdOK"));
        h.closeRequest(card); // no control box
        h.key(card, Qt::Key_Escape);
        // If the click got through, the food window would load, which is what the check on frmFood
        // looks for.
        h.click(tk::form<frmMain>(), QStringLiteral("imgFood")); // the main window is blocked
        QVERIFY(card.isLoaded());
        QVERIFY(!tk::form<frmFood>().isLoaded());
        h.key(card, Qt::Key_Return); // the focused Okay
        QVERIFY(!card.isLoaded());
        // Opened a second time because Return has already closed it, and the mouse click on the
        // button needs its own check.
        openCard(h);
        QVERIFY(card.isLoaded());
        h.click(card, QStringLiteral("cmdOK"));
        QVERIFY(!card.isLoaded());
    }

    void deathWhileTheCardIsOpen()
    {
        Harness h;
        QVERIFY(h.playToGame());
        // High enough that a single tick kills the pet. The card is modal, yet the timer keeps
        // running behind it, and the death must leave the game-over window as the only one loaded.
        frmStats::setNeed(tk::form<frmStats>().lblPlay, 95);
        openCard(h);
        h.advance(kTick);
        QCOMPARE(Harness::loadedForms(), QStringList({"frmDie"}));
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after the definition, or the program won't link.
DRUBLEWICK_TEST_MAIN(TestProfile)
#include "tst_profile.moc"
