#pragma once
// The form in which the rows of the level table are written
// (level_table.cpp). A column of a written row has no default, so a row that
// leaves one out does not compile, whatever the compiler; read() then makes
// the LevelRow the game plays by.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/level_table.h"

namespace tumbrix::game::written {

// The value of one column. A left-out column would be made from empty
// braces, which this refuses.
template <typename T>
struct Given {
    Given() = delete;
    Given(T v) : value(std::move(v)) {}
    T value;
};

// A list column: a named list, or its elements in braces. An empty list is
// written by name, since empty braces are what a left-out column gets.
template <typename E>
struct Given<std::vector<E>> {
    Given() = delete;
    Given(std::vector<E> v) : value(std::move(v)) {}
    Given(std::initializer_list<E> elements) : value(elements) {}
    std::vector<E> value;
};

struct Curve {
    Given<int> max;
    Given<int> hold;
    Given<int> cutoff;
    Given<int> slope;
};

// The columns of LevelRow, in its order.
struct Row {
    Given<int> level;
    Given<int> boardsize;
    Given<int> firstline;
    Given<PieceKind> piecekind;
    Given<int> statecount;
    Given<std::vector<int>> colourset;
    Given<StartButton> startbutton;
    Given<Shadow> shadow;
    Given<int> cornerpiece;
    Given<std::vector<Turn>> turnset;
    Given<std::vector<std::string>> turnbuttons;
    Given<HandBack> handbackl;
    Given<HandBack> handbackrud;
    Given<HideOrder> hideorder;
    Given<int> shuffleinterval;
    Given<int> shuffleminturns;
    Given<std::vector<Turn>> shufflepool;
    Given<int> mixlimit;
    Given<MixException> mixexception;
    Curve moves;
    Curve time;
    Given<int> levelmax;
};

namespace detail {

// Stands for any one column when the columns of a row are counted.
struct AnyColumn {
    template <typename T>
    operator T() const;
};

template <std::size_t>
using Column = AnyColumn;

// Whether `Aggregate` can be made from n values.
template <typename Aggregate, int n>
constexpr bool madeFrom() {
    return []<std::size_t... i>(std::index_sequence<i...>) {
        return requires { Aggregate{Column<i>{}...}; };
    }(std::make_index_sequence<n>{});
}

// How many columns an aggregate has: the most values it can be made from
// (a written row can be made only from all of them).
template <typename Aggregate, int n = 0>
constexpr int columnCount() {
    if constexpr (n == 64 || (madeFrom<Aggregate, n>() && !madeFrom<Aggregate, n + 1>())) {
        return n;
    } else {
        return columnCount<Aggregate, n + 1>();
    }
}

}  // namespace detail

// A column added to the game's row must be added here too, and to read().
static_assert(detail::columnCount<LevelRow>() == detail::columnCount<Row>(), "a written row lacks a column");
static_assert(detail::columnCount<ScoreCurve>() == detail::columnCount<Curve>(), "a written curve lacks a column");

inline ScoreCurve read(const Curve& c) {
    return {.max = c.max.value, .hold = c.hold.value, .cutoff = c.cutoff.value, .slope = c.slope.value};
}

inline LevelRow read(const Row& r) {
    return {.level = r.level.value,
            .boardsize = r.boardsize.value,
            .firstline = r.firstline.value,
            .piecekind = r.piecekind.value,
            .statecount = r.statecount.value,
            .colourset = r.colourset.value,
            .startbutton = r.startbutton.value,
            .shadow = r.shadow.value,
            .cornerpiece = r.cornerpiece.value,
            .turnset = r.turnset.value,
            .turnbuttons = r.turnbuttons.value,
            .handbackl = r.handbackl.value,
            .handbackrud = r.handbackrud.value,
            .hideorder = r.hideorder.value,
            .shuffleinterval = r.shuffleinterval.value,
            .shuffleminturns = r.shuffleminturns.value,
            .shufflepool = r.shufflepool.value,
            .mixlimit = r.mixlimit.value,
            .mixexception = r.mixexception.value,
            .moves = read(r.moves),
            .time = read(r.time),
            .levelmax = r.levelmax.value};
}

}  // namespace tumbrix::game::written
