// The sound module: plays clips through Qt Multimedia, one sound effect for
// each sound holder.
#include <QSoundEffect>
#include <map>
#include <memory>

#include "platform/qt/clip_player.h"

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

extern "C" Q_DECL_EXPORT ClipPlayer* tumbrix_make_clip_player() { return new EffectsPlayer; }
