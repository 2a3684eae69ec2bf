#pragma once
// The "really quit?" box: its tiled sand back and its two small buttons.

#include <QImage>

namespace tumbrix::assets::detail {

QImage drawQuitBoxBack();  // 240 x 145
QImage drawQuitBoxYes();   // 48 x 28
QImage drawQuitBoxNo();    // 48 x 28

}  // namespace tumbrix::assets::detail
