#pragma once
// The score file `bestscores`: the one place that reads and writes it.
//
// Layout: 43 records of 157 bytes, each a 2-byte little-endian length (155)
// and 155 one-byte characters. Records 1..42 are the score table
// (score_table.h, score_record.h), record 43 the marker record that tells a
// set-up file.
//
// Use: load() the table, change it with ScoreTable's operations, save() it.
// Every save writes a whole new file beside the old one and renames it over,
// so the file on disk is never half-written, and a removal and an insertion
// become one write. A damaged record (wrong length, short text, fields that
// are not numbers or above 9999) reads as a free record. Every failure
// returns false with a message in error(); nothing is thrown.

#include <filesystem>
#include <string>

#include "scores/score_record.h"
#include "scores/score_table.h"

namespace tumbrix::scores {

inline constexpr const char* kScoreFileName = "bestscores";
inline constexpr int kMarkerRecordNumber = 43;

class ScoreFile {
public:
    // The file `bestscores` in `folder` (the working folder of the run).
    explicit ScoreFile(const std::filesystem::path& folder);

    // The first-run test at start-up: when record 43 is not the marker record
    // (also when the file is missing, short or foreign), the table is reset.
    // `wasReset` says whether it was. A file that cannot be read is left alone.
    [[nodiscard]] bool setUpIfNeeded(bool* wasReset = nullptr);

    // Reads records 1 to 42 into `table`. A missing file reads as an empty
    // table and is not created. `damaged` (optional) counts the records read
    // as free because they were damaged; records beyond the end of a short
    // file are free without counting.
    [[nodiscard]] bool load(ScoreTable& table, int* damaged = nullptr);

    // Writes `table` and the marker record as the whole new file.
    [[nodiscard]] bool save(const ScoreTable& table);

    // Table reset: 42 free records and the marker record.
    [[nodiscard]] bool reset();

    // What went wrong, for the last call that returned false, in words for
    // the player: "The scores could not be saved." or "... read.", then a
    // line break (character 13) and the cause.
    const std::string& error() const { return error_; }
    const std::filesystem::path& path() const { return path_; }

private:
    bool fail(const std::string& what, const std::string& detail);

    std::filesystem::path path_;
    std::string error_;
};

}  // namespace tumbrix::scores
