// A small helper for the real-window check, so that it needs nothing beyond
// Qt and xdotool:
//   screengrab grab OUT.png [WINDOW]          the whole screen, or one window
//                                             (an X window id), to a PNG
//   screengrab differ A.png B.png X Y W H     exit 0 when the two differ inside
//                                             the rectangle (pixels), 1 when not
//   screengrab colour A.png X Y               prints the pixel as #rrggbb
//   screengrab dark A.png X Y W H             prints how many pixels there are
//                                             near black (text, mostly)
#include <QGuiApplication>
#include <QStringList>
#include <QImage>
#include <QColor>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: screengrab grab OUT.png [WINDOW] | differ A.png B.png X Y W H | colour A.png X Y | dark A.png X Y W H\n");
    return 2;
}

bool load(const QString& path, QImage& image)
{
    if (image.load(path))
        return true;
    std::fprintf(stderr, "screengrab: cannot read %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.isEmpty())
        return usage();
    const QString& what = args[0];

    if (what == QLatin1String("grab") && (args.size() == 2 || args.size() == 3)) {
        QGuiApplication app(argc, argv); // only grabbing needs the display
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen) {
            std::fprintf(stderr, "screengrab: no screen\n");
            return 2;
        }
        // Without a window manager, a window mapped over another one shows black
        // on the screen's own picture, though it is drawn: grab such a window itself.
        const WId window = args.size() == 3 ? WId(args[2].toULongLong()) : WId(0);
        const QPixmap shot = screen->grabWindow(window);
        if (shot.isNull() || !shot.save(args[1], "PNG")) {
            std::fprintf(stderr, "screengrab: cannot grab the screen into %s\n", qPrintable(args[1]));
            return 2;
        }
        return 0;
    }

    if (what == QLatin1String("differ") && args.size() == 7) {
        QImage a, b;
        if (!load(args[1], a) || !load(args[2], b))
            return 2;
        const QRect r(args[3].toInt(), args[4].toInt(), args[5].toInt(), args[6].toInt());
        if (!a.rect().contains(r) || !b.rect().contains(r)) {
            std::fprintf(stderr, "screengrab: the rectangle lies outside the pictures\n");
            return 2;
        }
        int differing = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    ++differing;
        std::printf("%d\n", differing);
        return differing > 0 ? 0 : 1;
    }

    if (what == QLatin1String("dark") && args.size() == 6) {
        QImage a;
        if (!load(args[1], a))
            return 2;
        const QRect r(args[2].toInt(), args[3].toInt(), args[4].toInt(), args[5].toInt());
        if (!a.rect().contains(r)) {
            std::fprintf(stderr, "screengrab: the rectangle lies outside the picture\n");
            return 2;
        }
        int dark = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c(a.pixel(x, y));
                if (std::max({c.red(), c.green(), c.blue()}) < 48)
                    ++dark;
            }
        std::printf("%d\n", dark);
        return 0;
    }

    if (what == QLatin1String("colour") && args.size() == 4) {
        QImage a;
        if (!load(args[1], a))
            return 2;
        const QPoint p(args[2].toInt(), args[3].toInt());
        if (!a.rect().contains(p)) {
            std::fprintf(stderr, "screengrab: the point lies outside the picture\n");
            return 2;
        }
        std::printf("%s\n", qPrintable(QColor(a.pixel(p)).name()));
        return 0;
    }
    return usage();
}
