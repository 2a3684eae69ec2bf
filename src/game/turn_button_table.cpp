/*
 * Keeps the twenty turn buttons as a table built once, finds a button by name, gives the buttons a
 * click of each family disables, and tests whether a level shows a button. Each list sits in a
 * function-local static, so it is built on the first call and the references and pointers handed
 * out stay valid for the rest of the run.
 */
#include "game/turn_button_table.h"

#include <algorithm>

namespace tumbrix::game {

const std::vector<TurnButtonInfo>& turnButtonTable() {
    using F = ButtonFamily;
    constexpr auto l = Direction::Left;
    constexpr auto r = Direction::Right;
    constexpr auto u = Direction::Up;
    constexpr auto d = Direction::Down;
    // Built on the first call only; findTurnButton hands out pointers into it.
    static const std::vector<TurnButtonInfo> table{
        {"lb1", F::L, {l, 1}},        {"lb2", F::L, {l, 2}},
        {"lb3", F::L, {l, 3}},        {"lb4", F::L, {l, 4}},
        {"rb1", F::R, {r, 1}},        {"rb2", F::R, {r, 2}},
        {"rb3", F::R, {r, 3}},        {"rb4", F::R, {r, 4}},
        {"ub11", F::SquareU, {u, 1}}, {"ub12", F::SquareU, {u, 2}},
        {"ub13", F::SquareU, {u, 3}}, {"ub14", F::SquareU, {u, 4}},
        {"ub41", F::CubeU, {u, 1}},   {"ub42", F::CubeU, {u, 2}},
        {"ub43", F::CubeU, {u, 3}},   {"ub44", F::CubeU, {u, 4}},
        {"db41", F::D, {d, 1}},       {"db42", F::D, {d, 2}},
        {"db43", F::D, {d, 3}},       {"db44", F::D, {d, 4}},
    };
    return table;
}

const TurnButtonInfo* findTurnButton(const std::string& name) {
    // A linear scan over the twenty entries; the first entry with the name wins.
    for (const TurnButtonInfo& b : turnButtonTable())
        if (b.name == name) return &b;
    // turnButton_Click treats a null result as a program error.
    return nullptr;
}

const std::vector<std::string>& disableList(ButtonFamily family) {
    // A click disables every button that can be on screen beside the one clicked.
    static const std::vector<std::string> all{
        "ub44", "ub43", "ub42", "ub41", "db44", "db43", "db42", "db41", "lb4",  "lb3",
        "lb2",  "lb1",  "rb4",  "rb3",  "rb2",  "rb1",  "ub11", "ub12", "ub13", "ub14",
    };
    // The first sixteen names of `all`: ub44..ub41, db44..db41, lb4..lb1 and rb4..rb1, leaving out
    // ub11..ub14.
    static const std::vector<std::string> cube(all.begin(), all.begin() + 16);
    // The lb and ub1x buttons, the only ones a square level can show.
    static const std::vector<std::string> square{"lb4", "lb3", "lb2", "lb1", "ub11", "ub12", "ub13", "ub14"};
    switch (family) {
        case ButtonFamily::L: return all;
        case ButtonFamily::SquareU: return square;
        // R, CubeU and D all fall through to the cube list; disableList(ButtonFamily::D), for
        // example, gives the sixteen names from ub44 to rb1.
        case ButtonFamily::R:
        case ButtonFamily::CubeU:
        case ButtonFamily::D: break;
    }
    return cube;
}

bool shownOnLevel(const std::string& name, int level) {
    // A linear search of the level's turnbuttons, compared by exact name.
    const std::vector<std::string>& shown = levelRow(level).turnbuttons;
    return std::find(shown.begin(), shown.end(), name) != shown.end();
}

}  // namespace tumbrix::game
