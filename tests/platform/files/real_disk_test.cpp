// The journal on a real disk: an ext4 image, mounted through loop devices
// in mounts of the test's own, so that what the system gives a file (its
// device and inode numbers) changes as it does for a player's disk. Run as
// root where loop devices can be had; skipped elsewhere.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/loop.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/files/opening.h"
#include "platform/files/write_steps.h"
#include "support/by_path.h"
#include "support/fake_runtime.h"
#include "support/file_bytes.h"
#include "support/in_a_child.h"

namespace tumbrix::platform {
namespace {

namespace fs = std::filesystem;
using testkit::bytesOf;


// A loop device that holds the image while it lives.
class Loop {
public:
    explicit Loop(const fs::path& image) {
        const int control = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
        const int number = control >= 0 ? ::ioctl(control, LOOP_CTL_GET_FREE) : -1;
        if (control >= 0) ::close(control);
        if (number < 0) return;
        device_ = "/dev/loop" + std::to_string(number);
        fd_ = ::open(device_.c_str(), O_RDWR | O_CLOEXEC);
        const int file = ::open(image.c_str(), O_RDWR | O_CLOEXEC);
        if (fd_ >= 0 && file >= 0 && ::ioctl(fd_, LOOP_SET_FD, file) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
        if (file >= 0) ::close(file);
    }
    ~Loop() {
        if (fd_ >= 0) {
            ::ioctl(fd_, LOOP_CLR_FD, 0);
            ::close(fd_);
        }
    }
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    bool held() const { return fd_ >= 0; }
    bool mount(const fs::path& at) const { return ::mount(device_.c_str(), at.c_str(), "ext4", 0, nullptr) == 0; }

private:
    std::string device_;
    int fd_ = -1;
};

// Writes `saved` to the file, with a second name, so that a save writes it
// in place behind a journal.
bool layFileOfTwoNames(const fs::path& file, const std::string& saved) {
    std::ofstream(file, std::ios::binary) << saved;
    return ::link(file.c_str(), (file.parent_path() / "second").c_str()) == 0;
}

// A save of `next` over the file, killed once the file is emptied; where
// it did not end so, how it did end.
std::string saveCutShort(const fs::path& file, const std::string& next) {
    constexpr int kCut = 42;
    const testkit::ChildEnd cut = testkit::inAChild(
        [&]() -> std::string {
            watchWriteSteps([](WriteStep step) {
                if (step == WriteStep::FileEmptied) ::_exit(kCut);
            });
            std::string error;
            (void)testkit::replaceFile(file, std::vector<char>(next.begin(), next.end()), error);
            return "not cut: " + error;
        },
        {.status = kCut});
    return cut.wrongEnd();
}

// What an open to change the file finds beside it.
JournalFound openToChange(const fs::path& file, std::string& words) {
    FileLock lock;
    OpenedFile opened;
    std::string error;
    if (!testkit::openBehindJournal(file, FileUse::Change, std::chrono::milliseconds(0), lock, opened, error)) {
        words = error;
        return JournalFound::None;
    }
    words = opened.words;
    return opened.journal;
}

// What a disk test says where it cannot go on here.
const std::string kCannot = "cannot be had here";

// Runs `act` on a fresh ext4 disk mounted at `at`, in a child with mounts
// of its own, which skips where no such disk can be had here. The disk is
// let go of again however `act` returns.
testkit::ChildEnd onAnExt4Disk(const fs::path& image, const fs::path& at, const std::function<std::string()>& act) {
    const auto onTheDisk = [&]() -> std::string {
        if (::geteuid() != 0) return kCannot;
        fs::create_directory(at);
        std::ofstream(image, std::ios::binary).close();
        const std::string make = "mkfs.ext4 -q -F " + image.string() + " >/dev/null 2>&1";
        if (::truncate(image.c_str(), 16 << 20) != 0 || std::system(make.c_str()) != 0) return kCannot;
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return kCannot;
        const Loop loop(image);
        if (!loop.held() || !loop.mount(at)) return kCannot;
        const std::string result = act();
        ::umount2(at.c_str(), MNT_DETACH);
        return result;
    };
    return testkit::inAChild([&]() -> std::string {
        const std::string said = onTheDisk();
        if (said == kCannot) ::_exit(testkit::kSkipped);
        return said;
    });
}

class RealDiskTest : public ::testing::Test {
protected:
    testkit::FakeRuntime rt;
    fs::path image = rt.workDir / "disk.img";
    fs::path disk = rt.workDir / "disk";
    fs::path file = disk / "records";
    const std::string saved = std::string(6751, 's');
    const std::string next = std::string(6751, 'n');
};

// The disk comes back under another device number, as a removable disk or
// an image does after a restart: the save cut short is put back all the
// same.
TEST_F(RealDiskTest, ACutSaveIsPutBackAfterTheDiskIsMountedAgainUnderAnotherNumber) {
    const testkit::ChildEnd child = onAnExt4Disk(image, disk, [&]() -> std::string {
        if (!layFileOfTwoNames(file, saved)) return "the file could not be laid out";
        if (const std::string why = saveCutShort(file, next); !why.empty()) return "the save was not cut: " + why;
        struct stat before {};
        ::stat(file.c_str(), &before);
        if (::umount(disk.c_str()) != 0) return "not unmounted";
        // Held under another loop device while the first still holds it.
        const Loop again(image);
        if (!again.held() || !again.mount(disk)) return kCannot;
        struct stat after {};
        ::stat(file.c_str(), &after);
        if (after.st_dev == before.st_dev) return "the same device number";
        std::string words;
        const JournalFound found = openToChange(file, words);
        if (found != JournalFound::PutBack) return "not put back: " + words;
        if (bytesOf(file) != saved) return "put back wrong";
        const bool stays = fs::exists(disk / "records.journal");
        ::umount2(disk.c_str(), MNT_DETACH);
        return stays ? "the journal stays" : "";
    });
    if (child.skipped()) GTEST_SKIP() << "no ext4 disk can be mounted through loop devices here";
    ASSERT_TRUE(child.asMeant());
    EXPECT_EQ(child.said(), "");
}

// A journal that does not fit a table put back by hand is kept aside, and
// never put into the table a later save makes, whatever inode number that
// table takes (on a fresh ext4 disk, a few seconds later, the one the cut
// file had).
TEST_F(RealDiskTest, AJournalThatDoesNotFitIsNeverPutIntoALaterTable) {
    const testkit::ChildEnd child = onAnExt4Disk(image, disk, [&]() -> std::string {
        if (!layFileOfTwoNames(file, saved)) return "the file could not be laid out";
        if (const std::string why = saveCutShort(file, next); !why.empty()) return "the save was not cut: " + why;
        // A backup put back by hand; the old file's last name goes too.
        std::ofstream(disk / "backup", std::ios::binary) << std::string(6751, 'b');
        fs::rename(disk / "backup", file);
        fs::remove(disk / "second");
        std::string words;
        if (openToChange(file, words) != JournalFound::KeptAside) return "not kept aside: " + words;
        if (words != "records.bak") return "told: " + words;
        const std::string later(6751, 'l');
        std::string error;
        if (!testkit::replaceFile(file, std::vector<char>(later.begin(), later.end()), error)) return error;
        // Nothing is put back, now or at the next open.
        for (int open = 0; open < 2; ++open) {
            if (openToChange(file, words) != JournalFound::None) return "found again: " + words;
            if (bytesOf(file) != later) return "the later table was written over";
        }
        return fs::exists(disk / "records.journal") ? "the journal stays" : "";
    });
    if (child.skipped()) GTEST_SKIP() << "no ext4 disk can be mounted through loop devices here";
    ASSERT_TRUE(child.asMeant());
    EXPECT_EQ(child.said(), "");
}

}  // namespace
}  // namespace tumbrix::platform
