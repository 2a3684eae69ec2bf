/*
 * Holds the constant face tables of the cube kinds and answers state lookups against them. The
 * adjacent-pair table is not written out. It is computed at compile time from the six-colour table
 * by merging that table's colours in pairs, so both kinds share one state numbering. faceTable
 * picks a kind's table, and stateCount, faceRow and requireFaceRow all read through it. The
 * square's empty span leaves every square state without a row.
 */
#include "game/faces/face_tables.h"

#include <array>
#include <string>

#include "game/faces/colour_codes.h"
#include "platform/program_error.h"

namespace tumbrix::game::faces {

namespace {

// One letter per colour code keeps each row below on one line; Y is light cyan.
constexpr int B = colour::Blue;
constexpr int C = colour::Cream;
constexpr int Y = colour::LightCyan;
constexpr int P = colour::Pink;
constexpr int G = colour::Green;
constexpr int L = colour::Lavender;

// Blue, cream and pink each on two opposite faces.
constexpr std::array<FaceRow, 6> kOppositePair{{
    {B, P, C}, {B, C, P}, {P, B, C}, {P, C, B}, {C, B, P}, {C, P, B},
}};

// Blue on two opposite faces, cream and pink each on two adjacent faces.
constexpr std::array<FaceRow, 12> kMixedPair{{
    {B, P, C}, {B, P, P}, {B, C, P}, {B, C, C},
    {P, P, B}, {P, B, P}, {P, C, B}, {P, B, C},
    {C, P, B}, {C, B, P}, {C, C, B}, {C, B, C},
}};

// Six colours, one per face; opposite faces carry 1/3, 2/5 and 4/6. Four
// states per front colour, turned about the front-to-back axis.
constexpr std::array<FaceRow, 24> kSixColour{{
    {B, P, C}, {B, C, L}, {B, L, G}, {B, G, P},
    {L, B, C}, {L, C, Y}, {L, Y, G}, {L, G, B},
    {Y, L, C}, {Y, C, P}, {Y, P, G}, {Y, G, L},
    {P, Y, C}, {P, C, B}, {P, B, G}, {P, G, Y},
    {C, P, Y}, {C, Y, L}, {C, L, B}, {C, B, P},
    {G, P, B}, {G, B, L}, {G, L, Y}, {G, Y, P},
}};

// Folds a six-colour code onto its adjacent-pair colour; 0 marks a code outside 1..6, which
// adjacentPairColour turns into a program error.
constexpr int merge(int code) {
    switch (code) {
    case colour::Blue: case colour::Lavender: return colour::Blue;
    case colour::Cream: case colour::LightCyan: return colour::Cream;
    case colour::Pink: case colour::Green: return colour::Pink;
    default: return 0;
    }
}

// Works row by row: six-colour state 2, {B, C, L}, becomes {Blue, Cream, Blue}.
constexpr std::array<FaceRow, 24> mergedSixColour() {
    std::array<FaceRow, 24> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FaceRow& six = kSixColour[i];
        rows[i] = {merge(six.front), merge(six.top), merge(six.right)};
    }
    return rows;
}

// A constexpr initializer, so the table is filled at compile time and needs no start-up order.
constexpr std::array<FaceRow, 24> kAdjacentPair = mergedSixColour();

}  // namespace

std::span<const FaceRow> faceTable(PieceKind kind) {
    switch (kind) {
    case PieceKind::TwoSidedSquare: return {};
    case PieceKind::OppositePairCube: return kOppositePair;
    case PieceKind::MixedPairCube: return kMixedPair;
    case PieceKind::SixColourCube: return kSixColour;
    case PieceKind::AdjacentPairCube: return kAdjacentPair;
    }
    return {};
}

int stateCount(PieceKind kind) {
    // The square has no table, so its count cannot come from a table size.
    if (kind == PieceKind::TwoSidedSquare) return 4;
    return static_cast<int>(faceTable(kind).size());
}

std::optional<FaceRow> faceRow(PieceKind kind, int state) {
    const std::span<const FaceRow> table = faceTable(kind);
    // State 0 and states past the end give no row, e.g. state 7 of the 6-row opposite-pair table;
    // state 1 reads index 0.
    if (state < 1 || static_cast<std::size_t>(state) > table.size()) return std::nullopt;
    return table[static_cast<std::size_t>(state - 1)];
}

FaceRow requireFaceRow(PieceKind kind, int state) {
    const std::optional<FaceRow> row = faceRow(kind, state);
    if (!row) {
        platform::programError("no face-table row for state " + std::to_string(state) + " of a piece with " +
                               std::to_string(faceTable(kind).size()) + " coloured states");
    }
    return *row;
}

int adjacentPairColour(int sixColourCode) {
    const int merged = merge(sixColourCode);
    if (merged == 0) platform::programError("no colour code " + std::to_string(sixColourCode));
    return merged;
}

}  // namespace tumbrix::game::faces
