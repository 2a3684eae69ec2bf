/*
 * Keeps one HolderStream per holder name on a single PulseServer, and each public call takes the
 * server's lock before it touches a stream or the context. prepare and play both go through
 * streamFor, which keeps a holder's stream only while it is unbroken and takes the clip's rate and
 * channels. ready and quiet ask every stream and are true when there are no streams.
 */
#include "platform/qt/sound/connection.h"

#include <algorithm>

namespace tumbrix::platform::detail {

Connection::~Connection() {
    // The streams go before the server they play on.
    PulseServer::Lock lock(*server_);
    streams_.clear();
}

bool Connection::alive() const {
    PulseServer::Lock lock(*server_);
    return server_->connected();
}

void Connection::prepare(const std::string& holder, const WavClip& clip) {
    PulseServer::Lock lock(*server_);
    streamFor(holder, clip);
}

void Connection::play(const std::string& holder, const WavClip& clip) {
    PulseServer::Lock lock(*server_);
    streamFor(holder, clip).play(clip);
}

bool Connection::ready() const {
    PulseServer::Lock lock(*server_);
    return std::all_of(streams_.begin(), streams_.end(), [](const auto& s) { return s.second->ready(); });
}

bool Connection::quiet() const {
    PulseServer::Lock lock(*server_);
    return std::all_of(streams_.begin(), streams_.end(), [](const auto& s) { return s.second->quiet(); });
}

HolderStream& Connection::streamFor(const std::string& holder, const WavClip& clip) {
    // A new holder gets an empty slot here, which the next line leaves empty and the one after
    // fills.
    std::unique_ptr<HolderStream>& stream = streams_[holder];
    // A stream made for a 22050 Hz mono clip and now given a 44100 Hz clip is destroyed here,
    // under the lock, and a new one is made for the new format.
    if (stream && (stream->broken() || !stream->takes(clip))) stream.reset();
    if (!stream) stream = std::make_unique<HolderStream>(server_->context(), holder, clip);
    return *stream;
}

}  // namespace tumbrix::platform::detail
