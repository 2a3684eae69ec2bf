#include "platform/note_layout.h"

#include <algorithm>

#include "platform/program_error.h"
#include "platform/screen.h"

namespace tumbrix::platform {

namespace {

// Between the last line of a grown message and Close.
constexpr Twips kGap = 60;

}  // namespace

NoteLayout::NoteLayout(Frame& note, Label& message, Button& close)
    : note_(note),
      message_(message),
      close_(close),
      builtNote_(note.place()),
      builtMessage_(message.place()),
      builtClose_(close.place()),
      builtScreenHeight_(note.screen().height()) {
    if (!note.isNote()) programError(note.name() + " is laid out as a note but not built as one");
}

void NoteLayout::show(const std::string& text) {
    message_.setCaption(text);
    note_.setVisible(true);
    fit();
    Screen& screen = note_.screen();
    screen.setDefaultButton(&close_);
    screen.focusOn(close_);
}

void NoteLayout::hide(Button& enter) {
    // Set first: Close takes the keyboard with it, to the default button.
    note_.screen().setDefaultButton(&enter);
    note_.setVisible(false);
    fit();
}

void NoteLayout::fit() {
    Place note = builtNote_;
    Place message = builtMessage_;
    Place close = builtClose_;
    Twips screenHeight = builtScreenHeight_;
    if (note_.visible()) {
        // The message's text may run down to Close, as built: the label
        // grows to hold it, and where it needs more, Close moves down.
        const Twips text = message_.captionHeight();
        const Twips room = builtClose_.top - builtMessage_.top;
        message.height = std::max(message.height, text);
        if (text > room) {
            const Twips grow = text - room + kGap;
            close.top += grow;
            note.height += grow;
        }
        screenHeight = std::max(screenHeight, note.top + note.height + builtNote_.top);
    }
    message_.setPlace(message);
    close_.setPlace(close);
    note_.setPlace(note);
    note_.screen().setHeight(screenHeight);
}

}  // namespace tumbrix::platform
