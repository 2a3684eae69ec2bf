/*
 * Reads a WAV clip from the program's Qt resources into a WavClip. The resource path is a colon
 * followed by the URL's path. The RIFF/WAVE header is checked, then the chunks are walked until a
 * 16-bit PCM format chunk and, after it, a data chunk have been seen.
 */
#include "platform/qt/sound/wav_clip.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tumbrix::platform::detail {

namespace {

// WAV is little-endian whatever the machine is.
std::uint32_t little(const QByteArray& bytes, qsizetype at, int size) {
    std::uint32_t v = 0;
    // Builds the value from the highest byte down, so the bytes 0x10 0x27 at `at` give 0x2710,
    // which is 10000.
    for (int i = size - 1; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return v;
}

}  // namespace

std::optional<WavClip> readWavClip(const QUrl& url) {
    QFile file(QLatin1Char(':') + url.path());
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return std::nullopt;

    // The chunks follow one another, each padded to an even length.
    WavClip clip;
    // A data chunk met before any format chunk is passed over, as its frame size is not known yet.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = little(bytes, at + 4, 4);
        const qsizetype body = at + 8;
        // A chunk claiming more bytes than remain makes the whole file unreadable.
        if (size > bytes.size() - body) return std::nullopt;
        if (id == "fmt " && size >= 16) {
            const bool pcm16 = little(bytes, body, 2) == 1 && little(bytes, body + 14, 2) == 16;
            if (!pcm16) return std::nullopt;
            clip.channels = static_cast<int>(little(bytes, body + 2, 2));
            clip.rate = static_cast<int>(little(bytes, body + 4, 4));
        } else if (id == "data" && clip.channels > 0 && clip.rate > 0) {
            // Drops a trailing partial frame: with 2 channels (4-byte frames), a 10-byte chunk
            // keeps 8 bytes.
            const qsizetype whole = size - size % static_cast<qsizetype>(clip.frameBytes());
            clip.pcm.assign(bytes.begin() + body, bytes.begin() + body + whole);
            return clip;
        }
        // An odd size skips one pad byte: a 5-byte chunk at 12 sends the next one to 12 + 8 + 5 +
        // 1 = 26.
        at = body + size + size % 2;
    }
    return std::nullopt;
}

}  // namespace tumbrix::platform::detail
