#pragma once
// What every control of a screen has: a name (and element number when it
// belongs to an array), a place in twips inside its container, Visible,
// Enabled, a place in the front-to-back order, a mouse pointer, and events.

#include <functional>
#include <string>

#include "platform/types.h"

namespace tumbrix::platform {

class Container;
class Screen;

namespace detail {
class ControlItem;
}

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    // Element number inside its array; -1 for a control of its own.
    int index() const { return index_; }
    Screen& screen() const;
    Container& container() const { return container_; }

    Place place() const { return place_; }
    Twips left() const { return place_.left; }
    Twips top() const { return place_.top; }
    Twips width() const { return place_.width; }
    Twips height() const { return place_.height; }
    void setPlace(Place place);
    void setLeft(Twips left);
    void setTop(Twips top);
    void setWidth(Twips width);
    void setHeight(Twips height);
    // The place in the screen's client area, containers included.
    Place screenPlace() const;

    // Hidden, disabled, moved or brought forward, the control lets its
    // screen keep the keyboard on a control the player sees
    // (Screen::controlChanged); a picture or label never moves it.
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Visible here and in every container up to the screen.
    bool showing() const;
    // Enabled here and in every container up to the screen.
    bool usable() const;

    // The layers a container's controls lie in, back to front: whatever is
    // brought forward stays in its layer.
    enum class Layer {
        Back,   // pictures and labels
        Front,  // buttons, frames, text and list boxes
        Notes,  // notes over the screen
    };
    // Moves the control in front of every other control of its layer, where
    // it stays.
    void bringToFront();
    // Whether the control lies in front of `other` (same container).
    bool inFrontOf(const Control& other) const;

    // Pointer shown over the control while it is enabled ("" for the arrow).
    void setCursor(const std::string& key);
    const std::string& cursor() const { return cursor_; }

    std::function<void()> onClick;
    std::function<void(const MouseEvent&)> onMouseDown;
    std::function<void(const MouseEvent&)> onMouseMove;
    std::function<void(const MouseEvent&)> onMouseUp;

    // Raised by the toolkit side; each runs the handler as one event, and
    // only while the control and its screen take input.
    void raiseClick();
    void raiseMouseDown(const MouseEvent& e);
    void raiseMouseMove(const MouseEvent& e);
    void raiseMouseUp(const MouseEvent& e);
    bool takesInput() const;
    // Whether Tab stops at the control and keys reach it: never outside a
    // note that shows.
    bool takesKeyboard() const { return usable() && canHoldKeyboard(); }
    // Whether the control would take the keyboard but that it is disabled:
    // a button that has the keyboard keeps it, held, while the game
    // disables it for a moment (Screen::controlChanged).
    virtual bool canHoldKeyboard() const;
    // Whether another control lies in front of this one at its centre, so
    // that a pointer there would not reach it. A control that lies there
    // only while it has the keyboard does not count: it goes back as the
    // keyboard leaves it, and what it covers is the player's to reach.
    bool covered() const;
    // From its screen as the keyboard comes to the control and leaves it
    // (Screen::keyboardMovedTo). The control that has the keyboard is one
    // the player sees: one the keyboard reaches where another covers it (a
    // button reached from the keyboard alone) lies in front of its layer
    // while it has the keyboard, and goes back to its place as it leaves.
    void keyboardArrived();
    void keyboardLeft();
    // Whether it lies in front only because it has the keyboard.
    bool liftedForKeyboard() const { return liftedOrder_ != 0; }

    // The toolkit side of the control; null once the screen is discarded.
    detail::ControlItem* item() const { return item_; }
    void dropItem() { item_ = nullptr; }
    // Brings the toolkit side up to date after a change.
    void refresh();
    Layer layer() const { return layer_; }
    // Its place in the front-to-back order now, lifted or at rest.
    long long stackOrder() const { return liftedForKeyboard() ? liftedOrder_ : stackOrder_; }

protected:
    Control(Container& container, std::string name, int index, Place place, Layer layer, bool visible,
            bool enabled, std::string cursor);
    // Hands the control its toolkit side and puts it in front of the others.
    void attach(detail::ControlItem* item);
    void raise(const std::function<void()>& handler);

private:
    // Makes a change that may move the keyboard, and tells the screen.
    template <class Change>
    void change(const Change& apply);
    Container& container_;
    std::string name_;
    int index_;
    Place place_;
    Layer layer_;
    bool visible_;
    bool enabled_;
    std::string cursor_;
    long long stackOrder_ = 0;
    // Its place while it lies in front for the keyboard; 0 at rest.
    long long liftedOrder_ = 0;
    detail::ControlItem* item_ = nullptr;
};

}  // namespace tumbrix::platform
