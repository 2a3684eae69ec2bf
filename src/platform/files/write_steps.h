#pragma once
// The steps of the game's careful writes to the player's files, in order.
// A test may watch them, to end the run at one as a crash would.

namespace tumbrix::platform {

enum class WriteStep {
    // A new file put in place of the old one: it is whole under its temp
    // name, and nothing else is done yet.
    NewFileWritten,
    // The old file, which is to be kept, has its copy name too, and the
    // new file is still to take its place.
    SetAside,
    // The new file has the file's name, and what it took the place of is
    // under the new file's temp name, not yet looked at.
    Swapped,
    // A write in place (journal.h): the journal has its name, and is yet
    // to be checked; it is checked, and the file is yet to be touched.
    JournalNamed,
    JournalMade,
    FileEmptied,
    FileWritten,
    JournalRemoved,  // the write is done
    // A journal put back.
    PutBackEmptied,
    PutBackWritten,
    // A lock renewed (lock.h): the new lock is whole and held under its
    // temp name, and yet to be swapped into the lock's name.
    NewLockMade,
};

// Calls `watch` at each step from now on (none: stops watching).
void watchWriteSteps(void (*watch)(WriteStep step));
// Tells the watch that a write reached `step`.
void reached(WriteStep step);

}  // namespace tumbrix::platform
