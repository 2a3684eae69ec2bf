/*
 * Lays out journals byte by byte: a 48-byte header (the 16-byte mark and four 64-bit little-endian
 * numbers), the saved bytes, then the new bytes. Checksums are polynomial sums modulo the prime
 * 2^61 - 1. Their powers are worked out directly, so a piece may start at any place.
 */
#include "support/journal_of.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/files/io.h"

namespace tumbrix::testkit {

namespace {

constexpr std::uint64_t kPrime = (std::uint64_t{1} << 61) - 1;
constexpr std::uint64_t kBase = 0x1f3a9c5b7d2e6f41ull % kPrime;

std::uint64_t times(std::uint64_t a, std::uint64_t b) {
    // Both factors are below 2^61, so the product needs 128 bits before it is reduced.
    return static_cast<std::uint64_t>(static_cast<unsigned __int128>(a) * b % kPrime);
}

std::uint64_t power(std::uint64_t exponent) {
    std::uint64_t result = 1;
    std::uint64_t square = kBase;
    // Square and multiply: for exponent 5 (binary 101), result takes kBase^1 and kBase^4, giving
    // kBase^5.
    for (; exponent > 0; exponent /= 2) {
        if (exponent % 2 == 1) result = times(result, square);
        square = times(square, square);
    }
    return result;
}

void putNumber(std::string& bytes, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) bytes += static_cast<char>(value >> (8 * i));
}

std::string header(std::uint64_t savedSize, std::uint64_t savedSum, const std::string& next) {
    std::string bytes = "TUMBRIX JOURNAL2";
    putNumber(bytes, savedSize);
    putNumber(bytes, savedSum);
    putNumber(bytes, next.size());
    putNumber(bytes, journalSum({{0, next}}));
    return bytes;
}

}  // namespace

std::uint64_t journalSum(const Pieces& pieces) {
    std::uint64_t sum = 0;
    for (const auto& [at, bytes] : pieces) {
        // A piece's first byte weighs kBase^at, so pieces far apart sum as one stretch holding
        // them would, and zeros add nothing.
        std::uint64_t place = power(static_cast<std::uint64_t>(at));
        for (const char c : bytes) {
            sum = (sum + times(static_cast<unsigned char>(c), place)) % kPrime;
            place = times(place, kBase);
        }
    }
    return sum;
}

std::string journalOf(const std::string& saved, const std::string& next) {
    return header(saved.size(), journalSum({{0, saved}}), next) + saved + next;
}

bool layJournal(const std::filesystem::path& at, std::int64_t size, const Pieces& data, const std::string& next) {
    const platform::Descriptor fd(::open(at.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
    if (!fd.open()) return false;
    const std::string head = header(static_cast<std::uint64_t>(size), journalSum(data), next);
    // Each piece goes 48 bytes past its offset, behind the header. The stretches between pieces
    // are never written and stay holes.
    for (const auto& [offset, bytes] : data)
        if (!platform::writeFullyAt(fd.get(), bytes.data(), bytes.size(), 48 + offset)) return false;
    return platform::writeFullyAt(fd.get(), next.data(), next.size(), 48 + size) &&
           platform::writeFullyAt(fd.get(), head.data(), head.size(), 0);
}

}  // namespace tumbrix::testkit
