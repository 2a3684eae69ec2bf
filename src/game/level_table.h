#pragma once
// The thirteen levels: board, pieces, decoration, turns, shuffle and scoring.
// Constant data, looked up by level number 1..13.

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

struct LevelRow {
    int level;
    int boardsize;   // 2, 3 or 4
    int firstline;   // 5 - boardsize
    PieceKind piecekind;
    int statecount;
    std::vector<int> colourset;             // empty on square levels
    std::vector<Turn> turnset;
    std::vector<std::string> turnbuttons;   // in the order the reveal shows them
    StartButton startbutton;
    Shadow shadow;
    int cornerpiece;                        // 0 on square levels
    int shuffleinterval;                    // ms
    int shuffleminturns;
    std::vector<Turn> shufflepool;          // in pick order
    int mixlimit;
    MixException mixexception;
    ScoreCurve moves;
    ScoreCurve time;
    int levelmax;

    bool isCube() const { return piecekind != PieceKind::TwoSidedSquare; }
};

// The row of `level` (1..13). Any other level is a programming error.
const LevelRow& levelRow(int level);

// Name of the turn timer of `turn` on `level`: "tl07r3".
std::string turnTimerName(int level, Turn turn);

}  // namespace tumbrix::game
