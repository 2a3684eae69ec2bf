#pragma once
// The pictures of the new-score dialog and the score window.

#include <QImage>

namespace tumbrix::assets::detail {

QImage drawCongratBackground();   // 280 x 184: a pink weave
QImage drawBesttimeBackground();  // 660 x 454: cyan, a divider and a header plate
QImage drawTopBar();              // 300 x 52: one row of the top three
QImage drawGridHeader();          // 68 x 38: a column heading of the details grid
QImage drawGridRowHead();         // 68 x 25: a row heading
QImage drawGridValue();           // 65 x 25: a value cell

}  // namespace tumbrix::assets::detail
