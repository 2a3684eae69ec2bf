#pragma once
// The toolkit side of a screen: a top-level graphics view whose scene counts
// in twips, shown at 15 twips to the pixel.

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

namespace tumbrix::platform {
class Screen;
class Control;
}

namespace tumbrix::platform::detail {

class ScreenWindow final : public QGraphicsView {
    Q_OBJECT
public:
    explicit ScreenWindow(Screen& screen);
    ~ScreenWindow() override;

    void detach() { screen_ = nullptr; }
    // The client area's new size in twips; left and top stay where they are.
    void resizeTo(int width, int height);
    void setBackground(const QPixmap& pixmap);
    // The pointer where no control lies.
    void setPointer(const QCursor& cursor);
    // Keeps the window above `owner` (none: a window of its own). An owned
    // window is a box from then on.
    void stayAbove(ScreenWindow* owner);
    // A box (a dialog, the about box) offers its close box alone in its
    // title bar; a main window also offers minimise. None offers maximise:
    // a screen's size is fixed.
    void setBox(bool box);
    // Shows the window, its owner first brought up to date on the desktop.
    // Shown again after hideKeepingPlace, its client area stands where it
    // stood when it was hidden.
    void showAboveOwner();
    void hideKeepingPlace();
    QGraphicsScene& graphicsScene() { return scene_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool viewportEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The window's kind and the buttons of its title bar, as its owner and
    // box-ness ask.
    Qt::WindowFlags kindFlags() const;
    // Makes the native window of that kind.
    void applyKind();
    bool inputAllowed() const;
    // The dialog that holds this screen (shown, but taking no input) and
    // stays above it; none when the screen is not held.
    QWidget* dialogAbove() const;
    // A held screen that the player brings forward or clicks hands the
    // keyboard to the dialog above it, as desktop programs do; false when no
    // dialog stays above it.
    bool handToDialog();
    // A key that reaches a held screen goes to its dialog.
    void passKeyToDialog(const QKeyEvent& key);
    // Takes a key passed on by the screen this window holds: at once when
    // its view has the keyboard, else as soon as it gets it.
    void takeKey(const QKeyEvent& key);
    void deliverWaitingKeys();

    Screen* screen_;
    QGraphicsScene scene_;
    // Lies behind everything, over the whole client area, and carries the
    // screen's pointer.
    QGraphicsRectItem* floor_;
    QGraphicsPixmapItem* background_ = nullptr;
    QPointer<ScreenWindow> owner_;
    bool box_ = false;
    // Where the client area stood on the desktop as the window was hidden.
    std::optional<QPoint> keptPlace_;
    std::vector<std::unique_ptr<QEvent>> waitingKeys_;
};

// The window of a screen, for tests that drive it like a player.
ScreenWindow* windowOf(const Screen& screen);

}  // namespace tumbrix::platform::detail
