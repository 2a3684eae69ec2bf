#include "platform/record_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tumbrix::platform {

namespace {

std::string reason() { return std::string(" (") + std::strerror(errno) + ")"; }

// Writes all of `bytes` to `fd`, going on after short writes.
bool writeFully(int fd, const std::vector<char>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

RecordFile::RecordFile(std::filesystem::path path, int recordLength)
    : path_(std::move(path)), recordLength_(recordLength) {}

bool RecordFile::fail(std::string message) {
    error_ = path_.filename().string() + ": " + std::move(message);
    damaged_ = false;
    if (file_.is_open()) file_.clear();
    return false;
}

bool RecordFile::damage(std::string message) {
    fail(std::move(message));
    damaged_ = true;
    return false;
}

bool RecordFile::checkOpen() {
    if (!file_.is_open()) return fail("the file is not open");
    return true;
}

bool RecordFile::open() {
    close();
    std::error_code ec;
    if (std::filesystem::is_directory(path_, ec)) return fail("is a folder, not a file");
    if (!std::filesystem::exists(path_, ec)) {
        std::ofstream create(path_, std::ios::binary);
        if (!create) return fail("cannot be created" + reason());
    }
    file_.open(path_, std::ios::in | std::ios::out | std::ios::binary);
    if (!file_.is_open()) return fail("cannot be opened" + reason());
    return true;
}

void RecordFile::close() {
    if (file_.is_open()) file_.close();
    file_.clear();
}

bool RecordFile::read(int record, std::string& text) {
    text.clear();
    damaged_ = false;
    if (!checkOpen()) return false;
    if (record < 1) return fail("record " + std::to_string(record) + " does not exist");
    file_.clear();
    file_.seekg(0, std::ios::end);
    const std::streamoff size = file_.tellg();
    if (size < 0) return fail("its size cannot be read");
    const std::streamoff start = static_cast<std::streamoff>(record - 1) * recordLength_;
    if (start >= size) return true;  // beyond the end: empty text

    const std::string which = "record " + std::to_string(record);
    unsigned char prefix[2];
    file_.seekg(start);
    if (start + 2 > size) return damage(which + " is cut short");
    if (!file_.read(reinterpret_cast<char*>(prefix), 2)) return fail(which + " cannot be read" + reason());
    const int length = prefix[0] | (prefix[1] << 8);
    if (length > maxTextLength()) return damage(which + " is damaged (length " + std::to_string(length) + ")");
    if (start + 2 + length > size) return damage(which + " is cut short");
    std::vector<char> bytes(static_cast<std::size_t>(length));
    if (length > 0 && !file_.read(bytes.data(), length)) return fail(which + " cannot be read" + reason());
    text.assign(bytes.begin(), bytes.end());
    return true;
}

void RecordFile::encode(const std::string& text, std::vector<char>& bytes) const {
    const std::size_t at = bytes.size();
    bytes.resize(at + static_cast<std::size_t>(recordLength_), '\0');
    bytes[at] = static_cast<char>(text.size() & 0xff);
    bytes[at + 1] = static_cast<char>((text.size() >> 8) & 0xff);
    std::memcpy(bytes.data() + at + 2, text.data(), text.size());
}

bool RecordFile::write(int record, const std::string& text) {
    if (!checkOpen()) return false;
    if (record < 1) return fail("record " + std::to_string(record) + " does not exist");
    if (static_cast<int>(text.size()) > maxTextLength())
        return fail("a text of " + std::to_string(text.size()) + " characters does not fit a record");
    std::vector<char> bytes;
    encode(text, bytes);

    file_.clear();
    file_.seekg(0, std::ios::end);
    const std::streamoff size = file_.tellg();
    const std::streamoff start = static_cast<std::streamoff>(record - 1) * recordLength_;
    // Records between the end of the file and this one are written empty.
    if (size >= 0 && size < start) {
        file_.seekp(size);
        const std::vector<char> gap(static_cast<std::size_t>(start - size), '\0');
        if (!file_.write(gap.data(), static_cast<std::streamsize>(gap.size())))
            return fail("cannot be written" + reason());
    }
    file_.seekp(start);
    if (!file_.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !file_.flush())
        return fail("cannot be written" + reason());
    return true;
}

bool RecordFile::replaceAll(const std::vector<std::string>& records) {
    close();
    std::vector<char> bytes;
    bytes.reserve(records.size() * static_cast<std::size_t>(recordLength_));
    for (const std::string& text : records) {
        if (static_cast<int>(text.size()) > maxTextLength())
            return fail("a text of " + std::to_string(text.size()) + " characters does not fit a record");
        encode(text, bytes);
    }

    std::error_code ec;
    if (std::filesystem::is_directory(path_, ec)) return fail("is a folder, not a file");
    std::filesystem::path fresh = path_;
    fresh += ".new";
    const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot be written" + reason());
    bool written = writeFully(fd, bytes) && ::fsync(fd) == 0;
    std::string why = written ? std::string() : reason();
    if (::close(fd) != 0 && written) {
        written = false;
        why = reason();
    }
    if (!written) {
        std::filesystem::remove(fresh, ec);
        return fail("cannot be written" + why);
    }
    if (std::rename(fresh.c_str(), path_.c_str()) != 0) {
        const std::string renameWhy = reason();
        std::filesystem::remove(fresh, ec);
        return fail("cannot be replaced" + renameWhy);
    }
    // Make the new name last, too; a folder that cannot be synced is no loss.
    const std::filesystem::path folder = path_.has_parent_path() ? path_.parent_path() : ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace tumbrix::platform
