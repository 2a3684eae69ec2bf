#include "game/level_table.h"

#include <array>

#include "platform/program_error.h"

namespace tumbrix::game {

namespace {

Turn L(int line) { return {Direction::Left, line}; }
Turn R(int line) { return {Direction::Right, line}; }
Turn U(int line) { return {Direction::Up, line}; }
Turn D(int line) { return {Direction::Down, line}; }

void requireLevel(int level) {
    if (level < 1 || level > kLevelCount) {
        platform::programError("no level " + std::to_string(level) + "; levels are 1 to " + std::to_string(kLevelCount));
    }
}

std::array<LevelRow, kLevelCount> buildTable() {
    using PK = PieceKind;
    using SB = StartButton;
    using SH = Shadow;
    using MX = MixException;

    const std::vector<int> noColours;
    const std::vector<int> threeColours{1, 2, 4};
    const std::vector<int> sixColours{1, 2, 3, 4, 5, 6};

    // The turns of every line of the board, l lines first, then r, u and d.
    const std::vector<Turn> lu2{L(3), L(4), U(3), U(4)};
    const std::vector<Turn> lu3{L(2), L(3), L(4), U(2), U(3), U(4)};
    const std::vector<Turn> lu4{L(1), L(2), L(3), L(4), U(1), U(2), U(3), U(4)};
    const std::vector<Turn> lrud2{L(3), L(4), R(3), R(4), U(3), U(4), D(3), D(4)};
    const std::vector<Turn> lrud3{L(2), L(3), L(4), R(2), R(3), R(4), U(2), U(3), U(4), D(2), D(3), D(4)};
    const std::vector<Turn> lrud4{L(1), L(2), L(3), L(4), R(1), R(2), R(3), R(4),
                                  U(1), U(2), U(3), U(4), D(1), D(2), D(3), D(4)};

    // Turn buttons in the order the reveal shows them.
    using Names = std::vector<std::string>;
    const Names buttons7{"ub44", "ub43", "lb4", "lb3", "db44", "db43", "rb4", "rb3"};
    const Names buttons8{"ub44", "ub43", "ub42", "db44", "db43", "db42",
                         "rb4",  "rb3",  "rb2",  "lb4",  "lb3",  "lb2"};
    const Names buttons9{"ub44", "ub43", "ub42", "ub41", "db44", "db43", "db42", "db41",
                         "rb4",  "rb3",  "rb2",  "rb1",  "lb4",  "lb3",  "lb2",  "lb1"};

    // Shuffle pools in pick order.
    const std::vector<Turn> pool2{U(4), U(3), L(4), L(3)};
    const std::vector<Turn> pool7{U(4), U(3), L(4), L(3), R(4), R(3), D(4), D(3)};
    const std::vector<Turn> pool8{U(2), U(3), U(4), R(2), R(3), R(4), D(2), D(3), D(4), L(2), L(3), L(4)};
    const std::vector<Turn> pool9{U(1), U(2), U(3), U(4), R(1), R(2), R(3), R(4),
                                  D(1), D(2), D(3), D(4), L(1), L(2), L(3), L(4)};

    // level, boardsize, firstline, piecekind, statecount, colourset, turnset, turnbuttons,
    // startbutton, shadow, cornerpiece, shuffleinterval, shuffleminturns, shufflepool,
    // mixlimit, mixexception, moves {max, hold, cutoff, slope}, time {max, hold, cutoff, slope},
    // levelmax
    return {{
        {1, 2, 3, PK::TwoSidedSquare, 4, noColours, lu2,
         {"ub14", "ub13", "lb4", "lb3"},
         SB::Strt, SH::Small, 0, 120, 5, pool2, 2, MX::None,
         {300, 2, 4, 100}, {200, 4, 7, 50}, 500},
        {2, 3, 2, PK::TwoSidedSquare, 4, noColours, lu3,
         {"ub14", "ub13", "ub12", "lb4", "lb3", "lb2"},
         SB::Strt, SH::Medium, 0, 120, 9, {U(4), U(3), U(2), L(4), L(3), L(2)}, 5, MX::EveryStateHeld,
         {900, 3, 8, 150}, {600, 5, 16, 50}, 1500},
        {3, 4, 1, PK::TwoSidedSquare, 4, noColours, lu4,
         {"ub14", "ub13", "ub12", "ub11", "lb4", "lb3", "lb2", "lb1"},
         SB::Strt, SH::Big, 0, 120, 13, {U(4), U(3), U(2), U(1), L(4), L(3), L(2), L(1)}, 5,
         MX::EveryStateHeld,
         {900, 4, 9, 150}, {600, 6, 20, 40}, 1500},
        {4, 2, 3, PK::OppositePairCube, 6, threeColours, lu2,
         {"ub44", "ub43", "lb4", "lb3"},
         SB::Strt, SH::Small, 3, 120, 11, pool2, 2, MX::None,
         {1500, 7, 18, 125}, {1000, 30, 154, 8}, 2500},
        {5, 3, 2, PK::OppositePairCube, 6, threeColours, lu3,
         {"ub44", "ub43", "ub42", "lb4", "lb3", "lb2"},
         SB::Strt, SH::Medium, 2, 120, 19, {U(2), U(3), U(4), L(2), L(3), L(4)}, 3, MX::None,
         {1800, 14, 73, 30}, {1200, 120, 319, 6}, 3000},
        {6, 4, 1, PK::OppositePairCube, 6, threeColours, lu4,
         {"ub44", "ub43", "ub42", "ub41", "lb4", "lb3", "lb2", "lb1"},
         SB::Strt, SH::Big, 1, 120, 27, {U(1), U(2), U(3), U(4), L(1), L(2), L(3), L(4)}, 4, MX::None,
         {2100, 30, 204, 12}, {1400, 210, 489, 5}, 3500},
        {7, 2, 3, PK::MixedPairCube, 12, threeColours, lrud2, buttons7,
         SB::Strt, SH::Small, 3, 120, 19, pool7, 2, MX::None,
         {2100, 9, 38, 70}, {1400, 40, 239, 7}, 3500},
        {8, 3, 2, PK::MixedPairCube, 12, threeColours, lrud3, buttons8,
         SB::Strt, SH::Medium, 2, 40, 27, pool8, 2, MX::OneStateRaised,
         {2700, 22, 111, 30}, {1800, 120, 319, 9}, 4500},
        {9, 4, 1, PK::MixedPairCube, 12, threeColours, lrud4, buttons9,
         SB::Strt, SH::Big, 1, 40, 35, pool9, 3, MX::None,
         {3000, 44, 243, 15}, {2000, 210, 459, 8}, 5000},
        {10, 2, 3, PK::SixColourCube, 24, sixColours, lrud2, buttons7,
         SB::Strt1, SH::Small, 3, 120, 27, pool7, 2, MX::None,
         {3000, 12, 41, 100}, {2000, 60, 309, 8}, 5000},
        {11, 3, 2, PK::SixColourCube, 24, sixColours, lrud3, buttons8,
         SB::Strt1, SH::Medium, 2, 120, 39, pool8, 2, MX::None,
         {3600, 30, 109, 45}, {2400, 180, 659, 5}, 6000},
        {12, 4, 1, PK::SixColourCube, 24, sixColours, lrud4, buttons9,
         SB::Strt2, SH::Big, 1, 40, 55, pool9, 2, MX::GroupRowRaised,
         {3900, 60, 189, 30}, {2600, 330, 979, 4}, 6500},
        {13, 4, 1, PK::AdjacentPairCube, 24, threeColours, lrud4, buttons9,
         SB::Strt2, SH::Big, 1, 40, 55, pool9, 2, MX::GroupRowRaised,
         {4200, 60, 179, 35}, {2800, 330, 1029, 4}, 7000},
    }};
}

const std::array<LevelRow, kLevelCount>& rows() {
    static const std::array<LevelRow, kLevelCount> table = buildTable();
    return table;
}

}  // namespace

std::string turnName(Turn turn) {
    return static_cast<char>(turn.direction) + std::to_string(turn.line);
}

const LevelRow& levelRow(int level) {
    requireLevel(level);
    return rows()[static_cast<std::size_t>(level - 1)];
}

std::string turnTimerName(int level, Turn turn) {
    requireLevel(level);
    const char tens = static_cast<char>('0' + level / 10);
    const char units = static_cast<char>('0' + level % 10);
    return std::string{'t', 'l', tens, units} + turnName(turn);
}

}  // namespace tumbrix::game
