/*
 * Maps the six face colour codes to their RGB colours for the art generator. A code is checked
 * before it is used to index the table.
 */
#include "assets/face_colours.h"

#include <QRgb>
#include <array>
#include <string>

#include "game/faces/colour_codes.h"
#include "platform/program_error.h"

namespace tumbrix::assets::detail {

namespace {

constexpr std::array<QRgb, game::faces::kColourCount> kFaceColour{
    0xff3fa7ff,  // blue
    0xfffff6d1,  // cream
    0xff90faff,  // light cyan
    0xffff3fa7,  // pink
    0xff44d990,  // green
    0xffd9b0ff,  // lavender
};

}  // namespace

// Codes run from 1, so code 1 is the table's first entry, blue.
QColor faceColour(int code) {
    if (!game::faces::isColourCode(code)) platform::programError("no colour code " + std::to_string(code));
    return QColor::fromRgb(kFaceColour[static_cast<std::size_t>(code - 1)]);
}

}  // namespace tumbrix::assets::detail
