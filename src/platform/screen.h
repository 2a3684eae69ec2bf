#pragma once
// A screen: a top-level window with a caption and a client area measured in
// twips, holding controls, timers and sound holders.
//
// Showing, hiding, enabling (input only: timers and a running handler go on)
// and discarding. Discarding stops the screen's timers and drops its
// controls at once; the screen object itself lives on until the running
// handler has returned, so a screen may discard itself from its own tick.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/container.h"
#include "platform/controls.h"
#include "platform/runtime.h"
#include "platform/scheduler.h"

namespace tumbrix::platform {

namespace detail {
class ScreenWindow;
}

class Screen;

// A sound holder: plays its clip when asked, without waiting for its end.
class Sound {
public:
    Sound(Screen& screen, std::string name, std::string clip);
    void play();
    const std::string& name() const { return name_; }
    const std::string& clip() const { return clip_; }

private:
    Screen& screen_;
    std::string name_;
    std::string clip_;
};

class Screen final : public Container {
public:
    Screen(Runtime& runtime, std::string name, std::string caption, Twips width, Twips height);
    ~Screen() override;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    Runtime& runtime() const { return runtime_; }
    const std::string& name() const { return name_; }
    Screen& screen() const override { return const_cast<Screen&>(*this); }

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    Twips width() const { return width_; }
    Twips height() const { return height_; }
    // The client area takes a new size; the window keeps its left and top
    // on the desktop.
    void setWidth(Twips width);
    void setHeight(Twips height);
    // A picture filling the client area behind every control.
    void setBackground(const std::string& key);
    const std::string& background() const { return background_; }
    // The colour of the client area where no background picture lies.
    void setBackColor(Rgb colour);
    Rgb backColor() const { return back_; }
    // Pointer shown over the client area where no control lies ("" for the arrow).
    void setCursor(const std::string& key);
    const std::string& cursor() const { return cursor_; }
    // The screen this one belongs to: its window stays above the owner's.
    void setOwner(Screen* owner);
    // Where the window appears the first time it is shown: its client area
    // centred on the desktop, or on its owner's while it has one.
    enum class Centre { OnDesktop, OnOwner };
    void setCentre(Centre centre) { centre_ = centre; }
    // A box window (a dialog, the about box) offers only its close box in
    // its title bar, no minimise or maximise; a screen given an owner is
    // one from then on. Any other screen offers minimise and close, and no
    // maximise, as its size is fixed.
    void setBox(bool box);

    void show();
    void hide();
    bool visible() const { return visible_; }
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    void discard();
    bool discarded() const { return discarded_; }
    // Visible, enabled, not discarded, and the program still running.
    bool takesInput() const;

    Timer& timer(const std::string& name, int intervalMs);
    Sound& sound(const std::string& name, const std::string& clip);
    // The picture or label array `name`; a missing array is a programming error.
    PictureArray& pictures(const std::string& name) const;
    LabelArray& labels(const std::string& name) const;
    // Adds an element to the array of its name, made when missing (for building).
    void addToArray(Picture& picture);
    void addToArray(Label& label);

    // Pressed by Enter when the focus is on no button, and only while it
    // takes the keyboard itself; with the focus nowhere, it takes the
    // keyboard as it is pressed, as a click would give it.
    void setDefaultButton(Button* button) { defaultButton_ = button; }
    Button* defaultButton() const { return defaultButton_; }
    // The control that has the keyboard when the screen is first shown
    // (when it takes the keyboard then).
    void setInitialFocus(Control* control) { initialFocus_ = control; }

    // The control a pointer event at (x, y) of the client area goes to:
    // the front one of the visible controls there, or null.
    Control* controlAt(Twips x, Twips y) const;
    // Every visible control at (x, y), the front one first.
    std::vector<Control*> controlsAt(Twips x, Twips y) const;
    // A control by name (and element number for arrays), or null.
    Control* find(const std::string& name, int index = -1) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    const std::vector<std::unique_ptr<Timer>>& timers() const { return timers_; }
    const std::vector<std::unique_ptr<Sound>>& sounds() const { return sounds_; }

    // The title bar's close box; without a handler it does nothing.
    std::function<void()> onCloseBox;
    // Runs after every showing.
    std::function<void()> onShown;

