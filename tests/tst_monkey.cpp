// A seeded monkey: whole games from the program's start, played by random
// clicks, presses and releases of every mouse button, pointer moves, keys,
// window-manager close requests, odd names at the prompts and jumps in
// virtual time, with now and then a careful caretaker who keeps the pet
// alive for hours. After every step it checks what the game promises to hold
// at all times. A failure names its seed and step; to replay it:
//
//   DRUBLEWICK_MONKEY_SEED=<seed> tests/tst_monkey
//
// DRUBLEWICK_MONKEY_STEPS sets the steps per seed (default 6000).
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
#include "toolkit/numtext.h"
#include "toolkit/picture.h"
#include "toolkit/program.h"

#include <QApplication>
#include <QMap>
#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <random>

using game::frmMain;
using game::frmStats;
using game::Module1;
using tk::form;

namespace {

const char* const kDialogs[] = {"frmFood", "frmDrink", "frmDrugs", "frmPlay"};
const char* const kStartWindows[] = {"frmSplash", "frmSpeed", "frmDrubleChoose"};

// The press effect: each button stands at its up place (labels red) or its
// down place (labels navy), nowhere else. Top, left; down top, down left.
struct PressPlace {
    const char* form;
    const char* control;
    float top, left, downTop, downLeft;
    bool label;
};
const PressPlace kPressPlaces[] = {
    {"frmMain", "imgCredits", 2280, 720, 2330, 770, false},
    {"frmMain", "imgProfile", 2280, 3120, 2330, 3170, false},
    {"frmMain", "imgFood", 3120, 720, 3170, 770, false},
    {"frmMain", "imgDrink", 3120, 1560, 3170, 1610, false},
    {"frmMain", "imgDrugs", 3120, 2400, 3170, 2450, false},
    {"frmMain", "imgPlay", 3120, 3120, 3170, 3170, false},
    {"frmMain", "lblPause", 4080, 1920, 4120, 1970, true},
    {"frmMain", "Label1", 4080, 1920, 4120, 1970, true},
    {"frmMain", "lblMinimize", 0, 3600, 30, 3630, true},
    {"frmMain", "lblClose", 120, 3960, 150, 4010, true},
    {"frmDrubleChoose", "imgDrubleFemale", 1800, 600, 1850, 650, false},
    {"frmDrubleChoose", "imgDrubleMale", 1800, 2400, 1850, 2450, false},
};

// Thought slot, its need, its care button.
struct Thought {
    const char* slot;
    const char* need;
    const char* button;
};
const Thought kThoughts[] = {{"imgThinkingFood", "lblFood", "imgFood"},
                             {"imgThinkingDrink", "lblDrink", "imgDrink"},
                             {"imgThinkingDrugs", "lblDrugs", "imgDrugs"},
                             {"imgThinkingPlay", "lblPlay", "imgPlay"}};

const int kAmounts[] = {20, 30, 50, 75};

tk::Form* loaded(const char* name)
{
    tk::Form* f = tk::forms::byName(QLatin1String(name));
    return f && f->isLoaded() ? f : nullptr;
}

bool minimised(tk::Form& f) { return f.window() && (f.window()->windowState() & Qt::WindowMinimized); }

// One step of the monkey.
struct Action {
    enum Kind { Click, Press, Release, Move, Key, Close, Advance, Restore } kind = Advance;
    QString form;
    QPoint at;
    Qt::MouseButton button = Qt::LeftButton;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers mods;
    qint64 ms = 0;

    QString describe() const
    {
        static const char* kinds[] = {"click", "press", "release", "move to", "key", "close request on", "advance", "restore"};
        QString s = QLatin1String(kinds[kind]);
        switch (kind) {
        case Click:
        case Press:
        case Release:
            return s + QStringLiteral(" %1 %2,%3 button %4").arg(form).arg(at.x()).arg(at.y()).arg(int(button));
        case Move:
            return s + QStringLiteral(" %1 %2,%3").arg(form).arg(at.x()).arg(at.y());
        case Key:
            return s + QStringLiteral(" %1 on %2").arg(QKeySequence(int(mods) | key).toString(), form);
        case Close:
        case Restore:
            return s + QLatin1Char(' ') + form;
        case Advance:
            return s + QStringLiteral(" %1 ms").arg(ms);
        }
        return s;
    }
};

class Monkey {
public:
    Monkey(quint64 seed, test::Harness& h) : m_rng(seed), m_h(h)
    {
        // Per game, a temperament: some players care, some just bang about.
        m_care = pick({0.0, 0.2, 0.6, 0.95});
        m_calm = m_care > 0.5 ? pick({0.5, 0.9}) : 0.0;
        m_restless = pick({0.002, 0.01, 0.04});
        h.onPrompt = [this](const tk::InputBoxRequest&) { answerPrompt(); };
    }

