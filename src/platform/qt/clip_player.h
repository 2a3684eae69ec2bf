#pragma once
// What plays the sound clips: a module of its own (libtumbrix_sound.so, from
// sound/), loaded beside the first screen rather than before it, so that the
// sound library and everything it pulls in cost the start-up nothing.

#include <QUrl>
#include <functional>
#include <string>

namespace tumbrix::platform::detail {

// Where the player plays and how long it waits; the game uses the defaults.
struct PlayerSettings {
    // The sound server as PulseAudio names it ("unix:/run/user/1000/pulse/
    // native"); "" for the desktop's own.
    std::string server;
    // A server that has not answered by then is taken for none.
    int answerWithinMs = 5000;
    // Where no server answers, a play asks again at most this often.
    int askAgainAfterMs = 3000;
};

// The player connects to the sound server on a thread of its own, and
// connects again where the connection has gone; nothing of it waits for
// the server on the caller's thread, its destructor included.
class ClipPlayer {
public:
    virtual ~ClipPlayer() = default;
    // The holder will play `clip`: its stream is made ahead of its first
    // play, so that the play starts at once.
    virtual void prepare(const std::string& holder, const QUrl& clip) = 0;
    // Starts `clip` on the sound holder `holder` and returns at once; a
    // holder already playing starts over. A play that no server answers is
    // dropped.
    virtual void play(const std::string& holder, const QUrl& clip) = 0;
    // Whether a server answers and every holder the player knows has its
    // stream, so that a play starts at once.
    virtual bool playsAtOnce() const = 0;
    // Whether every clip played has played out.
    virtual bool quiet() const = 0;
};

// Told on the player's own thread, once each time the game falls silent
// (no server answers at the start, or where one answered before), and why.
using TellSilence = std::function<void(const std::string& why)>;

// The module's file, beside the program, and the function that makes its
// player; the player is made at once, whether a server answers or not.
inline constexpr char kSoundModule[] = "libtumbrix_sound.so";
inline constexpr char kMakeClipPlayer[] = "tumbrix_make_clip_player";
using MakeClipPlayer = ClipPlayer* (*)(const PlayerSettings& settings, TellSilence tellSilence);

}  // namespace tumbrix::platform::detail
