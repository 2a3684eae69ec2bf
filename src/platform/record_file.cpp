/*
 * Reads and writes numbered records of a fixed length in one file through a std::fstream. Record n
 * starts at (n - 1) times the record length and holds a 2-byte little-endian length, that many
 * bytes of text, then zero padding. Each failing call stores a message prefixed by the file's name
 * in error_ and returns false. damage() also marks the file as damaged, while fail() clears that
 * mark. replaceAll() builds every record in memory and hands the bytes to replaceFile, closing the
 * stream first.
 */
#include "platform/record_file.h"

#include <cerrno>
#include <cstring>

#include "platform/file_io.h"
#include "platform/file_replace.h"

namespace tumbrix::platform {

namespace {

// Reads errno, so it must be called straight after the failing operation, before anything else can
// change it.
std::string reason() { return ": " + causeInWords(errno); }

}  // namespace

RecordFile::RecordFile(std::filesystem::path path, int recordLength)
    : path_(std::move(path)), recordLength_(recordLength) {}

bool RecordFile::fail(std::string message) {
    error_ = path_.filename().string() + " " + std::move(message);
    damaged_ = false;
    // Clears the stream's fail bits so that the next call on the same open file can seek and read
    // again.
    if (file_.is_open()) file_.clear();
    return false;
}

bool RecordFile::damage(std::string message) {
    fail(std::move(message));
    damaged_ = true;
    return false;
}

bool RecordFile::checkOpen() {
    if (!file_.is_open()) return fail("is not open");
    return true;
}

bool RecordFile::open(Access access) {
    // Any earlier stream is closed first, so open() can be called again on the same object.
    close();
    std::error_code ec;
    // With the error_code overload, a path that cannot be inspected counts as no folder instead of
    // throwing.
    if (std::filesystem::is_directory(path_, ec)) return fail("is a folder, not a file");
    if (access == Access::Read) {
        file_.open(path_, std::ios::in | std::ios::binary);
        if (!file_.is_open()) return fail("cannot be read" + reason());
        return true;
    }
    // Opening with in|out fails on a missing file, so the file is first created empty by an
    // ofstream that closes at the end of the block.
    if (!std::filesystem::exists(path_, ec)) {
        std::ofstream create(path_, std::ios::binary);
        if (!create) return fail("cannot be created" + reason());
    }
    file_.open(path_, std::ios::in | std::ios::out | std::ios::binary);
    if (!file_.is_open()) return fail("cannot be opened" + reason());
    return true;
}

std::streamoff RecordFile::size() {
    if (!file_.is_open()) return -1;
    // Clears eof or fail bits left by an earlier read, which would make the seek fail; tellg gives
    // -1 when it does fail.
    file_.clear();
    file_.seekg(0, std::ios::end);
    const std::streamoff size = file_.tellg();
    file_.clear();
    return size;
}

void RecordFile::close() {
    if (file_.is_open()) file_.close();
    file_.clear();
}

bool RecordFile::read(int record, std::string& text) {
    text.clear();
    // The damaged mark is reset first, so it describes only this call.
    damaged_ = false;
    if (!checkOpen()) return false;
    if (record < 1) return fail("has no record " + std::to_string(record));
    const std::streamoff size = this->size();
    if (size < 0) return fail("cannot be measured" + reason());
    // With the default 157-byte records, record 3 starts at 2 * 157 = 314.
    const std::streamoff start = static_cast<std::streamoff>(record - 1) * recordLength_;
    if (start >= size) return true;  // beyond the end: empty text

    const std::string which = "record " + std::to_string(record);
    unsigned char prefix[2];
    file_.seekg(start);
    // A record starting less than two bytes before the end has no whole length.
    if (start + 2 > size) return damage("has " + which + " cut short");
    if (!file_.read(reinterpret_cast<char*>(prefix), 2)) return fail("cannot be read at " + which + reason());
    // Little-endian: the bytes 0x05 0x01 give 5 + 256 = 261, more than the 155 a 157-byte record
    // can hold, so the record is damaged.
    const int length = prefix[0] | (prefix[1] << 8);
    if (length > maxTextLength()) return damage("has " + which + " damaged (length " + std::to_string(length) + ")");
    if (start + 2 + length > size) return damage("has " + which + " cut short");
    std::vector<char> bytes(static_cast<std::size_t>(length));
    if (length > 0 && !file_.read(bytes.data(), length)) return fail("cannot be read at " + which + reason());
    text.assign(bytes.begin(), bytes.end());
    return true;
}

void RecordFile::encode(const std::string& text, std::vector<char>& bytes) const {
    const std::size_t at = bytes.size();
    // The record is appended to `bytes` already zero-filled, so everything after the text stays
    // zero. Callers check beforehand that the text fits maxTextLength().
    bytes.resize(at + static_cast<std::size_t>(recordLength_), '\0');
    bytes[at] = static_cast<char>(text.size() & 0xff);
    bytes[at + 1] = static_cast<char>((text.size() >> 8) & 0xff);
    std::memcpy(bytes.data() + at + 2, text.data(), text.size());
}

bool RecordFile::write(int record, const std::string& text) {
    if (!checkOpen()) return false;
    if (record < 1) return fail("has no record " + std::to_string(record));
    if (static_cast<int>(text.size()) > maxTextLength())
        return fail("cannot hold a text of " + std::to_string(text.size()) + " characters in a record");
    std::vector<char> bytes;
    encode(text, bytes);

    const std::streamoff size = this->size();
    const std::streamoff start = static_cast<std::streamoff>(record - 1) * recordLength_;
    // Records between the end of the file and this one are written empty.
    if (size >= 0 && size < start) {
        // Writing at the old end extends the file. With size 157 and record 4 (start 471), 314
        // zero bytes are written for records 2 and 3, which read back as empty text since their
        // length is 0.
        file_.seekp(size);
        const std::vector<char> gap(static_cast<std::size_t>(start - size), '\0');
        if (!file_.write(gap.data(), static_cast<std::streamsize>(gap.size())))
            return fail("cannot be written" + reason());
    }
    file_.seekp(start);
    // Flushed at once, so a failure to reach the file shows up in this call rather than at close.
    if (!file_.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !file_.flush())
        return fail("cannot be written" + reason());
    return true;
}

bool RecordFile::replaceAll(const std::vector<std::string>& records) {
    // Closed first, so the stream holds no handle on the file while it is replaced.
    close();
    std::vector<char> bytes;
    bytes.reserve(records.size() * static_cast<std::size_t>(recordLength_));
    for (const std::string& text : records) {
        // Every text is checked before anything is written, so one that is too long leaves the
        // file as it was.
        if (static_cast<int>(text.size()) > maxTextLength())
            return fail("cannot hold a text of " + std::to_string(text.size()) + " characters in a record");
        encode(text, bytes);
    }

    std::string why;
    if (!replaceFile(path_, bytes, why)) {
        // replaceFile's message is kept as it is, without the file name that fail() puts in front.
        error_ = why;
        damaged_ = false;
        return false;
    }
    return true;
}

}  // namespace tumbrix::platform
