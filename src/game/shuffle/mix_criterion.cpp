/*
 * Decides from the cell states alone whether the shuffle may stop. mixDrawRange tells the caller
 * how many values to draw for a level. mixHolds takes the drawn value and raises some states'
 * bound to kRaisedLimit before counting: either one state or the four states of a group row. The
 * test fails until the tick count passes the level's minimum. After that it still fails while any
 * state reaches its bound, or, on EveryStateHeld levels, while any state is missing.
 */
#include "game/shuffle/mix_criterion.h"

#include <string>
#include <vector>

#include "platform/program_error.h"

namespace tumbrix::game::shuffle {

namespace {

// A state two cells may share where the level raises its bound.
constexpr int kRaisedLimit = 3;

// Each row holds four states of the 24-state cubes; when a row's number is drawn, all four get the
// raised bound.
constexpr std::array<GroupRow, kGroupRows> kGroupTable{{
    {1, 18, 19, 7},   {2, 8, 15, 4},    {3, 11, 7, 1},    {4, 24, 11, 22},  {5, 4, 18, 3},
    {6, 13, 20, 11},  {7, 6, 13, 21},   {8, 14, 21, 10},  {9, 15, 22, 13},  {10, 16, 23, 12},
    {11, 17, 24, 2},  {12, 7, 14, 9},   {13, 19, 2, 20},  {14, 20, 3, 6},   {15, 21, 4, 24},
    {16, 22, 5, 17},  {17, 23, 6, 5},   {18, 9, 16, 23},  {19, 12, 1, 16},  {20, 5, 12, 8},
    {21, 3, 10, 14},  {22, 10, 17, 19}, {23, 2, 9, 15},   {24, 1, 8, 18},
}};

}  // namespace

const GroupRow& shuffleGroupRow(int row) {
    if (row < 1 || row > kGroupRows) platform::programError("no shuffle group row " + std::to_string(row));
    return kGroupTable[static_cast<std::size_t>(row - 1)];
}

int mixDrawRange(const LevelRow& row) {
    switch (row.mixexception) {
    case MixException::OneStateRaised: return row.statecount;
    case MixException::GroupRowRaised: return kGroupRows;
    case MixException::None:
    case MixException::EveryStateHeld: break;
    }
    return 0;
}

bool mixHolds(const LevelRow& row, std::span<const std::int16_t> block, std::int16_t shuffleticks, int drawn) {
    const auto states = static_cast<std::size_t>(row.statecount);
    // Slot 0 is unused so that a state indexes its own count; words outside 1..statecount are
    // dropped.
    std::vector<int> count(states + 1, 0);
    for (std::int16_t v : block)
        if (v >= 1 && v <= row.statecount) ++count[static_cast<std::size_t>(v)];

    std::vector<int> limit(states + 1, row.mixlimit);
    auto raise = [&](int s) {
        if (s >= 1 && s <= row.statecount) limit[static_cast<std::size_t>(s)] = kRaisedLimit;
    };
    switch (row.mixexception) {
    case MixException::OneStateRaised: raise(drawn); break;
    case MixException::GroupRowRaised:
        if (drawn >= 1 && drawn <= kGroupRows)
            for (int s : shuffleGroupRow(drawn)) raise(s);
        break;
    case MixException::None:
    case MixException::EveryStateHeld: break;
    }

    // The tick count must exceed the minimum. With shuffleminturns 20, tick 20 fails whatever the
    // board, and tick 21 may pass.
    if (shuffleticks <= row.shuffleminturns) return false;
    for (std::size_t s = 1; s <= states; ++s) {
        if (count[s] >= limit[s]) return false;
        if (row.mixexception == MixException::EveryStateHeld && count[s] == 0) return false;
    }
    return true;
}

}  // namespace tumbrix::game::shuffle
