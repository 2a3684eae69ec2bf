/*
 * Drives the game's screens in real X windows and reads back what the X server holds for them.
 * Clicks and keys go out through the xdotool process, so they pass through the server and the
 * window manager; window state is read over a separate Xlib connection that is opened once and
 * then kept. Every wait goes through waitFor, which runs the Qt event loop between checks so the
 * toolkit and the window manager can act. The fixture methods build on click, active and
 * seenWhole, and add a test failure and return null instead of stopping the test.
 */
#include "window/real_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <ostream>

#include "platform/qt/screen_window.h"

// After Qt: the X headers define names Qt uses.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

namespace tumbrix::frontend {

using platform::detail::windowOf;

namespace {

// Long enough for a loaded machine; the checks never time anything.
constexpr int kPatienceMs = 15000;

// A connection of the test's own to the X server, to read what it holds.
Display* xServer() {
    // Opened on the first call and reused after that; when it fails, the EXPECT adds a failure on
    // every call, and each caller checks for null.
    static Display* display = XOpenDisplay(nullptr);
    EXPECT_NE(display, nullptr) << "no X server to read from";
    return display;
}

// Gives 0 when the screen has no window; longs returns nothing for 0, and clientOnDesktop checks
// for it.
Window xWindow(const platform::Screen& screen) {
    auto* window = windowOf(screen);
    return window ? static_cast<Window>(window->winId()) : 0;
}

// The 32-bit items of a window's property, empty when it has none.
std::vector<unsigned long> longs(Window window, const char* name, Atom type) {
    Display* x = xServer();
    std::vector<unsigned long> items;
    if (!x || !window) return items;
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Reads up to 1024 items from offset 0 without deleting the property; Xlib hands back
    // format-32 items as longs, so only that format is copied.
    if (XGetWindowProperty(x, window, XInternAtom(x, name, False), 0, 1024, False, type, &actual, &format, &count,
                           &after, &data) == Success &&
        data && format == 32) {
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    // Data can be allocated even when the format does not match, so it is freed in every case.
    if (data) XFree(data);
    return items;
}

}  // namespace

bool waitFor(const std::function<bool()>& done) {
    // Each round counts 20 ms but may spend up to 20 on events and 20 asleep, so the real wait can
    // run past kPatienceMs.
    for (int waited = 0; waited < kPatienceMs; waited += 20) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (done()) return true;
        QThread::msleep(20);
    }
    // One last check, so a condition that came true during the final sleep still counts.
    return done();
}

void xdotool(const QStringList& args) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), args);
    // A failed ASSERT here leaves only xdotool; the caller carries on.
    ASSERT_TRUE(tool.waitForFinished(kPatienceMs)) << "xdotool did not answer";
    ASSERT_EQ(tool.exitCode(), 0) << "xdotool " << args.join(' ').toStdString() << ": "
                                  << tool.readAllStandardError().toStdString();
}

void pointTo(const platform::Screen& screen, QPoint pixels) {
    // Pixels count from the client area's corner, so they are mapped through the viewport to
    // desktop coordinates.
    const QPoint at = windowOf(screen)->viewport()->mapToGlobal(pixels);
    // A move waited for never ends where the pointer already is.
    Window root = 0, child = 0;
    int x = 0, y = 0, winX = 0, winY = 0;
    unsigned int keys = 0;
    Display* display = xServer();
    // XQueryPointer gives the pointer in root coordinates, which are compared with the target.
    if (display && XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &winX, &winY, &keys) &&
        QPoint(x, y) == at)
        return;
    xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
}

void pointTo(const platform::Control& control) {
    const platform::Place p = control.screenPlace();
    // The control's place is in twips; the middle is found in twips first and then divided down to
    // pixels.
    pointTo(control.screen(), QPoint((p.left + p.width / 2) / platform::kTwipsPerPixel,
                                     (p.top + p.height / 2) / platform::kTwipsPerPixel));
}

void clickAt(const platform::Screen& screen, QPoint pixels) {
    pointTo(screen, pixels);
    xdotool({"click", "1"});
}

