// Plays level 1 of the game to a win under X, with the player's clicks sent
// through the server (XTEST), and reports how long the winning click took
// to reach the screen: until the new-score dialog was painted, until its
// window was mapped (before that the player sees nothing of it; between the
// two an empty frame), and until "Well done" showed on the game screen.
//
//   dialog_paint [--verbose] -- program [args...]
//
// Prints one line: dialog_ms=... map_ms=... well_done_ms=..., each counted
// from the release of the winning click. Run it under a window manager, in
// a folder without a score file, so that any win opens the dialog.
//
// How it plays: it reads the 2 x 2 board of two-sided squares and the
// target off the screen (each square's side by its ground, pink or blue,
// and its arrow's direction), then turns the lines that solve it, as a
// quick player would: the level scores nothing after a few seconds, and
// only a scoring win opens the dialog. Turning a row flips each square of
// it to its other side and turns its arrow round; turning a column flips
// each square to its other side and leaves its arrow as it points.
//
// How "painted" is seen: as in first_paint.cpp, through the DAMAGE
// extension on the root window. The dialog counts as painted when the
// drawing done inside its client area since its window was mapped covers
// all of it. "Well done" counts as shown when the game screen's note place
// holds pixels of its colour.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "x_bench.h"

namespace {

using xbench::nowMs;

// The program under test, ended with the tool; 0 when there is none.
pid_t gChild = 0;

[[noreturn]] void fail(const char* what) {
    if (gChild > 0) {
        kill(gChild, SIGKILL);
        waitpid(gChild, nullptr, 0);
    }
    xbench::fail("dialog_paint", what);
}

// Client areas, in pixels.
constexpr int kGameW = 800, kGameH = 600;
constexpr int kDialogW = 280, kDialogH = 184;

// Places on the title screen and the game screen of level 1, in pixels of
// the client area.
struct Spot {
    int x, y;
};
constexpr Spot kPlay{707, 550};
constexpr Spot kLevelOne{108, 124};
constexpr Spot kStart{577, 559};
constexpr Spot kFirstRow{375, 242};
constexpr Spot kSecondRow{375, 312};
constexpr Spot kFirstColumn{230, 393};
constexpr Spot kSecondColumn{297, 393};
// The game screen's note ("Well done" once the game is won) and its colour.
constexpr int kNoteX = 596, kNoteY = 208, kNoteW = 129, kNoteH = 33;
constexpr int kWellDone[3] = {255, 196, 196};
// The squares of the board (column by column from the left, then rows)
// and the target, in pixels of the client area.
constexpr int kCellX[2] = {192, 261}, kCellY[2] = {207, 276}, kCellSize = 68;
constexpr int kTargetX = 459, kTargetY = 442, kTargetSize = 32;

struct Square {
    bool pink;     // the side showing: pink ground, else blue
    bool arrowUp;  // the arrow points up, else down
};

struct Tracked {
    int width = 0, height = 0;
    bool mapped = false;
    double mappedAt = -1;
};

class Session {
public:
    explicit Session(Display* dpy) : dpy_(dpy), root_(DefaultRootWindow(dpy)) {
        int error = 0;
        if (!XDamageQueryExtension(dpy_, &damageEvent_, &error)) fail("the X server has no DAMAGE extension");
        int major = 0, minor = 0;
        if (!XTestQueryExtension(dpy_, &error, &error, &major, &minor)) fail("the X server has no XTEST extension");
        XSelectInput(dpy_, root_, SubstructureNotifyMask);
        damage_ = XDamageCreate(dpy_, root_, XDamageReportRawRectangles);
        XSync(dpy_, False);
        while (XPending(dpy_)) {
            XEvent e;
            XNextEvent(dpy_, &e);
        }
    }

    // Ends the program under test.
    void stop() {
        kill(gChild, SIGTERM);
        waitpid(gChild, nullptr, 0);
        gChild = 0;
    }

    // Handles X events until `done` holds or `ms` have passed; false then.
    template <class Done>
    bool pump(double ms, Done done) {
        const double until = nowMs() + ms;
        while (!done()) {
            if (waitpid(gChild, nullptr, WNOHANG) == gChild) {
                gChild = 0;
                fail("the program ended (run with --verbose to see why)");
            }
            if (nowMs() > until) return false;
            if (!XPending(dpy_)) {
                fd_set fds;
                FD_ZERO(&fds);
                FD_SET(ConnectionNumber(dpy_), &fds);
                timeval tv{0, 5000};
                select(ConnectionNumber(dpy_) + 1, &fds, nullptr, nullptr, &tv);
                continue;
            }
            XEvent e;
            XNextEvent(dpy_, &e);
            handle(e);
        }
        return true;
    }
    void idle(double ms) {
        pump(ms, [] { return false; });
    }

