/*
 * Drives the game's Qt windows for tests as a user would: clicks, pointer moves, key presses,
 * typed and pasted text, tab rounds, and pixels read back to find focus rings. Positions arrive in
 * twips and are divided by kTwipsPerPixel into pixel points in each screen's viewport, reached
 * through platform::detail::windowOf. Helpers that depend on the keyboard or the active window
 * first let Qt process pending events, because activations arrive through its event queue. Most
 * actions do nothing when a screen has no window, and viewport and keyboardWindow also record a
 * test failure.
 */
#include "support/driver.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include <QListWidget>

#include "platform/qt/control_item.h"
#include "platform/qt/screen_window.h"

namespace tumbrix::testkit {

using platform::kTwipsPerPixel;

namespace {

QWidget* viewport(const platform::Screen& screen) {
    auto* window = platform::detail::windowOf(screen);
    EXPECT_NE(window, nullptr) << "screen " << screen.name() << " has no window";
    return window ? window->viewport() : nullptr;
}

// Integer division drops the remainder, so a position between two pixels lands on the lower one.
QPoint toPixels(platform::Twips x, platform::Twips y) { return QPoint(x / kTwipsPerPixel, y / kTwipsPerPixel); }

QPoint centre(const platform::Control& control) {
    const platform::Place p = control.screenPlace();
    return toPixels(p.left + p.width / 2, p.top + p.height / 2);
}

// The pointer moves over the screen's own window, as the window system
// would send it there: not to another window lying at the same place on the
// desktop (a dialog over its owner).
void movePointer(QWidget* viewport, QPoint pixels) {
    // The point is mapped to the top-level window because the QWindow overload of mouseMove takes
    // coordinates in that window, not in the viewport.
    QWidget* top = viewport->window();
    QTest::mouseMove(top->windowHandle(), viewport->mapTo(top, pixels));
}

}  // namespace

void clickAt(const platform::Screen& screen, platform::Twips x, platform::Twips y, Qt::MouseButton button) {
    if (QWidget* v = viewport(screen)) {
        movePointer(v, toPixels(x, y));
        QTest::mouseClick(v, button, {}, toPixels(x, y));
    }
}

void click(const platform::Control& control, Qt::MouseButton button) {
    const QPoint c = centre(control);
    // The centre is already in pixels. Scaling it back to twips is exact, so clickAt's conversion
    // returns the same pixel.
    clickAt(control.screen(), c.x() * kTwipsPerPixel, c.y() * kTwipsPerPixel, button);
}

void moveTo(const platform::Screen& screen, platform::Twips x, platform::Twips y) {
    if (QWidget* v = viewport(screen)) movePointer(v, toPixels(x, y));
}

void pressKey(const platform::Screen& screen, Qt::Key key) {
    if (auto* window = platform::detail::windowOf(screen)) QTest::keyClick(window, key);
}

void typeText(const platform::Screen& screen, const QString& text) {
    auto* window = platform::detail::windowOf(screen);
    if (!window) return;
    // Sent as text rather than keys, so that any character can be typed.
    for (const QChar c : text) {
        // Key code 0 carries the character only as text, so characters with no key of their own
        // still reach the widget.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(window, &press);
        QApplication::sendEvent(window, &release);
    }
}

namespace {

QWindow* keyboardWindow() {
    // Activations are on their way in the window system's queue.
    QCoreApplication::processEvents();
    QWindow* window = QGuiApplication::focusWindow();
    EXPECT_NE(window, nullptr) << "no window has the keyboard";
    return window;
}

}  // namespace

void typeOnKeyboard(const QString& text) {
    // The keyboard window is looked up again for each character, so a focus change partway through
    // is followed. toLatin1 gives 0 for a character outside Latin-1.
    for (const QChar c : text)
        if (QWindow* window = keyboardWindow()) QTest::keyClick(window, c.toLatin1());
}

void pressOnKeyboard(Qt::Key key) {
    if (QWindow* window = keyboardWindow()) QTest::keyClick(window, key);
}

const platform::Screen* activeScreen(std::initializer_list<const platform::Screen*> among) {
    // One activation may ask for another.
    for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
    // The first screen in among whose window is active is returned. nullptr means none of them is
    // active.
    for (const platform::Screen* screen : among) {
        auto* window = platform::detail::windowOf(*screen);
        if (window && window->isActiveWindow()) return screen;
    }
    return nullptr;
}

namespace {

// Enough presses to pass every control of any screen.
constexpr int kMaxTabs = 400;

std::string nameOf(const platform::Control& c) {
    // A negative index marks a control that is not one of an array, so no "(n)" is added to its
    // name.
    return c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")";
}

}  // namespace

// Tab is pressed until focus comes back to the first control named or no control has focus. The
// first control is listed once, and kMaxTabs ends a round that never closes.
std::vector<std::string> tabRound(const platform::Screen& screen) {
    std::vector<std::string> names;
    const platform::Control* first = nullptr;
    for (int i = 0; i < kMaxTabs; ++i) {
        pressKey(screen, Qt::Key_Tab);
        const platform::Control* c = screen.focusControl();
        if (!c || c == first) break;
        if (!first) first = c;
        names.push_back(nameOf(*c));
    }
    return names;
}

bool tabTo(const platform::Control& control) {
    // The result is checked again after the loop, so a control never reached within kMaxTabs
    // presses gives false.
    for (int i = 0; i < kMaxTabs && control.screen().focusControl() != &control; ++i)
        pressKey(control.screen(), Qt::Key_Tab);
    return control.screen().focusControl() == &control;
}

void paste(const platform::Screen& screen, const QString& text) {
    QApplication::clipboard()->setText(text);
    // The clipboard is set first, so the Ctrl+V sent to the screen's window pastes this text.
    if (auto* window = platform::detail::windowOf(screen)) QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
}

void clickListItem(const platform::ListBox& list, int row) {
    auto* item = dynamic_cast<platform::detail::ListBoxItem*>(list.item());
    ASSERT_NE(item, nullptr);
    QListWidget* widget = item->list();
    ASSERT_GT(widget->count(), row);
    // visualItemRect is measured in the list's viewport, so its centre is clicked there.
    const QRect r = widget->visualItemRect(widget->item(row));
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, r.center());
}

