/*
 * Reads and writes fixed-length records, each a 2-byte little-endian text length, then the text,
 * then zero bytes to the record's end. The records sit inside a window of the file that starts
 * `from_` bytes in and is `length_` bytes long. open() must come first: it keeps a duplicate of
 * the caller's descriptor, and read and write check it and measure the window with size() on every
 * call. Failures set error_ through fail, damage or replaced, and damaged_ tells a corrupt record
 * apart from a file that cannot be read. replaceAll closes the descriptor, encodes every record
 * and hands the bytes to replaceFile.
 */
#include "platform/files/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files/io.h"

namespace tumbrix::platform {

namespace {

// The cause of the failure that set errno just now, taken before any other
// call can change it.
std::string reason() {
    const int why = errno;
    return ": " + causeInWords(why);
}

}  // namespace

RecordFile::RecordFile(std::filesystem::path path, int recordLength)
    : path_(std::move(path)), recordLength_(recordLength) {}

RecordFile::~RecordFile() { close(); }

bool RecordFile::fail(std::string message) {
    error_ = path_.filename().string() + " " + std::move(message);
    // A plain failure always clears the damaged flag, so a damage left by an earlier call does not
    // carry over.
    damaged_ = false;
    return false;
}

bool RecordFile::damage(std::string message) {
    // fail clears damaged_, so the flag must be set after it, never before.
    fail(std::move(message));
    damaged_ = true;
    return false;
}

bool RecordFile::checkOpen() {
    if (fd_ < 0) return fail("is not open");
    return true;
}

bool RecordFile::open(int fd, std::int64_t from, std::int64_t length) {
    close();
    damaged_ = false;
    from_ = from;
    length_ = length;
    // A close-on-exec duplicate lets close() release only this copy while the caller keeps its own
    // descriptor.
    fd_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (fd_ < 0) return fail("cannot be read" + reason());
    return true;
}

std::int64_t RecordFile::size() const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return -1;
    // With a 100-byte file and from_ 40, the window is 60 bytes, or 50 when length_ is 50. A
    // 30-byte file gives 0, not a negative size.
    const std::int64_t size = st.st_size < from_ ? 0 : st.st_size - from_;
    return length_ >= 0 && length_ < size ? length_ : size;
}

void RecordFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool RecordFile::read(int record, std::string& text) {
    text.clear();
    damaged_ = false;
    if (!checkOpen()) return false;
    if (record < 1) return fail("has no record " + std::to_string(record));
    const std::int64_t size = this->size();
    if (size < 0) return fail("cannot be measured" + reason());
    // Computed in 64 bits so that large record numbers do not overflow int: record 3 of length 34
    // starts at 68.
    const std::int64_t start = std::int64_t{record - 1} * recordLength_;
    if (start >= size) return true;  // beyond the end: empty text

    const std::string which = "record " + std::to_string(record);
    // A read may end sooner than the size said: the file was cut meanwhile
    // by someone who does not take its lock, or the system makes its
    // bytes up as they are read.
    const auto readAt = [&](char* bytes, std::size_t count, std::int64_t at) {
        const std::int64_t got = readFullyAt(fd_, bytes, count, from_ + at);
        if (got < 0) {
            const std::string why = reason();
            // The cause is taken before the message is built, because building it allocates and
            // may change errno.
            return fail("cannot be read at " + which + why);
        }
        // A short read is an I/O failure, not damage: fail leaves damaged_ false.
        if (static_cast<std::size_t>(got) < count) return fail("ends sooner than its size says, in " + which);
        return true;
    };
    unsigned char prefix[2];
    if (start + 2 > size) return damage("has " + which + " cut short");
    if (!readAt(reinterpret_cast<char*>(prefix), 2, start)) return false;
    // Bytes 0x05 0x01 give 5 + 256 = 261.
    const int length = prefix[0] | (prefix[1] << 8);
    // Two bytes can claim up to 65535, but a length above recordLength_ - 2 cannot belong to a
    // record of this size.
    if (length > maxTextLength()) return damage("has " + which + " damaged (length " + std::to_string(length) + ")");
    // The text must lie inside the window, or the read would run past the file or into the next
    // record.
    if (start + 2 + length > size) return damage("has " + which + " cut short");
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (length > 0 && !readAt(bytes.data(), bytes.size(), start + 2)) return false;
    text = std::move(bytes);
    return true;
}

void RecordFile::encode(const std::string& text, std::vector<char>& bytes) const {
    const std::size_t at = bytes.size();
    // Resizing pads the record with zero bytes. Callers have already checked that the text fits,
    // since memcpy writes text.size() bytes after the prefix.
    bytes.resize(at + static_cast<std::size_t>(recordLength_), '\0');
    bytes[at] = static_cast<char>(text.size() & 0xff);
    bytes[at + 1] = static_cast<char>((text.size() >> 8) & 0xff);
    std::memcpy(bytes.data() + at + 2, text.data(), text.size());
}

bool RecordFile::write(int record, const std::string& text) {
    if (!checkOpen()) return false;
    if (record < 1) return fail("has no record " + std::to_string(record));
    // Checked before anything is encoded, so a text that is too long writes nothing.
    if (static_cast<int>(text.size()) > maxTextLength())
        return fail("cannot hold a text of " + std::to_string(text.size()) + " characters in a record");
    std::vector<char> bytes;
    const std::int64_t size = this->size();
    if (size < 0) return fail("cannot be measured" + reason());
    std::int64_t start = std::int64_t{record - 1} * recordLength_;
    // Records between the end of the file and this one are written empty.
    if (size < start) {
        // With a 10-byte file, records of 34 and record 3, start is 68. The 58 zero bytes go
        // first, so the write of 92 bytes begins at offset 10. Those zero records read back as
        // empty texts.
        bytes.assign(static_cast<std::size_t>(start - size), '\0');
        start = size;
    }
    encode(text, bytes);
    if (!writeFullyAt(fd_, bytes.data(), bytes.size(), from_ + start))
        return fail("cannot be written" + reason());
    return true;
}

bool RecordFile::encodeAll(const std::vector<std::string>& records, std::vector<char>& bytes) {
    bytes.clear();
    bytes.reserve(records.size() * static_cast<std::size_t>(recordLength_));
    for (const std::string& text : records) {
        if (static_cast<int>(text.size()) > maxTextLength())
            return fail("cannot hold a text of " + std::to_string(text.size()) + " characters in a record");
        encode(text, bytes);
    }
    return true;
}

bool RecordFile::replaced(bool done, const std::string& why) {
    if (done) return true;
    // replaceFile's message already names the file, so it is stored without the file-name prefix
    // that fail adds.
    error_ = why;
    damaged_ = false;
    return false;
}

bool RecordFile::replaceAll(const std::vector<std::string>& records, const OpenFile& file, OldFile* old) {
    // This runs before encoding, so even a too-long text leaves the object closed, and it must be
    // opened again before reading.
    close();
    std::vector<char> bytes;
    if (!encodeAll(records, bytes)) return false;
    std::string why;
    return replaced(replaceFile(file, bytes, why, old), why);
}

}  // namespace tumbrix::platform