void click(const platform::Control& control) {
    pointTo(control);
    xdotool({"click", "1"});
}

bool tabOnKeyboardTo(const platform::Control& control) {
    const platform::Screen& screen = control.screen();
    // More presses than any screen has controls that Tab stops at.
    for (int i = 0; i < 60 && screen.focusControl() != &control; ++i) {
        const platform::Control* before = screen.focusControl();
        xdotool({"key", "Tab"});
        // A press that moves the focus nowhere ends the search with false instead of pressing on.
        if (!waitFor([&] { return screen.focusControl() != before; })) return false;
    }
    return screen.focusControl() == &control;
}

bool active(const platform::Screen& screen) {
    auto* window = windowOf(screen);
    return window && window->isVisible() && window->isActiveWindow();
}

QImage shownOnDesktop(const platform::Screen& screen) {
    auto* window = windowOf(screen);
    if (!window) return {};
    // grabWindow with id 0 takes the whole desktop, so anything covering this area shows in the
    // image.
    const QRect area(window->viewport()->mapToGlobal(QPoint(0, 0)), window->viewport()->size());
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// What the X server has on screen there is what the window draws, all but a
// few pixels (a blinking text cursor).
bool seenWhole(const platform::Screen& screen) {
    auto* window = windowOf(screen);
    if (!window) return false;
    // The window's own drawing, to compare with what the desktop shows.
    const QImage own = window->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = shownOnDesktop(screen);
    if (own.size() != shown.size()) return false;
    long differ = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x) differ += own.pixel(x, y) != shown.pixel(x, y);
    // Under 1% may differ: on 400 x 300 pixels that is 120000, so up to 1199 mismatches still
    // pass.
    return differ * 100 < static_cast<long>(own.width()) * own.height();
}

QRect clientOnDesktop(const platform::Screen& screen) {
    Display* x = xServer();
    const Window window = xWindow(screen);
    XWindowAttributes attributes{};
    // Gives an empty rectangle when there is no connection or window, or the attributes cannot be
    // read.
    if (!x || !window || !XGetWindowAttributes(x, window, &attributes)) return {};
    int left = 0, top = 0;
    Window child = 0;
    // The attributes' x and y are relative to the parent, which may be a frame, so the origin is
    // translated to the root instead.
    XTranslateCoordinates(x, window, DefaultRootWindow(x), 0, 0, &left, &top, &child);
    return QRect(left, top, attributes.width, attributes.height);
}

std::vector<std::string> allowedActions(const platform::Screen& screen) {
    std::vector<std::string> names;
    for (unsigned long atom : longs(xWindow(screen), "_NET_WM_ALLOWED_ACTIONS", XA_ATOM)) {
        char* name = XGetAtomName(xServer(), static_cast<Atom>(atom));
        if (!name) continue;
        std::string text(name);
        XFree(name);
        const std::string prefix = "_NET_WM_ACTION_";
        // A starts-with test: "_NET_WM_ACTION_CLOSE" gives "CLOSE", and other names are kept
        // whole.
        names.push_back(text.rfind(prefix, 0) == 0 ? text.substr(prefix.size()) : text);
    }
    return names;
}

bool minimised(const platform::Screen& screen) {
    Display* x = xServer();
    if (!x) return false;
    const auto state = longs(xWindow(screen), "WM_STATE", XInternAtom(x, "WM_STATE", False));
    // The first item of WM_STATE is the state itself.
    return !state.empty() && state[0] == IconicState;
}

