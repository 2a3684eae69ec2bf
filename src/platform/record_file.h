#pragma once
// A file of fixed-length records, each one text behind a 2-byte little-endian
// length. Opened, used and closed within one handler. Every failure is
// reported to the caller; none is ignored.

#include <filesystem>
#include <fstream>
#include <string>

namespace tumbrix::platform {

class RecordFile {
public:
    static constexpr int kDefaultRecordLength = 157;

    explicit RecordFile(std::filesystem::path path, int recordLength = kDefaultRecordLength);

    // Opens the file for reading and writing, creating it when missing.
    [[nodiscard]] bool open();

    // Record numbers count from 1. A record that starts at or beyond the end
    // of the file reads as the empty text. A record whose length or text is cut
    // short, or whose length does not fit the record, is an error.
    [[nodiscard]] bool read(int record, std::string& text);

    // Writes the whole record: length, text, and zero bytes to its end.
    // A text too long for the record is an error and writes nothing.
    [[nodiscard]] bool write(int record, const std::string& text);

    void close();

    // What went wrong, for the last call that returned false.
    const std::string& error() const { return error_; }
    const std::filesystem::path& path() const { return path_; }
    int maxTextLength() const { return recordLength_ - 2; }

private:
    bool fail(std::string message);
    bool checkOpen();

    std::filesystem::path path_;
    int recordLength_;
    std::fstream file_;
    std::string error_;
};

}  // namespace tumbrix::platform
