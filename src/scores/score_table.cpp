/*
 * Holds the score table as a fixed array of 42 record strings, addressed 1..42 through slot, which
 * raises a program error for any other number. setRecord screens text from a file through
 * wellFormed, and insert demands a well-formed record, so every slot always holds a well-formed
 * record. insert keeps the order by recordTotal, remove and closeGaps move records up, and
 * topThree and scoreToBeat read level scores from the same array.
 */
#include "scores/score_table.h"

#include <algorithm>

#include "platform/program_error.h"

namespace tumbrix::scores {

namespace {

std::size_t slot(int n) {
    if (n < 1 || n > kTableRecords) platform::programError("no score record " + std::to_string(n));
    return static_cast<std::size_t>(n - 1);
}

}  // namespace

ScoreTable::ScoreTable() { reset(); }

const std::string& ScoreTable::record(int n) const { return records_[slot(n)]; }

// Rejected text still fills the slot, as a free record, so the table never holds a malformed
// entry.
bool ScoreTable::setRecord(int n, const std::string& text) {
    const bool kept = wellFormed(text);
    records_[slot(n)] = kept ? text : emptyRecord();
    return kept;
}

std::optional<int> ScoreTable::find(const std::string& padded) const {
    for (int n = 1; n <= kTableRecords; ++n)
        if (nameField(record(n)) == padded) return n;
    return std::nullopt;
}

std::optional<std::string> ScoreTable::remove(const std::string& padded) {
    std::optional<std::string> base;
    for (int i = 1; i <= kTableRecords; ++i) {
        if (nameField(record(i)) != padded) continue;
        // Only the first match is kept, and it is copied before the shift overwrites place i.
        if (!base) base = record(i);
        // The record that moves up into place i is not looked at again.
        for (int j = i + 1; j <= kTableRecords; ++j) records_[slot(j - 1)] = records_[slot(j)];
    }
    return base;
}

bool ScoreTable::insert(const std::string& newRecord) {
    if (!wellFormed(newRecord)) platform::programError("inserting a malformed score record");
    const double total = recordTotal(newRecord);
    for (int i = 1; i <= kTableRecords; ++i) {
        // The comparison is strict, so a new total of 500 placed among 800, 500, 500, 0 goes in at
        // 4. A free record totals 0, so a record totalling 0 never goes in.
        if (!(total > recordTotal(record(i)))) continue;
        // The shift starts from the bottom so that each record is copied before it is overwritten,
        // and the old record 42 is lost.
        for (int j = kTableRecords; j > i; --j) records_[slot(j)] = records_[slot(j - 1)];
        records_[slot(i)] = newRecord;
        return true;
    }
    return false;
}

void ScoreTable::reset() { records_.fill(emptyRecord()); }

void ScoreTable::closeGaps() {
    // stable_partition keeps the players in their order and the free records in theirs.
    std::stable_partition(records_.begin(), records_.end(), [](const std::string& r) { return !isFree(r); });
}

std::vector<std::string> ScoreTable::storedNames() const {
    std::vector<std::string> names;
    for (const std::string& r : records_)
        if (!isFree(r)) names.push_back(nameField(r));
    return names;
}

std::array<int, 3> ScoreTable::topThree(int level) const {
    std::array<int, 3> chosen{0, 0, 0};
    // best starts at -1 and scores are never negative, so each pass picks some record, which may
    // be a free one with score 0. The strict comparison keeps the earliest record on a tie.
    for (std::size_t pass = 0; pass < chosen.size(); ++pass) {
        int best = -1;
        for (int n = 1; n <= kTableRecords; ++n) {
            bool taken = false;
            for (std::size_t k = 0; k < pass; ++k) taken = taken || chosen[k] == n;
            const int score = recordLevelScore(record(n), level);
            if (!taken && score > best) {
                best = score;
                chosen[pass] = n;
            }
        }
    }
    return chosen;
}

int ScoreTable::scoreToBeat(int level, int ceiling) const {
    int lowest = ceiling;
    for (int n = 1; n <= kTableRecords; ++n) {
        // Record 1 counts even when free, so an empty table gives the smaller of ceiling and 0.
        // With ceiling 5000 and players scoring 300 and 120, the result is 120.
        if (n != 1 && isFree(record(n))) continue;
        lowest = std::min(lowest, recordLevelScore(record(n), level));
    }
    return lowest;
}

}  // namespace tumbrix::scores
