// The sound module: plays clips through Qt Multimedia, one sound effect for
// each sound holder.
#include <QSoundEffect>
#include <map>
#include <memory>

#include "platform/qt/clip_player.h"
#include "platform/qt/sound/audio_device.h"

namespace {

using tumbrix::platform::detail::ClipPlayer;

class EffectsPlayer final : public ClipPlayer {
public:
    void play(const std::string& holder, const QUrl& clip) override {
        auto& effect = effects_[holder];
        if (!effect) {
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(clip);
        }
        if (effect->isPlaying()) effect->stop();
        effect->play();
    }

private:
    std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
};

}  // namespace

// Without an audio output no sound effect is made: each would tell the
// terminal that it found no device.
extern "C" Q_DECL_EXPORT ClipPlayer* tumbrix_make_clip_player(std::string& whyNot) {
    if (!tumbrix::platform::detail::audioOutputAnswers()) {
        whyNot = "no audio device answers";
        return nullptr;
    }
    return new EffectsPlayer;
}
