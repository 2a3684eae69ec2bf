#include "platform/qt/screen_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QKeyEvent>
#include <QWindow>

#include "platform/qt/box_window.h"
#include "platform/qt/control_item.h"
#include "platform/qt/paint.h"
#include "platform/screen.h"

namespace tumbrix::platform::detail {

namespace {

// The control an item of the scene belongs to (a box's widget is an item
// inside the box's own), or null.
Control* controlOf(QGraphicsItem* item) {
    for (; item; item = item->parentItem())
        if (auto* c = dynamic_cast<ControlItem*>(item)) return c->control();
    return nullptr;
}

}  // namespace

ScreenWindow::ScreenWindow(Screen& screen) : screen_(&screen) {
    setScene(&scene_);
    scene_.setItemIndexMethod(QGraphicsScene::NoIndex);
    // A click where no control takes the keyboard leaves it where it was.
    scene_.setStickyFocus(true);
    floor_ = scene_.addRect(QRectF(), Qt::NoPen, Qt::NoBrush);
    floor_->setZValue(-2);
    floor_->setAcceptedMouseButtons(Qt::NoButton);
    floor_->setCursor(cursorFor(screen.cursor()));
    setTransform(QTransform::fromScale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setRenderHints(QPainter::TextAntialiasing);
    setBackgroundBrush(toQColor(screen.backColor()));
    resizeTo(screen.width(), screen.height());
    setWindowFlags(kindFlags());
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    connect(&scene_, &QGraphicsScene::focusItemChanged, this,
            [this](QGraphicsItem* now, QGraphicsItem* before, Qt::FocusReason reason) {
                // A click does not give the keyboard to a control that does
                // not take it (a disabled button, a box beside a note that
                // holds the keyboard): it stays where it was.
                const Control* clicked = reason == Qt::MouseFocusReason ? controlOf(now) : nullptr;
                if (clicked && !clicked->takesKeyboard()) {
                    if (before) before->setFocus(Qt::OtherFocusReason);
                    else now->clearFocus();
                    return;
                }
                // A window that another one takes the keyboard from keeps
                // the control that will have it again.
                if (screen_ && (now || reason != Qt::ActiveWindowFocusReason))
                    screen_->keyboardMovedTo(controlOf(now));
            });
}

ScreenWindow::~ScreenWindow() {
    // Items go before the scene's owner: make sure none reaches a control.
    scene_.clear();
}

void ScreenWindow::resizeTo(int width, int height) {
    scene_.setSceneRect(0, 0, width, height);
    floor_->setRect(0, 0, width, height);
    // A window that changes size keeps its top-left corner.
    setFixedSize(width / kTwipsPerPixel, height / kTwipsPerPixel);
}

void ScreenWindow::setPointer(const QCursor& cursor) { floor_->setCursor(cursor); }

void ScreenWindow::stayAbove(ScreenWindow* owner) {
    owner_ = owner;
    // Once a dialog, always a box, whether or not its owner stays.
    if (owner) box_ = true;
    applyKind();
}

void ScreenWindow::setBox(bool box) {
    box_ = box;
    applyKind();
}

Qt::WindowFlags ScreenWindow::kindFlags() const {
    // Window managers keep a window above the one its WM_TRANSIENT_FOR
    // names, and Qt writes that property only for windows of the dialog
    // kind: an owned screen is one, before its window is made.
    Qt::WindowFlags flags = owner_ ? Qt::Dialog : Qt::Window;
    // The buttons are named one by one, so that Qt asks for no other: a
    // screen's size is fixed (resizeTo), and a maximise button would do
    // nothing. Most window managers draw the title bar's buttons by the
    // Motif hints Qt writes from these. Openbox keeps minimise on a normal
    // window whatever they say, and draws maximise beside it, doing nothing
    // where the size is fixed; only a box goes without both (box_window.h).
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (!box_) flags |= Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint;
    return flags;
}

void ScreenWindow::applyKind() {
    const Qt::WindowFlags flags = kindFlags();
    if (windowFlags() != flags) setWindowFlags(flags);
    QWindow* parent = nullptr;
    if (owner_) {
        owner_->winId();
        parent = owner_->windowHandle();
    }
    winId();
    windowHandle()->setTransientParent(parent);
    if (box_) offerCloseOnly(*this, owner_ != nullptr);
}

void ScreenWindow::showAboveOwner() {
    // The owner is drawn as it stands (with what the handler that opened
    // this window changed on it) before this window covers part of it:
    // nothing of it changes late beneath the new window.
    if (owner_ && owner_->isVisible()) owner_->viewport()->repaint();
    if (keptPlace_) {
        // A window manager that puts the frame round a window after mapping
        // it (metacity and most others) hands the window back, as it is
        // hidden, with the frame's top-left corner where the client area
        // stood: left alone, the window would come back a title bar higher
        // at each showing.
        setGeometry(QRect(*keptPlace_, size()));
        keptPlace_.reset();
    }
    show();
}

void ScreenWindow::hideKeepingPlace() {
    if (isVisible()) keptPlace_ = geometry().topLeft();
    hide();
}

QWidget* ScreenWindow::dialogAbove() const {
    // Only a screen that is shown but held takes no input from the player.
    if (!screen_ || !screen_->visible() || screen_->takesInput()) return nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        const QWindow* handle = top->windowHandle();
        if (top != this && top->isVisible() && handle && handle->transientParent() == windowHandle()) return top;
    }
    return nullptr;
}

bool ScreenWindow::handToDialog() {
    QWidget* dialog = dialogAbove();
    if (!dialog) return false;
    // After the window manager's own answer to the click, which may have
    // brought this window forward and given it the keyboard.
    QMetaObject::invokeMethod(
        dialog,
        [dialog] {
            dialog->raise();
            dialog->activateWindow();
        },
        Qt::QueuedConnection);
    return true;
}

void ScreenWindow::passKeyToDialog(const QKeyEvent& key) {
    // A key typed as a dialog opens comes here while the window manager has
    // yet to give the dialog the keyboard: it is the dialog's, in its turn.
    auto* dialog = qobject_cast<ScreenWindow*>(dialogAbove());
    if (!dialog) return;
    dialog->takeKey(key);
    if (!dialog->isActiveWindow()) handToDialog();
}

void ScreenWindow::takeKey(const QKeyEvent& key) {
    std::unique_ptr<QEvent> copy(key.clone());
    // The scene gives keys to the control that has the keyboard only once
    // the view has it; until then they wait, and go first.
    if (hasFocus() && waitingKeys_.empty()) QCoreApplication::sendEvent(this, copy.get());
    else waitingKeys_.push_back(std::move(copy));
}

void ScreenWindow::deliverWaitingKeys() {
    if (waitingKeys_.empty() || !hasFocus()) return;
    std::vector<std::unique_ptr<QEvent>> keys;
    keys.swap(waitingKeys_);
    for (const std::unique_ptr<QEvent>& key : keys) QCoreApplication::sendEvent(this, key.get());
}

void ScreenWindow::setBackground(const QPixmap& pixmap) {
    if (!background_) {
        background_ = scene_.addPixmap(QPixmap());
        background_->setZValue(-1);
        background_->setAcceptedMouseButtons(Qt::NoButton);
    }
    background_->setPixmap(pixmap);
    // The picture is in pixels; the scene in twips.
    background_->setTransform(QTransform::fromScale(kTwipsPerPixel, kTwipsPerPixel));
}

bool ScreenWindow::inputAllowed() const { return screen_ && screen_->takesInput(); }

bool ScreenWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        handToDialog();
        break;
    case QEvent::KeyPress: {
        if (!inputAllowed()) {
            passKeyToDialog(*static_cast<QKeyEvent*>(event));
            return true;
        }
        deliverWaitingKeys();
        // Tab follows the screen's own order. The view would first offer it
        // to the scene's tab chain, which takes it once the window is active.
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
        break;
    }
    case QEvent::KeyRelease:
        if (!inputAllowed()) {
            passKeyToDialog(*static_cast<QKeyEvent*>(event));
            return true;
        }
        deliverWaitingKeys();
        break;
    case QEvent::ShortcutOverride:
        if (!inputAllowed()) return true;
        break;
    default:
        break;
    }
    return QGraphicsView::event(event);
}

