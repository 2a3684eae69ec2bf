#pragma once
// The score table in memory: records 1 to 42, best total first, each a
// well-formed score record (score_record.h). The table is changed here and
// written back whole by ScoreFile.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "scores/score_record.h"

namespace tumbrix::scores {

inline constexpr int kTableRecords = 42;

class ScoreTable {
public:
    // An empty table: 42 free records.
    ScoreTable();

    // Record n, 1..42.
    const std::string& record(int n) const;
    // Sets record n as read from a file; a text that is not a well-formed
    // score record becomes a free record. Returns whether it was kept.
    bool setRecord(int n, const std::string& text);

    // Name lookup: the first record whose name field is `padded`.
    std::optional<int> find(const std::string& padded) const;

    // Record removal: every record named `padded` is taken out and the
    // records below move up one place; record 42 stays where it is, so it
    // then stands at 41 and 42. Returns the player's record (the first one
    // when a damaged table holds several), or none.
    std::optional<std::string> remove(const std::string& padded);

    // Score insertion: `record` goes above the first record whose total is
    // smaller, the records below move down one place and record 42 drops
    // out. With no smaller total, nothing changes. Returns whether it went in.
    bool insert(const std::string& record);

    // Every record free.
    void reset();

    // Moves free records below the stored players, who keep their order. A
    // damaged record read as free can leave such a gap, and a game inserted
    // into it would stand above better totals.
    void closeGaps();

    // The name fields (25 characters, as stored) of the records that are not
    // free, in table order.
    std::vector<std::string> storedNames() const;

    // The three records with the highest level score of `level`, best first;
    // equal scores keep table order. Record numbers 1..42.
    std::array<int, 3> topThree(int level) const;

    // The lowest level score of `level` among record 1 and every record that
    // holds a player, starting from `ceiling`: the score a game of that level
    // must beat to enter the table.
    int scoreToBeat(int level, int ceiling) const;

private:
    std::array<std::string, kTableRecords> records_;
};

}  // namespace tumbrix::scores
