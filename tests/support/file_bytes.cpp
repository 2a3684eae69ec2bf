/*
 * A file's bytes read and written whole, and a count of a folder's entries.
 */
#include "support/file_bytes.h"

#include <fstream>
#include <iterator>

namespace tumbrix::testkit {

std::string bytesOf(const std::filesystem::path& at) {
    std::ifstream in(at, std::ios::binary);
    // A file that cannot be opened gives an empty range, and so the empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::filesystem::path& at, const std::string& bytes) {
    std::ofstream(at, std::ios::binary | std::ios::trunc) << bytes;
}

std::size_t entriesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

}  // namespace tumbrix::testkit