bool ScreenWindow::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (handToDialog()) return true;
        [[fallthrough]];
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
        // A disabled screen takes no input; its timers go on. It shows its
        // own pointer all over, whatever lies under the pointer.
        if (!inputAllowed()) {
            if (event->type() != QEvent::HoverLeave && viewport()->cursor() != floor_->cursor())
                viewport()->setCursor(floor_->cursor());
            return true;
        }
        break;
    default:
        break;
    }
    return QGraphicsView::viewportEvent(event);
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    // The screen decides what its close box does.
    event->ignore();
    if (inputAllowed() && screen_->onCloseBox) screen_->runtime().dispatch(screen_->onCloseBox);
}

void ScreenWindow::focusInEvent(QFocusEvent* event) {
    QGraphicsView::focusInEvent(event);
    deliverWaitingKeys();
}

void ScreenWindow::keyPressEvent(QKeyEvent* event) {
    if (screen_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        screen_->pressEnter();
        event->accept();
        return;
    }
    QGraphicsView::keyPressEvent(event);
}

bool ScreenWindow::focusNextPrevChild(bool next) {
    if (screen_ && inputAllowed()) screen_->moveFocus(next);
    return true;
}

ScreenWindow* windowOf(const Screen& screen) { return screen.window(); }

}  // namespace tumbrix::platform::detail
