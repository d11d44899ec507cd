// Bad input at the two name prompts, typed and pasted into the real prompt
// dialog: whatever the player does there, the game stores what the prompt
// returned, held to 10 characters, and shows it whole in every caption and
// tool tip that carries a name, on to the profile card and the game-over window.
#include "game/Module1.h"
#include "game/frmDie.h"
#include "game/frmMain.h"
#include "game/frmProfile.h"
#include "game/frmStats.h"
#include "tests/harness.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QWindow>

using game::frmMain;
using game::frmStats;
using game::Module1;
using tk::form;

namespace {

enum class How { Type, Paste, Clear, Default, Cancel, CloseBox, Esc };

// Answers each name prompt as it opens, the way a player would, and keeps
// what the dialog held when it was accepted, and where its cursor stood.
// With a `field`, that is typed over the default answer first and the cursor
// put `at` so many characters from its start.
class Player : public QObject {
public:
    Player(How how, const QString& text, const QString& field = {}, int at = 0)
        : m_how(how), m_text(text), m_field(field), m_at(at)
    {
        connect(&m_poll, &QTimer::timeout, this, [this] { look(); });
        m_poll.start(1);
    }
    QStringList returned;
    QList<int> cursors;

private:
    void look()
    {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || box->objectName() != QLatin1String("InputBox") || m_answered.contains(box))
            return;
        m_answered << box;
        auto* edit = box->findChild<QLineEdit*>(QStringLiteral("answer"));
        const auto button = [box](const char* name) { return box->findChild<QPushButton*>(QLatin1String(name)); };
        const auto type = [edit](const QString& text) {
            // One key event per character, as a keyboard or an input method sends it.
            QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
            for (qsizetype from = 0, to; (to = finder.toNextBoundary()) > 0; from = to)
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text.mid(from, to - from), Qt::NoModifier);
        };
        if (!m_field.isNull()) {
            type(m_field);
            QTest::keyClick(edit, Qt::Key_Home);
            for (int i = 0; i < m_at; ++i)
                QTest::keyClick(edit, Qt::Key_Right);
        }
        switch (m_how) {
        case How::Type:
            type(m_text);
            break;
        case How::Paste:
            QGuiApplication::clipboard()->setText(m_text);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            break;
        case How::Clear:
            QTest::keyClick(edit, Qt::Key_Backspace); // the default answer is selected
            break;
        case How::Default:
            break;
        case How::Cancel:
            returned << QString();
            button("cancel")->click();
            return;
        case How::CloseBox: {
            returned << QString();
            QCloseEvent e;
            QCoreApplication::sendEvent(box, &e);
            return;
        }
        case How::Esc:
            returned << QString();
            QTest::keyClick(edit, Qt::Key_Escape);
            return;
        }
        returned << edit->text();
        cursors << edit->cursorPosition();
        button("ok")->click();
    }

    How m_how;
    QString m_text;
    QString m_field;
    int m_at;
    QTimer m_poll;
    QList<QPointer<QWidget>> m_answered;
};

QString shownOn(const tk::Control& c) { return static_cast<QLabel*>(c.widget())->text(); }

} // namespace

