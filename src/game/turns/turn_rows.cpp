/*
 * Derives one TurnRow for each turn in every level's turnset and finds rows by level and turn.
 * buildRow walks the line from the level's first line to 4, recording each cell's screen place and
 * word. It also works out the line's edge and band, the edge strips a cube turn must refresh, and
 * the list of buttons handed back. turnRows builds the vector once, in a function static, so
 * pointers into it stay valid. turnRow scans that vector and reports a missing row as a program
 * error.
 */
#include "game/turns/turn_rows.h"

#include "game/cell_places.h"
#include "game/game_state.h"
#include "game/turn_button_table.h"
#include "platform/program_error.h"

namespace tumbrix::game::turns {

namespace {

TurnRow buildRow(const LevelRow& level, Turn turn) {
    const int first = level.firstline;
    const int n = turn.line;

    TurnRow row{.level = level.level, .turn = turn, .piece = level.piecekind, .cornerpiece = level.cornerpiece};
    for (int k = first; k <= 4; ++k) {
        const int x = row.column() ? n : k;
        const int y = row.column() ? k : n;
        row.cells.push_back({x, y, cellWord(level.level, x, y)});
    }
    row.full = row.column() ? cellLeft(n) : cellTop(n);
    const bool farEdge = turn.direction == Direction::Left || turn.direction == Direction::Up;
    // For l or u the band starts at full + 1050 - 350 = full + 700; for r or d it starts at full.
    row.band = farEdge ? row.full + kCellSize - kBandSize : row.full;

    // A column turn keeps every top face and a row turn every right face, so
    // only the board's top row (top strips) and column 4 (right strips) can
    // change what a strip shows.
    if (level.isCube()) {
        // The two tests cannot both hold, because one needs a row turn and the other a column
        // turn, so a row gets strips of one family at most.
        const bool topRow = !row.column() && n == first;
        const bool lastColumn = row.column() && n == 4;
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            // `place` is the cell's column for a top strip and its row for a right strip; `i` ties
            // the strip to its cell.
            if (topRow) row.strips.push_back({StripFamily::Top, row.cells[i].x, i});
            if (lastColumn) row.strips.push_back({StripFamily::Right, row.cells[i].y, i});
        }
    }
    // An l turn uses the level's handbackl list; r, u and d share handbackrud.
    row.handBack = handBackList(turn.direction == Direction::Left ? level.handbackl : level.handbackrud, level.level);
    return row;
}

std::vector<TurnRow> buildRows() {
    std::vector<TurnRow> rows;
    for (int level = 1; level <= kLevelCount; ++level) {
        const LevelRow& row = levelRow(level);
        for (const Turn& turn : row.turnset) rows.push_back(buildRow(row, turn));
    }
    return rows;
}

}  // namespace

std::vector<std::string> handBackList(HandBack handBack, int level) {
    switch (handBack) {
    case HandBack::AllTwenty: return disableList(ButtonFamily::L);
    case HandBack::SquareButtons: return disableList(ButtonFamily::SquareU);
    case HandBack::CubeButtons: return disableList(ButtonFamily::R);
    case HandBack::LevelCubeButtons: break;
    }
    // LevelCubeButtons keeps only the cube buttons this level shows, in disable order.
    std::vector<std::string> own;
    for (const std::string& name : disableList(ButtonFamily::R))
        if (shownOnLevel(name, level)) own.push_back(name);
    return own;
}

const std::vector<TurnRow>& turnRows() {
    // Built on the first call; attach keeps pointers into this vector.
    static const std::vector<TurnRow> rows = buildRows();
    return rows;
}

const TurnRow& turnRow(int level, Turn turn) {
    for (const TurnRow& row : turnRows())
        if (row.level == level && row.turn == turn) return row;
    // The message names the timer that has no row.
    platform::programError("no turn row for " + turnTimerName(level, turn));
}

}  // namespace tumbrix::game::turns
