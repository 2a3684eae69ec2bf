#pragma once
// The steps of the game's careful writes to the player's files, in order.
// A test may watch them, to end the run at one as a crash would.

namespace tumbrix::platform {

enum class WriteStep {
    // A new file renamed over the old one, which is to be kept: the old
    // file has its copy name too, and the rename is still to come.
    SetAside,
    // A write in place (journal.h).
    JournalMade,
    FileEmptied,
    FileWritten,
    JournalRemoved,  // the write is done
    CopyKept,        // the write is done, and its journal kept as the old file's copy
    // A journal put back.
    PutBackEmptied,
    PutBackWritten,
};

// Calls `watch` at each step from now on (none: stops watching).
void watchWriteSteps(void (*watch)(WriteStep step));
// Tells the watch that a write reached `step`.
void reached(WriteStep step);

}  // namespace tumbrix::platform
