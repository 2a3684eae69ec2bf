// Taking the lock while other runs of the game use the file: a run that
// waits gets its turn, one stopped while it waits keeps nobody out for
// more than a moment, a file swapped in meanwhile is found again, and a
// renewal that meets something else under the lock's name, or a read it
// cannot make, leaves the lock that the name holds.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/io.h"
#include "platform/files/lock.h"
#include "platform/files/write_steps.h"
#include "support/by_path.h"
#include "support/failing_access_reads.h"
#include "support/fake_runtime.h"
#include "support/file_bytes.h"
#include "support/in_a_child.h"

namespace tumbrix::platform {
namespace {

namespace fs = std::filesystem;
using testkit::bytesOf;
using testkit::entriesIn;
using testkit::writeBytes;
using std::chrono::milliseconds;
using std::chrono::seconds;

class LockTest : public ::testing::Test {
protected:
    testkit::FakeRuntime rt;
    fs::path path = rt.workDir / "records";
    fs::path lockFile = rt.workDir / "records.lock";

    // Whether a run holds the lock.
    bool lockIsHeld() {
        const Descriptor fd(::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC));
        return fd.open() && ::flock(fd.get(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    }
    mode_t lockMode() {
        struct stat st {};
        return ::stat(lockFile.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
    }
    // A lock of the game's made while the file was private, which shuts
    // out everyone the file lets write it now.
    void layLockThatShutsOutWriters() {
        writeBytes(path, "scores");
        ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
        FileLock made;
        ASSERT_TRUE(testkit::takeLock(made, path, milliseconds(0))) << made.error();
        ASSERT_EQ(lockMode(), 0600u);
        ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    }
};

// Whether a run holds the turn of the lock file at `lock`, as a run does
// once it has waited a while.
bool aTurnIsHeld(const fs::path& lock) {
    const Descriptor fd(::open(lock.c_str(), O_RDONLY | O_CLOEXEC));
    struct flock turn {};
    turn.l_type = F_WRLCK;
    turn.l_whence = SEEK_SET;
    turn.l_len = 1;
    return fd.open() && ::fcntl(fd.get(), F_OFD_GETLK, &turn) == 0 && turn.l_type != F_UNLCK;
}

// Waits until `holds`, up to a minute; whether it came to hold.
template <typename Holds>
bool waitUntil(Holds holds) {
    const auto until = std::chrono::steady_clock::now() + seconds(60);
    while (!holds()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(milliseconds(1));
    }
    return true;
}

// Runs that take the lock back to back, each holding it as long as a slow
// save does, never keep it from a run that waits: that run finds it busy
// and takes the turn, and nobody takes the lock after that until it has had
// it. Without turns the waiting run tries only every few milliseconds, and
// nearly always while another holds it. A waiting save, a waiting read, and
// a save waiting on reads that overlap, which never leave the lock free.
// Nor does a run that was stopped while it waited, holding its turn, keep
// a save out for more than a moment.
struct TurnCase {
    const char* what;
    bool waiterReads;
    int others;  // runs that take the lock back to back
    bool othersRead;
    bool stoppedWhileItWaits = false;  // a run in a process of its own
};
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.what; }

class TakingTurns : public LockTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TakingTurns, AWaitingRunGetsItsTurn) {
    const TurnCase& c = GetParam();
    writeBytes(path, "scores");
    {
        FileLock made;  // a reader makes none
        ASSERT_TRUE(testkit::takeLock(made, path, milliseconds(0))) << made.error();
    }
    const auto take = [this](FileLock& lock, bool read, milliseconds wait) {
        return read ? testkit::takeLockToRead(lock, path, wait) : testkit::takeLock(lock, path, wait);
    };
    // Stopped once it holds its turn, while another run holds the lock; it
    // is killed as the case ends. Each run has a process of its own: a
    // child shares the locks of the files its parent has open.
    std::optional<testkit::Child> stopped;
    if (c.stoppedWhileItWaits) {
        const testkit::Child holding([&]() -> std::string {
            FileLock lock;
            if (take(lock, false, seconds(60))) std::this_thread::sleep_for(seconds(100));
            return lock.error();
        });
        ASSERT_TRUE(waitUntil([&] { return lockIsHeld(); })) << "the other run never took the lock";
        stopped.emplace([&]() -> std::string {
            FileLock lock;
            return take(lock, false, seconds(60)) ? "it took the lock" : lock.error();
        });
        ASSERT_TRUE(waitUntil([&] { return aTurnIsHeld(lockFile); })) << "the run never took its turn";
        ASSERT_TRUE(stopped->stop());
    }
    std::atomic<bool> done{false};
    std::atomic<int> taken{0};
    std::vector<std::thread> others;
    for (int i = 0; i < c.others; ++i)
        others.emplace_back([&] {
            while (!done) {
                FileLock lock;
                if (!take(lock, c.othersRead, seconds(60))) continue;
                ++taken;
                std::this_thread::sleep_for(milliseconds(100));  // a slow save, or a slow read
            }
        });
    const auto until = std::chrono::steady_clock::now() + seconds(60);
    while (taken < c.others && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(milliseconds(1));

    // Twenty times what two of the others' turns take; without turns, a
    // wait this long is in vain more often than not.
    constexpr int kRounds = 5;
    int had = 0;
    std::string said;
    for (int round = 0; round < kRounds; ++round) {
        FileLock waiting;
        if (take(waiting, c.waiterReads, seconds(4))) ++had;
        else said = waiting.error();
    }
    done = true;
    for (std::thread& t : others) t.join();
    EXPECT_EQ(had, kRounds) << said;
}

INSTANTIATE_TEST_SUITE_P(
    Lock, TakingTurns,
    ::testing::Values(TurnCase{"SaveWhileAnotherSavesAgainAndAgain", false, 1, false},
                      TurnCase{"ReadWhileAnotherSavesAgainAndAgain", true, 1, false},
                      TurnCase{"SaveWhileOthersReadAgainAndAgain", false, 2, true},
                      TurnCase{"SaveBesideARunStoppedWhileItWaits", false, 0, false, true}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.what); });

// Another run swaps new files into the file's name, as saves do, while a
// lock is made for it: the lock is made for the file that the name holds,
// never refused for the file found there a moment before.
TEST_F(LockTest, ALockIsMadeForWhicheverFileAnotherRunSwapsIn) {
    const fs::path other = rt.workDir / "new";
    writeBytes(path, "scores");
    writeBytes(other, "new scores");
    std::atomic<bool> done{false};
    std::thread swapper([&] {
        while (!done) ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE);
    });
    std::map<std::string, int> refused;
    const auto until = std::chrono::steady_clock::now() + seconds(3);
    for (int i = 0; i < 300 && std::chrono::steady_clock::now() < until; ++i) {
        fs::remove(lockFile);
        FileLock lock;
        if (!testkit::takeLock(lock, path, milliseconds(0))) ++refused[lock.error()];
    }
    done = true;
    swapper.join();
    for (const auto& [error, times] : refused) ADD_FAILURE() << times << " times: " << error;
}

// A renewal swaps its new lock with whatever the lock's name holds. Where
// another program put a file there meanwhile, that goes back, and the take
// holds what the name holds then, never the old lock that no name leads to
// (which another run could not wait on). A run that waits on the old lock
// meanwhile, holding its turn, does not keep the take from the lock it
// holds already, and takes what the name holds once it is let go.
class RenewalThatMeetsAnotherFile : public LockTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RenewalThatMeetsAnotherFile, TakesWhatTheNameHolds) {
    const bool aRunWaits = GetParam();
    layLockThatShutsOutWriters();
    static std::function<void()> meanwhile;
    const fs::path intruder = rt.workDir / "another program's";
    writeBytes(intruder, "another program's");
    std::thread waiting;
    std::atomic<bool> waited{false};
    meanwhile = [&] {
        if (aRunWaits) {
            waiting = std::thread([&] {
                FileLock lock;
                waited = testkit::takeLock(lock, path, seconds(60));
            });
            EXPECT_TRUE(waitUntil([&] { return aTurnIsHeld(lockFile); })) << "the run never took its turn";
        }
        fs::rename(intruder, lockFile);
    };
    watchWriteSteps([](WriteStep step) {
        if (step == WriteStep::NewLockMade) meanwhile();
    });
    FileLock renewing;
    const bool taken = testkit::takeLock(renewing, path, milliseconds(0));
    watchWriteSteps(nullptr);
    EXPECT_TRUE(taken) << renewing.error();
    EXPECT_EQ(bytesOf(lockFile), "another program's") << "back under the lock's name, as it was";
    FileLock second;
    EXPECT_FALSE(testkit::takeLock(second, path, milliseconds(0))) << "the first take holds what the name holds";
    EXPECT_EQ(second.error(), "Another game is using records just now");
    EXPECT_EQ(entriesIn(rt.workDir), 2u) << "no new lock is left under a temp name";
    renewing.release();
    if (waiting.joinable()) waiting.join();
    EXPECT_EQ(waited.load(), aRunWaits) << "the waiting run takes the lock once it is let go";
}

INSTANTIATE_TEST_SUITE_P(Lock, RenewalThatMeetsAnotherFile, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "WithARunWaitingOnTheOldLock" : "Alone");
                         });

// A renewal only mends the lock: where a read of the file's access or the
// lock's fails, the lock stands as it is and the take goes on. The next take
// that reads them renews it.
TEST_F(LockTest, ARenewalWhoseAccessReadFailsLeavesTheLockAsItStands) {
    layLockThatShutsOutWriters();
    for (int n = 1; n <= 2; ++n) {
        const testkit::FailingAccessRead failing(n, EIO);
        FileLock lock;
        EXPECT_TRUE(testkit::takeLock(lock, path, milliseconds(0))) << "read " << n << ": " << lock.error();
        EXPECT_GE(failing.reads(), n);
        EXPECT_EQ(lockMode(), 0600u) << "read " << n;
    }
    FileLock lock;
    EXPECT_TRUE(testkit::takeLock(lock, path, milliseconds(0))) << lock.error();
    EXPECT_EQ(lockMode(), 0666u) << "renewed for the file as it is now";
}

}  // namespace
}  // namespace tumbrix::platform
