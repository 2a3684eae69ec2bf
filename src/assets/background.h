#pragma once
// The 800 x 600 game screen behind every widget.

#include <QImage>
#include <QRect>

namespace tumbrix::assets::detail {

QImage drawBackground();

// Fills `area` of `img` with the score panel's wood, matching the background
// at the same place, for a picture that redraws part of the panel.
void paintScorePanelWood(QImage& img, const QRect& area);

}  // namespace tumbrix::assets::detail
