#include "platform/record_file.h"

#include <cerrno>
#include <cstring>
#include <vector>

namespace tumbrix::platform {

RecordFile::RecordFile(std::filesystem::path path, int recordLength)
    : path_(std::move(path)), recordLength_(recordLength) {}

bool RecordFile::fail(std::string message) {
    error_ = path_.filename().string() + ": " + std::move(message);
    if (file_.is_open()) file_.clear();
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
        if (!create) return fail(std::string("cannot be created (") + std::strerror(errno) + ")");
    }
    file_.open(path_, std::ios::in | std::ios::out | std::ios::binary);
    if (!file_.is_open()) return fail(std::string("cannot be opened (") + std::strerror(errno) + ")");
    return true;
}

void RecordFile::close() {
    if (file_.is_open()) file_.close();
    file_.clear();
}

bool RecordFile::read(int record, std::string& text) {
    text.clear();
    if (!checkOpen()) return false;
    if (record < 1) return fail("record " + std::to_string(record) + " does not exist");
    file_.clear();
    file_.seekg(0, std::ios::end);
    const std::streamoff size = file_.tellg();
    if (size < 0) return fail("its size cannot be read");
    const std::streamoff start = static_cast<std::streamoff>(record - 1) * recordLength_;
    if (start >= size) return true;  // beyond the end: empty text

    unsigned char prefix[2];
    file_.seekg(start);
    if (!file_.read(reinterpret_cast<char*>(prefix), 2))
        return fail("record " + std::to_string(record) + " is cut short");
    const int length = prefix[0] | (prefix[1] << 8);
    if (length > maxTextLength())
        return fail("record " + std::to_string(record) + " is damaged (length " + std::to_string(length) + ")");
    std::vector<char> bytes(static_cast<std::size_t>(length));
    if (length > 0 && !file_.read(bytes.data(), length))
        return fail("record " + std::to_string(record) + " is cut short");
    text.assign(bytes.begin(), bytes.end());
    return true;
}

bool RecordFile::write(int record, const std::string& text) {
    if (!checkOpen()) return false;
    if (record < 1) return fail("record " + std::to_string(record) + " does not exist");
    if (static_cast<int>(text.size()) > maxTextLength())
        return fail("a text of " + std::to_string(text.size()) + " characters does not fit a record");
    std::vector<char> bytes(static_cast<std::size_t>(recordLength_), '\0');
    bytes[0] = static_cast<char>(text.size() & 0xff);
    bytes[1] = static_cast<char>((text.size() >> 8) & 0xff);
    std::memcpy(bytes.data() + 2, text.data(), text.size());

    file_.clear();
    file_.seekg(0, std::ios::end);
    const std::streamoff size = file_.tellg();
    const std::streamoff start = static_cast<std::streamoff>(record - 1) * recordLength_;
    // Records between the end of the file and this one are written empty.
    if (size >= 0 && size < start) {
        file_.seekp(size);
        const std::vector<char> gap(static_cast<std::size_t>(start - size), '\0');
        if (!file_.write(gap.data(), static_cast<std::streamsize>(gap.size())))
            return fail(std::string("cannot be written (") + std::strerror(errno) + ")");
    }
    file_.seekp(start);
    if (!file_.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !file_.flush())
        return fail(std::string("cannot be written (") + std::strerror(errno) + ")");
    return true;
}

}  // namespace tumbrix::platform