    QString failure;     // the first broken promise, if any
    QStringList journal; // the last steps
    qint64 simulated = 0;
    QMap<QString, int> opened; // windows opened, and how the game ended, to see what was reached

    // One step: an action, then every check. Returns false once the game is over.
    bool step()
    {
        const Action a = next();
        journal << a.describe();
        if (journal.size() > 25)
            journal.removeFirst();
        const bool endAllowed = mayEnd(a);
        const bool dieBefore = loaded("frmDie");
        const qint16 ageBefore = Module1.AgeTicks;
        rememberDialogs();
        const QStringList before = test::Harness::loadedForms();
        perform(a);
        failure = check(endAllowed, dieBefore, ageBefore);
        for (const QString& name : test::Harness::loadedForms())
            if (!before.contains(name))
                ++opened[name];
        if (m_h.ended())
            ++opened[QStringLiteral("ended by a %1 on %2").arg(a.describe().section(QLatin1Char(' '), 0, 0), a.form)];
        return failure.isEmpty() && !m_h.ended();
    }

private:
    // ---- choosing ------------------------------------------------------------

    double uniform() { return std::uniform_real_distribution<double>(0, 1)(m_rng); }
    int below(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(m_rng)); }
    template <class T> T pick(std::initializer_list<T> list) { return *(list.begin() + below(int(list.size()))); }

    std::vector<tk::Form*> windowsOnScreen() const
    {
        std::vector<tk::Form*> out;
        for (tk::Form* f : tk::forms::all())
            if (f->isLoaded() && f->visible())
                out.push_back(f);
        return out;
    }

    // The window a player would act on: the modal one if any, mostly.
    tk::Form* target()
    {
        const auto shown = windowsOnScreen();
        if (shown.empty())
            return nullptr;
        if (QWidget* modal = QApplication::activeModalWidget(); modal && uniform() < 0.85)
            for (tk::Form* f : shown)
                if (f->window() == modal)
                    return f;
        std::vector<tk::Form*> usable;
        for (tk::Form* f : shown)
            if (!minimised(*f))
                usable.push_back(f);
        return usable.empty() ? nullptr : usable[size_t(below(int(usable.size())))];
    }

    // A point on a visible control of the window, or anywhere on it. The
    // close and minimise labels are hit now and then, not as often as the rest.
    QPoint pointOn(tk::Form& f)
    {
        QWidget* win = f.window();
        if (uniform() < 0.15)
            return {below(std::max(1, win->width())), below(std::max(1, win->height()))};
        std::vector<QRect> candidates; // the parts of the controls that lie in the window
        for (tk::Control* c : f.controls()) {
            QWidget* w = c->widget();
            if (!w || !w->isVisible() || (w->geometry() & win->rect()).isEmpty())
                continue;
            const bool rare = c->name() == QLatin1String("lblClose") || c->name() == QLatin1String("lblMinimize");
            if (rare && uniform() > m_restless * 10)
                continue;
            candidates.push_back(w->geometry() & win->rect());
        }
        if (candidates.empty())
            return {below(std::max(1, win->width())), below(std::max(1, win->height()))};
        const QRect r = candidates[size_t(below(int(candidates.size())))];
        if (uniform() < 0.5)
            return r.center();
        return {r.left() + below(std::max(1, r.width())), r.top() + below(std::max(1, r.height()))};
    }

    Qt::MouseButton button() { return uniform() < 0.75 ? Qt::LeftButton : pick({Qt::RightButton, Qt::MiddleButton}); }

    qint64 wait()
    {
        const double u = uniform();
        if (u < 0.55)
            return 1 + below(150);
        if (u < 0.85)
            return 150 + below(2850);
        if (u < 0.97 || uniform() < m_calm)
            return 3000 + below(27000);
        return 60000 + qint64(below(60)) * 60000; // a player who walks away for up to an hour
    }

