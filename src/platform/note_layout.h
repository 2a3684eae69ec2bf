#pragma once
// A note over a screen: a frame holding a message label and, below it, the
// Close button that ends the note. The note shows its whole message: when the
// caption needs more room than the label has above Close, the label grows
// down, Close goes below the text and the frame grows to hold both; a frame
// that would then come nearer the bottom of the client area than it stands
// from the top makes the client area grow. A message that fits the note as
// built, and a hidden note, leave the note and the screen as built.
//
// The frame is built as a note (FrameStyle::note): while it shows it lies
// in front of every other control of its screen and holds the keyboard. Its
// Close has the keyboard as it shows; Tab stays on Close, and Space and
// Enter close the note alone.

#include <string>

#include "platform/controls.h"

namespace tumbrix::platform {

class NoteLayout {
public:
    // Takes the places of the note's parts, and the screen's height, as they
    // are now, as the note as built.
    NoteLayout(Frame& note, Label& message, Button& close);
    NoteLayout(const NoteLayout&) = delete;
    NoteLayout& operator=(const NoteLayout&) = delete;

    // Shows `text` in the note, laid out to hold it whole, with the
    // keyboard on Close.
    void show(const std::string& text);
    // Hides the note and lays it out as built; Enter presses `enter` again.
    // The keyboard goes back to the control that had it before the note,
    // else to `enter` (Screen::controlChanged).
    void hide(Button& enter);
    // Lays the note out for what it shows now.
    void fit();

private:
    Frame& note_;
    Label& message_;
    Button& close_;
    Place builtNote_;
    Place builtMessage_;
    Place builtClose_;
    Twips builtScreenHeight_;
};

}  // namespace tumbrix::platform
