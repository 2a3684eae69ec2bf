#pragma once
// The game's sound clips as they were synthesised when the game was built
// (see clip_list.h), under the file names the sound holders use.

#include <QByteArray>
#include <QUrl>
#include <optional>
#include <string>

namespace tumbrix::assets {

// Where a sound player reads the clip named `name` ("Clk1.wav"; case
// matters); nothing for an unknown name.
std::optional<QUrl> findClipUrl(const std::string& name);

// The clip's complete WAV file.
std::optional<QByteArray> findClip(const std::string& name);

}  // namespace tumbrix::assets