    Action next()
    {
        if (Action a; m_plan.size() && followPlan(a))
            return a;
        if (uniform() < m_care)
            planCare();
        if (Action a; m_plan.size() && followPlan(a))
            return a;

        Action a;
        if (uniform() < m_calm) { // a calm player mostly watches
            a.ms = 50 + below(2950);
            return a;
        }
        tk::Form* f = target();
        const double u = uniform();
        if (!f || u < 0.25) {
            a.kind = Action::Advance;
            a.ms = wait();
            return a;
        }
        a.form = f->className();
        if (u < 0.25 + m_restless) {
            a.kind = Action::Close;
            for (tk::Form* shown : windowsOnScreen())
                if (uniform() < 0.5)
                    a.form = shown->className();
            return a;
        }
        if (u < 0.30) {
            for (tk::Form* shown : windowsOnScreen())
                if (minimised(*shown)) {
                    a.kind = Action::Restore; // the desktop brings it back
                    a.form = shown->className();
                    return a;
                }
        }
        if (u < 0.40) {
            a.kind = Action::Key;
            a.key = pick({Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Backtab,
                          Qt::Key_Up, Qt::Key_Down, Qt::Key_P, Qt::Key_C, Qt::Key_O, Qt::Key_Q});
            if (a.key >= Qt::Key_A && a.key <= Qt::Key_Z)
                a.mods = Qt::AltModifier;
            return a;
        }
        a.at = pointOn(*f);
        a.button = button();
        if (u < 0.50)
            a.kind = Action::Move;
        else if (u < 0.62)
            a.kind = Action::Press;
        else if (u < 0.72)
            a.kind = Action::Release;
        else
            a.kind = Action::Click;
        return a;
    }

    // ---- the caretaker ---------------------------------------------------------

    // Gives every need of 30 or more, the highest first, what it safely can
    // take off, through its dialog. A window left open is dealt with first,
    // and a pause ended now and then.
    void planCare()
    {
        if (!loaded("frmMain") || minimised(form<frmMain>()))
            return;
        frmStats& stats = form<frmStats>();
        if (QApplication::activeModalWidget()) {
            for (const char* name : {"frmProfile", "frmCredits"})
                if (loaded(name))
                    m_plan.push_back({name, QStringLiteral("cmdOK")});
            for (int k = 0; k < 4; ++k) {
                tk::Form* d = loaded(kDialogs[k]);
                if (!d)
                    continue;
                const double v = frmStats::need(*static_cast<tk::Label*>(stats.control(QLatin1String(kThoughts[k].need))));
                int option = -1;
                for (int j = 0; j < 4; ++j)
                    if (kAmounts[j] <= v)
                        option = j;
                if (option >= 0)
                    m_plan.push_back({kDialogs[k], QStringLiteral("Option%1").arg(option + 1)});
                const QString close = option >= 0 ? QStringLiteral("cmdOK") : static_cast<game::CareDialog*>(d)->cancelButton.name();
                m_plan.push_back({kDialogs[k], close});
            }
            return;
        }
        if (form<frmMain>().Label1.visible()) { // paused: go on
            if (uniform() < 0.3)
                m_plan.push_back({"frmMain", QStringLiteral("Label1")});
            return;
        }
        std::vector<std::pair<double, int>> high;
        for (int k = 0; k < 4; ++k) {
            const double v = frmStats::need(*static_cast<tk::Label*>(stats.control(QLatin1String(kThoughts[k].need))));
            if (v >= 30)
                high.emplace_back(v, k);
        }
        std::sort(high.rbegin(), high.rend());
        for (const auto& [value, k] : high) {
            int option = 0;
            for (int j = 0; j < 4; ++j)
                if (kAmounts[j] <= value)
                    option = j;
            const bool bySlot = uniform() < 0.3 && value >= 50;
            m_plan.push_back({"frmMain", bySlot ? kThoughts[k].slot : kThoughts[k].button});
            m_plan.push_back({kDialogs[k], QStringLiteral("Option%1").arg(option + 1)});
            m_plan.push_back({kDialogs[k], QStringLiteral("cmdOK")});
        }
    }

