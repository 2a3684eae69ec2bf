// Starts a program under X and reports how long it took from exec to its
// first painted, mapped top-level window, then its resident memory and its
// CPU use while idle.
//
// How "painted" is seen from outside the program: before the program starts
// we ask the X server (DAMAGE extension) to report every drawing done
// anywhere on the root window, which includes everything drawn into any
// window on screen. We also watch the root window for top-level windows
// being mapped. Once a top-level window of the expected size is mapped, the
// damage reported inside its rectangle is added up; the window counts as
// painted when that damage covers all of it. Watching the root rather than
// the new window leaves no race between the window's creation and our
// watching it, and the program under test needs no help at all (no
// environment variable, no preloaded library).
//
//   first_paint [--size WxH] [--settle S] [--idle S] [--verbose] -- program [args...]
//
// Prints one line: paint_ms=... and, with --idle S, rss_kib=... (resident
// memory --settle S seconds after the first paint, 1 by default) and
// idle_cpu_percent=... (CPU time used over the next S seconds, as a share of
// one core). The program's own output is dropped unless --verbose is given.
// It is ended once measured.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "x_bench.h"

namespace {

using xbench::nowMs;

long residentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// User plus system time of the process, in clock ticks.
long long cpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name may hold spaces; the fields we want follow its ')'.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    long long utime = 0, stime = 0;
    // After ')': state is field 3; utime and stime are fields 14 and 15.
    for (int n = 3; n <= 15 && (rest >> field); ++n) {
        if (n == 14) utime = std::atoll(field.c_str());
        if (n == 15) stime = std::atoll(field.c_str());
    }
    return utime + stime;
}

[[noreturn]] void fail(const char* what) { xbench::fail("first_paint", what); }

}  // namespace

int main(int argc, char** argv) {
    int wantW = 800, wantH = 600;
    double settle = 1.0, idle = 0.0, timeout = 30.0;
    bool verbose = false;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string a = argv[first];
        if (a == "--") { ++first; break; }
        if (a == "--size" && first + 1 < argc) {
            if (std::sscanf(argv[++first], "%dx%d", &wantW, &wantH) != 2) fail("bad --size");
        } else if (a == "--settle" && first + 1 < argc) {
            settle = std::atof(argv[++first]);
        } else if (a == "--idle" && first + 1 < argc) {
            idle = std::atof(argv[++first]);
        } else if (a == "--verbose") {
            verbose = true;
        } else {
            fail("usage: first_paint [--size WxH] [--settle S] [--idle S] [--verbose] -- program [args...]");
        }
    }
    if (first >= argc) fail("no program given");

    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) fail("cannot open the X display");
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) fail("the X server has no DAMAGE extension");
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    const Damage damage = XDamageCreate(dpy, root, XDamageReportRawRectangles);
    XSync(dpy, False);
    // Drop whatever was reported before the start.
    while (XPending(dpy)) {
        XEvent e;
        XNextEvent(dpy, &e);
    }

    const double start = nowMs();
    const pid_t child = xbench::startProgram(argv + first, ConnectionNumber(dpy), verbose);
    if (child < 0) fail("fork failed");

    Window target = 0;
    XRectangle area{};
    Region painted = XCreateRegion();
    double paintedAt = -1;
    const int fd = ConnectionNumber(dpy);
    while (paintedAt < 0) {
        if (nowMs() - start > timeout * 1e3) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            fail("no painted window in time");
        }
        if (waitpid(child, nullptr, WNOHANG) == child)
            fail("the program ended before it painted a window (run with --verbose to see why)");
        if (!XPending(dpy)) {
            fd_set fds;
            FD_ZERO(&fds);
            FD_SET(fd, &fds);
            timeval tv{0, 20000};
            select(fd + 1, &fds, nullptr, nullptr, &tv);
            continue;
        }
        XEvent e;
        XNextEvent(dpy, &e);
        if (e.type == MapNotify && !target && e.xmap.event == root) {
            XWindowAttributes wa;
            if (XGetWindowAttributes(dpy, e.xmap.window, &wa) && wa.c_class == InputOutput &&
                wa.width == wantW && wa.height == wantH) {
                target = e.xmap.window;
                area = {static_cast<short>(wa.x), static_cast<short>(wa.y), static_cast<unsigned short>(wa.width),
                        static_cast<unsigned short>(wa.height)};
            }
        } else if (e.type == ConfigureNotify && target && e.xconfigure.window == target) {
            // Moved before it was painted: start counting afresh.
            area = {static_cast<short>(e.xconfigure.x), static_cast<short>(e.xconfigure.y),
                    static_cast<unsigned short>(e.xconfigure.width), static_cast<unsigned short>(e.xconfigure.height)};
            XDestroyRegion(painted);
            painted = XCreateRegion();
        } else if (e.type == damageEvent + XDamageNotify && target) {
            const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
            XRectangle r = d.area;
            // Raw rectangles of the root are in root coordinates.
            XUnionRectWithRegion(&r, painted, painted);
            if (XRectInRegion(painted, area.x, area.y, area.width, area.height) == RectangleIn) paintedAt = nowMs();
        }
    }
    XDamageDestroy(dpy, damage);
    XDestroyRegion(painted);
    XCloseDisplay(dpy);

    std::printf("paint_ms=%.1f", paintedAt - start);
    if (idle > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(settle));
        const long rss = residentKib(child);
        const long long before = cpuTicks(child);
        std::this_thread::sleep_for(std::chrono::duration<double>(idle));
        const long long after = cpuTicks(child);
        const double percent = 100.0 * static_cast<double>(after - before) / static_cast<double>(sysconf(_SC_CLK_TCK)) / idle;
        std::printf(" rss_kib=%ld idle_cpu_percent=%.1f", rss, percent);
    }
    std::printf("\n");
    std::fflush(stdout);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return 0;
}
