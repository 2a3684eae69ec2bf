#include "platform/qt/control_item.h"

#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "platform/qt/paint.h"
#include "platform/screen.h"

namespace tumbrix::platform::detail {

namespace {

int buttonBit(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return kLeftButton;
    case Qt::RightButton: return kRightButton;
    case Qt::MiddleButton: return kMiddleButton;
    default: return 0;
    }
}

int buttonBits(Qt::MouseButtons buttons) {
    int bits = 0;
    if (buttons & Qt::LeftButton) bits |= kLeftButton;
    if (buttons & Qt::RightButton) bits |= kRightButton;
    if (buttons & Qt::MiddleButton) bits |= kMiddleButton;
    return bits;
}

// Stacking value: each layer lies in front of the one before it, whatever
// is brought forward within it.
constexpr double kLayerDepth = 1e9;

}  // namespace

ControlItem::ControlItem(Control& control) : control_(&control) {
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    // A click gives the focus to the control it lands on or to none, never
    // to one lying behind.
    setFlag(ItemStopsClickFocusPropagation);
}

ControlItem::~ControlItem() {
    if (control_) control_->dropItem();
}

QRectF ControlItem::boundingRect() const {
    // A pixel's worth of room for rounding to whole pixels.
    return QRectF(-kTwipsPerPixel, -kTwipsPerPixel, size_.width() + 2 * kTwipsPerPixel,
                  size_.height() + 2 * kTwipsPerPixel);
}

QPainterPath ControlItem::shape() const {
    QPainterPath path;
    path.addRect(QRectF(QPointF(0, 0), size_));
    return path;
}

void ControlItem::sync() {
    if (!control_) return;
    const Place p = control_->place();
    if (size_ != QSizeF(p.width, p.height)) {
        prepareGeometryChange();
        size_ = QSizeF(p.width, p.height);
    }
    setPos(p.left, p.top);
    setVisible(control_->visible());
    setZValue(static_cast<int>(control_->layer()) * kLayerDepth + static_cast<double>(control_->stackOrder()));
    syncPointer();
    update();
}

void ControlItem::syncPointer() {
    // Every control shows a pointer, so one behind it never shows through; a
    // disabled one shows the screen's own. Set on a shown control, and only
    // when it changes: setting it asks the window system where the pointer
    // is, a round trip to the X server for each control brought up to date.
    // A control that comes into view by its frame's showing is brought up to
    // date then (itemChange).
    if (!control_ || !isVisible()) return;
    const QCursor pointer = cursorFor(control_->usable() ? control_->cursor() : control_->screen().cursor());
    if (!hasCursor() || cursor() != pointer) setCursor(pointer);
}

QVariant ControlItem::itemChange(GraphicsItemChange change, const QVariant& value) {
    // Told of every showing: its own, and its frame's for each control inside.
    if (change == ItemVisibleHasChanged && value.toBool()) syncPointer();
    return QGraphicsItem::itemChange(change, value);
}

void ControlItem::takeFocus() { setFocus(Qt::TabFocusReason); }

void ControlItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!control_) return;
    painter->save();
    const QRect pixels = toDevicePixels(painter, size_.width(), size_.height());
    draw(painter, pixels);
    painter->restore();
}

MouseEvent ControlItem::toMouseEvent(int button, Qt::KeyboardModifiers modifiers, QPointF pos) const {
    MouseEvent e;
    e.button = button;
    if (modifiers & Qt::ShiftModifier) e.shift |= kShiftKey;
    if (modifiers & Qt::ControlModifier) e.shift |= kCtrlKey;
    if (modifiers & Qt::AltModifier) e.shift |= kAltKey;
    e.x = static_cast<Twips>(pos.x());
    e.y = static_cast<Twips>(pos.y());
    return e;
}

bool ControlItem::isTopmostAt(QPointF scenePos) const {
    if (!scene()) return false;
    for (QGraphicsItem* item : scene()->items(scenePos, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        if (auto* c = dynamic_cast<ControlItem*>(item)) return c == this;
    }
    return false;
}

// Entering is followed by a move at the same place, which raises the event.
void ControlItem::hoverEnterEvent(QGraphicsSceneHoverEvent*) {}

void ControlItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
    if (control_ && isTopmostAt(event->scenePos()))
        control_->raiseMouseMove(toMouseEvent(0, event->modifiers(), event->pos()));
}

void ControlItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // Accepted even when the control takes no input, so that the press never
    // reaches a control behind it.
    event->accept();
    if (!control_ || !control_->takesInput()) return;
    pressed_ = buttonBit(event->button());
    control_->raiseMouseDown(toMouseEvent(pressed_, event->modifiers(), event->pos()));
}

void ControlItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) { mousePressEvent(event); }

void ControlItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    if (control_ && pressed_)
        control_->raiseMouseMove(toMouseEvent(buttonBits(event->buttons()), event->modifiers(), event->pos()));
}

void ControlItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    const int held = pressed_;
    pressed_ = 0;
    if (!control_ || !held) return;
    const int button = buttonBit(event->button());
    const bool inside = QRectF(QPointF(0, 0), size_).contains(event->pos());
    control_->raiseMouseUp(toMouseEvent(button, event->modifiers(), event->pos()));
    if (control_ && button == kLeftButton && held == kLeftButton && inside) control_->raiseClick();
}

}  // namespace tumbrix::platform::detail
