#include "toolkit/form.h"

#include "toolkit/clock.h"
#include "toolkit/picture.h"
#include "toolkit/program.h"
#include "toolkit/screen.h"
#include "toolkit/twips.h"
#include "toolkit/widgets.h"
#include "toolkit/x11.h"

#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <map>

namespace tk {

// ---- the registry of global instances ---------------------------------------

namespace {
struct Registry {
    std::map<std::type_index, std::unique_ptr<Form>> byType;
    std::vector<Form*> order; // made first, first
};
Registry& registry()
{
    static Registry r;
    return r;
}

// The frame last seen on a decorated window: the guess for a new window
// until the window manager tells its own (or, if it cannot, until mapping).
QMargins& knownDecoratedMargins()
{
    static QMargins m;
    return m;
}
} // namespace

namespace forms {
Form* find(std::type_index type)
{
    auto& r = registry();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second.get();
}
void add(std::type_index type, std::unique_ptr<Form> form)
{
    registry().order.push_back(form.get());
    registry().byType[type] = std::move(form);
}
std::vector<Form*> all() { return registry().order; }
int loadedCount()
{
    return int(std::count_if(registry().order.begin(), registry().order.end(), [](Form* f) { return f->isLoaded(); }));
}
Form* byName(const QString& className)
{
    for (Form* f : registry().order)
        if (f->className() == className)
            return f;
    return nullptr;
}
void destroyAll()
{
    auto& r = registry();
    r.order.clear();
    auto doomed = std::move(r.byType);
    r.byType.clear();
    doomed.clear(); // destructors drop the windows; no handler runs
}
} // namespace forms

// ---- Form ------------------------------------------------------------------

Form::Form(const char* className) : m_className(QString::fromLatin1(className)) {}

Form::~Form()
{
    m_loaded = false;
    for (Control* c : m_controls)
        c->dropWidget();
    delete m_window.data();
}

void Form::removeControl(Control* c)
{
    m_controls.erase(std::remove(m_controls.begin(), m_controls.end(), c), m_controls.end());
    m_zOrder.erase(std::remove(m_zOrder.begin(), m_zOrder.end(), c), m_zOrder.end());
}

void Form::removeTimer(Timer* t) { m_timers.erase(std::remove(m_timers.begin(), m_timers.end(), t), m_timers.end()); }

Control* Form::control(const QString& name) const
{
    for (Control* c : m_controls)
        if (c->name() == name)
            return c;
    return nullptr;
}

Timer* Form::timer(const QString& name) const
{
    for (Timer* t : m_timers)
        if (t->name() == name)
            return t;
    return nullptr;
}

QWidget* Form::window() const { return m_window; }

void Form::load()
{
    if (m_loaded)
        return;
    HandlerScope scope;
    m_loaded = true;
    m_zOrder.clear();
    m_design = Design();
    designForm(); // resets the window's and every control's design state
    m_caption = m_design.caption;
    m_clientW = m_design.clientWidth;
    m_clientH = m_design.clientHeight;
    m_outerWidthSet = m_outerHeightSet = false;
    m_left = m_top = 0;
    m_state = WindowState::Normal;
    m_modal = false;
    m_shownOnce = false;
    createWindow();
    Form_Load();
}

void Form::createWindow()
{
    Qt::WindowFlags flags = Qt::Window;
    if (m_design.border == BorderStyle::None) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (m_design.controlBox) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (m_design.minButton)
                flags |= Qt::WindowMinimizeButtonHint;
            if (m_design.maxButton && m_design.border == BorderStyle::Sizable)
                flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    m_window = new FormWindow(this, flags);
    setCaption(m_caption); // the title goes through the one place that escapes it
    if (!m_design.mouseIcon.isEmpty())
        m_window->setCursor(pictures::cursor(m_design.mouseIcon));
    if (!m_design.icon.isEmpty())
        m_window->setWindowIcon(pictures::icon(m_design.icon));

    // Later siblings are drawn over earlier ones: make the bottom one first.
    for (auto it = m_zOrder.rbegin(); it != m_zOrder.rend(); ++it)
        (*it)->createWidget(m_window);

    std::vector<Control*> focusable;
    for (Control* c : m_zOrder)
        if (c->takesFocus())
            focusable.push_back(c);
    std::stable_sort(focusable.begin(), focusable.end(), [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
    for (size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable[i - 1]->widget(), focusable[i]->widget());
    if (!focusable.empty())
        focusable.front()->widget()->setFocus();

    // Placed before the platform window exists, Qt asks the window manager to
    // put the frame (not the client) there. The frame is then learnt before
    // mapping, so the first frame on the screen stands where it should.
    m_margins = m_design.border == BorderStyle::None ? QMargins() : knownDecoratedMargins();
    m_frameFromManager = false;
    applyGeometry();
    m_window->winId();
    setTitleBarHints();
    setSkipTaskbar();
    learnFrame();
    applyGeometry();
}

void Form::learnFrame()
{
    if (m_design.border == BorderStyle::None || !m_window)
        return;
    if (x11::active()) {
        if (const auto m = x11::requestFrameExtents(m_window->winId())) {
            m_margins = *m;
            m_frameFromManager = true;
            knownDecoratedMargins() = *m;
        }
        return; // otherwise the guess stands until the manager tells
    }
    if (QWindow* w = m_window->windowHandle())
        m_margins = w->frameMargins();
}

void Form::frameChanged(const QMargins& frame)
{
    if (!m_window || m_design.border == BorderStyle::None)
        return;
    m_frameFromManager = true;
    knownDecoratedMargins() = frame;
    if (frame == m_margins)
        return;
    // A centred window the player has not moved stays centred by its new outer size.
    const bool centred = m_design.startUp == StartUpPosition::CenterScreen && m_shownOnce
                         && QPoint(toPixels(m_left), toPixels(m_top)) == centredPlace();
    m_margins = frame;
    if (m_outerWidthSet)
        m_clientW = m_outerW - toTwips(frame.left() + frame.right());
    if (m_outerHeightSet)
        m_clientH = m_outerH - toTwips(frame.top() + frame.bottom());
    if (centred)
        centre();
    applyGeometry();
}

void frameExtentsChanged(WId window, const QMargins& frame)
{
    for (Form* f : forms::all())
        if (f->m_window && f->m_window->internalWinId() == window)
            f->frameChanged(frame);
}

float Form::width() const
{
    return m_outerWidthSet ? m_outerW : m_clientW + toTwips(m_margins.left() + m_margins.right());
}

float Form::height() const
{
    return m_outerHeightSet ? m_outerH : m_clientH + toTwips(m_margins.top() + m_margins.bottom());
}

void Form::setLeft(float v)
{
    m_left = v;
    applyGeometry();
}

void Form::setTop(float v)
{
    m_top = v;
    applyGeometry();
}

void Form::setWidth(float v)
{
    m_outerW = v;
    m_outerWidthSet = true;
    m_clientW = v - toTwips(m_margins.left() + m_margins.right());
    applyGeometry();
}

void Form::setHeight(float v)
{
    m_outerH = v;
    m_outerHeightSet = true;
    m_clientH = v - toTwips(m_margins.top() + m_margins.bottom());
    applyGeometry();
}

void Form::applyGeometry()
{
    if (!m_window)
        return;
    if (m_window->isVisible() && (m_window->windowState() & Qt::WindowMinimized)) {
        // A window manager may take a move or resize of a minimised window
        // (openbox does) as a request to show it again: wait for the restore.
        m_geometryPending = true;
        return;
    }
    m_geometryPending = false;
    // The resize and the move below raise events at once: they are ours, not the player's.
    const QScopedValueRollback<bool> applying(m_applyingGeometry, true);
    const QSize client(std::max(1, toPixels(m_clientW)), std::max(1, toPixels(m_clientH)));
    if (m_design.border == BorderStyle::Sizable) {
        m_window->setMinimumSize(1, 1);
        m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_window->resize(client);
    } else {
        m_window->setFixedSize(client);
    }
    const QPoint outer(toPixels(m_left), toPixels(m_top));
    if (!m_window->testAttribute(Qt::WA_WState_Created)) {
        m_window->move(outer); // the frame's place
        return;
    }
    // Once the platform window exists, move() places the client by Qt's own
    // idea of the frame, which is nothing until the window is mapped: ask for
    // the client's place through that idea, from the frame we know.
    const QPoint clientAt = outer + QPoint(m_margins.left(), m_margins.top());
    const QPoint qtFrame = m_window->geometry().topLeft() - m_window->frameGeometry().topLeft();
    m_window->move(clientAt - qtFrame);
}

void Form::windowMovedOrChanged()
{
    if (!m_window || m_applyingGeometry)
        return;
    if (!m_frameFromManager && m_design.border != BorderStyle::None) {
        // No manager told the frame: take what Qt learns of it after mapping.
        if (QWindow* w = m_window->windowHandle(); w && w->frameMargins() != m_margins && m_window->isVisible()) {
            const QMargins m = w->frameMargins();
            frameChanged(m);
            m_frameFromManager = false;
            return;
        }
    }
    if (!m_window->isVisible())
        return;
    m_state = windowState();
    if (m_state == WindowState::Minimized)
        return; // where a minimised window is drawn is the manager's business
    if (m_geometryPending)
        applyGeometry(); // what changed while it was minimised
    else
        followThePlayer();
    if (m_shownOnce && !m_design.showInTaskbar)
        setSkipTaskbar();
}

void Form::followThePlayer()
{
    // The player moved or resized the window: follow it, keeping exact twips
    // where the pixels still agree.
    const QPoint outer = m_window->geometry().topLeft() - QPoint(m_margins.left(), m_margins.top());
    if (outer.x() != toPixels(m_left))
        m_left = toTwips(outer.x());
    if (outer.y() != toPixels(m_top))
        m_top = toTwips(outer.y());
    if (m_design.border != BorderStyle::Sizable)
        return;
    const QSize s = m_window->size();
    if (s.width() != toPixels(m_clientW)) {
        m_clientW = toTwips(s.width());
        m_outerWidthSet = false;
    }
    if (s.height() != toPixels(m_clientH)) {
        m_clientH = toTwips(s.height());
        m_outerHeightSet = false;
    }
}

QPoint Form::centredPlace() const
{
    return {toPixels((screen::widthTwips() - width()) / 2), toPixels((screen::heightTwips() - height()) / 2)};
}

void Form::centre()
{
    m_left = (screen::widthTwips() - width()) / 2;
    m_top = (screen::heightTwips() - height()) / 2;
}

void Form::setSkipTaskbar()
{
    if (!m_design.showInTaskbar && m_window)
        x11::setSkipTaskbar(m_window->winId(), m_window->isVisible());
}

void Form::setTitleBarHints()
{
    if (!m_window || m_design.border == BorderStyle::None || !x11::active())
        return;
    // Qt's "title bar without buttons" leaves the decorations to the manager
    // and takes away the minimise function: say exactly what the design has.
    using namespace x11::motif;
    const bool sizable = m_design.border == BorderStyle::Sizable;
    std::uint32_t functions = Move | (sizable ? Resize : 0);
    std::uint32_t decorations = Border | Title | (sizable ? ResizeHandle : 0);
    if (m_design.controlBox) {
        functions |= Close; // the close box; a fixed window shows no menu button
        if (m_design.minButton) {
            functions |= Minimize;
            decorations |= MinimizeBox;
        }
        if (m_design.maxButton && sizable) {
            functions |= Maximize;
            decorations |= MaximizeBox;
        }
    }
    if (m_design.minimizedByCode)
        functions |= Minimize;
    x11::setMotifHints(m_window->winId(), functions, decorations);
}

void Form::show() { showWindow(false); }
void Form::showModal() { showWindow(true); }

void Form::showWindow(bool modal)
{
    HandlerScope scope;
    if (!m_loaded)
        load();
    if (!m_loaded || !m_window)
        return; // unloaded again inside its own Load
    if (modal && !m_window->isVisible()) {
        m_window->setWindowModality(Qt::ApplicationModal);
        m_modal = true;
    }
    if (!m_shownOnce) {
        m_shownOnce = true;
        if (m_design.startUp == StartUpPosition::CenterScreen)
            centre();
        applyGeometry();
    }
    if (m_state == WindowState::Minimized)
        m_window->showMinimized();
    else
        m_window->show();
    setSkipTaskbar();
    m_window->raise();
    m_window->activateWindow();
    if (QWidget* f = m_window->focusWidget())
        f->setFocus();
}

void Form::hide()
{
    if (m_window)
        m_window->hide();
}

bool Form::visible() const { return m_window && m_window->isVisible(); }

void Form::unload()
{
    if (!m_loaded || m_unloading)
        return;
    HandlerScope scope;
    m_unloading = true;
    Form_Unload();
    m_unloading = false;
    m_loaded = false;
    m_modal = false;
    destroyWindow();
    Scheduler::instance().changed();
}

void Form::destroyWindow()
{
    for (Control* c : m_controls)
        c->dropWidget();
    if (m_window) {
        m_window->hide(); // gone from the screen at once; destroyed once the handler is over
        destroyLater(m_window);
        m_window = nullptr;
    }
}

namespace {
// Qt reads "[*]" in a title as the place of its "modified" mark and hides it,
// and shows "[*][*]" as one "[*]". No window here is ever marked modified, so
// doubling every one hands the caption to the window system as it is.
QString titleShowing(const QString& caption)
{
    return QString(caption).replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}
} // namespace

void Form::setCaption(const QString& text)
{
    m_caption = text;
    if (m_window)
        m_window->setWindowTitle(titleShowing(text));
}

WindowState Form::windowState() const
{
    if (!m_window)
        return m_state;
    const Qt::WindowStates s = m_window->windowState();
    if (s & Qt::WindowMinimized)
        return WindowState::Minimized;
    if (s & Qt::WindowMaximized)
        return WindowState::Maximized;
    return WindowState::Normal;
}

void Form::setWindowState(WindowState s)
{
    m_state = s;
    if (!m_window)
        return;
    Qt::WindowStates ws = m_window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (s == WindowState::Minimized)
        ws |= Qt::WindowMinimized;
    else if (s == WindowState::Maximized)
        ws |= Qt::WindowMaximized;
    m_window->setWindowState(ws);
}

void Form::requestClose() { Form_CloseRequest(); }

void Form::Form_CloseRequest()
{
    if (m_design.controlBox && m_design.border != BorderStyle::None)
        unload();
}

} // namespace tk
