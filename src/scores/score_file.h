#pragma once
// The score file `bestscores`: the one place that reads and writes it.
//
// Layout: 43 records of 157 bytes, each a 2-byte little-endian length (155)
// and 155 one-byte characters. Records 1..42 are the score table
// (score_table.h, score_record.h), record 43 the marker record that tells a
// set-up file.
//
// Use: load() the table to show it; update() to change it. Reading needs
// only read access. Every open of the file takes its lock: a change is
// read, made and written while holding it alone, so two games in one
// folder never lose each other's games, and a read shares it with other
// readers, waiting while a game writes; a read that waits in vain says so,
// and never shows a table the file did not hold. A write makes a whole new file
// beside the old one and renames it over (platform/files/replace.h). Where
// a new file would not be the same file to its users (one whose owner,
// group and permissions this player cannot give it, one with a second name
// or an access list), the file is written in place behind a rollback
// journal (platform/files/journal.h). Every open that finds a journal left
// by a write cut short puts it back first, and says so once in note(); a
// player who may only read the file reads the journal instead, and is told
// why. Only the game's own journal of this very file, which nobody but a
// player who may write the file could have written and which fits what the
// file holds, is used (platform/files/trust.h): a journal of the game's
// that does not fit is kept aside under a copy name, and said to be;
// anything else under its name is left alone, which the first-run test
// says. Only a plain file is read or written: a
// pipe, socket, device or folder at the name, or at the end of its link, is
// refused without being opened, and so is a link that the system would not
// follow. Each call finds where the file lies once, and does everything
// else in that folder (platform/files/place.h).
//
// Nothing the game did not write is lost: a file that holds anything a
// write would drop (damaged records, bytes beyond the table, a file without
// the marker) is first kept aside as a fresh `bestscores.bak`,
// `bestscores.bak.1`, ... (platform/files/copy.h), and when it cannot be
// kept, it is not written. A damaged record (wrong length, short text,
// fields that are not numbers or above 9999) reads as a free record. Every
// failure returns false with a message in error(); nothing is thrown.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/record_file.h"
#include "scores/score_record.h"
#include "scores/score_table.h"

namespace tumbrix::scores {

inline constexpr const char* kScoreFileName = "bestscores";
inline constexpr int kMarkerRecordNumber = 43;

class ScoreFile {
public:
    // How long a change waits for another game that is changing the file.
    static constexpr std::chrono::milliseconds kLockWait{3000};

    // The file `bestscores` in `folder` (the working folder of the run).
    explicit ScoreFile(const std::filesystem::path& folder, std::chrono::milliseconds lockWait = kLockWait);

    // The first-run test at start-up: when record 43 is not the marker record
    // (also when the file is missing, short or foreign), the table is reset,
    // after the old file is kept aside when it holds anything. `wasReset`
    // says whether it was. A file that cannot be read, or cannot be kept
    // aside, is left alone. Also tidies beside the file (the temp files a
    // run cut short left behind, a lock that shuts out a writer of the
    // file: platform/files/opening.h), and tells in note() of anything under
    // the journal's name that is not the game's own and was left alone, of
    // temp files that were not the game's and were kept aside, and of a lock
    // that shuts out a writer where the disk cannot renew it.
    [[nodiscard]] bool setUpIfNeeded(bool* wasReset = nullptr);

    // Reads records 1 to 42 into `table`, after another game's write, up to
    // the lock wait. A missing file reads as an empty table, and nothing is
    // created. `damaged` (optional) counts the records read as free because
    // they were damaged; records beyond the end of a short file are free
    // without counting.
    [[nodiscard]] bool load(ScoreTable& table, int* damaged = nullptr);

    // Reads the table, lets `change` change it, and writes it with the
    // marker record as the whole new file, all while holding the lock.
    // `change` returns false to write nothing.
    [[nodiscard]] bool update(const std::function<bool(ScoreTable&)>& change);
    // Writes `table` as update() does.
    [[nodiscard]] bool save(const ScoreTable& table);
    // Table reset: 42 free records and the marker record.
    [[nodiscard]] bool reset();

    // What went wrong, for the last call that returned false, in words for
    // the player: what it means for them ("The scores could not be saved."),
    // a line break (character 13), and the cause in a sentence.
    const std::string& error() const { return error_; }
    // What the player is to be told after the last call that succeeded:
    // that a save cut short was put back, that a copy of the file was kept,
    // and where; empty when there is nothing to tell.
    std::string note() const;
    // The same, one thing to tell at a time, in the order told.
    const std::vector<std::string>& notes() const { return notes_; }
    const std::filesystem::path& path() const { return path_; }

private:
    // What a read found beside the table.
    struct Reading {
        bool exists = false;    // a file stands at the name
        std::int64_t size = 0;  // 0 for a missing file too
        int damaged = 0;        // records 1..42 in the file that are no score records
        bool marked = false;    // record 43 is the marker record
        // The file is empty or holds just what a write makes, so that
        // writing over it drops nothing but the old table.
        bool asWritten() const;
    };
    enum class Writing { SetUp, Change };
    static constexpr const char* kNotRead = "The scores could not be read";

    // Clears what the last call left, and finds where the file lies, once
    // for the whole call; a failure is told as `failure`.
    bool begin(const char* failure);
    bool fail(const std::string& what, const std::string& cause);
    void tell(const std::string& sentences);
    // Whether the file open at `fd` holds a whole table as a write makes
    // it: every record a score record, then the marker record.
    static bool holdsAWholeTable(int fd);
    // Tells where the temp files that were not the game's own were kept.
    void tellSwept(const std::vector<platform::SweptAside>& swept);
    // Opens the file for `use` under its lock, putting back the journal of
    // a write cut short (platform/files/journal.h); a failure is told as
    // `failure`.
    bool open(platform::FileLock& lock, platform::FileUse use, const char* failure, platform::OpenedFile& opened);
    // Reads the table from what `opened` holds; a failure to read is told
    // as `failure`.
    bool read(ScoreTable& table, Reading& reading, const char* failure, const platform::OpenedFile& opened);
    // Opens the file to read and reads the table, again where a write
    // went on meanwhile.
    bool readSteadily(ScoreTable& table, Reading& reading);
    // Writes through the file as `opened` holds it.
    bool write(const ScoreTable& table, const Reading& reading, Writing writing, const platform::OpenedFile& opened);
    // What a write that does not happen means for the player.
    static const char* refusal(const Reading& reading, Writing writing);
    std::string shownName(const std::filesystem::path& copy) const;

    std::filesystem::path path_;
    // Where the file lies, found by the call under way.
    std::optional<platform::FilePlace> place_;
    std::chrono::milliseconds lockWait_;
    std::string error_;
    std::vector<std::string> notes_;
    // Why the last open left what stands under the journal's name alone.
    std::string leftAlone_;
};

}  // namespace tumbrix::scores
