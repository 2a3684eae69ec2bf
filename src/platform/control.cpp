/*
 * Shared behaviour of every control: place, visibility, enabled state, front-to-back order and
 * events, kept in step with a toolkit item through refresh. Changes that can move the keyboard go
 * through change(), which tells the screen which control held it before. Order comes from the
 * container's counter, and a covered control that gets the keyboard is lifted to a fresh order
 * until the keyboard leaves.
 */
#include "platform/control.h"

#include <QGraphicsScene>

#include "platform/container.h"
#include "platform/qt/control_item.h"
#include "platform/qt/screen_window.h"
#include "platform/screen.h"

namespace tumbrix::platform {

Control::Control(Container& container, std::string name, int index, Place place, Layer layer, bool visible,
                 bool enabled, std::string cursor)
    : container_(container),
      name_(std::move(name)),
      index_(index),
      place_(place),
      layer_(layer),
      visible_(visible),
      enabled_(enabled),
      cursor_(std::move(cursor)) {}

Control::~Control() {
    if (item_) item_->detach();
}

Screen& Control::screen() const { return container_.screen(); }

void Control::attach(detail::ControlItem* item) {
    item_ = item;
    // Taking the next number from the container puts each new control in front of those made
    // before it in its layer.
    stackOrder_ = container_.nextStackOrder();
    // A frame's controls hang from the frame's item. A screen's own controls go straight into the
    // window's scene, when there is a window.
    if (detail::ControlItem* parent = container_.containerItem()) {
        item->setParentItem(parent);
    } else if (detail::ScreenWindow* window = screen().window()) {
        window->graphicsScene().addItem(item);
    }
    item->sync();
}

void Control::refresh() {
    if (item_) item_->sync();
}

template <class Change>
void Control::change(const Change& apply) {
    // Pictures and labels lie behind every control that takes the keyboard
    // and never take it themselves: nothing they do moves it, and the
    // screen is not asked where it is.
    if (layer_ == Layer::Back) {
        apply();
        return;
    }
    // Read before the change, so the screen learns where the keyboard was if the change takes it
    // from that control.
    Control* const keyboard = screen().focusControl();
    apply();
    screen().controlChanged(keyboard);
}

void Control::setPlace(Place place) {
    if (place == place_) return;
    change([&] {
        place_ = place;
        refresh();
    });
}

void Control::setLeft(Twips left) { setPlace({left, place_.top, place_.width, place_.height}); }
void Control::setTop(Twips top) { setPlace({place_.left, top, place_.width, place_.height}); }
void Control::setWidth(Twips width) { setPlace({place_.left, place_.top, width, place_.height}); }
void Control::setHeight(Twips height) { setPlace({place_.left, place_.top, place_.width, height}); }

Place Control::screenPlace() const {
    const Place outer = container_.containerScreenPlace();
    // Only left and top add up, because the container's screen place already includes its own
    // containers.
    return {outer.left + place_.left, outer.top + place_.top, place_.width, place_.height};
}

void Control::setVisible(bool visible) {
    if (visible == visible_) return;
    change([&] {
        visible_ = visible;
        refresh();
    });
}

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    change([&] {
        enabled_ = enabled;
        refresh();
        // What a container holds looks disabled with it.
        if (auto* frame = dynamic_cast<Frame*>(this)) {
            // Refreshes each control whose container is this frame, so its item is redrawn with
            // the new state.
            for (const auto& c : screen().controls())
                if (&c->container() == frame) c->refresh();
        }
    });
}

bool Control::showing() const { return visible_ && container_.containerShowing(); }
bool Control::usable() const { return enabled_ && container_.containerUsable(); }

void Control::bringToFront() {
    change([&] {
        // A fresh number and no lift, so the control stays in front even after the keyboard leaves
        // it.
        stackOrder_ = container_.nextStackOrder();
        liftedOrder_ = 0;
        refresh();
    });
}

bool Control::inFrontOf(const Control& other) const {
    // Layer decides first: a Back picture never lies in front of a Front button, whatever their
    // orders.
    if (layer_ != other.layer_) return layer_ > other.layer_;
    return stackOrder() > other.stackOrder();
}

void Control::keyboardArrived() {
    // Only a control that takes the keyboard where it is covered: one that
    // something came in front of while it had the keyboard stays behind.
    if (liftedForKeyboard() || !covered() || !takesKeyboard()) return;
    liftedOrder_ = container_.nextStackOrder();
    refresh();
}

void Control::keyboardLeft() {
    if (!liftedForKeyboard()) return;
    liftedOrder_ = 0;
    refresh();
}

void Control::setCursor(const std::string& key) {
    cursor_ = key;
    refresh();
}

bool Control::takesInput() const { return item_ && showing() && usable() && screen().takesInput(); }

bool Control::canHoldKeyboard() const {
    return item_ && item_->canTakeFocus() && showing() && screen().takesInput() && screen().keyboardReaches(*this);
}

bool Control::covered() const {
    const Place p = screenPlace();
    for (const Control* c : screen().controlsAt(p.left + p.width / 2, p.top + p.height / 2)) {
        // Goes through the controls at the centre in the order controlsAt gives them. Reaching
        // itself first means uncovered, a lifted control is passed over, and any other control
        // found first covers it.
        if (c == this) return false;
        if (!c->liftedForKeyboard()) return true;
    }
    // Not shown there at all.
    return true;
}

void Control::raise(const std::function<void()>& handler) {
    // With no handler, or when the control takes no input now, nothing happens. Otherwise the
    // handler runs later as its own event through the runtime's dispatch.
    if (!handler || !takesInput()) return;
    screen().runtime().dispatch(handler);
}

void Control::raiseClick() { raise(onClick); }

void Control::raiseMouseDown(const MouseEvent& e) {
    // The event is copied into the lambda, since the handler runs after this call returns.
    if (onMouseDown) raise([this, e] { onMouseDown(e); });
}

void Control::raiseMouseMove(const MouseEvent& e) {
    if (onMouseMove) raise([this, e] { onMouseMove(e); });
}

void Control::raiseMouseUp(const MouseEvent& e) {
    if (onMouseUp) raise([this, e] { onMouseUp(e); });
}

}  // namespace tumbrix::platform