    bool followPlan(Action& a)
    {
        const auto [formName, control] = m_plan.front();
        tk::Form* f = loaded(qPrintable(formName));
        QWidget* w = f ? test::Harness::widget(*f, control) : nullptr;
        if (!w || !w->isVisible()) {
            m_plan.clear(); // the game went elsewhere
            return false;
        }
        // A button still held from an earlier press keeps the pointer grabbed: let go first.
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (m_held & b) {
                a.kind = Action::Release;
                a.form = formName;
                a.at = QPoint(0, 0);
                a.button = b;
                return true;
            }
        m_plan.pop_front();
        a.kind = Action::Click;
        a.form = formName;
        // The lower part of a button: the pause overlay may cover its upper half.
        a.at = w->geometry().center() + QPoint(0, w->height() / 4);
        return true;
    }

    // ---- the name prompts ------------------------------------------------------

    void answerPrompt()
    {
        static const QStringList names = {
            QStringLiteral("Bob"), QString(), QStringLiteral("   "), QStringLiteral("A&B&&C"),
            QStringLiteral("Bartholomew Fitzgerald"), QString::fromUtf8("山田太郎のドラブル君"),
            QString::fromUtf8("🐱🐶🐭🐹🐰🦊🐻🐼🐨🐯🦁"), QString::fromUtf8("מרגלית"), QStringLiteral("\tx\x01"),
            QStringLiteral("1E+20"), QStringLiteral("-5")};
        const double u = uniform();
        if (u < 0.15)
            m_h.answerPrompts({std::nullopt});
        else if (u < 0.6)
            m_h.answerPrompts({names[below(int(names.size()))]});
        if (uniform() < 0.3) { // the pet bounces, unseen, while the player types
            const qint64 ms = 1 + below(3000);
            simulated += ms;
            m_h.advance(ms);
        }
    }

    // ---- doing -------------------------------------------------------------------

    void perform(const Action& a)
    {
        tk::Form* f = a.form.isEmpty() ? nullptr : tk::forms::byName(a.form);
        switch (a.kind) {
        case Action::Advance:
            simulated += a.ms;
            m_h.advance(a.ms);
            return;
        case Action::Click:
            m_h.clickAt(*f, a.at, a.button);
            return;
        case Action::Press:
            m_held |= a.button;
            m_h.pressAt(*f, a.at, a.button);
            return;
        case Action::Release:
            m_held &= ~a.button;
            m_h.releaseAt(*f, a.at, a.button);
            return;
        case Action::Move:
            m_h.moveTo(*f, a.at);
            return;
        case Action::Key:
            m_h.key(*f, a.key, a.mods);
            return;
        case Action::Close:
            m_h.closeRequest(*f);
            return;
        case Action::Restore:
            if (QWidget* w = f->window())
                w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
            m_h.settle();
            return;
        }
    }

    // The three ends the game offers: "X" (or the main window's close box when
    // nothing is open over it), "&Quit" (or the game-over window's close box),
    // and the speed window's close box.
    bool mayEnd(const Action& a) const
    {
        if (a.form == QLatin1String("frmDie") && loaded("frmDie"))
            return true;
        if (a.kind == Action::Close)
            return a.form == QLatin1String("frmSpeed")
                   || (a.form == QLatin1String("frmMain") && !QApplication::activeModalWidget());
        tk::Form* main = loaded("frmMain");
        tk::Form* f = tk::forms::byName(a.form);
        if (!main || !f || !f->window() || QApplication::activeModalWidget() || a.button != Qt::LeftButton
            || (a.kind != Action::Click && a.kind != Action::Release))
            return false;
        // Released on "X", at its up or its down place; a release goes to the
        // control that took the press, wherever the pointer is then.
        const QPoint at = main->window()->mapFromGlobal(f->window()->mapToGlobal(a.at));
        const QRect up(264, 8, 25, 25);
        return up.contains(at) || up.translated(3, 2).contains(at);
    }

    void rememberDialogs()
    {
        for (const char* name : kDialogs)
            m_wasLoaded[name] = loaded(name) != nullptr;
    }

    // ---- checking ------------------------------------------------------------------

