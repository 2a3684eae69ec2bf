#pragma once
// The eighteen pages of the instructions tour: text, text colour and the
// marker frames that point into the still of the game screen.

#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace tumbrix::frontend {

inline constexpr int kTourPages = 18;
inline constexpr int kTourMarkers = 6;

struct MarkerPlace {
    int element;  // 0..5
    platform::Twips left;
    platform::Twips top;
};

struct TourPage {
    std::string text;                     // character 13 starts a new line
    std::optional<platform::Rgb> colour;  // none: the colour stays as it was
    std::vector<MarkerPlace> markers;     // shown; the others are hidden
};

// Page 1..18.
const TourPage& tourPage(int page);

// Page 1's text as Close leaves it on a game screen that stays.
const std::string& tourPageOneAfterClose();

// Marker frame `element` as built: its place and the size of its picture.
platform::Place markerPlaceAsBuilt(int element);

}  // namespace tumbrix::frontend
