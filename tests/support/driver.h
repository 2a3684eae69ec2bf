#pragma once
// Drives screens the way a player does: real mouse and key events sent to
// the screen's window, offscreen.

#include <QImage>
#include <QString>
#include <initializer_list>
#include <Qt>
#include <string>
#include <vector>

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
// The keyboard as the player has it: keys go to the active window, to
// whatever has the focus there, through the window system. No active
// window fails the test.
void typeOnKeyboard(const QString& text);
void pressOnKeyboard(Qt::Key key);
// The window that has the keyboard, once activations under way are done;
// null for none.
const platform::Screen* activeScreen(std::initializer_list<const platform::Screen*> among);
// The controls Tab goes through, pressing it until the focus comes round to
// the first one again ("name" or "name(index)"); empty when Tab reaches none.
std::vector<std::string> tabRound(const platform::Screen& screen);
// Presses Tab until `control` has the focus; false when Tab never reaches it.
bool tabTo(const platform::Control& control);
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
// Whether `seen`, the client area of the button's screen as the player sees
// it, shows the button's focus mark: a dotted ring just inside its edge,
// whose dots stand out sharply from the face between them.
bool focusMarkShows(const QImage& seen, const platform::Button& button);
// The buttons of the screen that `seen` shows with the focus mark.
std::vector<std::string> marksShown(const QImage& seen, const platform::Screen& screen);

}  // namespace tumbrix::testkit
