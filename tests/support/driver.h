#pragma once
// Drives screens the way a player does: real mouse and key events sent to
// the screen's window, offscreen.

#include <QImage>
#include <QString>
#include <Qt>

#include "platform/controls.h"
#include "platform/screen.h"

namespace tumbrix::testkit {

// Left click in the middle of the control (it goes to whatever lies in front there).
void click(const platform::Control& control, Qt::MouseButton button = Qt::LeftButton);
void clickAt(const platform::Screen& screen, platform::Twips x, platform::Twips y,
             Qt::MouseButton button = Qt::LeftButton);
void moveTo(const platform::Screen& screen, platform::Twips x, platform::Twips y);
void pressKey(const platform::Screen& screen, Qt::Key key);
void typeText(const platform::Screen& screen, const QString& text);
// Puts `text` on the clipboard and pastes it into the focused widget.
void paste(const platform::Screen& screen, const QString& text);
// Clicks item `row` of a list box.
void clickListItem(const platform::ListBox& list, int row);
// The title bar's close box.
void pressCloseBox(const platform::Screen& screen);
// The screen's client area as the player sees it.
QImage grab(const platform::Screen& screen);
// The colour of pixel (x, y) of a grab, as a platform colour.
platform::Rgb pixel(const QImage& image, int x, int y);

}  // namespace tumbrix::testkit
