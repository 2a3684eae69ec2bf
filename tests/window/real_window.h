#pragma once
// What the real-window tests share: the game's screens in real windows under
// a window manager, driven by the player's clicks and keys sent through the
// X server, and read back from the server. Run by run-window-tests.sh, which
// starts the server and the window manager.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "frontend/front_end_fixture.h"
#include "scores/score_screens.h"

namespace tumbrix::frontend {

// Lets the toolkit and the window manager work until `done` holds.
bool waitFor(const std::function<bool()>& done);

// The X input tool: the pointer and the keyboard as the player has them,
// through the server and so through the window manager.
void xdotool(const QStringList& args);
// The pointer moved to a point of a screen's client area, in pixels, and to
// the middle of a control.
void pointTo(const platform::Screen& screen, QPoint pixels);
void pointTo(const platform::Control& control);
// A left click there.
void clickAt(const platform::Screen& screen, QPoint pixels);
void click(const platform::Control& control);

// Tab pressed on the keyboard until `control` has the keyboard, each press
// waited for; false when Tab does not reach it.
bool tabOnKeyboardTo(const platform::Control& control);

// The screen's window is shown and has the keyboard.
bool active(const platform::Screen& screen);
// The screen's client area as the desktop shows it.
QImage shownOnDesktop(const platform::Screen& screen);
// Whether the desktop shows the screen's client area whole.
bool seenWhole(const platform::Screen& screen);
// The screen's client area on the desktop, in pixels, as the X server has
// it: where the player sees it, whatever the toolkit believes.
QRect clientOnDesktop(const platform::Screen& screen);

// What the X server holds for a screen's window: the actions the window
// manager allows on it (_NET_WM_ACTION_... without the prefix), and whether
// it is minimised (iconic).
std::vector<std::string> allowedActions(const platform::Screen& screen);
bool minimised(const platform::Screen& screen);
// What a screen's window asks of the window manager for its title bar, in
// its Motif hints (_MOTIF_WM_HINTS), which window managers draw the buttons
// by: each button shown, and what it does. A window without the hints, or
// with a part of them left out, asks for all of it.
struct TitleBarAsked {
    bool minimiseButton = true, minimise = true;
    bool maximiseButton = true, maximise = true;
    bool close = true;
};
TitleBarAsked askedOfTitleBar(const platform::Screen& screen);
// The X window id of a screen's window, for xdotool.
QString windowId(const platform::Screen& screen);
// The window manager asked to close a screen's window, as its close box does.
void pressCloseBox(const platform::Screen& screen);

// The pointer's picture as the X server shows it now.
struct PointerPicture {
    int width = 0, height = 0;
    int hotX = 0, hotY = 0;
    bool operator==(const PointerPicture&) const = default;
};
PointerPicture shownPointer();
std::ostream& operator<<(std::ostream& os, const PointerPicture& p);

class RealWindowTest : public FrontEndTest {
protected:
    scores::ScoreScreens scoreScreens{program};

    // The game screen of a level, up and active; null, with the failure
    // added, when it did not come up so.
    game::Thegame* openLevel(int level);
    game::Thegame* openLevelOne() { return openLevel(1); }
    // The name dialog over the game screen of level 1, with the keyboard;
    // null when it did not open so.
    Entername* openNameDialog();
    // A click on the held game screen, away from the dialog: the dialog is
    // still seen whole afterwards and has the keyboard.
    void clickTheHeldScreenBeside(const platform::Screen& dialog);
};

}  // namespace tumbrix::frontend
