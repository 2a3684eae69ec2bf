/*
 * Checks the built-in sound clips in three ways. Each listed clip must be a 44-byte RIFF/WAVE
 * header for 16-bit stereo PCM at its own rate, followed by exactly frames × 4 data bytes. Its
 * samples must peak within set bounds and start and end near silence. Names that differ from a
 * stored one by case, extension or path must find nothing through both findClip and findClipUrl.
 * Small little-endian readers pull the header fields and samples out of the QByteArray.
 */
#include "assets/store/clips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace tumbrix::assets {
namespace {

// Goes through uint8_t so that a byte above 127, held in a signed char, does not sign-extend into
// the high bits before the shifts below.
std::uint32_t byteAt(const QByteArray& b, int at) { return static_cast<std::uint8_t>(b[at]); }

int le16(const QByteArray& b, int at) { return static_cast<int>(byteAt(b, at) | byteAt(b, at + 1) << 8); }

std::uint32_t le32(const QByteArray& b, int at) {
    return byteAt(b, at) | byteAt(b, at + 1) << 8 | byteAt(b, at + 2) << 16 | byteAt(b, at + 3) << 24;
}

// A clip that is not found becomes an empty array, so the size assertion in the header test fails
// before any byte is read.
QByteArray clip(const std::string& name) { return findClip(name).value_or(QByteArray()); }

// The index counts single 16-bit values across both channels, so frame n holds samples 2n and
// 2n+1. The offset 44 skips the header, and the int16_t cast restores the sign: bytes 0x00 0x80
// read as -32768.
int sample(const QByteArray& b, int index) { return static_cast<std::int16_t>(le16(b, 44 + 2 * index)); }

struct Clip {
    std::string name;
    std::uint32_t rate;
    std::uint32_t frames;
};

const Clip kClips[] = {
    {"Clk1.wav", 44100, 5204},   {"Dhkool2.wav", 22050, 27849}, {"dkhool.wav", 44100, 179487},
    {"Seetch.wav", 22050, 706},  {"shf2.wav", 22050, 1389},     {"over.wav", 44100, 5204},
    {"TYPEshort2.wav", 22050, 1147},
    {"Click.wav", 22050, 1147},
};

TEST(Sounds, HeadersDescribeStereo16BitPcm) {
    for (const Clip& c : kClips) {
        const QByteArray wav = clip(c.name);
        // Four bytes per frame, two channels of two bytes each. For example, Clk1.wav has 5204
        // frames, so 20816 data bytes and a 20860-byte file.
        const std::uint32_t data = c.frames * 4;
        ASSERT_EQ(static_cast<std::uint32_t>(wav.size()), 44 + data) << c.name;
        EXPECT_EQ(wav.mid(0, 4), "RIFF") << c.name;
        // The RIFF size counts everything after its own first 8 bytes: the remaining 36 header
        // bytes plus the data.
        EXPECT_EQ(le32(wav, 4), 36 + data) << c.name;
        EXPECT_EQ(wav.mid(8, 4), "WAVE") << c.name;
        EXPECT_EQ(wav.mid(12, 4), "fmt ") << c.name;
        EXPECT_EQ(le32(wav, 16), 16u) << c.name;
        EXPECT_EQ(le16(wav, 20), 1) << c.name;
        EXPECT_EQ(le16(wav, 22), 2) << c.name;
        EXPECT_EQ(le32(wav, 24), c.rate) << c.name;
        // The byte rate is the sample rate times the 4-byte block. For example, 22050 gives 88200.
        EXPECT_EQ(le32(wav, 28), c.rate * 4) << c.name;
        EXPECT_EQ(le16(wav, 32), 4) << c.name;
        EXPECT_EQ(le16(wav, 34), 16) << c.name;
        EXPECT_EQ(wav.mid(36, 4), "data") << c.name;
        EXPECT_EQ(le32(wav, 40), data) << c.name;
    }
}

TEST(Sounds, AudibleBelowFullScaleAndSilentAtTheEnds) {
    for (const Clip& c : kClips) {
        const QByteArray wav = clip(c.name);
        const int samples = static_cast<int>(c.frames) * 2;
        int peak = 0;
        for (int i = 0; i < samples; ++i) peak = std::max(peak, std::abs(sample(wav, i)));
        EXPECT_GT(peak, 3000) << c.name;
        EXPECT_LT(peak, 23200) << c.name;  // -3 dBFS
        // Both channels of the first frame and of the last frame must lie under 300.
        for (int i : {0, 1, samples - 2, samples - 1}) EXPECT_LT(std::abs(sample(wav, i)), 300) << c.name;
    }
}

TEST(Sounds, UnknownNameGivesNothing) {
    // Only the exact stored spelling matches; a lowercase, uppercase, extensionless or
    // path-decorated variant gives nothing.
    for (const char* name : {"", "clk1.wav", "Clk1", "CLK1.WAV", "dhkool2.wav", "./Clk1.wav", "Clk1.wav/"}) {
        EXPECT_FALSE(findClip(name).has_value()) << name;
        EXPECT_FALSE(findClipUrl(name).has_value()) << name;
    }
}

}  // namespace
}  // namespace tumbrix::assets
