#include "support/driver.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/qt/screen_window.h"

namespace tumbrix::testing {

using platform::kTwipsPerPixel;

namespace {

QWidget* viewport(const platform::Screen& screen) {
    auto* window = platform::detail::windowOf(screen);
    EXPECT_NE(window, nullptr) << "screen " << screen.name() << " has no window";
    return window ? window->viewport() : nullptr;
}

QPoint toPixels(platform::Twips x, platform::Twips y) { return QPoint(x / kTwipsPerPixel, y / kTwipsPerPixel); }

QPoint centre(const platform::Control& control) {
    const platform::Place p = control.screenPlace();
    return toPixels(p.left + p.width / 2, p.top + p.height / 2);
}

}  // namespace

void clickAt(const platform::Screen& screen, platform::Twips x, platform::Twips y, Qt::MouseButton button) {
    if (QWidget* v = viewport(screen)) {
        QTest::mouseMove(v, toPixels(x, y));
        QTest::mouseClick(v, button, {}, toPixels(x, y));
    }
}

void click(const platform::Control& control, Qt::MouseButton button) {
    const QPoint c = centre(control);
    clickAt(control.screen(), c.x() * kTwipsPerPixel, c.y() * kTwipsPerPixel, button);
}

void pressAt(const platform::Screen& screen, platform::Twips x, platform::Twips y, Qt::MouseButton button) {
    if (QWidget* v = viewport(screen)) QTest::mousePress(v, button, {}, toPixels(x, y));
}

void releaseAt(const platform::Screen& screen, platform::Twips x, platform::Twips y, Qt::MouseButton button) {
    if (QWidget* v = viewport(screen)) QTest::mouseRelease(v, button, {}, toPixels(x, y));
}

void moveTo(const platform::Screen& screen, platform::Twips x, platform::Twips y) {
    if (QWidget* v = viewport(screen)) QTest::mouseMove(v, toPixels(x, y));
}

void moveOver(const platform::Control& control) {
    const QPoint c = centre(control);
    moveTo(control.screen(), c.x() * kTwipsPerPixel, c.y() * kTwipsPerPixel);
}

void pressKey(const platform::Screen& screen, Qt::Key key) {
    if (auto* window = platform::detail::windowOf(screen)) QTest::keyClick(window, key);
}

void typeText(const platform::Screen& screen, const QString& text) {
    if (auto* window = platform::detail::windowOf(screen)) QTest::keyClicks(window, text);
}

void paste(const platform::Screen& screen, const QString& text) {
    QApplication::clipboard()->setText(text);
    if (auto* window = platform::detail::windowOf(screen)) QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
}

QImage grab(const platform::Screen& screen) {
    auto* window = platform::detail::windowOf(screen);
    if (!window) return {};
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

platform::Rgb pixel(const QImage& image, int x, int y) {
    const QRgb c = image.pixel(x, y);
    return {qRed(c), qGreen(c), qBlue(c)};
}

}  // namespace tumbrix::testing
