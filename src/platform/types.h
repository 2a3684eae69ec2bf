#pragma once
// Plain value types of the toolkit layer: places in twips, colours, fonts
// and mouse events.

#include <string>

namespace tumbrix::platform {

// Every place and size on screen is in twips: 15 to a pixel at 96 dpi.
using Twips = int;
inline constexpr int kTwipsPerPixel = 15;

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

struct Place {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;
    friend constexpr bool operator==(const Place&, const Place&) = default;
};

struct Font {
    std::string face = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
};

enum class Align { Left, Right, Centre };

// Mouse buttons and shift keys as bit values, the way handlers receive them.
enum MouseButtonBits { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftBits { kShiftKey = 1, kCtrlKey = 2, kAltKey = 4 };

struct MouseEvent {
    int button = 0;  // the button pressed or released; on a move, the buttons held
    int shift = 0;
    Twips x = 0;     // relative to the control
    Twips y = 0;
};

}  // namespace tumbrix::platform
