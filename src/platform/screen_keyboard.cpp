// Where the keyboard is on a screen: Tab and Enter, the control that has the
// keyboard, and where the keyboard goes when that control can have it no
// longer.
#include <QGraphicsScene>
#include <algorithm>

#include "platform/qt/control_item.h"
#include "platform/qt/screen_window.h"
#include "platform/screen.h"

namespace tumbrix::platform {

void Screen::pressEnter() {
    if (!takesInput()) return;
    Control* const focus = focusControl();
    // Held by a control that the game has disabled for a moment, Enter
    // reaches no other.
    if (focus && !focus->takesKeyboard()) return;
    // A focused button takes Enter itself; otherwise the default button.
    if (auto* b = dynamic_cast<Button*>(focus)) {
        b->raiseClick();
        return;
    }
    if (!defaultButton_ || !defaultButton_->takesKeyboard()) return;
    // From nowhere, the keyboard comes to the button as a click would bring
    // it: the press leaves it where a click would.
    if (!focus) defaultButton_->item()->takeFocus();
    defaultButton_->raiseClick();
}

Control* Screen::focusControl() const {
    if (!window_) return nullptr;
    QGraphicsItem* focus = window_->graphicsScene().focusItem();
    while (focus) {
        if (auto* c = dynamic_cast<detail::ControlItem*>(focus)) return c->control();
        focus = focus->parentItem();
    }
    return nullptr;
}

void Screen::keyboardMovedTo(Control* control) {
    // The control it leaves goes back to its place before the one it comes
    // to is asked whether it lies covered.
    if (keyboardAt_ && keyboardAt_ != control) keyboardAt_->keyboardLeft();
    keyboardAt_ = control;
    // Moved elsewhere than where it was lent, it stays where it went. It
    // goes to none only as the control that has it stops taking it.
    if (control && control != loan_.to) loan_ = {};
    if (control != hold_.control) hold_ = {};
    if (!control) return;
    keyboardAwaitingInput_ = nullptr;
    control->keyboardArrived();
}

void Screen::moveFocus(bool forward) {
    const std::size_t n = controls_.size();
    if (n == 0) return;
    // From the focused control, or from the ends when there is none.
    const Control* current = focusControl();
    std::size_t at = forward ? n - 1 : 0;
    for (std::size_t i = 0; i < n; ++i)
        if (controls_[i].get() == current) at = i;
    focusAfter(at, forward);
}

bool Screen::keyboardReaches(const Control& control) const {
    for (const auto& c : controls_) {
        const auto* note = dynamic_cast<const Frame*>(c.get());
        if (note && note->isNote() && note->showing() && !note->holds(control)) return false;
    }
    return true;
}

void Screen::focusFirst() {
    loan_ = {};
    if (!controls_.empty()) focusAfter(controls_.size() - 1, true);
}

void Screen::focusOn(Control& control) {
    // Asked to where it went on loan (a note's Close), it comes back from
    // there all the same.
    if (&control != loan_.to) loan_ = {};
    if (!visible_) {
        initialFocus_ = &control;
        return;
    }
    if (control.takesKeyboard()) control.item()->takeFocus();
}

void Screen::focusAfter(std::size_t at, bool forward) {
    if (Control* next = nextTakingKeyboard(at, forward)) next->item()->takeFocus();
}

Control* Screen::nextTakingKeyboard(std::size_t at, bool forward) const {
    const std::size_t n = controls_.size();
    for (std::size_t step = 1; step <= n; ++step) {
        Control* next = controls_[forward ? (at + step) % n : (at + n - step) % n].get();
        if (next->takesKeyboard()) return next;
    }
    return nullptr;
}

std::size_t Screen::indexOf(const Control& control) const {
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i].get() == &control) return i;
    return controls_.size() - 1;
}

void Screen::controlChanged(Control* keyboardBefore) {
    if (!keyboardBefore && !loan_.from) return;
    keepKeyboardInSight(keyboardBefore);
}

