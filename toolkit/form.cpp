#include "toolkit/form.h"

#include "toolkit/clock.h"
#include "toolkit/picture.h"
#include "toolkit/program.h"
#include "toolkit/screen.h"
#include "toolkit/twips.h"
#include "toolkit/widgets.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <map>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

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

// Frame margins seen on a decorated window; a best guess for windows that
// have not been mapped yet (the window manager tells only after mapping).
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
    m_window->winId(); // the platform window: frame margins and taskbar hints need it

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

    m_margins = frameMargins();
    applyGeometry();
}

QMargins Form::frameMargins() const
{
    if (m_design.border == BorderStyle::None)
        return {};
    QMargins m;
    if (m_window && m_window->windowHandle())
        m = m_window->windowHandle()->frameMargins();
    if (m.isNull() && !(m_window && m_window->isVisible()))
        m = knownDecoratedMargins();
    else if (!m.isNull())
        knownDecoratedMargins() = m;
    return m;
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
    const QSize client(std::max(1, toPixels(m_clientW)), std::max(1, toPixels(m_clientH)));
    if (m_design.border == BorderStyle::Sizable) {
        m_window->setMinimumSize(1, 1);
        m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_window->resize(client);
    } else {
        m_window->setFixedSize(client);
    }
    m_window->move(toPixels(m_left), toPixels(m_top)); // a top-level's move() places its frame
}

void Form::marginsMaybeChanged()
{
    if (!m_window)
        return;
    const QMargins m = frameMargins();
    if (m != m_margins) {
        // Keep the outer size the program asked for, and the centred place.
        m_margins = m;
        if (m_outerWidthSet)
            m_clientW = m_outerW - toTwips(m.left() + m.right());
        if (m_outerHeightSet)
            m_clientH = m_outerH - toTwips(m.top() + m.bottom());
        if (m_design.startUp == StartUpPosition::CenterScreen)
            centre();
        applyGeometry();
        return;
    }
    if (!m_window->isVisible())
        return;
    // The user moved or resized the window: follow it, keeping exact twips
    // where the pixels still agree.
    const QPoint pos = m_window->pos();
    if (pos.x() != toPixels(m_left))
        m_left = toTwips(pos.x());
    if (pos.y() != toPixels(m_top))
        m_top = toTwips(pos.y());
    if (m_design.border == BorderStyle::Sizable) {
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
    if (m_shownOnce && !m_design.showInTaskbar)
        setSkipTaskbar();
}

void Form::centre()
{
    m_left = (screen::widthTwips() - width()) / 2;
    m_top = (screen::heightTwips() - height()) / 2;
}

void Form::setSkipTaskbar()
{
    if (m_design.showInTaskbar || !m_window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t* c = x11->connection();
    auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    };
    const xcb_atom_t netWmState = atom("_NET_WM_STATE");
    const xcb_atom_t states[2] = {atom("_NET_WM_STATE_SKIP_TASKBAR"), atom("_NET_WM_STATE_SKIP_PAGER")};
    const auto win = xcb_window_t(m_window->winId());
    if (!m_window->isVisible()) {
        xcb_change_property(c, XCB_PROP_MODE_APPEND, win, netWmState, XCB_ATOM_ATOM, 32, 2, states);
    } else {
        // A mapped window asks the window manager (which may clear it on hide).
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        xcb_client_message_event_t ev{};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = win;
        ev.type = netWmState;
        ev.data.data32[0] = 1; // add
        ev.data.data32[1] = states[0];
        ev.data.data32[2] = states[1];
        ev.data.data32[3] = 1;
        xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&ev));
    }
    xcb_flush(c);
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
        setSkipTaskbar();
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
