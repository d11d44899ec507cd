/*
 * Plays the program in tests: it starts from reset shared state, steps a virtual clock and sends
 * mouse, key and close events to the real windows. Actions are followed by settle(), so a test
 * sees the result with deleted windows gone. Input boxes are answered from a queue, and their
 * requests are kept in prompts. Controls are found by name and turned into points in their window.
 */
#include "tests/harness.h"

#include "game/Module1.h"
#include "startup/frmDrubleChoose.h"
#include "startup/frmSpeed.h"
#include "startup/start.h"
#include "toolkit/clock.h"
#include "toolkit/picture.h"
#include "toolkit/program.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QWindow>
#include <cstdlib>

namespace test {

// Must run before the application object is built, since Qt picks its platform then. Unless
// another platform is asked for, the screen is 1024 by 768 at 96 dpi, so positions do not depend
// on the machine.
void prepareEnvironment()
{
    // The caller's QT_QPA_PLATFORM (a CI's "offscreen", say) would bring
    // another screen; only our own variable chooses another platform.
    if (qEnvironmentVariableIsSet("DRUBLEWICK_TEST_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", qgetenv("DRUBLEWICK_TEST_PLATFORM"));
        return;
    }
    // The process id keeps test programs that run side by side from writing the same file.
    const QString path = QDir::tempPath() + QStringLiteral("/drublewick-offscreen-%1.json").arg(QCoreApplication::applicationPid());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.write(R"({"windowFrameMargins": true,
  "screens": [{"name": "test", "x": 0, "y": 0, "width": 1024, "height": 768,
               "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        f.close();
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
    // A desktop's scaling would shrink that screen in logical pixels.
    for (const char* scaling : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING",
                                "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI"})
        qunsetenv(scaling);
}

void quietPlatformNotes()
{
    static QtMessageHandler previous = nullptr;
    static bool installed = false;
    // A second installation would make previous point at this same filter, which would then call
    // itself without end.
    if (installed)
        return;
    installed = true;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
        if (msg.startsWith(QLatin1String("This plugin does not support")))
            return;
        if (previous)
            previous(type, ctx, msg);
    });
}

Harness::Harness()
{
    quietPlatformNotes();
    tk::resetProgram();
    game::Module1 = {};
    tk::Scheduler::instance().setVirtual(true);
    tk::Scheduler::instance().resetVirtualClock();
    tk::setEndHook([this] { ++m_ends; });
    tk::setInputBoxHook([this](const tk::InputBoxRequest& r) {
        prompts << r;
        if (onPrompt)
            onPrompt(r);
        // With no answer queued the box returns its default. A queued nullopt gives an empty
        // string, and a queued text is cut to the request's limit.
        if (m_answers.empty())
            return r.defaultAnswer;
        const std::optional<QString> a = m_answers.front();
        m_answers.pop_front();
        return a ? tk::limitCharacters(*a, r.maxLength) : QString();
    });
}

// The hooks capture this object, so they must be cleared before it goes.
Harness::~Harness()
{
    tk::resetProgram();
    tk::setInputBoxHook({});
    tk::setEndHook({});
    settle();
}

void Harness::start() { start(startup::start); }

void Harness::start(const std::function<void()>& first)
{
    tk::startProgram(first);
    settle();
}

// The 5000 ms match the splash timer's interval. Answers for the name prompts must be queued
// before the call, or the defaults are used. loadedForms() sorts its names, so the expected list
// must stay in alphabetical order.
bool Harness::playToGame(const QString& speedButton, const QString& pet)
{
    start();
    advance(5000);
    click(tk::form<startup::frmSpeed>(), speedButton);
    click(tk::form<startup::frmDrubleChoose>(), pet);
    return loadedForms() == QStringList({QStringLiteral("frmMain"), QStringLiteral("frmStats")});
}

void Harness::advance(qint64 ms)
{
    tk::Scheduler::instance().advance(ms);
    settle();
}

qint64 Harness::now() const { return tk::Scheduler::instance().now(); }

bool Harness::ended() const { return tk::programEnded(); }

void Harness::answerPrompts(std::initializer_list<std::optional<QString>> answers)
{
    for (const auto& a : answers)
        m_answers.push_back(a);
}

// Deferred deletions need the second call: with no event loop running, the first leaves them
// queued and closed windows would linger.
void Harness::settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* Harness::widget(tk::Form& f, const QString& control)
{
    tk::Control* c = f.control(control);
    return c ? c->widget() : nullptr;
}

QPoint Harness::centreOf(tk::Form& f, const QString& control)
{
    QWidget* w = widget(f, control);
    return w ? w->geometry().center() : QPoint();
}

static QWindow* windowOf(tk::Form& f)
{
    QWidget* w = f.window();
    return w ? w->windowHandle() : nullptr;
}

// A given point counts from the control's top left corner: a control at (80, 40) with (5, 5) gives
// (85, 45). Without one the centre is used, and an unknown control gives (0, 0).
static QPoint pointIn(tk::Form& f, const QString& control, std::optional<QPoint> at)
{
    QWidget* w = Harness::widget(f, control);
    if (!w)
        return {};
    return at ? w->geometry().topLeft() + *at : w->geometry().center();
}

void Harness::pressAt(tk::Form& f, QPoint pos, Qt::MouseButton b)
{
    if (QWindow* w = windowOf(f))
        QTest::mousePress(w, b, Qt::NoModifier, pos);
    settle();
}

void Harness::releaseAt(tk::Form& f, QPoint pos, Qt::MouseButton b)
{
    if (QWindow* w = windowOf(f))
        QTest::mouseRelease(w, b, Qt::NoModifier, pos);
    settle();
}

void Harness::clickAt(tk::Form& f, QPoint pos, Qt::MouseButton b)
{
    QWindow* w = windowOf(f);
    if (!w)
        return;
    // The press may close the window and settle() may delete it, so the release goes out only if
    // the window still exists.
    QPointer<QWindow> guard(w);
    QTest::mousePress(w, b, Qt::NoModifier, pos);
    settle();
    if (guard)
        QTest::mouseRelease(w, b, Qt::NoModifier, pos);
    settle();
}

void Harness::doubleClick(tk::Form& f, const QString& control, Qt::MouseButton b)
{
    if (QWindow* w = windowOf(f))
        QTest::mouseDClick(w, b, Qt::NoModifier, pointIn(f, control, {}));
    settle();
}

void Harness::moveTo(tk::Form& f, QPoint pos)
{
    if (QWindow* w = windowOf(f))
        QTest::mouseMove(w, pos);
    settle();
}

void Harness::click(tk::Form& f, const QString& control, Qt::MouseButton b) { clickAt(f, pointIn(f, control, {}), b); }
void Harness::press(tk::Form& f, const QString& control, Qt::MouseButton b, std::optional<QPoint> at) { pressAt(f, pointIn(f, control, at), b); }
void Harness::release(tk::Form& f, const QString& control, Qt::MouseButton b, std::optional<QPoint> at) { releaseAt(f, pointIn(f, control, at), b); }
void Harness::hover(tk::Form& f, const QString& control, std::optional<QPoint> at) { moveTo(f, pointIn(f, control, at)); }

void Harness::key(tk::Form& f, Qt::Key k, Qt::KeyboardModifiers mods)
{
    if (QWindow* w = windowOf(f))
        QTest::keyClick(w, k, mods);
    settle();
}

void Harness::closeRequest(tk::Form& f)
{
    if (QWidget* w = f.window()) {
        QCloseEvent e;
        QCoreApplication::sendEvent(w, &e);
    }
    settle();
}

void Harness::frameArrives(tk::Form& f, const QMargins& frame)
{
    if (QWidget* w = f.window())
        tk::frameExtentsChanged(w->winId(), frame);
    settle();
}

QString Harness::controlAt(tk::Form& f, QPoint pos)
{
    QWidget* win = f.window();
    QWidget* w = win ? win->childAt(pos) : nullptr;
    // childAt() finds the innermost widget, so the climb to the window's direct child gives the
    // control itself and not a part of it.
    while (w && w->parentWidget() != win)
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

QStringList Harness::loadedForms()
{
    QStringList names;
    for (tk::Form* f : tk::forms::all())
        if (f->isLoaded())
            names << f->className();
    // Sorting keeps comparisons independent of the order in which the forms are listed.
    names.sort();
    return names;
}

QString Harness::focusedControl(tk::Form& f)
{
    QWidget* win = f.window();
    // The window remembers its focused child, so it need not be the active window.
    QWidget* w = win ? win->focusWidget() : nullptr;
    return w ? w->objectName() : QString();
}

} // namespace test
