#pragma once
// A file of fixed-length records, each one text behind a 2-byte little-endian
// length, read through a descriptor the caller opened. Used and closed
// within one handler. Every failure is reported to the caller; none is
// ignored.
//
// This is the front of the careful file code: a caller that keeps its
// records in a file opens it behind its lock and journal (opening.h),
// reads it here, and writes it whole with replaceAll (replace.h).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/opening.h"
#include "platform/files/replace.h"

namespace tumbrix::platform {

class RecordFile {
public:
    // The bytes of a record that hold at most `textLength` characters.
    static constexpr int recordLengthFor(int textLength) { return textLength + 2; }

    RecordFile(std::filesystem::path path, int recordLength);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Reads through `fd`, a descriptor already open on the file, which
    // stays the caller's to close; the records are the `length` bytes
    // (-1: all) that begin `from` bytes into it.
    [[nodiscard]] bool open(int fd, std::int64_t from = 0, std::int64_t length = -1);

    // Record numbers count from 1. A record that starts at or beyond the end
    // of the file reads as the empty text. A record whose length or text is cut
    // short, or whose length does not fit the record, is an error, and
    // damaged() tells it apart from a file that cannot be read.
    [[nodiscard]] bool read(int record, std::string& text);
    bool damaged() const { return damaged_; }
    // The size of the open file in bytes, or -1 when it cannot be told.
    std::int64_t size() const;

    // Writes the whole record: length, text, and zero bytes to its end.
    // A text too long for the record is an error and writes nothing.
    [[nodiscard]] bool write(int record, const std::string& text);

    void close();

    // Replaces the whole file by `records` (record 1 first) as replaceFile
    // does (replace.h), through `file`, the file at path() as it was opened
    // already, with what `old` asks of the old file and tells of it. Closes
    // the file first when it is open. Writes nothing when a text is too
    // long for a record.
    [[nodiscard]] bool replaceAll(const std::vector<std::string>& records, const OpenFile& file,
                                  OldFile* old = nullptr);

    // What went wrong, for the last call that returned false.
    const std::string& error() const { return error_; }
    const std::filesystem::path& path() const { return path_; }
    int maxTextLength() const { return recordLength_ - 2; }

private:
    bool fail(std::string message);
    bool damage(std::string message);
    bool checkOpen();
    void encode(const std::string& text, std::vector<char>& bytes) const;
    // The bytes of a whole file of `records`; false where a text is too long.
    bool encodeAll(const std::vector<std::string>& records, std::vector<char>& bytes);
    bool replaced(bool done, const std::string& why);

    std::filesystem::path path_;
    int recordLength_;
    int fd_ = -1;
    std::int64_t from_ = 0;
    std::int64_t length_ = -1;
    std::string error_;
    bool damaged_ = false;
};

}  // namespace tumbrix::platform
