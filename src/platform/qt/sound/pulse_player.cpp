// The sound module: plays the clips through the sound server, one stream
// for each sound holder.
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

#include "platform/qt/clip_player.h"
#include "platform/qt/sound/holder_stream.h"
#include "platform/qt/sound/pulse_server.h"
#include "platform/qt/sound/wav_clip.h"

namespace {

using namespace tumbrix::platform::detail;

class PulsePlayer final : public ClipPlayer {
public:
    explicit PulsePlayer(std::unique_ptr<PulseServer> server) : server_(std::move(server)) {}
    ~PulsePlayer() override {
        PulseServer::Lock lock(*server_);
        streams_.clear();
    }

    void play(const std::string& holder, const QUrl& url) override {
        const WavClip* clip = read(url);
        if (!clip) return;
        PulseServer::Lock lock(*server_);
        std::unique_ptr<HolderStream>& stream = streams_[holder];
        if (stream && (stream->broken() || !stream->takes(*clip))) stream.reset();
        if (!stream) stream = std::make_unique<HolderStream>(server_->context(), holder, *clip);
        stream->play(*clip);
    }

private:
    // Each clip is read once, on its first play.
    const WavClip* read(const QUrl& url) {
        auto [at, first] = clips_.try_emplace(url.toString());
        if (first) {
            at->second = readWavClip(url);
            if (!at->second)
                std::fprintf(stderr, "Tumbrix II cannot play %s\n", qPrintable(url.toDisplayString()));
        }
        return at->second ? &*at->second : nullptr;
    }

    std::unique_ptr<PulseServer> server_;
    // The streams hold on to the clips, and go first.
    std::map<QString, std::optional<WavClip>> clips_;
    std::map<std::string, std::unique_ptr<HolderStream>> streams_;
};

}  // namespace

// Without a sound server that answers no player is made, and the game says
// once why it is silent.
extern "C" Q_DECL_EXPORT ClipPlayer* tumbrix_make_clip_player(std::string& whyNot) {
    std::unique_ptr<PulseServer> server = PulseServer::connect();
    if (!server) {
        whyNot = "no audio device answers";
        return nullptr;
    }
    return new PulsePlayer(std::move(server));
}
