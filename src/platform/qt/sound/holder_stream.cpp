#include "platform/qt/sound/holder_stream.h"

#include <algorithm>
#include <cstdint>

namespace tumbrix::platform::detail {

namespace {

// The latency asked of the server: the sink then works in short periods,
// and what a new play drops of the old clip is replaced at once.
constexpr pa_usec_t kLatency = 40 * PA_USEC_PER_MSEC;

void done(pa_operation* operation) {
    if (operation) pa_operation_unref(operation);
}

}  // namespace

HolderStream::HolderStream(pa_context* context, const std::string& holder, const WavClip& clip)
    : format_{PA_SAMPLE_S16LE, static_cast<std::uint32_t>(clip.rate), static_cast<std::uint8_t>(clip.channels)} {
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    stream_ = pa_stream_new_with_proplist(context, holder.c_str(), &format_, nullptr, properties);
    pa_proplist_free(properties);
    if (!stream_) return;
    pa_stream_set_state_callback(stream_, stateChanged, this);
    pa_stream_set_write_callback(stream_, wantsMore, this);
    pa_buffer_attr buffer;
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kLatency, &format_));
    // A clip is sent whole at once, and the server starts it on its first
    // frame rather than waiting for a buffer's worth that a short clip lacks.
    buffer.prebuf = static_cast<std::uint32_t>(pa_frame_size(&format_));
    buffer.minreq = static_cast<std::uint32_t>(-1);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    // Paused until its first play: a stream made ahead must not keep the
    // server's sink running meanwhile.
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED);
    if (pa_stream_connect_playback(stream_, nullptr, &buffer, flags, nullptr, nullptr) < 0) {
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }
}

HolderStream::~HolderStream() {
    forgetPlayingOut();
    if (!stream_) return;
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
}

bool HolderStream::takes(const WavClip& clip) const {
    return static_cast<int>(format_.rate) == clip.rate && format_.channels == clip.channels;
}

bool HolderStream::broken() const { return !stream_ || !PA_STREAM_IS_GOOD(pa_stream_get_state(stream_)); }

bool HolderStream::ready() const { return stream_ && pa_stream_get_state(stream_) == PA_STREAM_READY; }

bool HolderStream::quiet() const { return broken() || (paused_ && !startWhenReady_); }

void HolderStream::play(const WavClip& clip) {
    if (!stream_) return;
    clip_ = &clip;
    sent_ = 0;
    startWhenReady_ = pa_stream_get_state(stream_) != PA_STREAM_READY;
    if (!startWhenReady_) start();
}

void HolderStream::start() {
    forgetPlayingOut();
    // The server drops what is left of the clip before, so that this one is
    // heard from its beginning, now.
    done(pa_stream_flush(stream_, nullptr, nullptr));
    if (paused_) done(pa_stream_cork(stream_, 0, nullptr, nullptr));
    paused_ = false;
    // The server holds the longest clip whole; the write callback sends
    // whatever would not fit.
    send(pa_stream_get_buffer_attr(stream_)->maxlength);
}

void HolderStream::send(std::size_t bytes) {
    if (!clip_ || sent_ == clip_->pcm.size()) return;
    const std::size_t size = std::min(bytes, clip_->pcm.size() - sent_);
    if (size == 0 || pa_stream_write(stream_, clip_->pcm.data() + sent_, size, nullptr, 0, PA_SEEK_RELATIVE) < 0)
        return;
    sent_ += size;
    if (sent_ == clip_->pcm.size()) playingOut_ = pa_stream_drain(stream_, playedOut, this);
}

void HolderStream::forgetPlayingOut() {
    if (!playingOut_) return;
    // A clip that played out before this call must not pause the next one.
    if (pa_operation_get_state(playingOut_) == PA_OPERATION_RUNNING) pa_operation_cancel(playingOut_);
    pa_operation_unref(playingOut_);
    playingOut_ = nullptr;
}

void HolderStream::stateChanged(pa_stream* stream, void* self) {
    auto* holder = static_cast<HolderStream*>(self);
    if (pa_stream_get_state(stream) == PA_STREAM_READY && holder->startWhenReady_) {
        holder->startWhenReady_ = false;
        holder->start();
    }
}

void HolderStream::wantsMore(pa_stream*, std::size_t bytes, void* self) {
    auto* holder = static_cast<HolderStream*>(self);
    if (!holder->startWhenReady_) holder->send(bytes);
}

void HolderStream::playedOut(pa_stream* stream, int, void* self) {
    auto* holder = static_cast<HolderStream*>(self);
    holder->forgetPlayingOut();
    // Paused, the stream no longer keeps the server's sink running.
    done(pa_stream_cork(stream, 1, nullptr, nullptr));
    holder->paused_ = true;
}

}  // namespace tumbrix::platform::detail
