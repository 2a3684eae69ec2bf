#pragma once
// The rhythm of the title animation: what each tick of `show1` shows and
// plays, and the interval it leaves for the next tick.

#include <cstdint>

namespace tumbrix::frontend {

enum class TitleShows { Letter, Suffix, Nothing, Description, Buttons, End };
enum class TitleSound { Typing, Entrance, None };

struct TitleTick {
    TitleShows shows;
    TitleSound sound;
    int interval;  // ms until the next tick; 0 leaves the interval as it is
};

// Tick 1..12 of the animation; the letter ticks 1..7 show letter `tick`.
TitleTick titleTick(int tick);

}  // namespace tumbrix::frontend
