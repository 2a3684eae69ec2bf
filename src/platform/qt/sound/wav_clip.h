#pragma once
// A clip's samples as the sound server takes them, read from the program's
// resources.

#include <QUrl>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tumbrix::platform::detail {

struct WavClip {
    int rate = 0;
    int channels = 0;
    // Interleaved 16-bit little-endian frames, as the file holds them.
    std::vector<char> pcm;

    std::size_t frameBytes() const { return static_cast<std::size_t>(channels) * 2; }
};

// The clip at `url` (qrc:/clips/...); nothing unless it is 16-bit PCM.
std::optional<WavClip> readWavClip(const QUrl& url);

}  // namespace tumbrix::platform::detail