    // A top-level window of the program with that client size, mapped and
    // painted, other than `besides`; 0 when none comes in `ms`.
    Window awaitPainted(int width, int height, Window besides, double ms) {
        Window found = 0;
        pump(ms, [&] {
            for (const auto& [w, t] : windows_)
                if (w != besides && t.mapped && t.width == width && t.height == height && painted(w)) found = w;
            return found != 0;
        });
        return found;
    }

    // Clicks the left button at a spot of a window's client area; returns
    // when the server has the release.
    double click(Window window, Spot spot) {
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(dpy_, window, root_, spot.x, spot.y, &x, &y, &child);
        XTestFakeMotionEvent(dpy_, DefaultScreen(dpy_), x, y, CurrentTime);
        XTestFakeButtonEvent(dpy_, 1, True, CurrentTime);
        XTestFakeButtonEvent(dpy_, 1, False, CurrentTime);
        XSync(dpy_, False);
        return nowMs();
    }

    // The first window of that size mapped at or after `since`.
    Window mappedSince(int width, int height, double since) const {
        for (const auto& [w, t] : windows_)
            if (t.mapped && t.mappedAt >= since && t.width == width && t.height == height) return w;
        return 0;
    }
    double mappedAt(Window w) const { return windows_.at(w).mappedAt; }

    bool painted(Window w) {
        auto it = damage_by_window_.find(w);
        if (it == damage_by_window_.end()) return false;
        const XRectangle r = area(w);
        return XRectInRegion(it->second, r.x, r.y, r.width, r.height) == RectangleIn;
    }

    // Whether the game screen's note place shows the "Well done" colour.
    bool wellDoneShown(Window game) {
        const XRectangle r = area(game);
        XImage* image = XGetImage(dpy_, root_, r.x + kNoteX, r.y + kNoteY, kNoteW, kNoteH, AllPlanes, ZPixmap);
        if (!image) return false;
        int hits = 0;
        for (int y = 0; y < kNoteH; ++y) {
            for (int x = 0; x < kNoteW; ++x) {
                const unsigned long p = XGetPixel(image, x, y);
                const int rgb[3] = {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
                                    static_cast<int>(p & 0xff)};
                bool near = true;
                for (int c = 0; c < 3; ++c) near = near && std::abs(rgb[c] - kWellDone[c]) <= 8;
                hits += near;
            }
        }
        XDestroyImage(image);
        return hits >= 10;
    }
    // The square drawn at (x, y) of a window's client area, `size` wide.
    Square readSquare(Window window, int x, int y, int size) {
        const XRectangle r = area(window);
        XImage* image = XGetImage(dpy_, root_, r.x + x, r.y + y, size, size, AllPlanes, ZPixmap);
        if (!image) fail("cannot read the board");
        auto pinkAt = [&](double fx, double fy) {
            const unsigned long p = XGetPixel(image, static_cast<int>(fx * size), static_cast<int>(fy * size));
            return ((p >> 16) & 0xff) > (p & 0xff);
        };
        // The ground near a corner; the arrow's head is wide where the
        // shaft of a downward arrow is narrow.
        const Square square{pinkAt(0.12, 0.12), pinkAt(0.30, 0.43) != pinkAt(0.12, 0.12)};
        XDestroyImage(image);
        return square;
    }

    // Set whenever drawing touched the note place of `game`.
    void watchNote(Window game) { noteWindow_ = game; }
    bool noteTouched() const { return noteTouched_; }
    void clearNoteTouched() { noteTouched_ = false; }

private:
    XRectangle area(Window w) const {
        const auto& t = windows_.at(w);
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(dpy_, w, root_, 0, 0, &x, &y, &child);
        return {static_cast<short>(x), static_cast<short>(y), static_cast<unsigned short>(t.width),
                static_cast<unsigned short>(t.height)};
    }

