#include "platform/qt/charset.h"

#include <array>
#include <optional>

namespace tumbrix::platform::detail {

namespace {

// Bytes 0x80 to 0x9F. The five bytes the set leaves free stand for the
// control characters of the same number, so every byte comes back as it went.
constexpr std::array<char16_t, 32> kHighBytes{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

std::optional<char> byteFor(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
    for (std::size_t i = 0; i < kHighBytes.size(); ++i)
        if (kHighBytes[i] == u) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

}  // namespace

QString toQString(const std::string& text) {
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        out.append(QChar(byte >= 0x80 && byte <= 0x9F ? kHighBytes[byte - 0x80] : char16_t{byte}));
    }
    return out;
}

std::string fromQString(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text)
        if (const auto byte = byteFor(c)) out.push_back(*byte);
    return out;
}

bool hasByte(QChar c) { return byteFor(c).has_value(); }

}  // namespace tumbrix::platform::detail
