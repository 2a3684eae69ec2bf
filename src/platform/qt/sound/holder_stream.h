#pragma once
// One sound holder's playback stream on the sound server. It plays one clip
// at a time, each play whole from the clip's beginning, and is paused until
// its first play and once each clip has played out, so that a quiet game
// keeps neither the server nor itself awake. Different holders' streams are
// mixed by the server.

#include <pulse/pulseaudio.h>

#include <cstddef>
#include <string>

#include "platform/qt/sound/wav_clip.h"

namespace tumbrix::platform::detail {

class HolderStream {
public:
    // Every call, the destructor too, under the library's lock.
    HolderStream(pa_context* context, const std::string& holder, const WavClip& clip);
    ~HolderStream();
    HolderStream(const HolderStream&) = delete;
    HolderStream& operator=(const HolderStream&) = delete;

    // Whether `clip` plays on this stream as it is: same rate and channels.
    bool takes(const WavClip& clip) const;
    // Drops what the stream still holds and plays `clip` from its beginning;
    // the clip must outlive the stream. Returns at once.
    void play(const WavClip& clip);
    // Whether the server has given the stream up; a new one is needed.
    bool broken() const;
    // Whether a play now starts at once: the server has made the stream.
    bool ready() const;
    // Whether the clip last given has played out, or nothing will play.
    bool quiet() const;

private:
    static void stateChanged(pa_stream* stream, void* self);
    static void wantsMore(pa_stream* stream, std::size_t bytes, void* self);
    static void playedOut(pa_stream* stream, int success, void* self);
    void start();
    void send(std::size_t bytes);
    void forgetPlayingOut();

    pa_sample_spec format_;
    pa_stream* stream_ = nullptr;
    const WavClip* clip_ = nullptr;
    std::size_t sent_ = 0;
    // A clip given before the stream was ready starts once it is.
    bool startWhenReady_ = false;
    bool paused_ = true;
    pa_operation* playingOut_ = nullptr;
};

}  // namespace tumbrix::platform::detail
