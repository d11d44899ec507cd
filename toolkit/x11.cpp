/*
 * Talks to the X server over Qt's own connection, to set window hints and to learn the size of
 * window frames. connection() is the gate: off the xcb platform it gives null, and the public
 * functions then return without effect. Frame sizes come from a property that the window manager
 * sets; requestFrameExtents() asks for it and polls, while the event filter reports later changes.
 */
#include "toolkit/x11.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QThread>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace tk::x11 {
namespace {

xcb_connection_t* connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x ? x->connection() : nullptr;
}

xcb_window_t rootOf(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// The 0 in the request makes the server create a missing atom, so XCB_ATOM_NONE means that the
// request failed. A failure is not stored, and the next call asks again.
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    static QHash<QByteArray, xcb_atom_t> known;
    const QByteArray key(name);
    if (auto it = known.constFind(key); it != known.constEnd())
        return *it;
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr), &std::free);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    if (a != XCB_ATOM_NONE)
        known.insert(key, a);
    return a;
}

// A 32-bit property, as a list of values; empty when unset or of another type.
std::vector<std::uint32_t> property32(xcb_connection_t* c, xcb_window_t w, xcb_atom_t prop, xcb_atom_t type, uint32_t count)
{
    // `count` is in 32-bit units, and a longer value is cut to that many. xcb allocates replies
    // with malloc, hence free as the deleter.
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, prop, type, 0, count), nullptr), &std::free);
    if (!r || r->format != 32 || r->type != type)
        return {};
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
    // The length is in bytes: 16 bytes make 4 values.
    return std::vector<std::uint32_t>(v, v + xcb_get_property_value_length(r.get()) / 4);
}

std::optional<QMargins> extentsOf(xcb_connection_t* c, xcb_window_t w)
{
    const auto v = property32(c, w, atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 4);
    if (v.size() != 4)
        return std::nullopt;
    // QMargins takes left, top, right, bottom. Wire values 4, 6, 30, 5 therefore become
    // QMargins(4, 30, 6, 5).
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3])); // left, right, top, bottom on the wire
}

// A client message has room for five 32-bit values, so `data` must not be longer; values not given
// stay 0. The event goes to the root window with the two masks under which a window manager
// listens.
void sendToRoot(xcb_connection_t* c, xcb_window_t w, xcb_atom_t type, std::initializer_list<std::uint32_t> data)
{
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = w;
    ev.type = type;
    int i = 0;
    for (std::uint32_t d : data)
        ev.data.data32[i++] = d;
    xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ev));
    // xcb buffers requests; without the flush the message could wait for some later call.
    xcb_flush(c);
}

// True when an EWMH window manager runs and offers _NET_REQUEST_FRAME_EXTENTS.
bool managerTellsFrames()
{
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    // A manager that has gone leaves its check window's id behind: the window must name itself.
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const auto root = property32(c, rootOf(c), check, XCB_ATOM_WINDOW, 1);
    if (root.size() != 1 || property32(c, root[0], check, XCB_ATOM_WINDOW, 1) != root)
        return false;
    const auto supported = property32(c, rootOf(c), atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    return std::find(supported.begin(), supported.end(), atom(c, "_NET_REQUEST_FRAME_EXTENTS")) != supported.end();
}

// Watches for changes of the frame property. The filter returns false on each path, so Qt still
// handles the event itself.
class FrameWatcher : public QAbstractNativeEventFilter {
public:
    std::function<void(WId, const QMargins&)> changed;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || !changed)
            return false;
        const auto* ev = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent by another client; masking it lets both kinds match.
        if ((ev->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* pn = reinterpret_cast<const xcb_property_notify_event_t*>(ev);
        xcb_connection_t* c = connection();
        if (!c || pn->atom != atom(c, "_NET_FRAME_EXTENTS"))
            return false;
        // Copied out, because the event belongs to the caller and the queued call runs after this
        // function has returned.
        const xcb_window_t w = pn->window;
        // Let Qt see the event first; then tell the toolkit.
        QMetaObject::invokeMethod(
            qApp,
            [this, w] {
                // The property is read when the queued call runs, so the callback gets the value
                // of that moment. Connection and callback are tested again, as either may have
                // changed since.
                if (xcb_connection_t* c2 = connection())
                    if (const auto m = extentsOf(c2, w); m && changed)
                        changed(WId(w), *m);
            },
            Qt::QueuedConnection);
        return false;
    }
};

} // namespace

bool active() { return connection() != nullptr; }

std::optional<QMargins> requestFrameExtents(WId window)
{
    xcb_connection_t* c = connection();
    if (!c || !managerTellsFrames())
        return std::nullopt;
    const auto w = xcb_window_t(window);
    sendToRoot(c, w, atom(c, "_NET_REQUEST_FRAME_EXTENTS"), {});
    // The manager answers by setting the property, within a few milliseconds.
    QElapsedTimer waited;
    waited.start();
    // Reads before it sleeps, so an answer already there costs no wait. The caller's thread is
    // blocked for about 250 ms at worst.
    do {
        if (auto m = extentsOf(c, w))
            return m;
        QThread::msleep(1);
    } while (waited.elapsed() < 250);
    return std::nullopt;
}

void setMotifHints(WId window, std::uint32_t functions, std::uint32_t decorations)
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    const xcb_atom_t hints = atom(c, "_MOTIF_WM_HINTS");
    constexpr std::uint32_t kFunctions = 1, kDecorations = 2;
    // The first value says which fields count: 1 | 2 = 3 marks both functions and decorations as
    // given.
    const std::uint32_t data[5] = {kFunctions | kDecorations, functions, decorations, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window), hints, hints, 32, 5, data);
    xcb_flush(c);
}

void setSkipTaskbar(WId window, bool mapped)
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    const xcb_atom_t netWmState = atom(c, "_NET_WM_STATE");
    const xcb_atom_t states[2] = {atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), atom(c, "_NET_WM_STATE_SKIP_PAGER")};
    const auto w = xcb_window_t(window);
    if (!mapped) {
        // The state of an unmapped window may be written directly. Appending keeps states that are
        // already set; once mapped, the change has to be asked for by message.
        xcb_change_property(c, XCB_PROP_MODE_APPEND, w, netWmState, XCB_ATOM_ATOM, 32, 2, states);
        xcb_flush(c);
    } else {
        constexpr std::uint32_t kAdd = 1, kFromApplication = 1;
        sendToRoot(c, w, netWmState, {kAdd, states[0], states[1], kFromApplication});
    }
}

void watchFrameExtents(std::function<void(WId, const QMargins&)> changed)
{
    static FrameWatcher* watcher = nullptr;
    if (!active() || !qApp)
        return;
    if (!watcher) {
        watcher = new FrameWatcher; // lives as long as the program
        qApp->installNativeEventFilter(watcher);
    }
    // Replaces the callback on each call, while the filter above is installed once.
    watcher->changed = std::move(changed);
}

} // namespace tk::x11
