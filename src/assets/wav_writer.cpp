/*
 * Packs stereo float samples into a byte array holding a complete WAVE file: a 44-byte RIFF
 * header, then interleaved 16-bit PCM frames. put16 and put32 write each number low byte first,
 * and toPcm turns each sample into a signed 16-bit value.
 */
#include "assets/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tumbrix::assets::detail {

namespace {

// WAV is little-endian whatever the machine is.
void put16(QByteArray& out, std::uint16_t v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}

void put32(QByteArray& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

std::uint16_t toPcm(float v) {
    // Out-of-range samples are clamped first. For example, 0.5 × 32767 = 16383.5 rounds to 16384,
    // and -1 gives -32767, never -32768.
    const long s = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
    // Going through int16 keeps the two's-complement bit pattern, so -1 is written as 0xFFFF.
    return static_cast<std::uint16_t>(static_cast<std::int16_t>(s));
}

}  // namespace

QByteArray wavFile(const Stereo& samples, int rate) {
    constexpr std::uint16_t kChannels = 2;
    constexpr std::uint16_t kBits = 16;
    constexpr std::uint16_t kBlock = kChannels * kBits / 8;
    // Each frame takes 4 bytes, so 1000 frames give 4000 data bytes.
    const auto dataSize = static_cast<std::uint32_t>(samples.frames()) * kBlock;

    QByteArray out;
    out.reserve(static_cast<qsizetype>(44 + dataSize));
    out.append("RIFF", 4);
    // The RIFF size counts everything after this field: the remaining 36 header bytes plus the
    // data.
    put32(out, 36 + dataSize);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, kChannels);
    put32(out, static_cast<std::uint32_t>(rate));
    // Byte rate is the sample rate times 4, for example 44100 gives 176400.
    put32(out, static_cast<std::uint32_t>(rate) * kBlock);
    put16(out, kBlock);
    put16(out, kBits);
    out.append("data", 4);
    put32(out, dataSize);
    // Each frame writes left before right.
    for (int i = 0; i < samples.frames(); ++i) {
        put16(out, toPcm(samples.left[i]));
        put16(out, toPcm(samples.right[i]));
    }
    return out;
}

}  // namespace tumbrix::assets::detail