void Screen::keepKeyboardInSight(Control* had) {
    if (!takesInput()) {
        // No control takes the keyboard meanwhile; the screen looks again
        // from the control that had it as it is enabled.
        if (!keyboardAwaitingInput_) keyboardAwaitingInput_ = had;
        return;
    }
    if (hold_.control && hold_.control->takesKeyboard()) hold_ = {};
    Control* const now = focusControl();
    if (loan_.from && now == loan_.to) {
        Control* back = inPlaceOf(*loan_.from);
        // Lent to none, for want of a control to take it, it goes to the
        // first that can.
        if (!back && !loan_.to) back = goingOnFrom(*loan_.from);
        if (back && back != now) {
            lendKeyboard(back, loan_.from);
            return;
        }
    }
    if (!had || had->takesKeyboard()) return;
    if (canHold(*had)) holdKeyboard(*had);
    else handOnKeyboard(*had);
}

bool Screen::canHold(Control& had) const {
    // Where the player left it: seen, uncovered, and where it stood as the
    // game disabled it.
    return focusControl() == &had && had.canHoldKeyboard() &&
           (hold_.control != &had || had.screenPlace() == hold_.place);
}

void Screen::holdKeyboard(Control& held) {
    if (hold_.control != &held) hold_ = {&held, held.screenPlace(), inViewForKeyboard()};
    // Looked at once the running handler has returned, so that the controls
    // it shows one at a time are judged together. The screen lives on until
    // then (screen_slot.h).
    if (hold_.lookDue) return;
    hold_.lookDue = true;
    runtime_.deferUntilIdle([this] {
        hold_.lookDue = false;
        if (!discarded_) lookAtHold();
    });
}

void Screen::lookAtHold() {
    Control* const held = hold_.control;
    if (!held || !takesInput() || focusControl() != held || held->takesKeyboard()) return;
    // The game has moved on where it shows a control that takes the
    // keyboard and was not in view as the hold began: the keyboard goes on
    // as Tab would. Controls that were in view and are only enabled again
    // (others disabled with the held one) do not count.
    const auto& inView = hold_.inView;
    for (const auto& c : controls_) {
        if (c->takesKeyboard() && std::find(inView.begin(), inView.end(), c.get()) == inView.end()) {
            focusAfter(indexOf(*held), true);
            return;
        }
    }
}

std::vector<const Control*> Screen::inViewForKeyboard() const {
    std::vector<const Control*> inView;
    for (const auto& c : controls_)
        if (c->canHoldKeyboard()) inView.push_back(c.get());
    return inView;
}

void Screen::handOnKeyboard(Control& had) {
    // A control that has the keyboard on loan hands it on for the one that
    // lent it, which takes it back where it can.
    Control* from = &had == loan_.to && loan_.from ? loan_.from : &had;
    Control* to = inPlaceOf(*from);
    if (!to && from != &had) to = inPlaceOf(had);
    if (!to) to = goingOnFrom(had);
    lendKeyboard(to, from);
}

Control* Screen::goingOnFrom(const Control& had) const {
    // Enter would press the default button with the keyboard nowhere: now
    // the player sees where it goes.
    if (defaultButton_ && defaultButton_->takesKeyboard()) return defaultButton_;
    return nextTakingKeyboard(indexOf(had), true);
}

Control* Screen::inPlaceOf(Control& control) const {
    if (control.takesKeyboard()) return &control;
    // One that shares its very place, as two buttons that take turns in
    // one place do: not whatever lies beneath it or over part of it.
    const Place p = control.screenPlace();
    for (Control* c : controlsAt(p.left + p.width / 2, p.top + p.height / 2))
        if (c != &control && c->screenPlace() == p && c->takesKeyboard()) return c;
    return nullptr;
}

void Screen::lendKeyboard(Control* to, Control* from) {
    // Set first: the move is told back through keyboardMovedTo, which ends
    // a loan only for a move elsewhere.
    loan_ = to == from ? KeyboardLoan{} : KeyboardLoan{from, to};
    if (to) to->item()->takeFocus();
    else if (window_) window_->graphicsScene().setFocusItem(nullptr, Qt::OtherFocusReason);
}

}  // namespace tumbrix::platform
