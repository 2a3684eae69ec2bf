#pragma once
// The bytes of a rollback journal (journal.h), which say in themselves
// whose journal it is: a mark of the game's own, then the file's bytes as
// they were before the write (the saved bytes) and the bytes the write puts
// in their place (the new bytes), each with its length and a checksum.
//
// A journal knows its file by what the file holds, never by numbers the
// system gives it (a device number changes when a disk is mounted again,
// and a new file may take the inode number of one that has gone). A write
// in place writes the new bytes from the file's start, and putting a
// journal back writes the saved ones so, so a write cut short leaves the
// new bytes over the start of the saved ones: a journal fits a file that
// holds no more bytes than the longer of the two, the new bytes from its
// start and the saved bytes after them, each byte perhaps not written yet
// (a zero). A write is done only once its journal is gone: a file that
// holds the new bytes whole fits as well, and is put back all the same, as
// the write may have failed after them (a sync that the disk refused).
// Only a file that holds the saved bytes needs nothing written.
//
// The checksums pass over holes, so the journal of a huge sparse file is
// made and checked as fast as its data.
//
// Layout, every number an unsigned 64-bit little-endian one:
//   0  the mark, 16 bytes: "TUMBRIX JOURNAL2"
//  16  the length of the saved bytes     24  their checksum
//  32  the length of the new bytes       40  their checksum
//  48  the saved bytes, then the new bytes, to the journal's end
// Each checksum is the sum of b * 0x1f3a9c5b7d2e6f41^i modulo 2^61 - 1
// over each byte b at its place i among the bytes it sums.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tumbrix::platform {

inline constexpr std::int64_t kJournalHeaderSize = 48;

// What a journal's header says.
struct JournalMark {
    std::uint64_t savedLength = 0;
    std::uint64_t savedSum = 0;
    std::uint64_t newLength = 0;
    std::uint64_t newSum = 0;
    std::int64_t newAt() const { return kJournalHeaderSize + static_cast<std::int64_t>(savedLength); }
};

// The checksum of a stretch of bytes, built up a piece at a time, each
// piece where it lies in the stretch. Zero bytes add nothing, so a hole
// need not be read.
class ByteSum {
public:
    void add(std::int64_t at, const char* bytes, std::size_t size);
    std::uint64_t value() const { return sum_; }

private:
    std::uint64_t sum_ = 0;
};

// Writes into the empty file open at `to` a journal of the write of `next`
// over the file open at `from`: its mark first, so that a journal cut short
// is still known for one; the file's bytes where it holds data; the new
// bytes; and last the whole header. False, with errno set, on failure.
bool writeJournal(int from, const std::vector<char>& next, int to);

// Whether the file open at `fd` to read begins with a journal's mark.
bool bearsJournalMark(int fd);

// Why the plain file open at `fd` to read is no whole journal, in words:
// "it bears no mark of the game's journals", "it is damaged: it does not
// hold what its mark says", "it cannot be read: ..."; empty where it is,
// and then `mark` holds what its header says.
std::string whyNotAJournal(int fd, JournalMark& mark);

// How the file open at `file` stands to the write that the whole journal
// open at `journal`, whose header says `mark`, was kept for.
enum class JournalFit {
    Before,    // it holds the saved bytes: nothing of the write is in it
    CutShort,  // it holds what the write, cut short, could have left, the new bytes whole among it
    Neither,   // anything else: the journal is not this file's
};
// None, with errno set, where either cannot be read.
std::optional<JournalFit> fitOf(int journal, const JournalMark& mark, int file);

// Writes the saved bytes into the empty file open at `to`, from its start,
// and gives it their length. False, with errno set, on failure.
bool copySavedInto(int journal, const JournalMark& mark, int to);

}  // namespace tumbrix::platform