void pressCloseBox(const platform::Screen& screen) {
    if (auto* window = platform::detail::windowOf(screen)) window->close();
}

QImage grab(const platform::Screen& screen) {
    auto* window = platform::detail::windowOf(screen);
    if (!window) return {};
    // Converting to RGB32 gives every grab the same pixel format for pixel and qGray.
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

platform::Rgb pixel(const QImage& image, int x, int y) {
    const QRgb c = image.pixel(x, y);
    return {qRed(c), qGreen(c), qBlue(c)};
}

bool focusMarkShows(const QImage& seen, const platform::Button& button) {
    const platform::Place p = button.screenPlace();
    // This rounds to the nearest pixel, where toPixels truncates.
    const auto px = [](platform::Twips t) { return static_cast<int>(std::lround(double(t) / kTwipsPerPixel)); };
    // The ring's top line, three pixels inside the button's edge.
    const int y = px(p.top) + 3;
    const int first = px(p.left) + 3;
    // Example: a button spanning pixels 10..60 gives first 13 and last 55, so 42 neighbouring
    // pairs are compared. The ring shows when at least 21 of them differ in grey by 128 or more.
    const int last = px(p.left + p.width) - 5;
    // x+1 reaches at most last, so checking last and y against the image keeps every read inside
    // it.
    if (y >= seen.height() || last >= seen.width()) return false;
    int pairs = 0, sharp = 0;
    for (int x = first; x < last; ++x, ++pairs)
        sharp += std::abs(qGray(seen.pixel(x, y)) - qGray(seen.pixel(x + 1, y))) >= 128;
    // Dots and gaps take turns: most neighbours differ.
    return pairs > 0 && sharp * 2 >= pairs;
}

std::vector<std::string> marksShown(const QImage& seen, const platform::Screen& screen) {
    std::vector<std::string> names;
    for (const auto& c : screen.controls()) {
        const auto* b = dynamic_cast<const platform::Button*>(c.get());
        if (!b || !b->showing()) continue;
        // Only where it lies in front: one behind is not seen.
        const platform::Place p = b->screenPlace();
        // A button counts only when it is the control found at its own centre.
        if (screen.controlAt(p.left + p.width / 2, p.top + p.height / 2) == b && focusMarkShows(seen, *b))
            names.push_back(nameOf(*b));
    }
    return names;
}

}  // namespace tumbrix::testkit