TitleBarAsked askedOfTitleBar(const platform::Screen& screen) {
    const std::vector<unsigned long> hints = longs(xWindow(screen), "_MOTIF_WM_HINTS", AnyPropertyType);
    // With fewer than three items, the flags and both fields are not all there, so the defaults
    // ask for everything.
    if (hints.size() < 3) return {};
    // Flags: which of the two fields below count. In either field, bit 0
    // ("all") turns the other bits into those taken away.
    const auto asks = [&](int field, unsigned long bit) {
        const unsigned long value = hints[static_cast<std::size_t>(field)];
        // Flag bit 1 makes the functions field count and bit 2 the decorations field; a field that
        // does not count leaves its item asked for.
        if (!(hints[0] & (field == 1 ? 1ul : 2ul))) return true;
        // Decorations 0x21, "all" with minimise: the minimise button 0x20 is taken away, and the
        // maximise button 0x40 stays.
        return (value & 1) ? !(value & bit) : (value & bit) != 0;
    };
    constexpr int kFunctions = 1, kDecorations = 2;
    return {.minimiseButton = asks(kDecorations, 0x20),
            .minimise = asks(kFunctions, 0x08),
            .maximiseButton = asks(kDecorations, 0x40),
            .maximise = asks(kFunctions, 0x10),
            .close = asks(kFunctions, 0x20)};
}

QString windowId(const platform::Screen& screen) { return QString::number(xWindow(screen)); }

void pressCloseBox(const platform::Screen& screen) {
    Display* x = xServer();
    if (!x) return;
    XEvent ask{};
    ask.xclient.type = ClientMessage;
    ask.xclient.window = xWindow(screen);
    ask.xclient.message_type = XInternAtom(x, "_NET_CLOSE_WINDOW", False);
    ask.xclient.format = 32;
    ask.xclient.data.l[0] = CurrentTime;
    ask.xclient.data.l[1] = 2;  // asked for by the player
    // Sent to the root with the substructure masks so the window manager receives it, and flushed
    // at once because nothing else writes to this connection.
    XSendEvent(x, DefaultRootWindow(x), False, SubstructureRedirectMask | SubstructureNotifyMask, &ask);
    XFlush(x);
}

PointerPicture shownPointer() {
    PointerPicture picture;
    Display* x = xServer();
    if (!x) return picture;
    if (XFixesCursorImage* image = XFixesGetCursorImage(x)) {
        // Only the size and the hot spot are kept.
        picture = {image->width, image->height, image->xhot, image->yhot};
        XFree(image);
    }
    return picture;
}

std::ostream& operator<<(std::ostream& os, const PointerPicture& p) {
    return os << p.width << " x " << p.height << ", hot spot " << p.hotX << "," << p.hotY;
}

game::Thegame* RealWindowTest::openLevel(int level) {
    testkit::click(levelChooser().imgl(level));
    game::Thegame* screen = game();
    if (!screen) {
        ADD_FAILURE() << "level " << level << " opened no game screen";
        return nullptr;
    }
    // Both the game screen and its activation are required, each reported by a different failure.
    if (waitFor([&] { return active(screen->screen()); })) return screen;
    ADD_FAILURE() << "the game screen never became active";
    return nullptr;
}

Entername* RealWindowTest::openNameDialog() {
    game::Thegame* screen = openLevelOne();
    if (!screen) return nullptr;
    click(screen->namlb());
    // The dialog must both exist and be active.
    if (waitFor([&] { return nameDialog() && active(nameDialog()->screen()); })) return nameDialog();
    ADD_FAILURE() << "the name dialog did not open with the keyboard";
    return nullptr;
}

void RealWindowTest::clickTheHeldScreenBeside(const platform::Screen& dialog) {
    const platform::Screen& held = game()->screen();
    // The dialog's frame geometry, taken relative to the held screen's top left.
    const QRect over = windowOf(dialog)->geometry().translated(-windowOf(held)->geometry().topLeft());
    // With more than 60 px free left of the dialog the click lands at x 30, otherwise 30 px in
    // from the right edge; the width is in twips, hence the division.
    const QPoint beside(over.left() > 60 ? 30 : held.width() / platform::kTwipsPerPixel - 30, 30);
    clickAt(held, beside);
    EXPECT_TRUE(waitFor([&] { return active(dialog) && seenWhole(dialog); }))
        << "after a click on the game screen, " << dialog.name() << " is not in front with the keyboard";
}

}  // namespace tumbrix::frontend
