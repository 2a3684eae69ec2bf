#include "scores/score_file.h"

#include <vector>

#include "platform/record_file.h"

namespace tumbrix::scores {

ScoreFile::ScoreFile(const std::filesystem::path& folder) : path_(folder / kScoreFileName) {}

bool ScoreFile::fail(const std::string& what, const std::string& detail) {
    // Two lines on a label: what it means for the player, then the cause.
    error_ = what + ".\r" + detail;
    return false;
}

bool ScoreFile::setUpIfNeeded(bool* wasReset) {
    if (wasReset) *wasReset = false;
    std::error_code ec;
    bool marked = false;
    if (std::filesystem::exists(path_, ec) || ec) {
        platform::RecordFile file(path_);
        if (!file.open()) return fail("The scores could not be read", file.error());
        std::string text;
        if (file.read(kMarkerRecordNumber, text))
            marked = text == markerRecord();
        else if (!file.damaged())
            return fail("The scores could not be read", file.error());
    }
    if (marked) return true;
    if (!reset()) return false;
    if (wasReset) *wasReset = true;
    return true;
}

bool ScoreFile::load(ScoreTable& table, int* damaged) {
    table.reset();
    if (damaged) *damaged = 0;
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec) && !ec) return true;  // read as empty; nothing is created

    platform::RecordFile file(path_);
    if (!file.open()) return fail("The scores could not be read", file.error());
    for (int n = 1; n <= kTableRecords; ++n) {
        std::string text;
        const bool read = file.read(n, text);
        if (!read && !file.damaged()) {
            table.reset();
            return fail("The scores could not be read", file.error());
        }
        // A record beyond the end of a short file is free, not damaged.
        const bool present = !read || !text.empty();
        if (!table.setRecord(n, text) && present && damaged) ++*damaged;
    }
    return true;
}

bool ScoreFile::save(const ScoreTable& table) {
    std::vector<std::string> records;
    records.reserve(kMarkerRecordNumber);
    for (int n = 1; n <= kTableRecords; ++n) records.push_back(table.record(n));
    records.push_back(markerRecord());
    platform::RecordFile file(path_);
    if (!file.replaceAll(records)) return fail("The scores could not be saved", file.error());
    return true;
}

bool ScoreFile::reset() { return save(ScoreTable()); }

}  // namespace tumbrix::scores
