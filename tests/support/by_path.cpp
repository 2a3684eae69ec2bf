/*
 * Gives tests path-based forms of the platform file entries. Each function walks the path once
 * with FilePlace::find and passes the place it finds to the matching platform call, so a failed
 * walk stops before any file is opened. openToReplace mirrors a save's single open for reading and
 * writing. The descriptor it returns in OpenFile belongs to the caller's Descriptor, which must
 * still be alive when the platform replace runs. The lock helpers throw away the walk's error
 * sentence and report only whether the lock was taken.
 */
#include "support/by_path.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/files/access.h"
#include "platform/files/io.h"

namespace tumbrix::testkit {

namespace fs = std::filesystem;
using namespace platform;

std::optional<FoundFile> findPlainFile(const fs::path& file, std::string& error) {
    const std::optional<FilePlace> place = FilePlace::find(file, error);
    if (!place) return std::nullopt;
    return platform::findPlainFile(*place, error);
}

int openPlainFile(const fs::path& file, int flags, const char* doing, std::string& error, FoundFile* found) {
    const std::optional<FilePlace> place = FilePlace::find(file, error);
    if (!place) {
        // errno is set so that a caller checking it after -1 sees the failed walk rather than a
        // value left over from an earlier call.
        errno = EINVAL;
        return -1;
    }
    return platform::openPlainFile(*place, flags, doing, error, found);
}

namespace {

// The file at the end of the path, opened as a save opens it: once, to
// read and write, where it may be written at all; the descriptor is held
// in `held`. None, with a sentence in `error`, where it is refused.
std::optional<OpenFile> openToReplace(const fs::path& file, Descriptor& held, std::string& error) {
    const std::optional<FoundFile> at = findPlainFile(file, error);
    if (!at) return std::nullopt;
    OpenFile open{-1, *at};
    // Only an existing file with some write bit set is opened. Otherwise fd stays -1 and the
    // platform replace gets only what the walk found.
    if (at->exists && (at->st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0) {
        held.reset(platform::openPlainFile(at->place, O_RDWR, "written", error, &open.found));
        if (!held.open()) {
            // A refused open is recorded in writeRefused and the replace goes on, except for
            // EINVAL, which ends the call here.
            open.writeRefused = errno;
            if (open.writeRefused == EINVAL) return std::nullopt;
        }
        // The open's sentence is dropped because a refusal travels on as writeRefused, not as a
        // failure of this call.
        error.clear();
        open.fd = held.get();
    }
    return open;
}

}  // namespace

bool replaceFile(const fs::path& file, const std::vector<char>& bytes, std::string& error, OldFile* old) {
    // held lives in this scope so the descriptor in open is still held while platform::replaceFile
    // uses it.
    Descriptor held;
    const std::optional<OpenFile> open = openToReplace(file, held, error);
    return open && platform::replaceFile(*open, bytes, error, old);
}

std::optional<fs::path> keepCopy(const fs::path& file, std::string& error) {
    FoundFile found;
    // The file is opened read-only once; that descriptor supplies both the found file and the
    // access passed on to platform::keepCopy.
    const Descriptor fd(openPlainFile(file, O_RDONLY, "read", error, &found));
    if (!fd.open()) return std::nullopt;
    const std::optional<FileAccess> access = FileAccess::of(fd.get());
    if (!access) {
        error = "the access cannot be read";
        return std::nullopt;
    }
    // Whether a copy already stood is not reported to the caller.
    bool stoodAlready = false;
    return platform::keepCopy(fd.get(), found, *access, error, stoodAlready);
}

bool takeLock(FileLock& lock, const fs::path& file, std::chrono::milliseconds wait) {
    std::string error;
    const std::optional<FilePlace> place = FilePlace::find(file, error);
    return place && lock.take(*place, wait);
}

bool takeLockToRead(FileLock& lock, const fs::path& file, std::chrono::milliseconds wait) {
    std::string error;
    const std::optional<FilePlace> place = FilePlace::find(file, error);
    return place && lock.takeToRead(*place, wait);
}

bool openBehindJournal(const fs::path& file, FileUse use, std::chrono::milliseconds wait, FileLock& lock,
                       OpenedFile& opened, std::string& error) {
    // opened is reset first, so a failed walk returns with no state from an earlier call.
    opened = OpenedFile{};
    const std::optional<FilePlace> place = FilePlace::find(file, error);
    return place && platform::openBehindJournal(*place, use, wait, nullptr, lock, opened, error);
}

bool openRecords(RecordFile& records, bool write, std::string& error) {
    // Opening to write adds O_CREAT, so a missing file is made before records.open reads it.
    const Descriptor fd(
        openPlainFile(records.path(), write ? O_RDWR | O_CREAT : O_RDONLY, write ? "opened" : "read", error));
    if (!fd.open()) return false;
    if (records.open(fd.get())) return true;
    // The record file's own sentence replaces the open's, so error describes the step that failed.
    error = records.error();
    return false;
}

bool replaceRecords(RecordFile& records, const std::vector<std::string>& texts, std::string& error) {
    Descriptor held;
    const std::optional<OpenFile> open = openToReplace(records.path(), held, error);
    if (!open) return false;
    if (records.replaceAll(texts, *open)) return true;
    error = records.error();
    return false;
}

}  // namespace tumbrix::testkit
