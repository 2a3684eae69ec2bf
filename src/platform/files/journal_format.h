#pragma once
// The bytes of a rollback journal (journal.h), which say in themselves
// whose journal it is, as a database's rollback journal does: a mark of
// the game's own, the device and inode of the file whose save wrote it,
// the length of the file's bytes it saved, and a checksum of them; then
// those bytes. The checksum passes over holes, so the journal of a huge
// sparse file is made and checked as fast as its data.
//
// Layout, every number an unsigned 64-bit little-endian one:
//   0  the mark, 16 bytes: "TUMBRIX JOURNAL1"
//  16  device   24  inode   32  length   40  checksum
//  48  the saved bytes, `length` of them, to the journal's end

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace tumbrix::platform {

inline constexpr std::int64_t kJournalHeaderSize = 48;

// What a journal's header says.
struct JournalMark {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t length = 0;
    std::uint64_t checksum = 0;
};

// The checksum of a stretch of bytes, built up a piece at a time, each
// piece where it lies in the stretch. Zero bytes add nothing, so a hole
// need not be read.
class SavedBytesSum {
public:
    void add(std::int64_t at, const char* bytes, std::size_t size);
    std::uint64_t value() const { return sum_; }

private:
    std::uint64_t sum_ = 0;
};

// The header that a journal of `length` saved bytes of the file `file`
// describes, with that checksum, begins with.
std::string journalHeader(const struct stat& file, std::uint64_t length, std::uint64_t checksum);

// Writes into the empty file open at `to` a journal of the file open at
// `from`: its header, then its bytes where it holds data. False, with
// errno set, on failure.
bool writeJournal(int from, int to);

// Why the plain file open at `fd` to read is no whole journal of the file
// `file` describes, in words: "it bears no mark of the game's journals",
// "it is the journal of another file", "it is damaged"; empty where it is.
// `mark` gets what its header says.
std::string whyNotAJournalOf(int fd, const struct stat& file, JournalMark& mark);

// Whether the file open at `file` holds just the bytes that the journal open
// at `journal`, whose header says `mark`, saved.
bool sameAsSaved(int journal, const JournalMark& mark, int file);
// Writes those bytes into the empty file open at `to`, from its start, and
// gives it their length. False, with errno set, on failure.
bool copySavedInto(int journal, const JournalMark& mark, int to);

}  // namespace tumbrix::platform
