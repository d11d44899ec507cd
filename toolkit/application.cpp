#include "toolkit/application.h"

#include "toolkit/form.h"
#include "toolkit/picture.h"
#include "toolkit/program.h"
#include "toolkit/x11.h"

#include <QApplication>
#include <cstring>

namespace tk {

int runApplication(int& argc, char** argv, const std::function<void()>& start, const QString& iconName)
{
    // The windows place themselves on the screen, which Wayland does not
    // allow: use X11 unless the user chose a platform.
    bool platformChosen = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0)
            platformChosen = true;
    if (!platformChosen)
        qputenv("QT_QPA_PLATFORM", "xcb");

    QApplication app(argc, argv);
    // The toolkit decides when the program ends, not Qt's last-window rule.
    QApplication::setQuitOnLastWindowClosed(false);
    // A frame the window manager changes after mapping keeps the window's outer place and size.
    x11::watchFrameExtents(frameExtentsChanged);
    if (!iconName.isEmpty())
        QApplication::setWindowIcon(pictures::icon(iconName));

    startProgram(start);
    const int rc = programEnded() ? 0 : QApplication::exec();
    resetProgram(); // windows go before the application object, without Unload
    pictures::clear();
    return rc;
}

} // namespace tk
