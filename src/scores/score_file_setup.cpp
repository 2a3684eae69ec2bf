// The score file's first-run test at start-up, and the tidying of temp
// files that a save cut short left behind.
#include "scores/score_file.h"

namespace tumbrix::scores {

namespace fs = std::filesystem;

bool ScoreFile::setUpIfNeeded(bool* wasReset) {
    if (wasReset) *wasReset = false;
    if (!begin(kNotRead)) return false;
    // A set-up file is only read: a valid file, however long, is not copied.
    ScoreTable table;
    Reading reading;
    if (!readSteadily(table, reading)) return false;
    // Said once, at start-up: the screens that read the file later do not.
    if (!leftAlone_.empty()) tell(leftAlone_);
    if (reading.marked) {
        platform::FileLock lock;
        tellSwept(platform::tidyBeside(*place_, lockWait_, holdsAWholeTable, lock));
        if (!lock.note().empty()) tell(lock.note() + ".");
        return true;
    }

    platform::FileLock lock;
    platform::OpenedFile opened;
    if (!open(lock, platform::FileUse::Change, refusal(reading, Writing::SetUp), opened)) {
        // Nothing was saved, and there is nothing to be beside: what is so
        // is that this folder takes no new file.
        if (!reading.exists && lock.cannotBeMade())
            return fail("There is no score file", "No score file can be made in " + lock.folder() + ": " + lock.cause());
        return false;
    }
    if (!lock.note().empty()) tell(lock.note() + ".");
    // Another game may have set it up meanwhile.
    if (!read(table, reading, kNotRead, opened)) return false;
    if (reading.marked) return true;
    if (!write(ScoreTable(), reading, Writing::SetUp, opened)) return false;
    if (wasReset) *wasReset = true;
    return true;
}

}  // namespace tumbrix::scores
