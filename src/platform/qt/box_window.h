#pragma once
// What a box window (a dialog, the about box) asks of the desktop's window
// manager: a close box alone in its title bar, no minimise and no maximise.

class QWidget;

namespace tumbrix::platform::detail {

// Asks for the close box alone on `window`, whose native window is made. A
// `dialog` (a box owned by a screen, which it holds while shown) is told to
// be a dialog, modal for that screen; any other box, a normal window modal
// for nothing.
void offerCloseOnly(QWidget& window, bool dialog);

}  // namespace tumbrix::platform::detail
