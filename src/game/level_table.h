#pragma once
// The levels: board, pieces, decoration, turns, shuffle and scoring, one
// row a level. Constant data, looked up by level number 1..kLevelCount.

#include <string>
#include <vector>

#include "game/level_count.h"

namespace tumbrix::game {

enum class PieceKind { TwoSidedSquare, OppositePairCube, MixedPairCube, SixColourCube, AdjacentPairCube };

// lN and rN turn column N (faces move left or right); uN and dN turn row N.
enum class Direction : char { Left = 'l', Right = 'r', Up = 'u', Down = 'd' };

struct Turn {
    Direction direction;
    int line;  // 1..4
    friend bool operator==(const Turn&, const Turn&) = default;
};

// "l3", "d4".
std::string turnName(Turn turn);

enum class StartButton { Strt, Strt1, Strt2 };
enum class Shadow { Small, Medium, Big };  // shadsml, shadmed, shadbig

// A falling score: `max` while n <= hold, then `slope` less per count, 0 beyond cutoff.
struct ScoreCurve {
    int max;
    int hold;
    int cutoff;
    int slope;
};

// Extra conditions some levels put on the end of the shuffle.
enum class MixException {
    None,
    EveryStateHeld,     // every state must also be held by at least one cell
    OneStateRaised,     // one state, drawn afresh per test, has the bound 3
    GroupRowRaised,     // one row of the shuffle group table raises its states' bound to 3
};

// The turn buttons a finished turn enables again.
enum class HandBack {
    AllTwenty,         // every turn button
    SquareButtons,     // lb1..lb4, ub11..ub14
    CubeButtons,       // the sixteen turn buttons of the cube levels
    LevelCubeButtons,  // those of the sixteen the level shows
};

// The order in which a won game hides the level's turn buttons.
enum class HideOrder {
    SquarePairs,  // ub14, ub13, lb4, lb3, ub12, lb2, ub11, lb1
    CubeOrder,    // ub44..ub41, db44..db41, lb4..lb1, rb4..rb1
    RevealOrder,  // as the reveal showed them
};

// Everything the game knows of one level. Adding a level is adding a row to
// the table (level_table.cpp) and raising kLevelCount: the table does not
// compile with a row, or a column of a row, missing. A new column goes into
// the written row too (written_level_row.h).
struct LevelRow {
    int level;

    // Board, pieces and decoration.
    int boardsize;   // 2, 3 or 4
    int firstline;   // 5 - boardsize
    PieceKind piecekind;
    int statecount;
    std::vector<int> colourset;             // empty on square levels
    StartButton startbutton;
    Shadow shadow;
    int cornerpiece;                        // 0 on square levels

    // Turns.
    std::vector<Turn> turnset;
    std::vector<std::string> turnbuttons;   // in the order the reveal shows them
    // The buttons a finished turn gives back: an l turn, and an r, u or d
    // turn. An l button locks all twenty, so an l turn gives back at least
    // the level's own buttons either way.
    HandBack handbackl;
    HandBack handbackrud;
    HideOrder hideorder;                    // the won game's

    // Shuffle.
    int shuffleinterval;                    // ms
    int shuffleminturns;
    std::vector<Turn> shufflepool;          // in pick order
    int mixlimit;
    MixException mixexception;

    // Scoring.
    ScoreCurve moves;
    ScoreCurve time;
    int levelmax;

    bool isCube() const { return piecekind != PieceKind::TwoSidedSquare; }
};

// The row of `level` (1..kLevelCount). Any other level is a programming error.
const LevelRow& levelRow(int level);

// Name of the turn timer of `turn` on `level`: "tl07r3".
std::string turnTimerName(int level, Turn turn);

}  // namespace tumbrix::game
