#pragma once
// Runs the program: the Qt application, the start window, the event loop,
// and a clean end once no window is left (or the program is ended at once).
#include <QString>
#include <functional>

namespace tk {

// `start` runs as the first handler (it shows the start window); `iconName`
// is the asset used as the program's own icon.
int runApplication(int& argc, char** argv, const std::function<void()>& start, const QString& iconName);

} // namespace tk