    // Keyboard, from the toolkit side. Tab goes through the controls that
    // take the keyboard in the order they were made.
    void pressEnter();
    void moveFocus(bool forward);
    Control* focusControl() const;
    // From the toolkit side as the keyboard moves to `control`, or to none:
    // the control it leaves and the one it comes to are told
    // (Control::keyboardArrived).
    void keyboardMovedTo(Control* control);
    // False while a note shows that does not hold `control`: the note holds
    // the keyboard.
    bool keyboardReaches(const Control& control) const;
    // Gives the keyboard to the first control in Tab order that takes it,
    // as a dialog does when a note over it has closed.
    void focusFirst();
    // Gives the keyboard to `control`, as a note over a dialog does to its
    // Close as it shows: at once while the screen is shown, else as it is
    // shown. A control that cannot take the keyboard then leaves it where it is.
    void focusOn(Control& control);
    // After a control was shown or hidden, enabled or disabled, moved or
    // brought forward (never a picture or label), with the control that had
    // the keyboard before it changed (focusControl).
    //
    // A button that has the keyboard and is disabled where it stands (seen,
    // uncovered, not moved) keeps it, held, with its mark: keys reach no
    // control meanwhile, Tab goes on from it, and it takes them again as it
    // is enabled. Once the game shows a control that takes the keyboard and
    // was not in view as the hold began (hidden or covered until then), the
    // keyboard goes on from it as Tab would.
    //
    // Hidden, covered or moved (or a box, whose widget lets the keyboard go
    // as it is disabled), the control hands the keyboard on, so that it is
    // never left where the player cannot see it: to a control that takes it
    // at that one's very place (the other of two buttons sharing one place,
    // brought in front), else to the default button, else to the next
    // control in Tab order. It goes on loan, and comes back as soon as the
    // control it left takes the keyboard again, or to one that takes it at
    // that control's place.
    //
    // Moved by the player meanwhile (Tab, a click, focusOn elsewhere), the
    // keyboard stays where it was put. A change made while the screen takes
    // no input (under a dialog) is caught up with as it takes input again.
    void controlChanged(Control* keyboardBefore);

    // The toolkit side; null once discarded.
    detail::ScreenWindow* window() const { return window_; }

    // Used by Container to keep what it makes.
    template <class T>
    T& keep(std::unique_ptr<T> control) {
        T& ref = *control;
        controls_.push_back(std::move(control));
        return ref;
    }

    detail::ControlItem* containerItem() const override { return nullptr; }
    Place containerScreenPlace() const override { return {0, 0, width_, height_}; }
    bool containerShowing() const override { return true; }
    bool containerUsable() const override { return true; }

private:
    void placeWindow();
    // The next control that takes the keyboard after the one at `at`.
    void focusAfter(std::size_t at, bool forward);
    Control* nextTakingKeyboard(std::size_t at, bool forward) const;
    std::size_t indexOf(const Control& control) const;
    // The keyboard is held by `had`, or goes on from it, where it can no
    // longer take it; or it comes back from its loan (controlChanged).
    void keepKeyboardInSight(Control* had);
    bool canHold(Control& had) const;
    void holdKeyboard(Control& held);
    // Whether the game has moved on from the held control.
    void lookAtHold();
    // The controls in view that take the keyboard, or would but that they
    // are disabled.
    std::vector<const Control*> inViewForKeyboard() const;
    void handOnKeyboard(Control& had);
    // Where the keyboard goes on from `had`, with no control in its place:
    // to the default button where it takes the keyboard, else to the next
    // control in Tab order that does; null for none.
    Control* goingOnFrom(const Control& had) const;
    // `control` itself where it takes the keyboard, else the front one of
    // the controls at its very place that takes it; null for none.
    Control* inPlaceOf(Control& control) const;
    // Gives the keyboard to `to` (none: nowhere), on loan from `from` unless
    // that is where it goes.
    void lendKeyboard(Control* to, Control* from);
    void resize(Twips width, Twips height);

    Runtime& runtime_;
    std::string name_;
    std::string caption_;
    std::string background_;
    Twips width_;
    Twips height_;
    Rgb back_{212, 208, 200};
    std::string cursor_;
    Screen* owner_ = nullptr;
    Centre centre_ = Centre::OnDesktop;
    bool visible_ = false;
    bool enabled_ = true;
    bool discarded_ = false;
    bool placed_ = false;
    Button* defaultButton_ = nullptr;
    Control* initialFocus_ = nullptr;
    // The control last told that the keyboard came to it.
    Control* keyboardAt_ = nullptr;
    // Where the keyboard went from the control that could no longer have it.
    struct KeyboardLoan {
        Control* from = nullptr;
        Control* to = nullptr;
    };
    KeyboardLoan loan_;
    // The control that holds the keyboard while disabled, where it stood
    // and what was in view for the keyboard as the hold began.
    struct KeyboardHold {
        Control* control = nullptr;
        Place place;
        std::vector<const Control*> inView;
        bool lookDue = false;
    };
    KeyboardHold hold_;
    // The control that had the keyboard as a change came while the screen
    // took no input.
    Control* keyboardAwaitingInput_ = nullptr;
    detail::ScreenWindow* window_ = nullptr;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::string, std::unique_ptr<PictureArray>> pictureArrays_;
    std::map<std::string, std::unique_ptr<LabelArray>> labelArrays_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<Sound>> sounds_;
};

}  // namespace tumbrix::platform