    QString check(bool endAllowed, bool dieBefore, qint16 ageBefore)
    {
        if (m_h.ended()) {
            if (!endAllowed)
                return QStringLiteral("the program ended by a way the game does not offer");
            if (m_h.endCount() != 1)
                return QStringLiteral("the program ended %1 times").arg(m_h.endCount());
            // "X" and the speed window leave nothing; "&Quit" ends at once, its window still up.
            const QStringList left = test::Harness::loadedForms();
            if (!left.isEmpty() && left != QStringList{"frmDie"})
                return QStringLiteral("the program ended with windows loaded: ") + left.join(' ');
            return {};
        }
        if (tk::pictures::decodeCount() > 30)
            return QStringLiteral("%1 pictures decoded").arg(tk::pictures::decodeCount());
        const QStringList shown = test::Harness::loadedForms();

        for (const char* name : kStartWindows)
            if (loaded(name) && shown.size() != 1)
                return QStringLiteral("%1 is up with other windows: %2").arg(QLatin1String(name), shown.join(' '));

        if (loaded("frmDie")) {
            if (shown != QStringList{"frmDie"})
                return QStringLiteral("the game-over window is up with others: ") + shown.join(' ');
            if (dieBefore && Module1.AgeTicks != ageBefore)
                return QStringLiteral("the pet aged after its death");
        } else if (dieBefore) {
            return QStringLiteral("the game-over window went away without ending the program");
        }
        if (loaded("frmDie") && !dieBefore && ++m_deaths > 1)
            return QStringLiteral("a second game-over window");

        if ((loaded("frmMain") != nullptr) != (loaded("frmStats") != nullptr))
            return QStringLiteral("the needs window is not loaded exactly while the main window is: ") + shown.join(' ');

        if (Module1.AgeTicks < ageBefore)
            return QStringLiteral("the age went down from %1 to %2").arg(ageBefore).arg(Module1.AgeTicks);
        if (!QList<qint16>{0, 7000, 13000, 20000}.contains(Module1.TickInterval))
            return QStringLiteral("tick interval %1").arg(Module1.TickInterval);

        if (loaded("frmStats")) {
            frmStats& stats = form<frmStats>();
            for (const Thought& t : kThoughts) {
                const QString c = static_cast<tk::Label*>(stats.control(QLatin1String(t.need)))->caption();
                const double v = tk::toNumber(c);
                if (tk::toText(v) != c || std::fmod(v, 5) != 0)
                    return QStringLiteral("%1 reads \"%2\", not a multiple of 5").arg(QLatin1String(t.need), c);
            }
        }
        if (tk::forms::byName(QStringLiteral("frmMain"))) {
            frmMain& main = form<frmMain>();
            if (main.BounceFrame < 0 || main.BounceFrame > 9)
                return QStringLiteral("BounceFrame %1").arg(main.BounceFrame);
        }
        if (loaded("frmMain")) {
            if (QString e = checkMain(); !e.isEmpty())
                return e;
        }
        for (const PressPlace& p : kPressPlaces)
            if (QString e = checkPlace(p); !e.isEmpty())
                return e;
        for (const char* name : kDialogs)
            if (QString e = checkDialog(name); !e.isEmpty())
                return e;
        return {};
    }

    QString checkMain() const
    {
        frmMain& main = form<frmMain>();
        frmStats& stats = form<frmStats>();
        const bool paused = main.Label1.visible();
        if (main.lblPause.visible() == paused || main.lblPaused.visible() != paused)
            return QStringLiteral("pause labels disagree");
        if (main.tmrDrubleBounce.enabled() == paused || stats.tmrStats.enabled() == paused || stats.Timer1.enabled() == paused)
            return QStringLiteral("a timer disagrees with the pause state");
        const tk::Picture pet = main.imgDruble.picture();
        bool known = !pet;
        for (tk::Image* slot : main.frameSlots())
            known = known || pet == slot->picture();
        if (!known)
            return QStringLiteral("the pet shows a picture that is none of its frames");
        for (const Thought& t : kThoughts) {
            const tk::Picture p = static_cast<tk::Image*>(main.control(QLatin1String(t.slot)))->picture();
            const tk::Picture care = static_cast<tk::Image*>(main.control(QLatin1String(t.button)))->picture();
            if (p && p != care && p != main.imgNone.picture())
                return QStringLiteral("%1 shows a stray picture").arg(QLatin1String(t.slot));
        }
        return {};
    }

    QString checkPlace(const PressPlace& p) const
    {
        tk::Form* f = loaded(p.form);
        if (!f)
            return {};
        const tk::Control* c = f->control(QLatin1String(p.control));
        const bool up = c->top() == p.top && c->left() == p.left;
        const bool down = c->top() == p.downTop && c->left() == p.downLeft;
        if (!up && !down)
            return QStringLiteral("%1 stands at %2,%3").arg(QLatin1String(p.control)).arg(c->left()).arg(c->top());
        if (p.label) {
            const auto colour = static_cast<const tk::Label*>(c)->foreColor();
            if (colour != tk::Colour(up ? 0x0000C0 : 0x800000))
                return QStringLiteral("%1 has the wrong colour for its place").arg(QLatin1String(p.control));
        }
        return {};
    }

