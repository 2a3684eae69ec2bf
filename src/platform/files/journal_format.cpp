#include "platform/files/journal_format.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>

#include "platform/files/copy.h"
#include "platform/files/io.h"

namespace tumbrix::platform {

namespace {

constexpr char kMark[] = "TUMBRIX JOURNAL1";
constexpr std::size_t kMarkSize = sizeof kMark - 1;
static_assert(kMarkSize + 4 * 8 == kJournalHeaderSize, "the header is the mark and four numbers");

// A prime just below 2^61, and the base of the checksum's powers: each
// byte b at place i of the stretch adds b * kBase^i, modulo kPrime.
constexpr std::uint64_t kPrime = (std::uint64_t{1} << 61) - 1;
constexpr std::uint64_t kBase = 0x1f3a9c5b7d2e6f41ull % kPrime;

std::uint64_t mulMod(std::uint64_t a, std::uint64_t b) {
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    std::uint64_t folded = static_cast<std::uint64_t>(product & kPrime) + static_cast<std::uint64_t>(product >> 61);
    folded = (folded & kPrime) + (folded >> 61);
    return folded >= kPrime ? folded - kPrime : folded;
}

std::uint64_t powMod(std::uint64_t base, std::uint64_t exponent) {
    std::uint64_t result = 1;
    for (; exponent > 0; exponent >>= 1) {
        if (exponent & 1) result = mulMod(result, base);
        base = mulMod(base, base);
    }
    return result;
}

void putNumber(std::string& bytes, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

std::uint64_t getNumber(const unsigned char* at) {
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i) value = (value << 8) | at[i];
    return value;
}

}  // namespace

void SavedBytesSum::add(std::int64_t at, const char* bytes, std::size_t size) {
    std::uint64_t power = powMod(kBase, static_cast<std::uint64_t>(at));
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte != 0) {
            sum_ += mulMod(byte, power);
            if (sum_ >= kPrime) sum_ -= kPrime;
        }
        power = mulMod(power, kBase);
    }
}

std::string journalHeader(const struct stat& file, std::uint64_t length, std::uint64_t checksum) {
    std::string header(kMark, kMarkSize);
    putNumber(header, static_cast<std::uint64_t>(file.st_dev));
    putNumber(header, static_cast<std::uint64_t>(file.st_ino));
    putNumber(header, length);
    putNumber(header, checksum);
    return header;
}

bool writeJournal(int from, int to) {
    struct stat file {};
    if (::fstat(from, &file) != 0) return false;
    const std::int64_t length = file.st_size;
    SavedBytesSum sum;
    const bool copied = eachDataStretch(from, 0, length, [&](std::int64_t at, const char* bytes, std::size_t size) {
        sum.add(at, bytes, size);
        return writeFullyAt(to, bytes, size, kJournalHeaderSize + at);
    });
    if (!copied || ::ftruncate(to, static_cast<off_t>(kJournalHeaderSize + length)) != 0) return false;
    const std::string header = journalHeader(file, static_cast<std::uint64_t>(length), sum.value());
    return writeFullyAt(to, header.data(), header.size(), 0);
}

std::string whyNotAJournalOf(int fd, const struct stat& file, JournalMark& mark) {
    const std::string noMark = "it bears no mark of the game's journals";
    unsigned char header[kJournalHeaderSize];
    const std::int64_t got = readFullyAt(fd, reinterpret_cast<char*>(header), sizeof header, 0);
    if (got < 0) return "it cannot be read: " + causeInWords(errno);
    if (got < kJournalHeaderSize || std::memcmp(header, kMark, kMarkSize) != 0) return noMark;
    mark = {getNumber(header + 16), getNumber(header + 24), getNumber(header + 32), getNumber(header + 40)};
    if (mark.device != static_cast<std::uint64_t>(file.st_dev) || mark.inode != static_cast<std::uint64_t>(file.st_ino))
        return "it is the journal of another file";
    struct stat st {};
    if (::fstat(fd, &st) != 0) return "it cannot be read: " + causeInWords(errno);
    const std::string damaged = "it is damaged: it does not hold what its mark says";
    if (mark.length > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max() - kJournalHeaderSize) ||
        st.st_size != kJournalHeaderSize + static_cast<std::int64_t>(mark.length))
        return damaged;
    SavedBytesSum sum;
    const bool read = eachDataStretch(fd, kJournalHeaderSize, static_cast<std::int64_t>(mark.length),
                                      [&](std::int64_t at, const char* bytes, std::size_t size) {
                                          sum.add(at, bytes, size);
                                          return true;
                                      });
    if (!read) return "it cannot be read: " + causeInWords(errno);
    return sum.value() == mark.checksum ? "" : damaged;
}

bool sameAsSaved(int journal, const JournalMark& mark, int file) {
    struct stat st {};
    return ::fstat(file, &st) == 0 && static_cast<std::uint64_t>(st.st_size) == mark.length &&
           sameData(journal, kJournalHeaderSize, file, 0, static_cast<std::int64_t>(mark.length));
}

bool copySavedInto(int journal, const JournalMark& mark, int to) {
    return copyData(journal, kJournalHeaderSize, to, 0, static_cast<std::int64_t>(mark.length));
}

}  // namespace tumbrix::platform
