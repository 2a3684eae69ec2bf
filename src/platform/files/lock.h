#pragma once
// A lock that lets one run at a time change a file that several runs of the
// game may share, and lets a reader wait while a run changes it. It is an
// advisory lock on a file `<file>.lock` beside the file, in its folder as
// its place holds it (place.h); a run that changes the file makes it when
// missing. The system lets the lock go when its holder ends, however it
// ends. Nothing that cannot hold a file's bytes (a folder, a pipe, a
// device) is locked, and no lock file is made beside it.
//
// The lock serves every user of the file: it is made whole under a temp
// name of the game's own (temp_file.h), holding the game's mark for locks
// alone, with the file's group and read and write for whoever may write
// the file (read for whoever may only read it) whatever the maker's umask
// (access.h), and only then given its name; where another run gave it its
// name first, that lock is used. The file's access is read through the
// file opened to read, never through /proc; a lock is not made where it
// cannot be read.
//
// A lock that stands is used as it stands, whoever made it: nothing's
// owner, permissions or access list is ever changed. But the file's access
// may change after its lock was made (a player shares a file that was
// private): a lock that bears the mark alone and now shuts out a user who
// may write the file is replaced, by a run that holds it alone, with a new
// lock made for the file as it is now, held before it is swapped into the
// old one's name. A disk that cannot swap names keeps the old lock, and the
// take says so. Every take looks, once it holds a lock, whether the lock's
// name still names it, and takes the lock that does where not.
//
// A run that waits is not shut out by one that lets the lock go and takes
// it again at once: the first run to have found it busy for a while holds
// the turn, and the others leave the lock to it for a moment, or until it
// has had it. A run that stops while it holds the turn (stopped from a
// terminal, or in a debugger) keeps nobody waiting for more than that
// moment. A take never waits on a lock it holds itself.

#include <chrono>
#include <string>

#include "platform/files/place.h"

namespace tumbrix::platform {

// What the game writes into a lock file, and nothing else.
inline constexpr char kLockMark[] = "TUMBRIX LOCK1\n";

// Whether the plain file open at `fd` to read holds the lock's mark alone.
bool holdsLockMarkAlone(int fd);

class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock of the file at `place` to change it, waiting up to
    // `wait` (real time, in short steps) while another run holds it; a
    // lock of the game's that shuts out a writer of the file is renewed,
    // or where the disk cannot, note() says so. False, with a reason in
    // error(), when it cannot be had.
    [[nodiscard]] bool take(const FilePlace& place, std::chrono::milliseconds wait);
    // Takes the lock of the file at `place` to read it: readers share it,
    // and wait up to `wait` while a run changes the file. It makes nothing
    // and needs only read access: without a lock file there is no lock to
    // take (no run has changed the file yet), and false says so.
    [[nodiscard]] bool takeToRead(const FilePlace& place, std::chrono::milliseconds wait);
    void release();
    bool held() const { return fd_ >= 0; }

    // Whether the lock of the file at `place` is one of the game's that
    // shuts out a user who may write the file, and wants renewing.
    static bool shutsOutAWriter(const FilePlace& place);

    // Why the last take failed, in a sentence.
    const std::string& error() const { return error_; }
    // What the player is to be told of the lock after the last take: that
    // it shuts out a writer and this disk cannot renew it, and what mends
    // it; else empty.
    const std::string& note() const { return note_; }
    // The last take failed because another run held the lock all along.
    bool busy() const { return failure_ == Failure::Busy; }
    // The last take to read failed because no lock file stands.
    bool missing() const { return failure_ == Failure::Missing; }
    // The last take failed because no lock file could be made in the
    // file's folder; cause() says why ("permission is denied").
    bool cannotBeMade() const { return failure_ == Failure::CannotBeMade; }
    const std::string& cause() const { return cause_; }
    // The folder the lock file is made in, in words: "this folder" where it
    // is the folder of the file's name, else where its link leads.
    const std::string& folder() const { return folder_; }

private:
    enum class Failure { None, Busy, Missing, CannotBeMade, Other };
    bool fail(Failure failure, std::string message);
    // Opens the lock file of the file at `place`, made when missing only
    // when `make`.
    bool open(const FilePlace& place, bool make);
    // Waits for the lock of the open lock file, exclusive or shared, until
    // it holds the one that its name names.
    bool hold(const FilePlace& place, bool make, int operation, std::chrono::milliseconds wait);
    // Whether the lock's name still names the lock file held.
    bool stillNamed(const FilePlace& place) const;
    // Puts a new lock in the place of the one held alone, where it shuts
    // out a writer of the file; where it cannot, the one held stays.
    void renew(const FilePlace& place);

    int fd_ = -1;
    std::string name_;  // of the file locked
    std::string folder_;
    std::string error_;
    std::string cause_;
    std::string note_;
    Failure failure_ = Failure::None;
};

}  // namespace tumbrix::platform
