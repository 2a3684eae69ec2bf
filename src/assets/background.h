#pragma once
// The 800 x 600 game screen behind every widget.

#include <QImage>

namespace tumbrix::assets::detail {

QImage drawBackground();

}  // namespace tumbrix::assets::detail