    void handle(const XEvent& e) {
        if (e.type == CreateNotify && e.xcreatewindow.parent == root_ && !e.xcreatewindow.override_redirect) {
            // The program's windows are made as children of the root; the
            // window manager frames them later.
            windows_[e.xcreatewindow.window] = {e.xcreatewindow.width, e.xcreatewindow.height};
            XSelectInput(dpy_, e.xcreatewindow.window, StructureNotifyMask);
        } else if (e.type == MapNotify && windows_.count(e.xmap.window)) {
            Tracked& t = windows_[e.xmap.window];
            t.mapped = true;
            t.mappedAt = nowMs();
            // Only what is drawn from now on counts.
            if (damage_by_window_.count(e.xmap.window)) XDestroyRegion(damage_by_window_[e.xmap.window]);
            damage_by_window_[e.xmap.window] = XCreateRegion();
        } else if (e.type == UnmapNotify && windows_.count(e.xunmap.window)) {
            windows_[e.xunmap.window].mapped = false;
        } else if (e.type == ConfigureNotify && windows_.count(e.xconfigure.window)) {
            Tracked& t = windows_[e.xconfigure.window];
            t.width = e.xconfigure.width;
            t.height = e.xconfigure.height;
        } else if (e.type == DestroyNotify) {
            windows_.erase(e.xdestroywindow.window);
        } else if (e.type == damageEvent_ + XDamageNotify) {
            const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
            XRectangle r = d.area;
            for (auto& [w, region] : damage_by_window_) {
                if (windows_.count(w) && windows_[w].mapped) XUnionRectWithRegion(&r, region, region);
            }
            if (noteWindow_ && windows_.count(noteWindow_)) {
                const XRectangle g = area(noteWindow_);
                const int nx = g.x + kNoteX, ny = g.y + kNoteY;
                if (r.x < nx + kNoteW && nx < r.x + r.width && r.y < ny + kNoteH && ny < r.y + r.height)
                    noteTouched_ = true;
            }
        }
    }

    Display* dpy_;
    Window root_;
    int damageEvent_ = 0;
    Damage damage_ = 0;
    std::map<Window, Tracked> windows_;
    // Drawing inside the root since each window was mapped (checked against
    // the window's own area).
    std::map<Window, Region> damage_by_window_;
    Window noteWindow_ = 0;
    bool noteTouched_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    bool verbose = false;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string a = argv[first];
        if (a == "--") {
            ++first;
            break;
        }
        if (a == "--verbose") verbose = true;
        else fail("usage: dialog_paint [--verbose] -- program [args...]");
    }
    if (first >= argc) fail("no program given");

    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) fail("cannot open the X display");
    Session x(dpy);
    gChild = xbench::startProgram(argv + first, ConnectionNumber(dpy), verbose);
    if (gChild < 0) fail("fork failed");

    const Window title = x.awaitPainted(kGameW, kGameH, 0, 30000);
    if (!title) fail("no title screen");
    // The title types itself out before its buttons show.
    x.idle(8500);
    x.click(title, kPlay);
    x.idle(1000);
    x.click(title, kLevelOne);
    const Window game = x.awaitPainted(kGameW, kGameH, title, 30000);
    if (!game) fail("no game screen");
    x.idle(500);
    x.click(game, kStart);
    // The shuffle, and the turn buttons shown after it.
    x.idle(4000);
    x.watchNote(game);

    // The lines that solve the board: a row where its arrows point the
    // wrong way, then a column where its side is still the wrong one.
    const Square target = x.readSquare(game, kTargetX, kTargetY, kTargetSize);
    std::vector<Spot> turns;
    bool rowTurned[2] = {};
    for (int row = 0; row < 2; ++row) {
        rowTurned[row] = x.readSquare(game, kCellX[0], kCellY[row], kCellSize).arrowUp != target.arrowUp;
        if (rowTurned[row]) turns.push_back(row == 0 ? kFirstRow : kSecondRow);
    }
    for (int column = 0; column < 2; ++column) {
        const bool pink = x.readSquare(game, kCellX[column], kCellY[0], kCellSize).pink != rowTurned[0];
        if (pink != target.pink) turns.push_back(column == 0 ? kFirstColumn : kSecondColumn);
    }
    if (turns.empty()) fail("the board reads as solved before any turn");
    for (std::size_t i = 0; i + 1 < turns.size(); ++i) {
        x.click(game, turns[i]);
        x.idle(150);
    }
    x.idle(300);

    double wellDoneAt = -1;
    auto lookForWellDone = [&] {
        if (wellDoneAt >= 0 || !x.noteTouched()) return;
        x.clearNoteTouched();
        if (x.wellDoneShown(game)) wellDoneAt = nowMs();
    };
    x.clearNoteTouched();
    const double clicked = x.click(game, turns.back());
    Window dialog = 0;
    x.pump(10000, [&] {
        lookForWellDone();
        dialog = x.mappedSince(kDialogW, kDialogH, clicked);
        return dialog != 0;
    });
    if (!dialog) fail("the winning turn opened no dialog");
    double paintedAt = -1;
    x.pump(10000, [&] {
        lookForWellDone();
        if (paintedAt < 0 && x.painted(dialog)) paintedAt = nowMs();
        return paintedAt >= 0 && wellDoneAt >= 0;
    });
    if (paintedAt < 0) fail("the dialog was never painted whole");
    if (wellDoneAt < 0) fail("\"Well done\" never showed");
    std::printf("dialog_ms=%.1f map_ms=%.1f well_done_ms=%.1f\n", paintedAt - clicked, x.mappedAt(dialog) - clicked,
                wellDoneAt - clicked);
    x.stop();
    XCloseDisplay(dpy);
    return 0;
}
