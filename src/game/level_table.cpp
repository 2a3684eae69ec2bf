/*
 * Builds the level table once, on first use, from rows written with designated initializers, and
 * serves lookups by level number. written::read turns each written::Row into a LevelRow.
 * oneRowPerLevel checks the row count at compile time and, at the first read, checks that row N is
 * written for level N. levelRow and turnTimerName check the level number before they use it.
 * turnName and turnTimerName build turn names from the Direction enum's character values.
 */
#include "game/level_table.h"

#include <array>
#include <concepts>
#include <utility>

#include "game/written_level_row.h"
#include "platform/program_error.h"

namespace tumbrix::game {

namespace {

Turn L(int line) { return {Direction::Left, line}; }
Turn R(int line) { return {Direction::Right, line}; }
Turn U(int line) { return {Direction::Up, line}; }
Turn D(int line) { return {Direction::Down, line}; }

// Levels start at 1, so 0 and anything above kLevelCount stop the program before any index is
// formed.
void requireLevel(int level) {
    if (level < 1 || level > kLevelCount) {
        platform::programError("no level " + std::to_string(level) + "; levels are 1 to " + std::to_string(kLevelCount));
    }
}

// The table from its rows, written in level order: one row for each level,
// no more and no fewer, or the table does not compile; a row out of level
// order stops the program the first time the table is read.
template <typename... Rows>
    requires(std::same_as<Rows, written::Row> && ...)
std::array<LevelRow, kLevelCount> oneRowPerLevel(const Rows&... rows) {
    // A wrong count fails when the template is instantiated, so a missing or extra row breaks the
    // build rather than the running program.
    static_assert(sizeof...(Rows) == kLevelCount, "the level table needs exactly one row for each level");
    // Pack expansion keeps the written order: the first row fills element 0, which must be level
    // 1.
    std::array<LevelRow, kLevelCount> table{written::read(rows)...};
    // Rows written as 1, 3, 2 stop here at level 2, reporting that row 2 is written for level 3.
    for (int level = 1; level <= kLevelCount; ++level) {
        const int found = table[static_cast<std::size_t>(level - 1)].level;
        if (found != level) {
            platform::programError("row " + std::to_string(level) + " of the level table is written for level " +
                                   std::to_string(found));
        }
    }
    return table;
}

// A row that leaves out a column does not compile either (written_level_row.h).
std::array<LevelRow, kLevelCount> buildTable() {
    using PK = PieceKind;
    using SB = StartButton;
    using SH = Shadow;
    using HB = HandBack;
    using HO = HideOrder;
    using MX = MixException;
    using Row = written::Row;

    // Colour codes a level uses: none on square levels, blue, cream and pink (1, 2, 4) on
    // three-colour cubes, and all six on the six-colour cube.
    const std::vector<int> noColours;
    const std::vector<int> threeColours{1, 2, 4};
    const std::vector<int> sixColours{1, 2, 3, 4, 5, 6};

    // The turns of every line of the board, l lines first, then r, u and d.
    const std::vector<Turn> lu2{L(3), L(4), U(3), U(4)};
    const std::vector<Turn> lu3{L(2), L(3), L(4), U(2), U(3), U(4)};
    // lu4 covers all four lines of a 4x4 board.
    const std::vector<Turn> lu4{L(1), L(2), L(3), L(4), U(1), U(2), U(3), U(4)};
    // Boards that also take r and d turns double the list: lrud2 holds 8 turns, lrud3 12 and lrud4
    // 16.
    const std::vector<Turn> lrud2{L(3), L(4), R(3), R(4), U(3), U(4), D(3), D(4)};
    const std::vector<Turn> lrud3{L(2), L(3), L(4), R(2), R(3), R(4), U(2), U(3), U(4), D(2), D(3), D(4)};
    const std::vector<Turn> lrud4{L(1), L(2), L(3), L(4), R(1), R(2), R(3), R(4),
                                  U(1), U(2), U(3), U(4), D(1), D(2), D(3), D(4)};

    // Turn buttons in the order the reveal shows them.
    using Names = std::vector<std::string>;
    // buttons7 serves levels 7 and 10, buttons8 levels 8 and 11, and buttons9 levels 9, 12 and 13.
    const Names buttons7{"ub44", "ub43", "lb4", "lb3", "db44", "db43", "rb4", "rb3"};
    // Twelve names, three per direction, one per line of a 3x3 board.
    const Names buttons8{"ub44", "ub43", "ub42", "db44", "db43", "db42",
                         "rb4",  "rb3",  "rb2",  "lb4",  "lb3",  "lb2"};
    // Sixteen names, four per direction, for the 4x4 cube boards.
    const Names buttons9{"ub44", "ub43", "ub42", "ub41", "db44", "db43", "db42", "db41",
                         "rb4",  "rb3",  "rb2",  "rb1",  "lb4",  "lb3",  "lb2",  "lb1"};

    // Shuffle pools in pick order.
    const std::vector<Turn> pool2{U(4), U(3), L(4), L(3)};
    // pool2 serves levels 1 and 4, pool7 levels 7 and 10, pool8 levels 8 and 11, and pool9 levels
    // 9, 12 and 13; levels 2, 3, 5 and 6 write their pools in place.
    const std::vector<Turn> pool7{U(4), U(3), L(4), L(3), R(4), R(3), D(4), D(3)};
    // The pools keep their own order, not the turn sets' order: pool8 starts with u turns and ends
    // with l turns.
    const std::vector<Turn> pool8{U(2), U(3), U(4), R(2), R(3), R(4), D(2), D(3), D(4), L(2), L(3), L(4)};
    // All 16 turns of a 4x4 board, in u, r, d, l order.
    const std::vector<Turn> pool9{U(1), U(2), U(3), U(4), R(1), R(2), R(3), R(4),
                                  D(1), D(2), D(3), D(4), L(1), L(2), L(3), L(4)};

    // Every row keeps these rules by hand. firstline is 5 - boardsize. statecount is 4, 6, 12 or
    // 24 for the square, the opposite-pair cube, the mixed-pair cube, and the six-colour and
    // adjacent-pair cubes. Board sizes 2, 3 and 4 take shadows Small, Medium and Big, and cube
    // cornerpieces 3, 2 and 1, with cornerpiece 0 on squares. levelmax is moves.max + time.max,
    // e.g. 300 + 200 = 500 for level 1, and time.max is two thirds of moves.max.
    return oneRowPerLevel(
        Row{.level = 1,
            .boardsize = 2, .firstline = 3, .piecekind = PK::TwoSidedSquare, .statecount = 4,
            .colourset = noColours, .startbutton = SB::Strt, .shadow = SH::Small, .cornerpiece = 0,
            .turnset = lu2, .turnbuttons = {"ub14", "ub13", "lb4", "lb3"},
            .handbackl = HB::AllTwenty, .handbackrud = HB::SquareButtons, .hideorder = HO::SquarePairs,
            .shuffleinterval = 120, .shuffleminturns = 5, .shufflepool = pool2,
            .mixlimit = 2, .mixexception = MX::None,
            .moves = {.max = 300, .hold = 2, .cutoff = 4, .slope = 100},
            .time = {.max = 200, .hold = 4, .cutoff = 7, .slope = 50},
            .levelmax = 500},
        Row{.level = 2,
            .boardsize = 3, .firstline = 2, .piecekind = PK::TwoSidedSquare, .statecount = 4,
            .colourset = noColours, .startbutton = SB::Strt, .shadow = SH::Medium, .cornerpiece = 0,
            .turnset = lu3, .turnbuttons = {"ub14", "ub13", "ub12", "lb4", "lb3", "lb2"},
            .handbackl = HB::AllTwenty, .handbackrud = HB::SquareButtons, .hideorder = HO::SquarePairs,
            .shuffleinterval = 120, .shuffleminturns = 9, .shufflepool = {U(4), U(3), U(2), L(4), L(3), L(2)},
            .mixlimit = 5, .mixexception = MX::EveryStateHeld,
            .moves = {.max = 900, .hold = 3, .cutoff = 8, .slope = 150},
            .time = {.max = 600, .hold = 5, .cutoff = 16, .slope = 50},
            .levelmax = 1500},
        Row{.level = 3,
            .boardsize = 4, .firstline = 1, .piecekind = PK::TwoSidedSquare, .statecount = 4,
            .colourset = noColours, .startbutton = SB::Strt, .shadow = SH::Big, .cornerpiece = 0,
            .turnset = lu4, .turnbuttons = {"ub14", "ub13", "ub12", "ub11", "lb4", "lb3", "lb2", "lb1"},
            .handbackl = HB::AllTwenty, .handbackrud = HB::SquareButtons, .hideorder = HO::SquarePairs,
            .shuffleinterval = 120, .shuffleminturns = 13,
            .shufflepool = {U(4), U(3), U(2), U(1), L(4), L(3), L(2), L(1)},
            .mixlimit = 5, .mixexception = MX::EveryStateHeld,
            .moves = {.max = 900, .hold = 4, .cutoff = 9, .slope = 150},
            .time = {.max = 600, .hold = 6, .cutoff = 20, .slope = 40},
            .levelmax = 1500},
        Row{.level = 4,
            .boardsize = 2, .firstline = 3, .piecekind = PK::OppositePairCube, .statecount = 6,
            .colourset = threeColours, .startbutton = SB::Strt, .shadow = SH::Small, .cornerpiece = 3,
            .turnset = lu2, .turnbuttons = {"ub44", "ub43", "lb4", "lb3"},
            .handbackl = HB::AllTwenty, .handbackrud = HB::AllTwenty, .hideorder = HO::CubeOrder,
            .shuffleinterval = 120, .shuffleminturns = 11, .shufflepool = pool2,
            .mixlimit = 2, .mixexception = MX::None,
            .moves = {.max = 1500, .hold = 7, .cutoff = 18, .slope = 125},
            .time = {.max = 1000, .hold = 30, .cutoff = 154, .slope = 8},
            .levelmax = 2500},
        Row{.level = 5,
            .boardsize = 3, .firstline = 2, .piecekind = PK::OppositePairCube, .statecount = 6,
            .colourset = threeColours, .startbutton = SB::Strt, .shadow = SH::Medium, .cornerpiece = 2,
            .turnset = lu3, .turnbuttons = {"ub44", "ub43", "ub42", "lb4", "lb3", "lb2"},
            .handbackl = HB::AllTwenty, .handbackrud = HB::AllTwenty, .hideorder = HO::CubeOrder,
            .shuffleinterval = 120, .shuffleminturns = 19, .shufflepool = {U(2), U(3), U(4), L(2), L(3), L(4)},
            .mixlimit = 3, .mixexception = MX::None,
            .moves = {.max = 1800, .hold = 14, .cutoff = 73, .slope = 30},
            .time = {.max = 1200, .hold = 120, .cutoff = 319, .slope = 6},
            .levelmax = 3000},
        Row{.level = 6,
            .boardsize = 4, .firstline = 1, .piecekind = PK::OppositePairCube, .statecount = 6,
            .colourset = threeColours, .startbutton = SB::Strt, .shadow = SH::Big, .cornerpiece = 1,
            .turnset = lu4, .turnbuttons = {"ub44", "ub43", "ub42", "ub41", "lb4", "lb3", "lb2", "lb1"},
            .handbackl = HB::AllTwenty, .handbackrud = HB::AllTwenty, .hideorder = HO::CubeOrder,
            .shuffleinterval = 120, .shuffleminturns = 27,
            .shufflepool = {U(1), U(2), U(3), U(4), L(1), L(2), L(3), L(4)},
            .mixlimit = 4, .mixexception = MX::None,
            .moves = {.max = 2100, .hold = 30, .cutoff = 204, .slope = 12},
            .time = {.max = 1400, .hold = 210, .cutoff = 489, .slope = 5},
            .levelmax = 3500},
        Row{.level = 7,
            .boardsize = 2, .firstline = 3, .piecekind = PK::MixedPairCube, .statecount = 12,
            .colourset = threeColours, .startbutton = SB::Strt, .shadow = SH::Small, .cornerpiece = 3,
            .turnset = lrud2, .turnbuttons = buttons7,
            .handbackl = HB::CubeButtons, .handbackrud = HB::CubeButtons, .hideorder = HO::CubeOrder,
            .shuffleinterval = 120, .shuffleminturns = 19, .shufflepool = pool7,
            .mixlimit = 2, .mixexception = MX::None,
            .moves = {.max = 2100, .hold = 9, .cutoff = 38, .slope = 70},
            .time = {.max = 1400, .hold = 40, .cutoff = 239, .slope = 7},
            .levelmax = 3500},
        Row{.level = 8,
            .boardsize = 3, .firstline = 2, .piecekind = PK::MixedPairCube, .statecount = 12,
            .colourset = threeColours, .startbutton = SB::Strt, .shadow = SH::Medium, .cornerpiece = 2,
            .turnset = lrud3, .turnbuttons = buttons8,
            .handbackl = HB::CubeButtons, .handbackrud = HB::CubeButtons, .hideorder = HO::RevealOrder,
            .shuffleinterval = 40, .shuffleminturns = 27, .shufflepool = pool8,
            .mixlimit = 2, .mixexception = MX::OneStateRaised,
            .moves = {.max = 2700, .hold = 22, .cutoff = 111, .slope = 30},
            .time = {.max = 1800, .hold = 120, .cutoff = 319, .slope = 9},
            .levelmax = 4500},
        Row{.level = 9,
            .boardsize = 4, .firstline = 1, .piecekind = PK::MixedPairCube, .statecount = 12,
            .colourset = threeColours, .startbutton = SB::Strt, .shadow = SH::Big, .cornerpiece = 1,
            .turnset = lrud4, .turnbuttons = buttons9,
            .handbackl = HB::AllTwenty, .handbackrud = HB::CubeButtons, .hideorder = HO::CubeOrder,
            .shuffleinterval = 40, .shuffleminturns = 35, .shufflepool = pool9,
            .mixlimit = 3, .mixexception = MX::None,
            .moves = {.max = 3000, .hold = 44, .cutoff = 243, .slope = 15},
            .time = {.max = 2000, .hold = 210, .cutoff = 459, .slope = 8},
            .levelmax = 5000},
        Row{.level = 10,
            .boardsize = 2, .firstline = 3, .piecekind = PK::SixColourCube, .statecount = 24,
            .colourset = sixColours, .startbutton = SB::Strt1, .shadow = SH::Small, .cornerpiece = 3,
            .turnset = lrud2, .turnbuttons = buttons7,
            .handbackl = HB::LevelCubeButtons, .handbackrud = HB::LevelCubeButtons, .hideorder = HO::CubeOrder,
            .shuffleinterval = 120, .shuffleminturns = 27, .shufflepool = pool7,
            .mixlimit = 2, .mixexception = MX::None,
            .moves = {.max = 3000, .hold = 12, .cutoff = 41, .slope = 100},
            .time = {.max = 2000, .hold = 60, .cutoff = 309, .slope = 8},
            .levelmax = 5000},
        Row{.level = 11,
            .boardsize = 3, .firstline = 2, .piecekind = PK::SixColourCube, .statecount = 24,
            .colourset = sixColours, .startbutton = SB::Strt1, .shadow = SH::Medium, .cornerpiece = 2,
            .turnset = lrud3, .turnbuttons = buttons8,
            .handbackl = HB::CubeButtons, .handbackrud = HB::CubeButtons, .hideorder = HO::RevealOrder,
            .shuffleinterval = 120, .shuffleminturns = 39, .shufflepool = pool8,
            .mixlimit = 2, .mixexception = MX::None,
            .moves = {.max = 3600, .hold = 30, .cutoff = 109, .slope = 45},
            .time = {.max = 2400, .hold = 180, .cutoff = 659, .slope = 5},
            .levelmax = 6000},
        Row{.level = 12,
            .boardsize = 4, .firstline = 1, .piecekind = PK::SixColourCube, .statecount = 24,
            .colourset = sixColours, .startbutton = SB::Strt2, .shadow = SH::Big, .cornerpiece = 1,
            .turnset = lrud4, .turnbuttons = buttons9,
            .handbackl = HB::CubeButtons, .handbackrud = HB::CubeButtons, .hideorder = HO::CubeOrder,
            .shuffleinterval = 40, .shuffleminturns = 55, .shufflepool = pool9,
            .mixlimit = 2, .mixexception = MX::GroupRowRaised,
            .moves = {.max = 3900, .hold = 60, .cutoff = 189, .slope = 30},
            .time = {.max = 2600, .hold = 330, .cutoff = 979, .slope = 4},
            .levelmax = 6500},
        Row{.level = 13,
            .boardsize = 4, .firstline = 1, .piecekind = PK::AdjacentPairCube, .statecount = 24,
            .colourset = threeColours, .startbutton = SB::Strt2, .shadow = SH::Big, .cornerpiece = 1,
            .turnset = lrud4, .turnbuttons = buttons9,
            .handbackl = HB::CubeButtons, .handbackrud = HB::CubeButtons, .hideorder = HO::CubeOrder,
            .shuffleinterval = 40, .shuffleminturns = 55, .shufflepool = pool9,
            .mixlimit = 2, .mixexception = MX::GroupRowRaised,
            .moves = {.max = 4200, .hold = 60, .cutoff = 179, .slope = 35},
            .time = {.max = 2800, .hold = 330, .cutoff = 1029, .slope = 4},
            .levelmax = 7000});
}

// Every lookup after the first returns this same array.
const std::array<LevelRow, kLevelCount>& rows() {
    // buildTable runs inside this initializer, so a row out of level order stops the program on
    // the first levelRow call.
    static const std::array<LevelRow, kLevelCount> table = buildTable();
    return table;
}

}  // namespace

std::string turnName(Turn turn) {
    return static_cast<char>(turn.direction) + std::to_string(turn.line);
}

const LevelRow& levelRow(int level) {
    requireLevel(level);
    // requireLevel runs first, so the index level - 1 stays within 0..12.
    return rows()[static_cast<std::size_t>(level - 1)];
}

std::string turnTimerName(int level, Turn turn) {
    requireLevel(level);
    // The level is written as two digits, levels 7 and 13 giving "07" and "13"; requireLevel keeps
    // it within 1..13.
    const char tens = static_cast<char>('0' + level / 10);
    const char units = static_cast<char>('0' + level % 10);
    // Level 7 with the turn r3 gives "tl07" + "r3", which is "tl07r3".
    return std::string{'t', 'l', tens, units} + turnName(turn);
}

}  // namespace tumbrix::game
