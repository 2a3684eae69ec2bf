#pragma once
// Whether the machine has an audio output to play the clips on.

namespace tumbrix::platform::detail {

// Asks Qt Multimedia once for an audio output. Asking wakes its sound
// backend, which tells the terminal when no sound server answers; what it
// says while we ask is held back, and passed on only when an output answers
// after all, so a machine without sound hears of it from us alone.
bool audioOutputAnswers();

}  // namespace tumbrix::platform::detail
