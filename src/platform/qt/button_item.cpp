// Command buttons: a picture face or a caption on a raised face; sunk while
// pressed; clicked by the left button or by Space while they have the focus
// and take the keyboard.
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>

#include "platform/controls.h"
#include "platform/qt/control_item.h"
#include "platform/qt/paint.h"

namespace tumbrix::platform::detail {

ButtonItem::ButtonItem(Button& button) : ControlItem(button) {
    // Disabled too: the button that has the keyboard keeps it, held, while
    // the game disables it for a moment (Screen::controlChanged). A click
    // gives it to none that does not take it (ScreenWindow).
    setFlag(ItemIsFocusable);
}

void ButtonItem::draw(QPainter* painter, const QRect& pixels) {
    auto& button = static_cast<Button&>(*control_);
    const ButtonStyle& style = button.style();
    const bool usable = button.usable();
    QRect face = pixels;

    if (!style.picture.empty()) {
        QPixmap pixmap;
        if (usable) pixmap = pictureFor(style.picture);
        else if (!style.disabledPicture.empty()) pixmap = pictureFor(style.disabledPicture);
        else pixmap = fadedPictureFor(style.picture);
        if (sunk_) face.translate(1, 1);
        painter->setClipRect(pixels);
        painter->drawPixmap(face, pixmap);
        if (sunk_) painter->fillRect(pixels, QColor(0, 0, 0, 40));
    } else {
        // A raised face with the caption in the middle.
        painter->fillRect(pixels, toQColor(style.back));
        const QColor light = sunk_ ? QColor(64, 64, 64) : QColor(255, 255, 255);
        const QColor dark = sunk_ ? QColor(255, 255, 255) : QColor(64, 64, 64);
        painter->setPen(light);
        painter->drawLine(pixels.topLeft(), pixels.topRight());
        painter->drawLine(pixels.topLeft(), pixels.bottomLeft());
        painter->setPen(dark);
        painter->drawLine(pixels.bottomLeft(), pixels.bottomRight());
        painter->drawLine(pixels.topRight(), pixels.bottomRight());
        if (sunk_) face.translate(1, 1);
        painter->setFont(toQFont(style.font));
        const QString caption = toQString(style.caption);
        if (usable) {
            painter->setPen(Qt::black);
        } else {
            painter->setPen(Qt::white);
            painter->drawText(face.translated(1, 1), Qt::AlignCenter | Qt::TextWordWrap, caption);
            painter->setPen(QColor(128, 128, 128));
        }
        painter->drawText(face, Qt::AlignCenter | Qt::TextWordWrap, caption);
    }
    if (hasFocus()) {
        // A dotted ring inside the edge shows where the keyboard is, held
        // there by a disabled button too. A picture face may be dark or
        // light, or both: there the dots alternate black and white, so that
        // the ring shows on all of it.
        const QRect ring = pixels.adjusted(3, 3, -4, -4);
        painter->setBrush(Qt::NoBrush);
        if (!style.picture.empty()) {
            painter->setPen(QPen(Qt::white, 1));
            painter->drawRect(ring);
            painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
        } else {
            // A plain face has one colour: black dots on a light one, white
            // on a dark one, so that they stand out from any face.
            const bool lightFace = qGray(toQColor(style.back).rgb()) >= 128;
            painter->setPen(QPen(lightFace ? Qt::black : Qt::white, 1, Qt::DotLine));
        }
        painter->drawRect(ring);
    }
}

void ButtonItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    ControlItem::mousePressEvent(event);
    if (control_ && pressedInside() && event->button() == Qt::LeftButton) {
        sunk_ = true;
        update();
    }
}

void ButtonItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    ControlItem::mouseMoveEvent(event);
    if (pressedInside() && (event->buttons() & Qt::LeftButton)) {
        const bool inside = QRectF(QPointF(0, 0), size_).contains(event->pos());
        if (inside != sunk_) {
            sunk_ = inside;
            update();
        }
    }
}

void ButtonItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    if (event->button() == Qt::LeftButton && sunk_) {
        sunk_ = false;
        update();
    }
    ControlItem::mouseReleaseEvent(event);
}

bool ButtonItem::takesKeyboard() const { return control_ && static_cast<Button&>(*control_).takesKeyboard(); }

void ButtonItem::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && takesKeyboard()) {
        spaceDown_ = true;
        sunk_ = true;
        update();
        event->accept();
        return;
    }
    event->ignore();
}

void ButtonItem::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && spaceDown_) {
        spaceDown_ = false;
        sunk_ = false;
        update();
        event->accept();
        // A button disabled meanwhile drops the click itself (Control::raise).
        if (control_) control_->raiseClick();
        return;
    }
    event->ignore();
}

void ButtonItem::focusInEvent(QFocusEvent*) { update(); }

void ButtonItem::focusOutEvent(QFocusEvent*) {
    spaceDown_ = false;
    sunk_ = false;
    update();
}

}  // namespace tumbrix::platform::detail
