#pragma once
// The colours of the pieces as the board shows them, by colour code
// (game/faces/colour_codes.h): the flat colour of each face inside its
// shaded rim. The two-sided square's sides are the cube's blue and pink.
// Every picture of a piece takes its colours from here.

#include <QColor>

namespace tumbrix::assets::detail {

// Colour code 1..6: blue, cream, light cyan, pink, green, lavender.
QColor faceColour(int code);

}  // namespace tumbrix::assets::detail
