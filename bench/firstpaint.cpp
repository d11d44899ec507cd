// Measures, from outside, how long a program takes from exec to its first
// painted frame: it snapshots a square at the middle of the X screen, starts
// the program, polls the square until its pixels change, prints the elapsed
// milliseconds and stops the program. Both programs it is used on open their
// first window centred, and Qt maps windows without a background fill, so the
// first change there is the first frame the program has put on the screen.
//
//   firstpaint PROGRAM [ARGS...]
#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

std::string grab(xcb_connection_t* c, xcb_window_t root, int16_t x, int16_t y, uint16_t size)
{
    xcb_get_image_reply_t* r = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, x, y, size, size, ~0u), nullptr);
    if (!r)
        return {};
    std::string data(reinterpret_cast<const char*>(xcb_get_image_data(r)), size_t(xcb_get_image_data_length(r)));
    free(r);
    return data;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: firstpaint PROGRAM [ARGS...]\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "firstpaint: no X display\n");
        return 2;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint16_t size = 24;
    const auto x = int16_t(screen->width_in_pixels / 2 - size / 2);
    const auto y = int16_t(screen->height_in_pixels / 2 - size / 2);
    const std::string before = grab(c, screen->root, x, y, size);

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int rc = 0;
    for (;;) {
        if (grab(c, screen->root, x, y, size) != before) {
            std::printf("%.1f\n", nowMs() - start);
            break;
        }
        if (nowMs() - start > 60000) {
            std::fprintf(stderr, "firstpaint: nothing painted within 60 s\n");
            rc = 1;
            break;
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "firstpaint: the program ended before painting\n");
            xcb_disconnect(c);
            return 1;
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(c);
    return rc;
}
