// The two typed names as the player sees them: every label, window title and
// tool tip that carries one shows it exactly as typed, even when it reads like
// an access key ("&"), Qt's "modified" mark ("[*]") or markup ("<i>", "&lt;").
#include "tests/harness.h"

#include "game/Module1.h"
#include "game/frmDie.h"
#include "game/frmMain.h"
#include "game/frmProfile.h"
#include "game/frmStats.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QLabel>
#include <QSet>
#include <QTextDocument>
#include <QToolTip>
#include <QWindow>
#include <map>

using namespace game;
using test::Harness;

namespace {

const char* const kNames[] = {"Tom&Jerry", "&", "A&&B", "Q&", "A[*]b", "A<i>b", "<br>x", "&lt;3"};

// The title the window system was handed.
QString titleOf(tk::Form& f) { return f.window()->windowHandle()->title(); }

// What a label draws (its paint draws the widget's text) and what a screen
// reader reads of it; the second is kept only when it differs.
QString shownOn(tk::Control& c)
{
    auto* label = static_cast<QLabel*>(c.widget());
    const QString read = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
    return read == label->text() ? label->text() : label->text() + QStringLiteral(" / read as ") + read;
}

// The tool tip that Qt shows when the pointer rests on the control, as the
// tip label displays it: rich text when Qt judges it so, else the text itself.
QString toolTipShown(tk::Control& c)
{
    QWidget* w = c.widget();
    const QPoint at = w->rect().center();
    QHelpEvent rest(QEvent::ToolTip, at, w->mapToGlobal(at));
    QCoreApplication::sendEvent(w, &rest);
    QLabel* tip = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("qtooltip_label") && top->isVisible())
            tip = static_cast<QLabel*>(top);
    if (!tip)
        return QStringLiteral("(no tool tip)");
    QString shown = tip->text();
    if (tip->textFormat() == Qt::RichText || (tip->textFormat() == Qt::AutoText && Qt::mightBeRichText(shown))) {
        QTextDocument doc;
        doc.setHtml(shown);
        shown = doc.toPlainText();
    }
    QToolTip::hideText();
    const QString read = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
    return read == shown ? shown : shown + QStringLiteral(" / read as ") + read;
}

// The labels of a window and what each shows.
std::map<QString, QString> labelsOn(tk::Form& f)
{
    std::map<QString, QString> out;
    for (tk::Control* c : f.controls())
        if (dynamic_cast<tk::Label*>(c))
            out[c->name()] = shownOn(*c);
    return out;
}

// The keys that would be access keys if a name's "&" counted: each letter or
// digit that follows an ampersand.
QList<Qt::Key> accessKeysIn(const QStringList& names)
{
    QSet<Qt::Key> keys;
    for (const QString& n : names)
        for (qsizetype i = 0; i + 1 < n.size(); ++i)
            if (n.at(i) == QLatin1Char('&') && n.at(i + 1).isLetterOrNumber() && n.at(i + 1).unicode() < 128)
                keys << Qt::Key(n.at(i + 1).toUpper().unicode());
    return keys.values();
}

// Records the key presses that reach a widget: one taken by a shortcut
// (an access key) never arrives.
class KeysArriving : public QObject {
public:
    explicit KeysArriving(QWidget* w) { w->installEventFilter(this); }
    QList<int> keys;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() != Qt::Key_Alt)
            keys << static_cast<QKeyEvent*>(e)->key();
        return false;
    }
};

// On the active window (access keys work there only, as on a desktop), Alt
// with a letter that follows a name's "&" does nothing: the focused button
// gets the key press, so no shortcut took it, and the loaded windows stay.
// Alt with the button's own access key is taken.
void accessKeys(Harness& h, tk::Form& f, const QString& button, const QList<Qt::Key>& nameKeys, Qt::Key designed)
{
    QVERIFY(QTest::qWaitForWindowActive(f.window()));
    const QStringList loaded = Harness::loadedForms();
    KeysArriving arriving(Harness::widget(f, button));
    for (Qt::Key k : nameKeys) {
        h.key(f, k, Qt::AltModifier);
        QCOMPARE(arriving.keys, QList<int>{int(k)});
        arriving.keys.clear();
        QCOMPARE(Harness::loadedForms(), loaded);
        QCOMPARE(Harness::focusedControl(f), button);
        QVERIFY(!h.ended());
    }
    h.key(f, designed, Qt::AltModifier);
    QVERIFY(arriving.keys.isEmpty());
}

} // namespace

