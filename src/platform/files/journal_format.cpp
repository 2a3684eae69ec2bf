/*
 * Writes, checks and matches the rollback journals described in the header. writeJournal writes
 * the mark, copies the file's data stretches after the 48-byte header, appends the new bytes, sets
 * the journal's length, and only then writes the whole header. whyNotAJournal reads that header,
 * checks the lengths against the journal's size, and recomputes both checksums with ByteSum. fitOf
 * compares a file with a journal that passed those checks, and copySavedInto writes the saved
 * bytes back. ByteSum weighs each byte by its place, so stretches can be summed in any order and
 * zero bytes add nothing.
 */
#include "platform/files/journal_format.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "platform/files/copy.h"
#include "platform/files/io.h"

namespace tumbrix::platform {

namespace {

constexpr char kMark[] = "TUMBRIX JOURNAL2";
constexpr std::size_t kMarkSize = sizeof kMark - 1;
// 16 mark bytes plus four 8-byte numbers make the 48-byte header.
static_assert(kMarkSize + 4 * 8 == kJournalHeaderSize, "the header is the mark and four numbers");

// A prime just below 2^61, and the base of the checksum's powers: each
// byte b at place i of the stretch adds b * kBase^i, modulo kPrime.
constexpr std::uint64_t kPrime = (std::uint64_t{1} << 61) - 1;
// Reduced so that every power of the base stays below kPrime.
constexpr std::uint64_t kBase = 0x1f3a9c5b7d2e6f41ull % kPrime;

std::uint64_t mulMod(std::uint64_t a, std::uint64_t b) {
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    // 2^61 is 1 modulo kPrime, so the bits above 61 fold onto the low ones. For example, 2^60 *
    // 2^60 = 2^120 has low part 0 and high part 2^59, which gives 2^59.
    std::uint64_t folded = static_cast<std::uint64_t>(product & kPrime) + static_cast<std::uint64_t>(product >> 61);
    folded = (folded & kPrime) + (folded >> 61);
    // After two folds the value is at most kPrime, and this subtraction maps kPrime to 0.
    return folded >= kPrime ? folded - kPrime : folded;
}

// Square-and-multiply, so the power for a place deep in a huge file takes about 63 steps, not one
// per byte.
std::uint64_t powMod(std::uint64_t base, std::uint64_t exponent) {
    std::uint64_t result = 1;
    for (; exponent > 0; exponent >>= 1) {
        if (exponent & 1) result = mulMod(result, base);
        base = mulMod(base, base);
    }
    return result;
}

void putNumber(std::string& bytes, std::uint64_t value) {
    // Little-endian: 0x0102 is written as 02 01 followed by six zero bytes.
    for (int i = 0; i < 8; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

std::uint64_t getNumber(const unsigned char* at) {
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i) value = (value << 8) | at[i];
    return value;
}

// The sum of the `length` bytes of the file open at `fd` from `at`; none,
// with errno set, where they cannot be read.
std::optional<std::uint64_t> sumOf(int fd, std::int64_t at, std::int64_t length) {
    ByteSum sum;
    const bool read = eachDataStretch(fd, at, length, [&](std::int64_t from, const char* bytes, std::size_t size) {
        sum.add(from, bytes, size);
        return true;
    });
    if (!read) return std::nullopt;
    return sum.value();
}

bool sameAs(int journal, std::int64_t at, std::uint64_t length, int file, std::int64_t fileSize) {
    // Lengths are compared first, so files of the wrong size are never read.
    return static_cast<std::uint64_t>(fileSize) == length &&
           sameData(journal, at, file, 0, static_cast<std::int64_t>(length));
}

// Whether the file open at `file`, where it holds data, holds the new
// bytes over its start and the saved bytes after them, any byte perhaps
// not written yet (a zero). False, with errno set, where a read fails.
bool eachByteFits(int journal, const JournalMark& mark, int file, std::int64_t fileSize, bool& fits) {
    fits = true;
    bool inNew = true;  // still within the new bytes written over the start
    std::vector<char> saved, fresh;
    const auto part = [](std::uint64_t length, std::int64_t at, std::size_t size) -> std::size_t {
        // The part of a stretch that lies inside `length`. For length 100, at 96 and size 10, this
        // gives 4.
        if (static_cast<std::uint64_t>(at) >= length) return 0;
        return static_cast<std::size_t>(std::min<std::uint64_t>(size, length - static_cast<std::uint64_t>(at)));
    };
    return eachDataStretch(file, 0, fileSize, [&](std::int64_t at, const char* bytes, std::size_t size) {
        const std::size_t inSaved = part(mark.savedLength, at, size);
        const std::size_t inFresh = part(mark.newLength, at, size);
        // As long as the stretch needs, however long the reader makes it.
        saved.resize(inSaved);
        fresh.resize(inFresh);
        // The saved and new bytes at the stretch's own place are read from the journal's two
        // regions.
        if (readFullyAt(journal, saved.data(), inSaved, kJournalHeaderSize + at) != static_cast<std::int64_t>(inSaved) ||
            readFullyAt(journal, fresh.data(), inFresh, mark.newAt() + at) != static_cast<std::int64_t>(inFresh)) {
            // A short read can leave errno untouched; fitOf clears it first, so this tells whether
            // a cause was set.
            if (errno == 0) errno = EIO;
            return false;
        }
        for (std::size_t i = 0; i < size && fits; ++i) {
            const char b = bytes[i];
            if (b == 0) continue;
            // Once a byte departs from the new bytes, every later byte, across stretches too, must
            // match the saved ones. With new "AB", saved "XYZ" and file "AYZ", the Y at place 1
            // ends the new part and then matches saved.
            inNew = inNew && i < inFresh && fresh[i] == b;
            fits = inNew || (i < inSaved && saved[i] == b);
        }
        return fits;
    }) || !fits;
}

}  // namespace

void ByteSum::add(std::int64_t at, const char* bytes, std::size_t size) {
    // The power starts at kBase^at, so pieces can be added in any order.
    std::uint64_t power = powMod(kBase, static_cast<std::uint64_t>(at));
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte != 0) {
            sum_ += mulMod(byte, power);
            // sum_ stays below kPrime, and adding a term below kPrime cannot overflow 64 bits.
            if (sum_ >= kPrime) sum_ -= kPrime;
        }
        power = mulMod(power, kBase);
    }
}

