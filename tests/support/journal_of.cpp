#include "support/journal_of.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/io.h"
#include "platform/files/journal_format.h"

namespace tumbrix::testkit {

std::string journalOf(const std::filesystem::path& file, const std::string& saved) {
    struct stat st {};
    ::stat(file.c_str(), &st);
    platform::SavedBytesSum sum;
    sum.add(0, saved.data(), saved.size());
    return platform::journalHeader(st, saved.size(), sum.value()) + saved;
}

bool layJournal(const std::filesystem::path& at, const std::filesystem::path& file, std::int64_t size,
                const std::vector<std::pair<std::int64_t, std::string>>& data) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return false;
    const platform::Descriptor fd(::open(at.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
    if (!fd.open()) return false;
    platform::SavedBytesSum sum;
    for (const auto& [offset, bytes] : data) {
        sum.add(offset, bytes.data(), bytes.size());
        if (!platform::writeFullyAt(fd.get(), bytes.data(), bytes.size(), platform::kJournalHeaderSize + offset))
            return false;
    }
    const std::string header = platform::journalHeader(st, static_cast<std::uint64_t>(size), sum.value());
    return ::ftruncate(fd.get(), platform::kJournalHeaderSize + size) == 0 &&
           platform::writeFullyAt(fd.get(), header.data(), header.size(), 0);
}

}  // namespace tumbrix::testkit
