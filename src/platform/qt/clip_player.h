#pragma once
// What plays the sound clips: a module of its own (libtumbrix_sound.so, from
// sound/), loaded beside the first screen rather than before it, so that the
// sound library and everything it pulls in cost the start-up nothing.

#include <QUrl>
#include <string>

namespace tumbrix::platform::detail {

class ClipPlayer {
public:
    virtual ~ClipPlayer() = default;
    // Starts `clip` on the sound holder `holder` and returns at once; a
    // holder already playing starts over.
    virtual void play(const std::string& holder, const QUrl& clip) = 0;
};

// The module's file, beside the program, and the function that makes its
// player: null, and why not, when there is nothing to play on.
inline constexpr char kSoundModule[] = "libtumbrix_sound.so";
inline constexpr char kMakeClipPlayer[] = "tumbrix_make_clip_player";
using MakeClipPlayer = ClipPlayer* (*)(std::string& whyNot);

}  // namespace tumbrix::platform::detail
