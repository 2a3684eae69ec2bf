#include "scores/score_file.h"

#include <optional>
#include <vector>

#include "platform/file_copy.h"
#include "platform/file_lock.h"
#include "platform/record_file.h"

namespace tumbrix::scores {

namespace fs = std::filesystem;
using platform::RecordFile;

namespace {

constexpr std::int64_t kFileSize = std::int64_t{kMarkerRecordNumber} * RecordFile::kDefaultRecordLength;

const char* const kNotSaved = "The scores could not be saved";
const char* const kNotKept = "The scores could not be saved without losing part of the score file";
const char* const kLeftAsItIs = "The score file is damaged and was left as it is";

}  // namespace

bool ScoreFile::Reading::asWritten() const { return size == 0 || (size == kFileSize && damaged == 0 && marked); }

ScoreFile::ScoreFile(const fs::path& folder, std::chrono::milliseconds lockWait)
    : path_(folder / kScoreFileName), lockWait_(lockWait) {}

void ScoreFile::begin() {
    error_.clear();
    note_.clear();
}

bool ScoreFile::fail(const std::string& what, const std::string& cause) {
    // Two lines on a label: what it means for the player, then the cause.
    error_ = what + ".\r" + cause + ".";
    return false;
}

bool ScoreFile::read(ScoreTable& table, Reading& reading, const char* failure) {
    table.reset();
    reading = {};
    std::error_code ec;
    if (!fs::exists(path_, ec) && !ec) return true;  // read as empty; nothing is created

    RecordFile file(path_);
    if (!file.open(RecordFile::Access::Read)) return fail(failure, file.error());
    reading.size = file.size();
    for (int n = 1; n <= kMarkerRecordNumber; ++n) {
        std::string text;
        const bool read = file.read(n, text);
        if (!read && !file.damaged()) {
            table.reset();
            return fail(failure, file.error());
        }
        if (n == kMarkerRecordNumber) {
            reading.marked = read && text == markerRecord();
            break;
        }
        // A record beyond the end of a short file is free, not damaged.
        const bool present = std::int64_t{n - 1} * RecordFile::kDefaultRecordLength < reading.size;
        if (!table.setRecord(n, text) && present) ++reading.damaged;
    }
    return true;
}

bool ScoreFile::load(ScoreTable& table, int* damaged) {
    begin();
    // A file written in place is half-written until the writer lets its lock
    // go: wait for that as long as a change would. Without a lock to take
    // (none made yet, or one this player may not read), or once the wait is
    // over, the file is read all the same.
    platform::FileLock lock;
    (void)lock.takeToRead(path_, lockWait_);
    Reading reading;
    const bool read = this->read(table, reading, kNotRead);
    if (damaged) *damaged = reading.damaged;
    return read;
}

bool ScoreFile::update(const std::function<bool(ScoreTable&)>& change) {
    begin();
    platform::FileLock lock;
    if (!lock.take(path_, lockWait_)) return fail(kNotSaved, lock.error());
    ScoreTable table;
    Reading reading;
    // Not read, not written: the old file stays as it is.
    if (!read(table, reading, kNotSaved)) return false;
    if (!change(table)) return true;
    return write(table, reading, Writing::Change);
}

bool ScoreFile::save(const ScoreTable& table) {
    return update([&](ScoreTable& read) {
        read = table;
        return true;
    });
}

bool ScoreFile::reset() { return save(ScoreTable()); }

const char* ScoreFile::refusal(const Reading& reading, Writing writing) {
    return writing == Writing::SetUp && reading.size > 0 ? kLeftAsItIs : kNotSaved;
}

bool ScoreFile::write(const ScoreTable& table, const Reading& reading, Writing writing) {
    std::optional<fs::path> copy;
    if (!reading.asWritten()) {
        std::string why;
        copy = platform::keepCopy(path_, why);
        if (!copy) return fail(writing == Writing::SetUp ? kLeftAsItIs : kNotKept, why);
    }

    std::vector<std::string> records;
    records.reserve(kMarkerRecordNumber);
    for (int n = 1; n <= kTableRecords; ++n) records.push_back(table.record(n));
    records.push_back(markerRecord());
    RecordFile file(path_);
    // The copy serves a write in place too, which then keeps none of its own.
    platform::OldFile left = platform::OldFile::AsItWas;
    if (!file.replaceAll(records, copy, &left)) {
        // Cut short part-way, the file is no longer what it was: the copy
        // alone holds it, stays, and is named in the error.
        if (left == platform::OldFile::CutShort) return fail(kNotSaved, file.error());
        // The old file is as it was, so the copy is not needed.
        std::error_code ec;
        if (copy) fs::remove(*copy, ec);
        return fail(refusal(reading, writing), file.error());
    }

    if (!copy) return true;
    const std::string name = shownName(*copy);
    if (writing == Writing::SetUp)
        note_ = "The score file was damaged. It was kept as " + name + ", and a fresh score table was made.";
    else if (reading.damaged > 0)
        note_ = "The score file had damaged records. They were kept as " + name + ".";
    else
        note_ = "The score file was not as the game writes it. It was kept as " + name + " before it was written over.";
    return true;
}

std::string ScoreFile::shownName(const fs::path& copy) const {
    // Beside the file, its name says enough; the copy of a linked file lies
    // where the link leads.
    if (copy.parent_path() == path_.parent_path()) return copy.filename().string();
    return copy.lexically_normal().string();
}

}  // namespace tumbrix::scores