class TestBadInput : public QObject {
    Q_OBJECT

private slots:
    void namesAtThePrompts_data()
    {
        QTest::addColumn<How>("how");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("owner"); // stored; the pet's name is the same but for the default answers
        QTest::addColumn<QString>("field"); // typed first, over the default answer
        QTest::addColumn<int>("at");        // characters from the start where the cursor is then put
        QTest::addColumn<int>("cursor");    // where it stands at the end, in code units; -1: not checked

        const auto row = [](const char* name, How how, const QString& input, const QString& stored) {
            QTest::newRow(name) << how << input << stored << QString() << 0 << -1;
        };
        // Typing or pasting `input` into a field that already holds `field`.
        const auto into = [](const char* name, How how, const QString& field, int at, const QString& input,
                             const QString& stored, int cursor) {
            QTest::newRow(name) << how << input << stored << field << at << cursor;
        };
        const QString family = QString::fromUtf8("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"
                                                 "\xE2\x80\x8D\xF0\x9F\x91\xA6"); // one character of seven code points
        const QString flag = QString::fromUtf8("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA");
        const QString thumb = QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");
        const QString struck = QStringLiteral("Z") + QString(60, QChar(0x0336)); // one character, 61 code units

        row("empty", How::Clear, {}, QString());
        row("Cancel", How::Cancel, QStringLiteral("Bob"), QString());
        row("closed by the window manager", How::CloseBox, QStringLiteral("Bob"), QString());
        row("Esc", How::Esc, QStringLiteral("Bob"), QString());
        row("default answer", How::Default, {}, QStringLiteral("Vennick"));
        row("exactly 10 characters", How::Type, QStringLiteral("Abcdefghij"), QStringLiteral("Abcdefghij"));
        row("11 characters typed", How::Type, QStringLiteral("Abcdefghijk"), QStringLiteral("Abcdefghij"));
        row("longer, pasted", How::Paste, QStringLiteral("Bartholomew Fitzgerald"), QStringLiteral("Bartholome"));
        row("accents", How::Type, QString::fromUtf8("Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m"), QString::fromUtf8("Zo\xC3\xAB \xC3\x85ngstr"));
        row("combining accents", How::Paste, QString::fromUtf8("Zoe\xCC\x88 A\xCC\x8Angstro\xCC\x88m"),
            QString::fromUtf8("Zoe\xCC\x88 A\xCC\x8Angstr"));
        row("CJK", How::Type, QString::fromUtf8("山田太郎のドラブル君です"), QString::fromUtf8("山田太郎のドラブル君"));
        row("emoji", How::Type, QString::fromUtf8("🐱🐶🐭🐹🐰🦊🐻🐼🐨🐯🦁"), QString::fromUtf8("🐱🐶🐭🐹🐰🦊🐻🐼🐨🐯"));
        row("emoji sequences", How::Paste, (family + flag + thumb).repeated(4),
            (family + flag + thumb).repeated(3) + family);
        row("a flag as the 10th character", How::Paste, QString::fromUtf8("🐱").repeated(9) + flag + "x",
            QString::fromUtf8("🐱").repeated(9) + flag);
        row("right-to-left", How::Type, QString::fromUtf8("מרגלית בן דוד"), QString::fromUtf8("מרגלית בן ")); // the blank stays
        row("direction override", How::Paste, QStringLiteral("Bob \u202Eevil"), QStringLiteral("Bob \u202Eevil"));
        row("control characters", How::Paste, QStringLiteral("\tBo\x01" "b\x7F\x1B"), QStringLiteral("\tBo\x01" "b\x7F\x1B"));
        row("100 000 characters pasted", How::Paste, QStringLiteral("Drublewick").repeated(10000), QStringLiteral("Drublewick"));
        row("characters of many marks", How::Paste, struck.repeated(11), struck.repeated(10));
        row("ampersands", How::Type, QStringLiteral("A&B&&C"), QStringLiteral("A&B&&C"));
        row("blanks only", How::Type, QStringLiteral("   "), QStringLiteral("   "));

        // A full field refuses more and keeps its cursor; of a paste, only what
        // fits goes in at the cursor, whole characters, and nothing already
        // there is lost.
        const QString full = QStringLiteral("abcdefghij");
        const QString eight = QStringLiteral("abcdefgh");
        into("full, typed in the middle", How::Type, full, 3, QStringLiteral("XY"), full, 3);
        into("full, pasted in the middle", How::Paste, full, 3, QStringLiteral("XY"), full, 3);
        into("full, typed at the start", How::Type, full, 0, QStringLiteral("XY"), full, 0);
        into("full, pasted at the start", How::Paste, full, 0, QStringLiteral("XY"), full, 0);
        into("typed in the middle until full", How::Type, eight, 3, QStringLiteral("XYZ"), QStringLiteral("abcXYdefgh"), 5);
        into("pasted in the middle, what fits", How::Paste, eight, 3, QStringLiteral("XYZ"), QStringLiteral("abcXYdefgh"), 5);
        into("pasted at the start, what fits", How::Paste, eight, 0, QStringLiteral("XYZ"), QStringLiteral("XYabcdefgh"), 2);
        into("pasted in the middle, whole characters", How::Paste, QStringLiteral("abcdefghi"), 3, family + thumb,
             QStringLiteral("abc") + family + QStringLiteral("defghi"), 3 + int(family.size()));
        const QString cat = QString::fromUtf8("🐱");
        into("pasted after an emoji, a whole flag", How::Paste, cat + QStringLiteral("bcdefghi"), 1, flag + flag,
             cat + flag + QStringLiteral("bcdefghi"), int(cat.size() + flag.size()));
    }
    void namesAtThePrompts()
    {
        QFETCH(How, how);
        QFETCH(QString, input);
        QFETCH(QString, owner);
        QFETCH(QString, field);
        QFETCH(int, at);
        QFETCH(int, cursor);
        const QString pet = how == How::Default ? QStringLiteral("Tamsel") : owner;

        test::Harness h;
        tk::setInputBoxHook({}); // the real dialog
        Player player(how, input, field, at);
        QVERIFY(h.playToGame());

        // Stored as the prompt returned it.
        QCOMPARE(player.returned, (QStringList{owner, pet}));
        if (cursor >= 0)
            QCOMPARE(player.cursors, (QList<int>{cursor, cursor}));
        QCOMPARE(Module1.OwnerName, owner);
        QCOMPARE(Module1.PetName, pet);

        // The main window and the needs window.
        frmMain& main = form<frmMain>();
        QCOMPARE(main.caption(), "Drublewick - " + pet);
        QCOMPARE(main.window()->windowHandle()->title(), main.caption());
        const std::pair<tk::Control*, QString> tips[] = {
            {&main.imgDruble, "This is " + pet + "!"},   {&main.imgFood, "Give " + pet + " food!"},
            {&main.imgDrink, "Give " + pet + " grog!"},  {&main.imgDrugs, "Give " + pet + " drugs!"},
            {&main.imgPlay, "Play with " + pet + "!"},   {&main.imgProfile, "See " + pet + "'s profile!"},
            {&main.imgCredits, QStringLiteral("About Drublewick...")},
        };
        for (const auto& [control, tip] : tips) {
            QCOMPARE(control->toolTipText(), tip);
            QCOMPARE(control->widget()->toolTip(), tip);
        }
        frmStats& stats = form<frmStats>();
        QCOMPARE(stats.caption(), "Stats for " + pet + "...");
        QCOMPARE(stats.window()->windowHandle()->title(), stats.caption());
        QVERIFY(!main.window()->grab().isNull());

        // The profile card.
        h.click(main, QStringLiteral("imgProfile"));
        game::frmProfile& card = form<game::frmProfile>();
        QVERIFY(card.isLoaded());
        QCOMPARE(card.lblName.caption(), pet);
        QCOMPARE(card.lblOwner.caption(), owner);
        QCOMPARE(shownOn(card.lblName), pet);
        QCOMPARE(shownOn(card.lblOwner), owner);
        QVERIFY(!card.window()->grab().isNull()); // the labels paint, clipped to their size
        h.click(card, QStringLiteral("cmdOK"));

        // The game-over window.
        frmStats::setNeed(stats.lblDrink, 90);
        h.advance(7000);
        game::frmDie& die = form<game::frmDie>();
        QCOMPARE(test::Harness::loadedForms(), QStringList{"frmDie"});
        QCOMPARE(die.caption(), pet + " died!");
        QCOMPARE(die.window()->windowHandle()->title(), die.caption());
        QCOMPARE(die.lblName.caption(), pet);
        QCOMPARE(shownOn(die.lblName), pet);
        QCOMPARE(Module1.DeathText, owner + ", how could you forget to give " + pet + " grog?");
        QCOMPARE(die.lblDeathDisc.caption(), Module1.DeathText);
        QVERIFY(!die.window()->grab().isNull());
    }
};

DRUBLEWICK_TEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
