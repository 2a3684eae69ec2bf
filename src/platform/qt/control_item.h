#pragma once
// The toolkit side of a control: one graphics item in its screen's scene,
// whose unit is the twip. It draws the control and turns pointer and key
// events into the control's events.

#include <QGraphicsItem>

#include "platform/control.h"

class QGraphicsProxyWidget;
class QLineEdit;
class QListWidget;

namespace tumbrix::platform {
class Picture;
class Label;
class Button;
class Frame;
class TextBox;
class ListBox;
}

namespace tumbrix::platform::detail {

class ControlItem : public QGraphicsItem {
public:
    explicit ControlItem(Control& control);
    ~ControlItem() override;

    // The control is gone: draw nothing more and raise no event.
    void detach() { control_ = nullptr; }
    Control* control() const { return control_; }

    // Takes over place, visibility, cursor, stacking and look from the control.
    virtual void sync();
    // Gives the keyboard to this control.
    virtual void takeFocus();
    virtual bool canTakeFocus() const { return false; }

    QRectF boundingRect() const override;
    // Pointer events land exactly on the control's place.
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    virtual void draw(QPainter* painter, const QRect& pixels) = 0;

    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

    // The pointer shown over the control, set while the control is in view.
    void syncPointer();
    MouseEvent toMouseEvent(int button, Qt::KeyboardModifiers modifiers, QPointF pos) const;
    bool isTopmostAt(QPointF scenePos) const;
    bool pressedInside() const { return pressed_ != 0; }

    Control* control_;
    QSizeF size_;
    int pressed_ = 0;  // the button held since a press on this control
};

class PictureItem final : public ControlItem {
public:
    explicit PictureItem(Picture& picture);

protected:
    void draw(QPainter* painter, const QRect& pixels) override;
};

// Where the control is painted on its screen's client area, in pixels.
QRect paintedPixels(const Control& control);
// Where the label's caption is painted on its screen's client area, in
// pixels: laid out and measured as the label paints it.
QRect paintedCaption(const Label& label);

class LabelItem final : public ControlItem {
public:
    explicit LabelItem(Label& label);

protected:
    void draw(QPainter* painter, const QRect& pixels) override;
};

class ButtonItem final : public ControlItem {
public:
    explicit ButtonItem(Button& button);
    bool canTakeFocus() const override { return true; }

protected:
    void draw(QPainter* painter, const QRect& pixels) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool takesKeyboard() const;

    bool sunk_ = false;
    bool spaceDown_ = false;
};

class FrameItem final : public ControlItem {
public:
    explicit FrameItem(Frame& frame);

protected:
    void draw(QPainter* painter, const QRect& pixels) override;
};

// Text and list boxes are real widgets, shown in the scene at one pixel a
// pixel (the proxy undoes the scene's twips scale).
class TextBoxItem final : public ControlItem {
public:
    explicit TextBoxItem(TextBox& box);
    void sync() override;
    void takeFocus() override;
    bool canTakeFocus() const override { return true; }
    QLineEdit* edit() const { return edit_; }

protected:
    void draw(QPainter*, const QRect&) override {}

private:
    QGraphicsProxyWidget* proxy_;
    QLineEdit* edit_;
};

class ListBoxItem final : public ControlItem {
public:
    explicit ListBoxItem(ListBox& box);
    void sync() override;
    void takeFocus() override;
    bool canTakeFocus() const override { return true; }
    QListWidget* list() const { return list_; }

protected:
    void draw(QPainter*, const QRect&) override {}

private:
    QGraphicsProxyWidget* proxy_;
    QListWidget* list_;
    bool filling_ = false;
};

}  // namespace tumbrix::platform::detail
