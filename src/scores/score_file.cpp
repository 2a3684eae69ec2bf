/*
 * Reads and writes the score file, with one ScoreFile object serving one call at a time. begin()
 * clears what the last call left and finds where the file lies; open() takes the lock and deals
 * with any journal; read() fills a ScoreTable and a Reading; write() replaces the file with the
 * table and the marker record. load() reads through readSteadily(), which reads again while
 * another game writes in place, and update() holds the change lock across reading, changing and
 * writing. Failures become a two-line message in error_ through fail(), and what the player is to
 * hear after a success collects in notes_ through tell(). Every later step relies on place_, so
 * begin() must run first.
 */
#include "scores/score_file.h"

#include <optional>
#include <thread>
#include <vector>

#include "platform/files/record_file.h"

namespace tumbrix::scores {

namespace fs = std::filesystem;
using platform::RecordFile;

namespace {

// A record on disk: the text behind its length.
constexpr int kStoredRecordLength = RecordFile::recordLengthFor(kRecordLength);
// Files written before rely on the records of thirteen levels.
static_assert(game::kLevelCount != 13 || kStoredRecordLength == 157, "a score record of 13 levels takes 157 bytes");
// The size of a file exactly as a write makes it: with thirteen levels, 43 records of 157 bytes
// give 6751 bytes.
constexpr std::int64_t kFileSize = std::int64_t{kMarkerRecordNumber} * kStoredRecordLength;

const char* const kCutShort = "The last save of the scores was cut short.";
const char* const kPutBack = "The last save of the scores was cut short. The scores from before it are back.";
const char* const kNotSaved = "The scores could not be saved";
const char* const kNotKept = "The scores could not be saved without losing part of the score file";
const char* const kLeftAsItIs = "The score file is damaged and was left as it is";

}  // namespace

// A missing or empty file needs no copy before it is written over; otherwise the size must match,
// no record 1..42 may be damaged, and the marker must be present.
bool ScoreFile::Reading::asWritten() const { return size == 0 || (size == kFileSize && damaged == 0 && marked); }

ScoreFile::ScoreFile(const fs::path& folder, std::chrono::milliseconds lockWait)
    : path_(folder / kScoreFileName), lockWait_(lockWait) {}

bool ScoreFile::begin(const char* failure) {
    error_.clear();
    notes_.clear();
    leftAlone_.clear();
    std::string why;
    place_ = platform::FilePlace::find(path_, why);
    return place_ || fail(failure, why);
}

// Stops at the first record that cannot be read, the first that setRecord refuses, or a last
// record that is not the marker.
bool ScoreFile::holdsAWholeTable(int fd) {
    RecordFile file(kScoreFileName, kStoredRecordLength);
    if (!file.open(fd) || file.size() != kFileSize) return false;
    ScoreTable table;
    for (int n = 1; n <= kMarkerRecordNumber; ++n) {
        std::string text;
        if (!file.read(n, text)) return false;
        if (n == kMarkerRecordNumber ? text != markerRecord() : !table.setRecord(n, text)) return false;
    }
    return true;
}

void ScoreFile::tell(const std::string& sentences) { notes_.push_back(sentences); }

void ScoreFile::tellSwept(const std::vector<platform::SweptAside>& swept) {
    for (const platform::SweptAside& temp : swept)
        tell(temp.temp + " was not the game's own" +
             (temp.keptAs ? ", and was kept as " + shownName(*temp.keptAs) + "." : ", and was left as it is."));
}

std::string ScoreFile::note() const {
    std::string told;
    // Puts one space between notes and none before the first, so an empty list gives an empty
    // string.
    for (const std::string& sentences : notes_) told += (told.empty() ? "" : " ") + sentences;
    return told;
}

// Always gives false, so callers can end with `return fail(...)`; the carriage return splits the
// message into its two lines on the label.
bool ScoreFile::fail(const std::string& what, const std::string& cause) {
    // Two lines on a label: what it means for the player, then the cause.
    error_ = what + ".\r" + cause + ".";
    return false;
}

bool ScoreFile::open(platform::FileLock& lock, platform::FileUse use, const char* failure,
                     platform::OpenedFile& opened) {
    std::string why;
    if (!platform::openBehindJournal(*place_, use, lockWait_, holdsAWholeTable, lock, opened, why)) {
        // Put back, though the open failed after: both are told.
        if (opened.journal == platform::JournalFound::PutBack) why = std::string(kPutBack) + " " + why;
        // The journal was put back before the open failed, so the file did change and the player
        // hears that too.
        return fail(failure, why);
    }
    const std::string& name = place_->name();
    const std::string journal = place_->beside(".journal");
    // A journal that was put back, kept aside or read instead goes into the notes; the cases where
    // it was left alone only set leftAlone_.
    switch (opened.journal) {
    case platform::JournalFound::PutBack: tell(kPutBack); break;
    case platform::JournalFound::LeftAlone:
        leftAlone_ = journal + " is not the game's own and was left alone: " + opened.words + ".";
        break;
    case platform::JournalFound::DoesNotFit: leftAlone_ = journal + " was left alone: " + opened.words + "."; break;
    case platform::JournalFound::KeptAside:
        tell(journal + " did not match what " + name + " holds, and was kept as " + opened.words +
             (opened.keptNameStays.empty() ? "." : "; " + journal + " stays as well: " + opened.keptNameStays + "."));
        break;
    case platform::JournalFound::OfAGoneFile:
        leftAlone_ = name + " has gone, and " + journal + " is kept as it is.";
        break;
    case platform::JournalFound::ReadInstead:
        tell(std::string(kCutShort) + " " + opened.words + ". The scores from before it are shown.");
        break;
    case platform::JournalFound::None: break;
    }
    if (!opened.stays.empty()) tell(opened.stays + ". No score can be saved until it is gone.");
    tellSwept(opened.swept);
    return true;
}

bool ScoreFile::read(ScoreTable& table, Reading& reading, const char* failure, const platform::OpenedFile& opened) {
    table.reset();
    reading = {};
    // No descriptor means no file: the table stays empty, exists stays false and size stays 0.
    if (!opened.fd.open()) return true;  // read as empty; nothing is created
    reading.exists = true;

    RecordFile file(opened.name, kStoredRecordLength);
    if (!file.open(opened.fd.get(), opened.from, opened.length)) return fail(failure, file.error());
    reading.size = file.size();
    for (int n = 1; n <= kMarkerRecordNumber; ++n) {
        std::string text;
        const bool read = file.read(n, text);
        // A failed read that the file does not call damaged is an input error, so the half-filled
        // table is cleared; a damaged record reads as free and the loop goes on.
        if (!read && !file.damaged()) {
            table.reset();
            return fail(failure, file.error());
        }
        if (n == kMarkerRecordNumber) {
            reading.marked = read && text == markerRecord();
            break;
        }
        // A record beyond the end of a short file is free, not damaged.
        const bool present = std::int64_t{n - 1} * kStoredRecordLength < reading.size;
        // With 157-byte records and a 400-byte file, record 3 starts at byte 314 and counts as
        // present, while record 4 starts at 471 and does not.
        if (!table.setRecord(n, text) && present) ++reading.damaged;
    }
    return true;
}

bool ScoreFile::readSteadily(ScoreTable& table, Reading& reading) {
    // Read without the lock (none made yet, or none this player may open),
    // the file may be written in place meanwhile: then it is read again.
    constexpr int kTries = 5;
    constexpr std::chrono::milliseconds kPause{20};
    // Each try opens and reads afresh; if readStayedWhole still finds a change on the fifth try,
    // the table is emptied and the call fails.
    for (int tries = 1;; ++tries) {
        table.reset();
        reading = {};
        platform::FileLock lock;
        platform::OpenedFile opened;
        if (!open(lock, platform::FileUse::Read, kNotRead, opened)) return false;
        if (!read(table, reading, kNotRead, opened)) return false;
        if (platform::readStayedWhole(opened)) return true;
        if (tries == kTries) {
            table.reset();
            return fail(kNotRead, "Another game is using " + opened.name + " just now");
        }
        std::this_thread::sleep_for(kPause);
    }
}

bool ScoreFile::load(ScoreTable& table, int* damaged) {
    Reading reading;
    // Without begin() there is no place_ to open. `damaged` is set even when the read fails.
    const bool read = begin(kNotRead) && readSteadily(table, reading);
    if (damaged) *damaged = reading.damaged;
    return read;
}

bool ScoreFile::update(const std::function<bool(ScoreTable&)>& change) {
    if (!begin(kNotSaved)) return false;
    platform::FileLock lock;
    platform::OpenedFile opened;
    if (!open(lock, platform::FileUse::Change, kNotSaved, opened)) return false;
    ScoreTable table;
    Reading reading;
    // Not read, not written: the old file stays as it is.
    if (!read(table, reading, kNotSaved, opened)) return false;
    // A change that declines counts as a success with nothing written, and the file stays as it
    // was.
    if (!change(table)) return true;
    return write(table, reading, Writing::Change, opened);
}

bool ScoreFile::save(const ScoreTable& table) {
    return update([&](ScoreTable& read) {
        // The table read is replaced whole, but it is still read first so that write() knows
        // whether the old file must be kept aside.
        read = table;
        return true;
    });
}

// A default-made ScoreTable holds only free records.
bool ScoreFile::reset() { return save(ScoreTable()); }

const char* ScoreFile::refusal(const Reading& reading, Writing writing) {
    // Only a set-up that found a non-empty file tells that the file was left as it is; every other
    // refusal says the scores were not saved.
    return writing == Writing::SetUp && reading.size > 0 ? kLeftAsItIs : kNotSaved;
}

bool ScoreFile::write(const ScoreTable& table, const Reading& reading, Writing writing,
                      const platform::OpenedFile& opened) {
    std::vector<std::string> records;
    records.reserve(kMarkerRecordNumber);
    // Records 1 to 42 of the table, then the marker as record 43.
    for (int n = 1; n <= kTableRecords; ++n) records.push_back(table.record(n));
    records.push_back(markerRecord());
    RecordFile file(path_, kStoredRecordLength);
    // What a write would drop is kept aside first, or nothing is written.
    platform::OldFile old;
    // A copy is asked for only when writing would drop something besides the old table.
    old.keep = !reading.asWritten();
    if (!file.replaceAll(records, opened.toReplace(), &old)) {
        // A copy that could not be made means nothing was written, so the message depends on
        // whether this was set-up or a change.
        if (old.notKept) return fail(writing == Writing::SetUp ? kLeftAsItIs : kNotKept, file.error());
        // Cut short part-way: the file is no longer what it was until the
        // next open puts it back, as the error says.
        if (old.cutShort) return fail(kNotSaved, file.error());
        return fail(refusal(reading, writing), file.error());
    }

    if (old.displaced)
        tell("Another program put " + old.displacedKind + " in place of " + place_->name() +
             " while the scores were saved. It was kept as " + shownName(*old.displaced) + ".");
    // The note on the copy follows the reason it was needed: a set-up, damaged records, or a file
    // not as a write makes it.
    if (!old.kept) return true;
    const std::string name = shownName(*old.kept);
    if (writing == Writing::SetUp)
        tell("The score file was damaged. It was kept as " + name + ", and a fresh score table was made.");
    else if (reading.damaged > 0)
        tell("The score file had damaged records. They were kept as " + name + ".");
    else
        tell("The score file was not as the game writes it. It was kept as " + name + " before it was written over.");
    return true;
}

std::string ScoreFile::shownName(const fs::path& copy) const {
    // Beside the file, its name says enough; the copy of a linked file lies
    // where the link leads, and is named by the folder it really lies in.
    return place_->shown(copy.filename().string());
}

}  // namespace tumbrix::scores
