#pragma once
// Everything that talks to the X server itself: the window manager's frame
// extents, the Motif title-bar hints, the taskbar state, and the native event
// filter that learns of a frame changed after mapping. On any other platform
// these do nothing and say so.
#include <QMargins>
#include <QWindow> // WId
#include <cstdint>
#include <functional>
#include <optional>

namespace tk::x11 {

// True when the program runs on the xcb platform.
bool active();

// Asks the window manager for the frame it will give the unmapped window and
// waits a little for the answer. Nothing when no manager answers.
std::optional<QMargins> requestFrameExtents(WId window);

// _MOTIF_WM_HINTS: what the window manager may do with the window (functions)
// and what it draws (decorations).
namespace motif {
// functions
constexpr std::uint32_t Resize = 2, Move = 4, Minimize = 8, Maximize = 16, Close = 32;
// decorations
constexpr std::uint32_t Border = 2, ResizeHandle = 4, Title = 8, MinimizeBox = 32, MaximizeBox = 64;
} // namespace motif
void setMotifHints(WId window, std::uint32_t functions, std::uint32_t decorations);

// Keeps the window out of the taskbar and the pager; a mapped window asks the
// window manager, which may clear the state on hide.
void setSkipTaskbar(WId window, bool mapped);

// Calls `changed` on the event thread whenever the window manager sets new
// frame extents on a window of ours. Installed once; later calls replace it.
void watchFrameExtents(std::function<void(WId, const QMargins&)> changed);

} // namespace tk::x11