bool writeJournal(int from, const std::vector<char>& next, int to) {
    struct stat file {};
    if (::fstat(from, &file) != 0 || !writeFullyAt(to, kMark, kMarkSize, 0)) return false;
    // The length is read once; later growth of the file is not journaled.
    const std::int64_t length = file.st_size;
    ByteSum saved;
    const bool copied = eachDataStretch(from, 0, length, [&](std::int64_t at, const char* bytes, std::size_t size) {
        saved.add(at, bytes, size);
        return writeFullyAt(to, bytes, size, kJournalHeaderSize + at);
    });
    ByteSum fresh;
    fresh.add(0, next.data(), next.size());
    // ftruncate gives the journal its full length even where the copied file ends in a hole, which
    // whyNotAJournal's size check needs.
    if (!copied || !writeFullyAt(to, next.data(), next.size(), kJournalHeaderSize + length) ||
        ::ftruncate(to, static_cast<off_t>(kJournalHeaderSize + length + static_cast<std::int64_t>(next.size()))) != 0)
        return false;
    std::string header(kMark, kMarkSize);
    putNumber(header, static_cast<std::uint64_t>(length));
    putNumber(header, saved.value());
    putNumber(header, next.size());
    putNumber(header, fresh.value());
    return writeFullyAt(to, header.data(), header.size(), 0);
}

bool bearsJournalMark(int fd) {
    char mark[kMarkSize];
    return readFullyAt(fd, mark, kMarkSize, 0) == static_cast<std::int64_t>(kMarkSize) &&
           std::memcmp(mark, kMark, kMarkSize) == 0;
}

std::string whyNotAJournal(int fd, JournalMark& mark) {
    unsigned char header[kJournalHeaderSize];
    const std::int64_t got = readFullyAt(fd, reinterpret_cast<char*>(header), sizeof header, 0);
    if (got < 0) return "it cannot be read: " + causeInWords(errno);
    if (got < kJournalHeaderSize || std::memcmp(header, kMark, kMarkSize) != 0)
        return "it bears no mark of the game's journals";
    mark = {getNumber(header + 16), getNumber(header + 24), getNumber(header + 32), getNumber(header + 40)};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return "it cannot be read: " + causeInWords(errno);
    const std::string damaged = "it is damaged: it does not hold what its mark says";
    constexpr auto kMost = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max() - kJournalHeaderSize);
    // Bounding each length in turn keeps the sum from overflowing, so header plus both parts fit
    // in an int64.
    if (mark.savedLength > kMost || mark.newLength > kMost - mark.savedLength ||
        static_cast<std::uint64_t>(st.st_size - kJournalHeaderSize) != mark.savedLength + mark.newLength)
        return damaged;
    const std::optional<std::uint64_t> saved =
        sumOf(fd, kJournalHeaderSize, static_cast<std::int64_t>(mark.savedLength));
    // The new bytes are summed only after the saved ones were read, so errno still names the first
    // failure.
    const std::optional<std::uint64_t> fresh = saved ? sumOf(fd, mark.newAt(), static_cast<std::int64_t>(mark.newLength))
                                                     : std::nullopt;
    if (!saved || !fresh) return "it cannot be read: " + causeInWords(errno);
    return *saved == mark.savedSum && *fresh == mark.newSum ? "" : damaged;
}

std::optional<JournalFit> fitOf(int journal, const JournalMark& mark, int file) {
    struct stat st {};
    if (::fstat(file, &st) != 0) return std::nullopt;
    errno = 0;
    // Holding the saved bytes is tested first, so a file the write never touched reads as Before.
    if (sameAs(journal, kJournalHeaderSize, mark.savedLength, file, st.st_size)) return JournalFit::Before;
    // A file longer than both parts cannot be a cut-short write and is never read byte by byte.
    if (static_cast<std::uint64_t>(st.st_size) > std::max(mark.savedLength, mark.newLength))
        return JournalFit::Neither;
    bool fits = false;
    if (!eachByteFits(journal, mark, file, st.st_size, fits)) return std::nullopt;
    return fits ? JournalFit::CutShort : JournalFit::Neither;
}

bool copySavedInto(int journal, const JournalMark& mark, int to) {
    // The saved bytes start just after the header and go to the file's start.
    return copyData(journal, kJournalHeaderSize, to, 0, static_cast<std::int64_t>(mark.savedLength));
}

}  // namespace tumbrix::platform