class TestShownNames : public QObject {
    Q_OBJECT

private slots:
    void namesShowAsTyped_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("pet");
        // Each name of the table once as the owner's and once as the pet's.
        const qsizetype n = std::size(kNames);
        for (qsizetype i = 0; i < n; ++i)
            QTest::newRow(kNames[i]) << QString::fromUtf8(kNames[i]) << QString::fromUtf8(kNames[(i + 1) % n]);
    }
    void namesShowAsTyped()
    {
        QFETCH(QString, owner);
        QFETCH(QString, pet);
        Harness h;
        h.answerPrompts({owner, pet});
        QVERIFY(h.playToGame());
        QCOMPARE(Module1.OwnerName, owner);
        QCOMPARE(Module1.PetName, pet);
        const QList<Qt::Key> nameKeys = accessKeysIn({owner, pet});

        // The main window's title and tool tips, the needs window's title.
        frmMain& main = tk::form<frmMain>();
        frmStats& stats = tk::form<frmStats>();
        QCOMPARE(titleOf(main), "Drublewick - " + pet);
        QCOMPARE(titleOf(stats), "Stats for " + pet + "...");
        const std::pair<tk::Control*, QString> tips[] = {
            {&main.imgDruble, "This is " + pet + "!"},  {&main.imgFood, "Give " + pet + " food!"},
            {&main.imgDrink, "Give " + pet + " grog!"}, {&main.imgDrugs, "Give " + pet + " drugs!"},
            {&main.imgPlay, "Play with " + pet + "!"},  {&main.imgProfile, "See " + pet + "'s profile!"},
            {&main.imgCredits, QStringLiteral("About Drublewick...")},
        };
        for (const auto& [control, tip] : tips)
            QCOMPARE(toolTipShown(*control), tip);

        // The profile card: the names as typed, the designed texts as designed.
        h.click(main, QStringLiteral("imgProfile"));
        frmProfile& card = tk::form<frmProfile>();
        QVERIFY(card.isLoaded());
        QCOMPARE(titleOf(card), QStringLiteral("Official Drublewick profile"));
        const std::map<QString, QString> cardLabels = {
            {"lblName", pet},    {"lblOwner", owner},       {"lblSex", "Female"},     {"lblAge", "0 years"},
            {"Label1", "Name:"}, {"Label2", "Age:"},        {"Label3", "Owner:"},     {"Label4", "Thoughts:"},
            {"Label5", "Sex:"},  {"lblThoughts", "Your Druble doesn't hate you"},
        };
        QCOMPARE(labelsOn(card), cardLabels);
        accessKeys(h, card, QStringLiteral("cmdOK"), nameKeys, Qt::Key_O); // "&Okay"
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(!card.isLoaded()); // the button's press shows for a moment first

        // The game-over window.
        frmStats::setNeed(stats.lblDrink, 90);
        h.advance(7000);
        frmDie& die = tk::form<frmDie>();
        QCOMPARE(Harness::loadedForms(), QStringList{"frmDie"});
        QCOMPARE(titleOf(die), pet + " died!");
        const std::map<QString, QString> dieLabels = {
            {"lblName", pet},
            {"lblDeathDisc", owner + ", how could you forget to give " + pet + " grog?"},
        };
        QCOMPARE(labelsOn(die), dieLabels);
        accessKeys(h, die, QStringLiteral("Command2"), nameKeys, Qt::Key_Q); // "&Quit"
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(h.ended());
    }
};

DRUBLEWICK_TEST_MAIN(TestShownNames)
#include "tst_shownnames.moc"