    // A dialog opens with nothing chosen; while open, the amount is the selected option's.
    QString checkDialog(const char* name)
    {
        tk::Form* f = loaded(name);
        if (!f)
            return {};
        auto& d = *static_cast<game::CareDialog*>(f);
        const tk::OptionButton* options[] = {&d.Option1, &d.Option2, &d.Option3, &d.Option4};
        int selected = 0;
        for (int k = 0; k < 4; ++k)
            if (options[k]->value())
                selected = kAmounts[k];
        if (!m_wasLoaded[name] && (d.ChosenAmount != 0 || selected != 0))
            return QStringLiteral("%1 opened with amount %2, option %3").arg(QLatin1String(name)).arg(d.ChosenAmount).arg(selected);
        if (d.ChosenAmount != selected)
            return QStringLiteral("%1 holds amount %2 with option %3 selected").arg(QLatin1String(name)).arg(d.ChosenAmount).arg(selected);
        return {};
    }

    std::mt19937_64 m_rng;
    test::Harness& m_h;
    double m_care = 0;
    double m_calm = 0;
    double m_restless = 0;
    int m_deaths = 0;
    std::deque<std::pair<QString, QString>> m_plan;
    Qt::MouseButtons m_held; // pressed by the monkey and not yet released
    std::map<QString, bool> m_wasLoaded;
};

// A game that has not ended by then makes way for a new one.
constexpr int kStepsPerGame = 4000;

quint64 seedFromEnvironment(bool* given)
{
    const QByteArray s = qgetenv("DRUBLEWICK_MONKEY_SEED");
    *given = !s.isEmpty();
    return s.toULongLong();
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void games_data()
    {
        QTest::addColumn<quint64>("seed");
        bool given = false;
        const quint64 seed = seedFromEnvironment(&given);
        if (given) {
            QTest::addRow("seed %llu", seed) << seed;
            return;
        }
        for (quint64 s : {1, 2, 3, 4})
            QTest::addRow("seed %llu", s) << s * 1000003;
    }
    // Each seed plays games one after another, every game from the program's
    // start with a fresh program, until its steps are used up. Each game has
    // its own seed, so a failure can be replayed alone.
    void games()
    {
        QFETCH(quint64, seed);
        const int budget = qEnvironmentVariableIsSet("DRUBLEWICK_MONKEY_STEPS")
                               ? qEnvironmentVariableIntValue("DRUBLEWICK_MONKEY_STEPS")
                               : 6000;
        int steps = 0, games = 0, oldest = 0;
        qint64 simulated = 0;
        QMap<QString, int> reached;
        for (quint64 gameSeed = seed; steps < budget; ++gameSeed, ++games) {
            test::Harness h; // a fresh program and game record
            Monkey monkey(gameSeed, h);
            h.start();
            // No button held over from the game before: each game replays alone.
            for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
                h.releaseAt(form<startup::frmSplash>(), QPoint(0, 0), b);
            int step = 0;
            while (steps < budget && step < kStepsPerGame) {
                ++step;
                ++steps;
                const bool goesOn = monkey.step();
                if (!monkey.failure.isEmpty())
                    QFAIL(qPrintable(QStringLiteral("seed %1, step %2: %3\nlast steps:\n  %4\nreplay with DRUBLEWICK_MONKEY_SEED=%1")
                                         .arg(gameSeed)
                                         .arg(step)
                                         .arg(monkey.failure, monkey.journal.join(QStringLiteral("\n  ")))));
                if (!goesOn)
                    break;
            }
            simulated += monkey.simulated;
            oldest = std::max(oldest, int(Module1.AgeTicks));
            for (auto it = monkey.opened.cbegin(); it != monkey.opened.cend(); ++it)
                reached[it.key()] += it.value();
        }
        QStringList seen;
        for (auto it = reached.cbegin(); it != reached.cend(); ++it)
            seen << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        qInfo("%d steps, %d games, %.1f simulated hours, oldest pet %d ticks; %s", steps, games,
              double(simulated) / 3.6e6, oldest, qPrintable(seen.join(QStringLiteral(", "))));
    }
};

DRUBLEWICK_TEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
