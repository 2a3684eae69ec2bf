// The score file's first-run test at start-up, and the tidying of temp
// files that a save cut short left behind.
#include "platform/file_lock.h"
#include "platform/temp_file.h"
#include "scores/score_file.h"

namespace tumbrix::scores {

namespace fs = std::filesystem;

bool ScoreFile::setUpIfNeeded(bool* wasReset) {
    begin();
    if (wasReset) *wasReset = false;
    // A set-up file is only read: a valid file, however long, is not copied.
    ScoreTable table;
    Reading reading;
    platform::FileLock lock;
    fs::path from;
    (void)open(lock, Use::Read, kNotRead, from);
    if (!read(table, reading, kNotRead, from)) return false;
    if (reading.marked) {
        lock.release();
        removeLeftovers();
        return true;
    }

    if (!open(lock, Use::Change, refusal(reading, Writing::SetUp), from)) return false;
    // Another game may have set it up meanwhile.
    if (!read(table, reading, kNotRead, from)) return false;
    platform::removeLeftoverTemps(path_);
    if (reading.marked) return true;
    if (!write(ScoreTable(), reading, Writing::SetUp)) return false;
    if (wasReset) *wasReset = true;
    return true;
}

void ScoreFile::removeLeftovers() {
    if (platform::leftoverTemps(path_).empty()) return;
    // Only while no other game is saving: its temp file is not left over.
    platform::FileLock lock;
    if (lock.take(path_, lockWait_)) platform::removeLeftoverTemps(path_);
}

}  // namespace tumbrix::scores
