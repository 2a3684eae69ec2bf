// The score file among whatever else lies in its folder: the real set-up
// and the real store, run in a fresh folder, with what survives on disk
// byte for byte and what the player is told after each step.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/files/lock.h"
#include "platform/files/replace.h"
#include "platform/files/write_steps.h"
#include "scores/score_file.h"
#include "support/as_player.h"
#include "support/by_path.h"
#include "support/fake_runtime.h"
#include "support/failing_calls.h"
#include "support/failing_file_calls.h"
#include "support/file_bytes.h"
#include "support/full_disk.h"
#include "support/in_a_child.h"
#include "support/journal_of.h"

namespace tumbrix::scores {
namespace {

namespace fs = std::filesystem;

std::string player(const std::string& name, int level, int time, int moves) {
    return groupReplacement(newPlayerRecord(paddedName(name)), level, time, moves);
}
const std::string kAnn = player("Ann", 1, 500, 500);
const std::string kBob = player("Bob", 1, 200, 300);
const std::string kDee = player("Dee", 2, 10, 20);
const std::string kEve = player("Eve", 3, 10, 10);

// A set-up file whose first records are `records`, the rest free.
std::string fileOf(const std::vector<std::string>& records) {
    std::string bytes;
    for (int n = 1; n <= kMarkerRecordNumber; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        bytes += std::string("\x9b\0", 2);
        bytes += n == kMarkerRecordNumber ? markerRecord() : i < records.size() ? records[i] : emptyRecord();
    }
    return bytes;
}
const std::string kSound = fileOf({kAnn, kBob});
const std::string kFresh = fileOf({});
const std::string kForeign = "not a score file\n";
// Bob's record, damaged three ways.
std::string damaged(std::size_t at, const std::string& with) { return std::string(kSound).replace(157 + at, with.size(), with); }
const std::string kBadLength = damaged(0, "\x9a");
const std::string kBadField = damaged(2 + 25, "xx  1");
const std::string kBadName = damaged(2, "\x01");

// Another user, who owns a score file, and a group of players who share
// one; the steps in a shared folder run as a player of that group.
constexpr uid_t kAnotherUser = 65533;
constexpr gid_t kSharedGroup = 65532;

// A user as the player is told of them: by their login name, where the
// system knows one.
std::string userNamed(uid_t user) {
    const passwd* entry = ::getpwuid(user);
    return entry ? entry->pw_name : "user " + std::to_string(user);
}

// Whose a file is, and its permissions.
struct Owner {
    uid_t uid;
    gid_t gid;
    mode_t mode;
    bool operator==(const Owner&) const = default;
};
const Owner kTheirs{kAnotherUser, kAnotherUser, 0600};
const Owner kTheGroups{kAnotherUser, kSharedGroup, 0660};
// Only root gives a file away: a player's copy of the group's file is the
// player's, in the file's group.
const Owner kPlayersCopy{testkit::kPlayerId, kSharedGroup, 0660};

// One thing in a folder: a file and its bytes, a link and where it leads,
// a folder, a pipe, a socket or a device; or, only to lay out, a second
// name of a file laid before it.
struct Entry {
    // 'f' file, 'j' the game's journal of a write of `next` over a file that held `content`, 'l' link,
    // 'd' folder, 'p' pipe, 's' socket, 'c' device, 'h' second name of `content`
    char kind;
    std::string content;
    // A file laid with an owner has it checked afterwards; for the others,
    // the test's own, it is not checked.
    std::optional<Owner> owner = std::nullopt;
    // A file laid or expected with an access list has it checked
    // afterwards: the list as the system stores it (see accessList); empty
    // for none.
    std::optional<std::string> acl = std::nullopt;
    // A journal's new bytes.
    std::string next = "";
    bool operator==(const Entry& e) const {
        return kind == e.kind && content == e.content && owner == e.owner && acl == e.acl && next == e.next;
    }
};
void PrintTo(const Entry& e, std::ostream* os) {
    if (e.kind == 'd') *os << "folder";
    else if (e.kind == 'l') *os << "link to " << e.content;
    else if (e.kind == 'p') *os << "pipe";
    else if (e.kind == 's') *os << "socket";
    else if (e.kind == 'c') *os << "device";
    else if (e.kind == 'j') *os << "journal of " << e.content.size() << " bytes " << ::testing::PrintToString(e.content.substr(0, 30))
                                << " and " << e.next.size() << " new";
    else *os << "file of " << e.content.size() << " bytes " << ::testing::PrintToString(e.content.substr(0, 30));
    if (e.owner) *os << " of " << e.owner->uid << ":" << e.owner->gid << " mode " << std::oct << e.owner->mode << std::dec;
    if (e.acl) *os << " with an access list of " << e.acl->size() << " bytes";
}
using Listing = std::map<std::string, Entry>;

Entry file(const std::string& bytes, std::optional<Owner> owner = std::nullopt) { return {'f', bytes, owner}; }
// What a store of Dee writes over a file of Ann and Bob.
const std::string kAnnBobDee = fileOf({kAnn, kBob, kDee});
// The game's own journal, as a save cut short leaves it, of a write of
// `next` over a file that held `bytes`.
Entry journal(const std::string& bytes, std::optional<Owner> owner = std::nullopt, std::string next = kAnnBobDee) {
    return {'j', bytes, owner, std::nullopt, std::move(next)};
}
Entry link(const std::string& to) { return {'l', to}; }
// A link made by `user`, whose owner is checked afterwards.
Entry linkOf(const std::string& to, uid_t user) { return {'l', to, Owner{user, user, 0}}; }
Entry secondName(const std::string& of) { return {'h', of}; }

// An access list as the system stores it, line by line: whom each line
// names (tag and id) and what they may do.
struct AccessLine {
    std::uint16_t tag;
    std::uint16_t rights;
    std::uint32_t id = 0xffffffff;  // none: the owner, the owning group, the most, others
};
constexpr std::uint16_t kOwnerLine = 0x01, kUserLine = 0x02, kGroupLine = 0x04, kNamedGroupLine = 0x08, kMostLine = 0x10,
                        kOthersLine = 0x20;
std::string accessList(std::initializer_list<AccessLine> lines) {
    std::string bytes;
    const auto add = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    add(2, 4);  // the layout's version
    for (const AccessLine& line : lines) {
        add(line.tag, 2);
        add(line.rights, 2);
        add(line.id, 4);
    }
    return bytes;
}
// The owner's, group's and others' rights of a 0644 file, and read and
// write for `user` as well.
std::string accessList(uid_t user) {
    return accessList({{kOwnerLine, 6}, {kUserLine, 6, user}, {kGroupLine, 4}, {kMostLine, 6}, {kOthersLine, 4}});
}
const char* const kAccessListName = "system.posix_acl_access";

std::string accessListOf(const fs::path& at) {
    std::string list(256, '\0');
    const ssize_t size = ::getxattr(at.c_str(), kAccessListName, list.data(), list.size());
    return size > 0 ? list.substr(0, static_cast<std::size_t>(size)) : "";
}
// How a journal of the game's begins, and what a lock of the game's holds.
const char* const kJournalMark = "TUMBRIX JOURNAL2";
const char* const kLockMark = "TUMBRIX LOCK1\n";
const Entry kFolder{'d', ""};
const Entry kPipe{'p', ""};
const Entry kSocket{'s', ""};
const Entry kDevice{'c', ""};
const Entry kLockFile = file(kLockMark);
// A lock file that an earlier game made, empty.
const std::string kUnmarked = "";

Listing listing(const fs::path& dir) {
    Listing found;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir)) {
        const std::string name = e.path().lexically_relative(dir).string();
        const fs::file_status is = e.symlink_status();
        if (fs::is_symlink(is)) {
            struct stat st {};
            ::lstat(e.path().c_str(), &st);
            found[name] = linkOf(fs::read_symlink(e.path()).string(), st.st_uid);
            found[name].owner->gid = st.st_gid;
        }
        else if (fs::is_directory(is)) found[name] = kFolder;
        else if (fs::is_fifo(is)) found[name] = kPipe;
        else if (fs::is_socket(is)) found[name] = kSocket;
        else if (fs::is_character_file(is)) found[name] = kDevice;
        else {
            std::ifstream in(e.path(), std::ios::binary);
            struct stat st {};
            ::lstat(e.path().c_str(), &st);
            std::string bytes(std::istreambuf_iterator<char>(in), {});
            const Owner owner{st.st_uid, st.st_gid, st.st_mode & 07777};
            if (bytes.rfind(kJournalMark, 0) == 0 && bytes.size() >= 48) {
                std::uint64_t saved = 0;
                for (int i = 7; i >= 0; --i) saved = (saved << 8) | static_cast<unsigned char>(bytes[16 + i]);
                const std::size_t cut = std::min<std::size_t>(bytes.size(), 48 + saved);
                found[name] = journal(bytes.substr(48, cut - 48), owner, bytes.substr(cut));
            } else {
                found[name] = file(bytes, owner);
            }
            found[name].acl = accessListOf(e.path());
        }
    }
    return found;
}

// What `dir` holds, with owners and access lists only where `expected`
// names one.
Listing seen(const fs::path& dir, const Listing& expected) {
    Listing found = listing(dir);
    for (auto& [name, e] : found) {
        const auto it = expected.find(name);
        if (it == expected.end() || !it->second.owner) e.owner.reset();
        if (it == expected.end() || !it->second.acl) e.acl.reset();
    }
    return found;
}

// The score file's folder `work`, and `elsewhere` beside it for links to
// lead into.
struct Folders {
    Listing work;
    Listing elsewhere;
};

bool makeSocket(const fs::path& at) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (at.string().size() >= sizeof address.sun_path) return false;
    std::strcpy(address.sun_path, at.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) ::close(fd);
    return bound;
}

// Lays `entries` out in `dir`; what cannot be laid here (a device or
// another user's file, without root), or empty.
std::string lay(const fs::path& dir, const Listing& entries) {
    for (const auto& [name, e] : entries) {
        const fs::path at = dir / name;
        const std::string cannot = name + " cannot be laid out here: ";
        if (e.kind == 'd') fs::create_directory(at);
        else if (e.kind == 'l') {
            fs::create_symlink(e.content, at);
            if (e.owner && ::lchown(at.c_str(), e.owner->uid, e.owner->gid) != 0) return cannot + std::strerror(errno);
        }
        else if (e.kind == 'p') {
            if (::mkfifo(at.c_str(), 0666) != 0 || ::chmod(at.c_str(), 0666) != 0) return cannot + std::strerror(errno);
        } else if (e.kind == 's') {
            if (!makeSocket(at)) return cannot + std::strerror(errno);
        } else if (e.kind == 'c') {
            // The null device, made beside the test's files.
            if (::mknod(at.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) return cannot + std::strerror(errno);
        } else if (e.kind == 'h') {
            if (::link((dir / e.content).c_str(), at.c_str()) != 0) return cannot + std::strerror(errno);
        } else {
            std::ofstream(at, std::ios::binary) << (e.kind == 'j' ? testkit::journalOf(e.content, e.next) : e.content);
            const Owner owner = e.owner.value_or(Owner{::geteuid(), ::getegid(), 0644});
            if (::chown(at.c_str(), owner.uid, owner.gid) != 0 || ::chmod(at.c_str(), owner.mode) != 0)
                return cannot + std::strerror(errno);
            if (e.acl && !e.acl->empty() && ::setxattr(at.c_str(), kAccessListName, e.acl->data(), e.acl->size(), 0) != 0)
                return cannot + std::strerror(errno);
        }
    }
    return "";
}

std::vector<fs::path> pipesIn(const fs::path& dir, const Listing& entries) {
    std::vector<fs::path> pipes;
    for (const auto& [name, e] : entries)
        if (e.kind == 'p') pipes.push_back(dir / name);
    return pipes;
}

// Frees a step that waits on a pipe, so that the case fails instead of
// hanging: after a grace time it opens each pipe for reading and writing,
// which lets a waiting open go on, and closes it again, which ends a
// waiting read, over and over until the step is done.
class PipeWatch {
public:
    explicit PipeWatch(std::vector<fs::path> pipes) : pipes_(std::move(pipes)) {
        if (!pipes_.empty()) thread_ = std::thread([this] { watch(); });
    }
    ~PipeWatch() { stop(); }
    // Ends the watch; whether the step had to be freed.
    bool stop() {
        {
            std::lock_guard<std::mutex> hold(mutex_);
            done_ = true;
        }
        woken_.notify_all();
        if (thread_.joinable()) thread_.join();
        return freed_;
    }

private:
    void watch() {
        std::unique_lock<std::mutex> hold(mutex_);
        if (woken_.wait_for(hold, std::chrono::seconds(3), [this] { return done_; })) return;
        freed_ = true;
        while (!done_) {
            hold.unlock();
            for (const fs::path& pipe : pipes_) {
                const int fd = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (fd >= 0) ::close(fd);
            }
            hold.lock();
        }
    }

    std::vector<fs::path> pipes_;
    std::mutex mutex_;
    std::condition_variable woken_;
    bool done_ = false;
    std::atomic<bool> freed_{false};
    std::thread thread_;
};

// A start killed while it copies a damaged file aside: a file size limit
// stops it part-way through the copy, as a kill would. Whether it was
// stopped so; where not, the test fails with how it ended.
bool startKilledWhileCopying(const fs::path& work) {
    constexpr rlim_t kCutAt = 100000;
    const testkit::ChildEnd child = testkit::inAChild(
        [&]() -> std::string {
            ::prctl(PR_SET_DUMPABLE, 0);  // no core file
            const struct rlimit small {kCutAt, kCutAt};
            ::setrlimit(RLIMIT_FSIZE, &small);
            std::signal(SIGXFSZ, SIG_DFL);
            const bool setUp = ScoreFile(work).setUpIfNeeded();
            return setUp ? "set up whole" : "not set up, and not killed";
        },
        {.signal = SIGXFSZ});
    EXPECT_TRUE(child.asMeant());
    return child.wrongEnd().empty();
}

// Where a game is killed in the middle of a careful write: as it reaches
// a step, or in the middle of writing the file.
struct Cut {
    platform::WriteStep step;
    bool halfWritten = false;
};
constexpr int kKilledAtTheStep = 42;
Cut cutAt{};

// A game killed part-way through a write, as `cut` says: `act` runs in a
// child process, which ends there at once. Whether it was killed so;
// where not, the test fails with how it ended.
bool killedAt(const std::function<void()>& act, Cut cut) {
    const testkit::ChildEnd child = testkit::inAChild(
        [&]() -> std::string {
            ::prctl(PR_SET_DUMPABLE, 0);  // no core file
            cutAt = cut;
            platform::watchWriteSteps([](platform::WriteStep step) {
                if (step != cutAt.step) return;
                if (!cutAt.halfWritten) ::_exit(kKilledAtTheStep);
                // A file size limit ends the write part-way, as a kill would.
                const struct rlimit half {3000, 3000};
                ::setrlimit(RLIMIT_FSIZE, &half);
                std::signal(SIGXFSZ, SIG_DFL);
            });
            act();
            return "not killed";
        },
        cut.halfWritten ? testkit::Ending{.signal = SIGXFSZ} : testkit::Ending{.status = kKilledAtTheStep});
    EXPECT_TRUE(child.asMeant());
    return child.wrongEnd().empty();
}

enum class Act {
    StartUp,             // the title's first-run test
    Show,                // a screen reads the table; told: the stored names
    Store,               // the new-score dialog stores `record`
    StoreWhileHeld,      // the same, while another game holds the lock
    StoreKilled,         // the same, killed as `cut` says
    StartUpKilled,       // the first-run test, killed as `cut` says
    TwoSavers,           // two games store twenty players each, at once
    KilledWhileCopying,  // a start is killed while it copies the file aside
    StartUpOnAFullDisk,  // the first-run test on a disk full after 4096 bytes
    RemovedByHand,       // the score file is deleted, not by a game
    RenamedByHand,       // `from` is renamed to `to`, not by a game
    LinkedByHand,        // `from` is given the name `to` as well, not by a game
    CopiedByHand,        // the score file is copied to a new file of the same owner and mode, renamed over it
    ChmodByHand,         // the score file is given `mode`
    EmptiedByHand,       // the score file is cut to nothing, not by a game
    StoreWhileRenamed,   // a store during which another program renames `from` to `to` at the step `cut`
    ResetScores,         // the score window's Reset Scores
    StartUpWithoutSwaps, // the first-run test, on a disk that cannot swap two names
};
// Who takes a step in a shared folder: a player of the group, the file's
// owner, who is of the group too, or the same player outside the group.
enum class Who { Player, Owner, Outsider };
// Calls of the disk that fail from a step of a write on, as a failing
// disk's do: the next `count` (every one, where negative).
struct Failing {
    testkit::FileCall call;
    int count = 1;
};
struct Step {
    Act act;
    std::string told = "";  // the note, the error, or for Show the names
    bool ok = true;
    std::string record = "";
    Cut cut = {};  // where a kill, or `failing`, begins
    Who who = Who::Player;
    mode_t umask = 022;
    std::string from = "", to = "";
    mode_t mode = 0;
    std::vector<Failing> failing = {};
    bool failingAtOnce = false;  // from the step's start, not from `cut`
};

struct FolderCase {
    std::string name;
    Folders before;
    std::vector<Step> steps;
    // What the folders hold afterwards, from what they held before.
    std::function<void(Folders&)> after;
    // Laid out read-only, or as a folder of a group of players; a read-only
    // or shared folder is used as a player (tests may run as root, whom
    // permission bits do not stop).
    enum Rights { Writable, ReadOnlyFile, ReadOnlyFolder, SharedFolder };
    Rights rights = Writable;
    // A shared folder's permissions: the group's own by default, or such
    // as a sticky folder every player may write (01777), or a group folder
    // whose new files take its group (02775).
    mode_t sharedMode = 0770;
    // The user whose own the folder beside is, such as their home folder
    // (it is root's otherwise, and so read-only to the players).
    std::optional<uid_t> elsewhereOwner = std::nullopt;
    // The access list the folder hands down to new files, as the system
    // stores it; none where empty.
    std::string folderDefaultList = "";
    // The system keeps a player from linking a file of another user's that
    // they may not write (fs.protected_hardlinks).
    bool needsProtectedLinks = false;
};
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

const std::string kKeptWhole = "The score file was damaged. It was kept as bestscores.bak, and a fresh score table was made.";
const std::string kKeptRecords = "The score file had damaged records. They were kept as bestscores.bak.";
const std::string kNoRoom = "bestscores.lock cannot be made in this folder: permission is denied.";
const std::string kPutBack = "The last save of the scores was cut short. The scores from before it are back.";

// A damaged record of a set-up file is shown free and kept aside once,
// before the first store writes over it.
FolderCase damagedRecord(const char* name, const std::string& bytes) {
    return {name,
            {{{"bestscores", file(bytes)}}},
            {{Act::StartUp}, {Act::Show, "Ann"}, {Act::Store, kKeptRecords, true, kDee}, {Act::Store, "", true, kEve}},
            [bytes](Folders& f) {
                f.work["bestscores"] = file(fileOf({kAnn, kDee, kEve}));
                f.work["bestscores.bak"] = file(bytes);
                f.work["bestscores.lock"] = kLockFile;
            }};
}

// A damaged file set aside at start-up, past whatever stands in the way.
FolderCase keptPast(const char* name, Listing inTheWay, const std::string& keptAs) {
    Listing work = std::move(inTheWay);
    work["bestscores"] = file(kForeign);
    return {name,
            {work, {{"target", file("the player's own file")}}},
            {{Act::StartUp, "The score file was damaged. It was kept as " + keptAs + ", and a fresh score table was made."}},
            [keptAs](Folders& f) {
                f.work["bestscores"] = file(kFresh);
                f.work[keptAs] = file(kForeign);
                f.work["bestscores.lock"] = kLockFile;
            }};
}

// A file of `owner`'s that a store writes into: it stays theirs.
FolderCase storedKeepsItsOwner(const char* name, const Owner& owner, FolderCase::Rights rights) {
    return {name,
            {{{"bestscores", file(kSound, owner)}}},
            {{Act::StartUp}, {Act::Show, "Ann, Bob"}, {Act::Store, "", true, kDee}},
            [owner](Folders& f) {
                f.work["bestscores"] = file(fileOf({kAnn, kBob, kDee}), owner);
                f.work["bestscores.lock"] = kLockFile;
            },
            rights};
}

// A damaged file of `owner`'s replaced at start-up: it stays theirs, and
// the copy kept of it is `copyOwner`'s.
FolderCase replacedKeepsItsOwner(const char* name, const Owner& owner, const Owner& copyOwner,
                                 FolderCase::Rights rights) {
    return {name,
            {{{"bestscores", file(kForeign, owner)}}},
            {{Act::StartUp, kKeptWhole}},
            [owner, copyOwner](Folders& f) {
                f.work["bestscores"] = file(kFresh, owner);
                f.work["bestscores.bak"] = file(kForeign, copyOwner);
                f.work["bestscores.lock"] = kLockFile;
            },
            rights};
}

// Something at the name, or at the end of its link, that can hold no
// scores: it is refused before it is opened, the game plays on without
// scores, and no lock file is made beside it.
FolderCase refused(const char* name, Folders before, const std::string& cause) {
    return {name,
            std::move(before),
            {{Act::StartUp, "The scores could not be read.\r" + cause + ".", false},
             {Act::Show, "The scores could not be read.\r" + cause + ".", false},
             {Act::Store, "The scores could not be saved.\r" + cause + ".", false, kDee}},
            [](Folders&) {}};
}

const std::vector<FolderCase>& cases() {
    static const std::vector<FolderCase> all = [] {
        std::vector<FolderCase> c;
        // A member shut out by the other user's lock is told what mends it.
        const std::string owner = userNamed(kAnotherUser);
        const std::string shutOut =
            "The scores could not be saved.\rbestscores.lock cannot be opened: it belongs to " + owner +
            ", and shuts this player out. A lock that the game made is mended the next time " + owner +
            " plays here, where the disk can swap files; " + owner + " may also remove it while no game runs here.";
        c.push_back({"FirstStart", {}, {{Act::StartUp}, {Act::Show, ""}}, [](Folders& f) {
                         f.work["bestscores"] = file(kFresh);
                         f.work["bestscores.lock"] = kLockFile;
                     }});
        // An `.old` of the player's is never copied to, through or over.
        c.push_back({"OldFileLeftAlone",
                     {{{"bestscores", file(kSound)}, {"bestscores.old", file("the player's own file")}}},
                     {{Act::StartUp}, {Act::Store, "", true, kDee}},
                     [](Folders& f) {
                         f.work["bestscores"] = file(fileOf({kAnn, kBob, kDee}));
                         f.work["bestscores.lock"] = kLockFile;
                     }});
        c.push_back(keptPast("OldLinkLeftAlone", {{"bestscores.old", link("../elsewhere/target")}}, "bestscores.bak"));
        c.push_back(keptPast("OldFolderLeftAlone", {{"bestscores.old", kFolder}}, "bestscores.bak"));
        // An earlier copy is never written over: the next name is taken.
        c.push_back(keptPast("BakFileKept", {{"bestscores.bak", file("an older copy")}}, "bestscores.bak.1"));
        c.push_back(keptPast("BakLinkKept", {{"bestscores.bak", link("../elsewhere/target")}}, "bestscores.bak.1"));
        c.push_back(keptPast("BakFolderKept", {{"bestscores.bak", kFolder}}, "bestscores.bak.1"));
        c.push_back(keptPast("BakAndBak1Kept",
                             {{"bestscores.bak", file("an older copy")}, {"bestscores.bak.1", link("nowhere")}},
                             "bestscores.bak.2"));
        // A `.new` is no name of ours: a store neither writes nor follows it.
        for (const auto& [name, entry] : {std::pair{"NewFileLeftAlone", file("the player's own file")},
                                          std::pair{"NewLinkNotFollowed", link("../elsewhere/target")}}) {
            c.push_back({name,
                         {{{"bestscores", file(kSound)}, {"bestscores.new", entry}}, {{"target", file("precious")}}},
                         {{Act::StartUp}, {Act::Store, "", true, kDee}},
                         [](Folders& f) {
                             f.work["bestscores"] = file(fileOf({kAnn, kBob, kDee}));
                             f.work["bestscores.lock"] = kLockFile;
                         }});
        }
        // Only our own leftover temp files go, and never a link.
        // What a run cut short left under the game's temp names goes where
        // nothing goes with it: a new table that never took the file's
        // place, a journal, a copy cut short, nothing at all. Anything else
        // there is kept under a copy name, and said to be; what is only
        // named like the game's temp files is left alone.
        c.push_back({"LeftoverTempsSweptByWhatTheyHold",
                     {{{"bestscores", file(kSound)},
                       {"bestscores.tmp-Ab12Cd", file(fileOf({kAnn, kBob, kDee}))},
                       {"bestscores.tmp-Cd34Ef", journal(kSound)},
                       {"bestscores.tmp-Ef56Gh", file(kSound.substr(0, 500))},
                       {"bestscores.tmp-Gh78Ij", file("")},
                       {"bestscores.tmp-Ij90Kl", file("another program's file")},
                       {"bestscores.tmp-Zz99Zz", link("../elsewhere/target")},
                       {"bestscores.tmp-short", file("not ours")},
                       {"bestscores.tmp-AAAAAAA", file("not ours either")}},
                      {{"target", file("precious")}}},
                     {{Act::StartUp, "bestscores.tmp-Ij90Kl was not the game's own, and was kept as bestscores.bak."}},
                     [](Folders& f) {
                         for (const char* gone : {"bestscores.tmp-Ab12Cd", "bestscores.tmp-Cd34Ef", "bestscores.tmp-Ef56Gh",
                                                  "bestscores.tmp-Gh78Ij", "bestscores.tmp-Ij90Kl"})
                             f.work.erase(gone);
                         f.work["bestscores.bak"] = file("another program's file");
                         f.work["bestscores.lock"] = kLockFile;
                     }});
        c.push_back(damagedRecord("DamagedLengthThenStores", kBadLength));
        c.push_back(damagedRecord("DamagedScoreFieldThenStores", kBadField));
        c.push_back(damagedRecord("DamagedNameThenStores", kBadName));
        // A valid file with more behind its table starts without a copy; the
        // first store keeps all of it.
        c.push_back({"MoreBehindTheTable",
                     {{{"bestscores", file(kSound + std::string(1 << 20, 'x'))}}},
                     {{Act::StartUp},
                      {Act::Show, "Ann, Bob"},
                      {Act::Store,
                       "The score file was not as the game writes it. It was kept as bestscores.bak before it was "
                       "written over.",
                       true, kDee}},
                     [](Folders& f) {
                         f.work["bestscores.bak"] = f.work["bestscores"];
                         f.work["bestscores"] = file(fileOf({kAnn, kBob, kDee}));
                         f.work["bestscores.lock"] = kLockFile;
                     }});
        // Read-only: the scores show, only storing fails, and nothing changes.
        c.push_back({"ReadOnlyFile",
                     {{{"bestscores", file(kSound)}}},
                     {{Act::StartUp},
                      {Act::Show, "Ann, Bob"},
                      {Act::Store, "The scores could not be saved.\rbestscores is read-only.", false, kDee}},
                     [](Folders& f) { f.work["bestscores.lock"] = kLockFile; },
                     FolderCase::ReadOnlyFile});
        c.push_back({"ReadOnlyFolder",
                     {{{"bestscores", file(kSound)}}},
                     {{Act::StartUp},
                      {Act::Show, "Ann, Bob"},
                      {Act::Store, "The scores could not be saved.\r" + kNoRoom, false, kDee}},
                     [](Folders&) {},
                     FolderCase::ReadOnlyFolder});
        // No copy, no reset: the game reads what it can and stores nothing.
        c.push_back({"DamagedInReadOnlyFolder",
                     {{{"bestscores", file(kBadField.substr(0, 42 * 157))}}},
                     {{Act::StartUp, "The score file is damaged and was left as it is.\r" + kNoRoom, false},
                      {Act::Show, "Ann"},
                      {Act::Store, "The scores could not be saved.\r" + kNoRoom, false, kDee}},
                     [](Folders&) {},
                     FolderCase::ReadOnlyFolder});
        // A linked file is written where the link leads; the link stays.
        c.push_back({"LinkedFile",
                     {{{"bestscores", link("../elsewhere/scores")}}, {{"scores", file(kSound)}}},
                     {{Act::StartUp}, {Act::Show, "Ann, Bob"}, {Act::Store, "", true, kDee}},
                     [](Folders& f) {
                         f.elsewhere["scores"] = file(fileOf({kAnn, kBob, kDee}));
                         f.elsewhere["scores.lock"] = kLockFile;
                     }});
        c.push_back({"LinkedDamagedFile",
                     {{{"bestscores", link("../elsewhere/scores")}}, {{"scores", file(kForeign)}}},
                     {{Act::StartUp, "The score file was damaged. It was kept as {elsewhere}/scores.bak, and a fresh "
                                     "score table was made."}},
                     [](Folders& f) {
                         f.elsewhere["scores"] = file(kFresh);
                         f.elsewhere["scores.bak"] = file(kForeign);
                         f.elsewhere["scores.lock"] = kLockFile;
                     }});
        // Two games in one folder: neither loses the other's games.
        c.push_back({"TwoSaversAtOnce", {{{"bestscores", file(kSound)}}}, {{Act::TwoSavers}}, [](Folders& f) {
                         ScoreTable all;
                         for (const std::string& r : {kAnn, kBob}) all.insert(r);
                         for (int k = 1; k <= 20; ++k) {
                             all.insert(player("A" + std::to_string(k), 4, k, 0));
                             all.insert(player("B" + std::to_string(k), 4, 100 + k, 0));
                         }
                         std::vector<std::string> records;
                         for (int n = 1; n <= kTableRecords; ++n) records.push_back(all.record(n));
                         f.work["bestscores"] = file(fileOf(records));
                         f.work["bestscores.lock"] = kLockFile;
                     }});
        c.push_back({"LockHeldByAnotherGame",
                     {{{"bestscores", file(kSound)}}},
                     {{Act::StoreWhileHeld, "The scores could not be saved.\rAnother game is using bestscores just now.",
                       false, kDee}},
                     [](Folders& f) { f.work["bestscores.lock"] = kLockFile; }});
        c.push_back({"LockFileIsALink",
                     {{{"bestscores", file(kSound)}, {"bestscores.lock", link("../elsewhere/target")}},
                      {{"target", file("precious")}}},
                     {{Act::Store, "The scores could not be saved.\rbestscores.lock stands in the way: it is a link.",
                       false, kDee}},
                     [](Folders&) {}});

        c.push_back(refused("PipeAtTheName", {{{"bestscores", kPipe}}}, "bestscores is a pipe, not a file"));
        c.push_back(refused("LinkToAPipe", {{{"bestscores", link("../elsewhere/pipe")}}, {{"pipe", kPipe}}},
                            "bestscores leads to a pipe, not a file"));
        c.push_back(refused("SocketAtTheName", {{{"bestscores", kSocket}}}, "bestscores is a socket, not a file"));
        c.push_back(refused("LinkToADevice", {{{"bestscores", link("../elsewhere/null")}}, {{"null", kDevice}}},
                            "bestscores leads to a device, not a file"));
        c.push_back(refused("LinkToAFolder", {{{"bestscores", link("../elsewhere/folder")}}, {{"folder", kFolder}}},
                            "bestscores leads to a folder, not a file"));
        // The same cause at start-up as on a save.
        c.push_back(refused("LinksInACircle", {{{"bestscores", link("loop")}, {"loop", link("bestscores")}}},
                            "bestscores is a link that leads round in a circle"));

        // Root stores into another user's private file, or replaces it when
        // damaged: it stays theirs, and so does the copy.
        c.push_back(storedKeepsItsOwner("AnotherUsersFileStaysTheirs", kTheirs, FolderCase::Writable));
        c.push_back(
            replacedKeepsItsOwner("AnotherUsersDamagedFileStaysTheirs", kTheirs, kTheirs, FolderCase::Writable));
        // A player of the group stores into the group's file, which is
        // another user's: it is written in place and stays theirs and the
        // group's; the copy kept meanwhile is gone again.
        c.push_back(storedKeepsItsOwner("SharedGroupFileStaysShared", kTheGroups, FolderCase::SharedFolder));
        c.push_back(replacedKeepsItsOwner("SharedGroupDamagedFileStaysShared", kTheGroups, kPlayersCopy,
                                          FolderCase::SharedFolder));
        // A damaged file whose fresh table the disk has no room for: a new
        // file beside it is dropped, and the damaged one is as it was; a
        // shared one, written in place, is cut short, and the copy kept
        // before holds it as it was, is said to, and is kept past next time.
        c.push_back({"DamagedOnAFullDiskLeftAsItIs",
                     {{{"bestscores", file(kForeign)}}},
                     {{Act::StartUpOnAFullDisk,
                       "The score file is damaged and was left as it is.\rbestscores cannot be written: file too large.",
                       false}},
                     [](Folders& f) { f.work["bestscores.lock"] = kLockFile; }});
        // On a disk too full for the journal, nothing is written, and the
        // copy kept for the write goes again.
        c.push_back({"SharedGroupDamagedFileOnAFullDiskIsLeftAsItWas",
                     {{{"bestscores", file(kForeign, kTheGroups)}}},
                     {{Act::StartUpOnAFullDisk,
                       "The score file is damaged and was left as it is.\rbestscores.journal cannot be made: file too "
                       "large.",
                       false},
                      {Act::StartUp, kKeptWhole}},
                     [](Folders& f) {
                         f.work["bestscores"] = file(kFresh, kTheGroups);
                         f.work["bestscores.bak"] = file(kForeign, kPlayersCopy);
                         f.work["bestscores.lock"] = kLockFile;
                     },
                     FolderCase::SharedFolder});
        // Another user's file that the player may read, or not even that.
        c.push_back({"AnotherUsersFileIsSaidToBeTheirs",
                     {{{"bestscores", file(kSound, Owner{kAnotherUser, kAnotherUser, 0644})}}},
                     {{Act::Show, "Ann, Bob"},
                      {Act::Store, "The scores could not be saved.\rbestscores belongs to another user.", false, kDee}},
                     [](Folders& f) { f.work["bestscores.lock"] = kLockFile; },
                     FolderCase::SharedFolder});
        c.push_back({"AnotherUsersPrivateFileIsSaidToBeTheirs",
                     {{{"bestscores", file(kSound, kTheirs)}}},
                     {{Act::StartUp, "The scores could not be read.\rbestscores cannot be read: it belongs to another user.",
                       false},
                      {Act::Store, "The scores could not be saved.\rbestscores cannot be read: it belongs to another user.",
                       false, kDee}},
                     // No lock is made that could not carry the file's access.
                     [](Folders&) {},
                     FolderCase::SharedFolder});

        // A copy cut short never stands under a copy's name, and the next
        // start removes it and makes a whole one.
        const std::string longForeign = kForeign + std::string(1 << 20, 'x');
        c.push_back({"CopyCutShortIsRemoved",
                     {{{"bestscores", file(longForeign, kTheGroups)}}},
                     {{Act::KilledWhileCopying}, {Act::StartUp, kKeptWhole}},
                     [longForeign](Folders& f) {
                         f.work["bestscores"] = file(kFresh, kTheGroups);
                         f.work["bestscores.bak"] = file(longForeign, kPlayersCopy);
                         f.work["bestscores.lock"] = kLockFile;
                     },
                     FolderCase::SharedFolder});

        // A store killed part-way through a write in place is put back as
        // it was by the next start, which says so once and leaves nothing
        // beside the file but its lock, though the file held the new table
        // whole: a store is done only once its journal is gone. Killed
        // before the file was touched, nothing was lost, and nothing is said.
        using platform::WriteStep;
        for (const auto& [name, cut] : {std::pair{"JournalNamed", Cut{WriteStep::JournalNamed}},
                                        std::pair{"JournalMade", Cut{WriteStep::JournalMade}},
                                        std::pair{"FileEmptied", Cut{WriteStep::FileEmptied}},
                                        std::pair{"FileHalfWritten", Cut{WriteStep::FileEmptied, true}},
                                        std::pair{"FileWritten", Cut{WriteStep::FileWritten}},
                                        std::pair{"JournalRemoved", Cut{WriteStep::JournalRemoved}}}) {
            const bool done = cut.step == WriteStep::JournalRemoved;
            const bool untouched = cut.step == WriteStep::JournalNamed || cut.step == WriteStep::JournalMade;
            const std::string table = done ? fileOf({kAnn, kBob, kDee}) : kSound;
            c.push_back({std::string("SharedStoreKilledAt") + name,
                         {{{"bestscores", file(kSound, kTheGroups)}}},
                         {{.act = Act::StoreKilled, .record = kDee, .cut = cut},
                          {Act::StartUp, done || untouched ? "" : kPutBack},
                          {Act::Show, done ? "Ann, Bob, Dee" : "Ann, Bob"}},
                         [table](Folders& f) {
                             f.work["bestscores"] = file(table, kTheGroups);
                             f.work["bestscores.lock"] = kLockFile;
                         },
                         FolderCase::SharedFolder});
        }
        // A store in place that the disk fails leaves the scores from before:
        // at once, where they can be written back and synced, else at the
        // next start, from the journal, whatever the table holds by then: a
        // store is done only once its journal is gone. Nothing that could
        // bring them back goes before that, nor a journal before the table
        // is synced.
        {
            using Call = testkit::FileCall;
            const std::string notWritten = "The scores could not be saved.\rbestscores cannot be written: ";
            const std::string fault = "the disk reports a fault";
            const std::string stays = "bestscores.journal cannot be removed: " + fault;
            const std::string nextStart = "; it is put back as it was when it is next opened.";
            struct FailingDisk {
                const char* name;
                WriteStep from;
                std::vector<Failing> failing;
                std::string told;
                std::string toldAtTheStart = "";
            };
            for (const FailingDisk& d :
                 {FailingDisk{"SyncFailsOnce", WriteStep::FileEmptied, {{Call::Sync}}, notWritten + fault + "."},
                  FailingDisk{"SyncFailsEveryTime", WriteStep::FileEmptied, {{Call::Sync, -1}}, notWritten + fault + nextStart},
                  FailingDisk{"WriteFails", WriteStep::FileEmptied, {{Call::Write}}, notWritten + fault + "."},
                  FailingDisk{"EmptyingFails", WriteStep::JournalMade, {{Call::Truncate}}, notWritten + fault + "."},
                  FailingDisk{"WriteAndPutBackFail", WriteStep::FileEmptied, {{Call::Write, -1}, {Call::Sync, -1}},
                              notWritten + fault + nextStart},
                  // The new table is written whole but not synced, and cannot
                  // be emptied again: the next start puts the old one back.
                  FailingDisk{"SyncFailsOnceThenEveryEmptying", WriteStep::FileEmptied,
                              {{Call::Sync}, {Call::Truncate, -1}}, notWritten + fault + nextStart, kPutBack},
                  // The new table is whole and synced, but its journal stays.
                  FailingDisk{"JournalCannotBeRemoved", WriteStep::FileWritten, {{Call::Unlink}},
                              notWritten + stays + "."},
                  FailingDisk{"JournalCannotBeRemovedNorTheTablePutBack", WriteStep::FileWritten,
                              {{Call::Unlink}, {Call::Truncate, -1}}, notWritten + stays + nextStart, kPutBack}}) {
                c.push_back({std::string("SharedStoreWhose") + d.name,
                             {{{"bestscores", file(kSound, kTheGroups)}}},
                             {{.act = Act::ResetScores, .told = d.told, .ok = false, .cut = {d.from}, .umask = 077,
                               .failing = d.failing},
                              {Act::StartUp, d.toldAtTheStart},
                              {Act::Show, "Ann, Bob"}},
                             [](Folders& f) {
                                 f.work["bestscores"] = file(kSound, kTheGroups);
                                 f.work["bestscores.lock"] = kLockFile;
                             },
                             FolderCase::SharedFolder});
            }
            // Where the table holds the scores from before but cannot be
            // synced, the journal stays for the next open.
            c.push_back({"SharedStoreWhoseJournalStaysWhileTheTableCannotBeSynced",
                         {{{"bestscores", file(kSound, kTheGroups)}}},
                         {{.act = Act::ResetScores,
                           .told = notWritten + fault + nextStart,
                           .ok = false,
                           .cut = {WriteStep::FileEmptied},
                           .umask = 077,
                           .failing = {{Call::Sync, -1}}},
                          {.act = Act::StartUp, .failing = {{Call::Sync, -1}}, .failingAtOnce = true},
                          {.act = Act::Show, .told = "Ann, Bob", .failing = {{Call::Sync, -1}}, .failingAtOnce = true}},
                         [](Folders& f) {
                             f.work["bestscores"] = file(kSound, kTheGroups);
                             f.work["bestscores.journal"] = journal(kSound, std::nullopt, kFresh);
                             f.work["bestscores.lock"] = kLockFile;
                         },
                         FolderCase::SharedFolder});
        }
        // What such a store left is put back by whatever opens the file
        // next; a player who may not write it reads it as it was.
        // Cut inside the first record: the file alone shows no name.
        const std::string cut = kSound.substr(0, 100);
        c.push_back({"JournalPutBackByAStore",
                     {{{"bestscores", file(cut)}, {"bestscores.journal", journal(kSound)}}},
                     {{Act::Store, kPutBack, true, kDee}},
                     [](Folders& f) {
                         f.work.erase("bestscores.journal");
                         f.work["bestscores"] = file(fileOf({kAnn, kBob, kDee}));
                         f.work["bestscores.lock"] = kLockFile;
                     }});
        c.push_back({"JournalPutBackByAScreen",
                     {{{"bestscores", file(cut)}, {"bestscores.journal", journal(kSound)}}},
                     {{Act::Show, "Ann, Bob"}},
                     [](Folders& f) {
                         f.work.erase("bestscores.journal");
                         f.work["bestscores"] = file(kSound);
                         f.work["bestscores.lock"] = kLockFile;
                     }});
        const Owner readable{kAnotherUser, kAnotherUser, 0644};
        c.push_back({"JournalReadWhereItCannotBePutBack",
                     {{{"bestscores", file(cut, readable)},
                       {"bestscores.journal", journal(kSound, readable)},
                       {"bestscores.lock", file(kUnmarked, readable)}}},
                     {{Act::StartUp,
                       "The last save of the scores was cut short. bestscores cannot be put back as it was: it "
                       "belongs to another user. The scores from before it are shown."},
                      {Act::Show, "Ann, Bob"},
                      {Act::Store,
                       "The scores could not be saved.\rbestscores cannot be put back as it was: it belongs to another "
                       "user.",
                       false, kDee}},
                     [](Folders&) {},
                     FolderCase::SharedFolder});
        c.push_back({"JournalNameTakenByALink",
                     {{{"bestscores", file(kSound, kTheGroups)}, {"bestscores.journal", link("../elsewhere/target")}},
                      {{"target", file("precious")}}},
                     {{Act::Show, "Ann, Bob"},
                      {Act::Store, "The scores could not be saved.\rbestscores.journal stands in the way: it is a link.",
                       false, kDee}},
                     [](Folders& f) { f.work["bestscores.lock"] = kLockFile; },
                     FolderCase::SharedFolder});

        // Only a journal the game could have written is put back or read.
        // Anything else is left alone, and the start says so.
        const auto leftAlone = [](const std::string& why) {
            return "bestscores.journal is not the game's own and was left alone: " + why + ".";
        };
        const std::string notAWriter = "it belongs to a user who may not write bestscores";
        const Owner ownersOwn{kAnotherUser, kAnotherUser, 0644};
        const std::string forged = fileOf({player("Mallory", 1, 1, 1), kBob});
        FolderCase stickyFolder{
            "ForgedJournalInAStickyFolderIsLeftAlone",
            {{{"bestscores", file(kSound, ownersOwn)},
              {"bestscores.journal", file(forged, Owner{testkit::kPlayerId, testkit::kPlayerId, 0644})}}},
            {{Act::Show, "Ann, Bob"},
             {.act = Act::StartUp, .told = leftAlone(notAWriter), .who = Who::Owner},
             {.act = Act::Store, .record = kDee, .who = Who::Owner}},
            [ownersOwn](Folders& f) {
                f.work["bestscores"] = file(fileOf({kAnn, kBob, kDee}), ownersOwn);
                f.work["bestscores.lock"] = kLockFile;
            },
            FolderCase::SharedFolder};
        stickyFolder.sharedMode = 01777;
        c.push_back(stickyFolder);
        for (const auto& [name, planted] :
             {std::pair{"GarbageJournalOfAReadOnlyMemberIsLeftAlone", std::string("garbage")},
              std::pair{"EmptyJournalOfAReadOnlyMemberIsLeftAlone", std::string()}}) {
            FolderCase groupFolder{
                name,
                {{{"bestscores", file(kSound, Owner{kAnotherUser, kSharedGroup, 0640})},
                  {"bestscores.journal", file(planted, Owner{testkit::kPlayerId, kSharedGroup, 0644})}}},
                {{.act = Act::StartUp, .told = leftAlone(notAWriter), .who = Who::Owner},
                 {.act = Act::Show, .told = "Ann, Bob", .who = Who::Owner}},
                [](Folders&) {},
                FolderCase::SharedFolder};
            groupFolder.sharedMode = 02775;
            c.push_back(groupFolder);
        }
        c.push_back({"JournalThatIsTheFileItselfIsLeftAlone",
                     {{{"bestscores", file(kSound)}, {"bestscores.journal", secondName("bestscores")}}},
                     {{Act::StartUp, leftAlone("it is bestscores itself")},
                      {Act::Show, "Ann, Bob"},
                      {Act::Store,
                       "The scores could not be saved.\rbestscores.journal stands in the way: it is bestscores itself.",
                       false, kDee}},
                     [](Folders& f) {
                         f.work["bestscores.journal"] = f.work["bestscores"];
                         f.work["bestscores.lock"] = kLockFile;
                     }});
        c.push_back({"JournalWithASecondNameIsLeftAlone",
                     // (Laid out in name order: the file comes first.)
                     {{{"bestscores", file(kSound)},
                       {"a private file", file("the player's own file")},
                       {"bestscores.journal", secondName("a private file")}}},
                     {{Act::StartUp, leftAlone("it has more than one name")}, {Act::Show, "Ann, Bob"}},
                     [](Folders& f) { f.work["bestscores.journal"] = f.work["a private file"]; }});
        // Where the disk cannot name a file in one step, a journal cut
        // short while it is named keeps its temp name too: it is the game's.
        c.push_back({"JournalStillUnderItsTempNameIsPutBack",
                     {{{"bestscores", file(cut)},
                       {"bestscores.journal", journal(kSound)},
                       {"bestscores.tmp-Ab12Cd", secondName("bestscores.journal")}}},
                     {{Act::StartUp, kPutBack}},
                     [](Folders& f) {
                         f.work.erase("bestscores.journal");
                         f.work.erase("bestscores.tmp-Ab12Cd");
                         f.work["bestscores"] = file(kSound);
                         f.work["bestscores.lock"] = kLockFile;
                     }});

        // The journal and the copies have exactly the file's access list:
        // the owner's file, closed to its group, that one other player may
        // write.
        Entry listedFile = file(kSound, Owner{kAnotherUser, kSharedGroup, 0660});
        listedFile.acl = accessList(
            {{kOwnerLine, 6}, {kUserLine, 6, testkit::kPlayerId}, {kGroupLine, 0}, {kMostLine, 6}, {kOthersLine, 0}});
        // That player, outside the file's group, has a store cut short: the
        // owner's start puts it back.
        FolderCase listedWriter{
            "JournalOfAListedWriterIsPutBackByTheOwner",
            {{{"bestscores", listedFile}}},
            {{.act = Act::StoreKilled, .record = kDee, .cut = {WriteStep::FileEmptied}, .who = Who::Outsider},
             {.act = Act::StartUp, .told = kPutBack, .who = Who::Owner},
             {.act = Act::Show, .told = "Ann, Bob", .who = Who::Owner}},
            [](Folders& f) { f.work["bestscores.lock"] = kLockFile; },
            FolderCase::SharedFolder};
        listedWriter.sharedMode = 0777;
        c.push_back(listedWriter);
        // In a sticky folder the owner cannot remove that player's journal:
        // the file is put back all the same, and saves wait until it goes,
        // as a save would be put back over by it.
        Entry listedCut = listedFile;
        listedCut.content = cut;
        Entry playersJournal = journal(kSound, Owner{testkit::kPlayerId, testkit::kPlayerId, 0660});
        playersJournal.acl = accessList(
            {{kOwnerLine, 6}, {kUserLine, 6, kAnotherUser}, {kGroupLine, 0}, {kMostLine, 6}, {kOthersLine, 0}});
        const std::string stays = "bestscores.journal cannot be removed: permission is denied";
        FolderCase journalStays{
            "JournalThatCannotBeRemovedHoldsBackSaves",
            {{{"bestscores", listedCut}, {"bestscores.journal", playersJournal}}},
            {{.act = Act::StartUp,
              .told = kPutBack + " " + stays + ". No score can be saved until it is gone.",
              .who = Who::Owner},
             {.act = Act::StartUp, .told = stays + ". No score can be saved until it is gone.", .who = Who::Owner},
             {.act = Act::Store,
              .told = "The scores could not be saved.\r" + stays + ".",
              .ok = false,
              .record = kDee,
              .who = Who::Owner}},
            [listedFile](Folders& f) {
                f.work["bestscores"] = listedFile;
                f.work["bestscores.lock"] = kLockFile;
            },
            FolderCase::SharedFolder};
        journalStays.sharedMode = 01777;
        c.push_back(journalStays);
        Entry listedDamaged = listedFile;
        listedDamaged.content = kBadField;
        c.push_back({"CopyOfAListedFileHasItsList",
                     {{{"bestscores", listedDamaged}}},
                     {{.act = Act::Store, .told = kKeptRecords, .record = kDee, .who = Who::Owner}},
                     [listedDamaged](Folders& f) {
                         f.work["bestscores"].content = fileOf({kAnn, kDee});
                         f.work["bestscores.bak"] = listedDamaged;
                         f.work["bestscores.lock"] = kLockFile;
                     },
                     FolderCase::SharedFolder});

        // Nothing is left beside the file without a word. A store killed
        // once its copy is kept and the file written is done: the next
        // store keeps no other.
        c.push_back({"SharedStoreKilledOnceItsCopyIsKept",
                     {{{"bestscores", file(kBadField, kTheGroups)}}},
                     {{.act = Act::StoreKilled, .record = kDee, .cut = {WriteStep::JournalRemoved}},
                      {Act::StartUp},
                      {Act::Store, "", true, kEve}},
                     [](Folders& f) {
                         f.work["bestscores"] = file(fileOf({kAnn, kDee, kEve}), kTheGroups);
                         f.work["bestscores.bak"] = file(kBadField, kPlayersCopy);
                         f.work["bestscores.lock"] = kLockFile;
                     },
                     FolderCase::SharedFolder});
        // A start killed while it puts a journal back: the next one does.
        c.push_back({"SharedPutBackKilled",
                     {{{"bestscores", file(kSound, kTheGroups)}}},
                     {{.act = Act::StoreKilled, .record = kDee, .cut = {WriteStep::FileEmptied}},
                      {.act = Act::StartUpKilled, .cut = {WriteStep::PutBackEmptied}},
                      {Act::StartUp, kPutBack},
                      {Act::Show, "Ann, Bob"}},
                     [](Folders& f) {
                         f.work["bestscores"] = file(kSound, kTheGroups);
                         f.work["bestscores.lock"] = kLockFile;
                     },
                     FolderCase::SharedFolder});
        // A damaged file set aside by a start killed before the new file
        // took its place, or found so: the next start gives the file its one
        // name back, and keeps it aside as it was.
        const auto setAsideAgain = [](Folders& f) {
            f.work["bestscores"] = file(kFresh);
            f.work["bestscores.bak"] = file(kForeign);
            f.work["bestscores.lock"] = kLockFile;
        };
        c.push_back({"StartKilledAtSetAside",
                     {{{"bestscores", file(kForeign)}}},
                     {{.act = Act::StartUpKilled, .cut = {WriteStep::SetAside}}, {Act::StartUp, kKeptWhole}},
                     setAsideAgain});
        c.push_back({"SetAsideCutShortIsMadeWhole",
                     {{{"bestscores", file(kForeign)}, {"bestscores.bak", secondName("bestscores")}}},
                     {{Act::StartUp, kKeptWhole}},
                     setAsideAgain});
        FolderCase journalCannotBeMade{
            "JournalThatCannotBeMadeIsNamed",
            {{{"bestscores", file(kSound, kTheGroups)},
              {"second", secondName("bestscores")},
              {"bestscores.lock", file(kUnmarked, kTheGroups)}}},
            {{Act::Store, "The scores could not be saved.\rbestscores.journal cannot be made: permission is denied.",
              false, kDee}},
            [](Folders& f) { f.work["second"] = f.work["bestscores"]; },
            FolderCase::SharedFolder};
        journalCannotBeMade.sharedMode = 0750;
        c.push_back(journalCannotBeMade);

        // The lock serves the whole group: made by a player whose umask
        // shuts everyone else out, it still lets the file's owner save.
        c.push_back({"LockMadeUnderUmask077ServesTheGroup",
                     {{{"bestscores", file(kSound, kTheGroups)}}},
                     {{.act = Act::Store, .record = kDee, .umask = 077},
                      {.act = Act::Store, .record = kEve, .who = Who::Owner}},
                     [](Folders& f) {
                         f.work["bestscores"] = file(fileOf({kAnn, kBob, kDee, kEve}), kTheGroups);
                         f.work["bestscores.lock"] = file(kLockMark, Owner{testkit::kPlayerId, kSharedGroup, 0660});
                     },
                     FolderCase::SharedFolder});
        c.push_back({"LockThatCannotBeOpenedIsNamed",
                     {{{"bestscores", file(kSound, kTheGroups)}, {"bestscores.lock", file(kUnmarked, kTheirs)}}},
                     {{Act::Store, shutOut, false, kDee}},
                     [](Folders&) {},
                     FolderCase::SharedFolder});
        c.push_back({"LockFileIsASocket",
                     {{{"bestscores", file(kSound)}, {"bestscores.lock", kSocket}}},
                     {{Act::Store, "The scores could not be saved.\rbestscores.lock stands in the way: it is a socket.",
                       false, kDee}},
                     [](Folders&) {}});

        // A file with a second name, or with an access list, is written in
        // place: it stays one file, and keeps its list.
        c.push_back({"FileWithTwoNamesStaysOne",
                     {{{"bestscores", file(kSound)}, {"second", secondName("bestscores")}}},
                     {{Act::Store, "", true, kDee}},
                     [](Folders& f) {
                         f.work["bestscores"] = file(fileOf({kAnn, kBob, kDee}));
                         f.work["second"] = f.work["bestscores"];
                         f.work["bestscores.lock"] = kLockFile;
                     }});
        Entry listed = file(kSound);
        listed.acl = accessList(kAnotherUser);
        c.push_back({"FileWithAnAccessListKeepsIt",
                     {{{"bestscores", listed}}},
                     {{Act::Store, "", true, kDee}},
                     [](Folders& f) {
                         f.work["bestscores"].content = fileOf({kAnn, kBob, kDee});
                         f.work["bestscores.lock"] = kLockFile;
                     }});

        // A lock that stands is given the file's access only where it is the
        // saver's own, with one name: a second name of a private file, or
        // another player's file, planted as the lock is used as it is.
        // (An access list's most stands in the group's permissions.)
        Entry privateFile = file("the owner's notes", Owner{kAnotherUser, kAnotherUser, 0660});
        privateFile.acl = accessList(
            {{kOwnerLine, 6}, {kUserLine, 6, testkit::kPlayerId}, {kGroupLine, 0}, {kMostLine, 6}, {kOthersLine, 0}});
        FolderCase plantedSecondName{
            "LockPlantedAsASecondNameOfAPrivateFileIsUsedAsItIs",
            {{{"bestscores", file(kSound, ownersOwn)},
              {"a private file", privateFile},
              {"bestscores.lock", secondName("a private file")}}},
            {{.act = Act::Store, .record = kDee, .who = Who::Owner}},
            [ownersOwn](Folders& f) {
                f.work["bestscores"] = file(fileOf({kAnn, kBob, kDee}), ownersOwn);
                f.work["bestscores.lock"] = f.work["a private file"];
            },
            FolderCase::SharedFolder};
        plantedSecondName.sharedMode = 01777;
        c.push_back(plantedSecondName);
        const auto plantedForRoot = [&](const char* name, Listing work, std::function<void(Folders&)> lockAfter) {
            work["bestscores"] = file(kSound, kTheirs);
            c.push_back({name, {work}, {{Act::Store, "", true, kDee}}, [lockAfter](Folders& f) {
                             f.work["bestscores"] = file(fileOf({kAnn, kBob, kDee}), kTheirs);
                             lockAfter(f);
                         }});
        };
        plantedForRoot("PlayersFilePlantedAsTheLockIsNotGivenAwayByRoot",
                       {{"bestscores.lock", file(kUnmarked, Owner{testkit::kPlayerId, testkit::kPlayerId, 0600})}},
                       [](Folders&) {});
        plantedForRoot("SecondNameOfRootsFilePlantedAsTheLockIsNotGivenAway",
                       {{"a private file", file("root's notes", Owner{0, 0, 0600})},
                        {"bestscores.lock", secondName("a private file")}},
                       [](Folders& f) { f.work["bestscores.lock"] = f.work["a private file"]; });

        // In a folder that a group shares, any member may rename any file
        // in it: the owner's private files, renamed to the game's names by
        // another member, are used as they stand or left alone, and never
        // given the score file's access. (The other member is the player.)
        const Owner sharedOwners{kAnotherUser, kSharedGroup, 0640};
        const Entry ownersNotes = file("the owner's notes", Owner{kAnotherUser, kAnotherUser, 0600});
        for (const auto& [name, fileMode, folderMode] :
             {std::tuple{"PrivateFileRenamedToTheLockIsNotGivenAccess", mode_t{0640}, mode_t{02775}},
              std::tuple{"PrivateFileRenamedToTheLockOfAWritableFileIsNotGivenAccess", mode_t{0660}, mode_t{02775}},
              std::tuple{"PrivateFileMovedToTheLockInAStickyFolderIsNotGivenAccess", mode_t{0640}, mode_t{01777}}}) {
            const Owner owners{kAnotherUser, kSharedGroup, fileMode};
            FolderCase renamed{name,
                               {{{"bestscores", file(kSound, owners)}, {"bestscores.lock", ownersNotes}}},
                               {{.act = Act::Store, .record = kDee, .who = Who::Owner}},
                               [owners](Folders& f) { f.work["bestscores"] = file(fileOf({kAnn, kBob, kDee}), owners); },
                               FolderCase::SharedFolder};
            renamed.sharedMode = folderMode;
            c.push_back(renamed);
        }
        // A journal is put back only where its own bytes say it is one of
        // the game's, and what the file holds fits the write it was kept
        // for: a private file, or the owner's table of another folder,
        // renamed to the journal's name is left alone, and the start says
        // why; the journal of another table is kept aside, and said to be.
        const std::string keptAside = "bestscores.journal did not match what bestscores holds, and was kept as bestscores.bak.";
        for (const auto& [name, planted, told] :
             {std::tuple{"PrivateFileRenamedToTheJournalIsLeftAlone", file("the owner's diary", Owner{kAnotherUser, kAnotherUser, 0600}),
                         leftAlone("it bears no mark of the game's journals")},
              std::tuple{"TableOfAnotherFolderRenamedToTheJournalIsLeftAlone", file(fileOf({kEve}), sharedOwners),
                         leftAlone("it bears no mark of the game's journals")},
              std::tuple{"JournalOfAnotherTableRenamedToTheJournalIsKeptAside",
                         journal(fileOf({kEve}), sharedOwners, fileOf({kEve, kDee})), keptAside}}) {
            const bool kept = told == keptAside;
            FolderCase renamed{name,
                               {{{"bestscores", file(kSound, sharedOwners)},
                                 {"bestscores.journal", planted},
                                 {"another table", file(fileOf({kEve}), sharedOwners)}}},
                               {{.act = Act::StartUp, .told = told, .who = Who::Owner},
                                {.act = Act::Show, .told = "Ann, Bob", .who = Who::Owner}},
                               [kept](Folders& f) {
                                   if (!kept) return;
                                   f.work["bestscores.bak"] = f.work["bestscores.journal"];
                                   f.work.erase("bestscores.journal");
                                   f.work["bestscores.lock"] = kLockFile;
                               },
                               FolderCase::SharedFolder};
            renamed.sharedMode = 02775;
            c.push_back(renamed);
        }
        // A folder on the way that is another player's link in a folder
        // that everyone may write is not followed, as the last link is not:
        // the owner's own link leads through it to nothing of hers.
        const std::string leadsThrough =
            "bestscores leads through another user's link in a folder that everyone may write, which is not followed";
        const Entry letter = file("the owner's letter", Owner{kAnotherUser, kAnotherUser, 0600});
        for (const auto& [name, work] :
             {std::pair{"LinkAsAFolderOnTheWayIsNotFollowed",
                        Listing{{"bestscores", linkOf("scores/bestscores", kAnotherUser)},
                                {"scores", linkOf("../elsewhere", testkit::kPlayerId)}}},
              std::pair{"AnotherPlayersLinkFurtherOnAChainIsNotFollowed",
                        Listing{{"bestscores", linkOf("mid", kAnotherUser)},
                                {"mid", linkOf("../elsewhere/bestscores", testkit::kPlayerId)}}}}) {
            FolderCase throughALink{
                name,
                {work, {{"bestscores", link("letter")}, {"letter", letter}}},
                {{.act = Act::StartUp, .told = "The scores could not be read.\r" + leadsThrough + ".", .ok = false,
                  .who = Who::Owner},
                 {.act = Act::Store,
                  .told = "The scores could not be saved.\r" + leadsThrough + ".",
                  .ok = false,
                  .record = kDee,
                  .who = Who::Owner}},
                [](Folders&) {},
                FolderCase::SharedFolder};
            throughALink.sharedMode = 01777;
            throughALink.elsewhereOwner = testkit::kPlayerId;
            c.push_back(throughALink);
        }

        // In a folder that everyone may write and only a name's owner may
        // clear, a link is followed only where it is the player's or the
        // folder owner's, as the system follows them: another player's
        // link leads the game nowhere, and nothing at its end changes.
        const std::string notFollowed =
            "bestscores is another user's link in a folder that everyone may write, which is not followed";
        FolderCase plantedLink{
            "LinkPlantedInAStickyFolderIsNotFollowed",
            {{{"bestscores", linkOf("../elsewhere/letter", testkit::kPlayerId)}},
             {{"letter", file("the owner's letter", Owner{kAnotherUser, kAnotherUser, 0600})}}},
            {{.act = Act::StartUp, .told = "The scores could not be read.\r" + notFollowed + ".", .ok = false,
              .who = Who::Owner},
             {.act = Act::Show, .told = "The scores could not be read.\r" + notFollowed + ".", .ok = false,
              .who = Who::Owner},
             {.act = Act::Store,
              .told = "The scores could not be saved.\r" + notFollowed + ".",
              .ok = false,
              .record = kDee,
              .who = Who::Owner}},
            [](Folders&) {},
            FolderCase::SharedFolder};
        plantedLink.sharedMode = 01777;
        plantedLink.elsewhereOwner = kAnotherUser;
        c.push_back(plantedLink);
        for (const auto& [name, linker] : {std::pair{"OwnLinkInAStickyFolderIsFollowed", kAnotherUser},
                                           std::pair{"FolderOwnersLinkInAStickyFolderIsFollowed", uid_t{0}}}) {
            FolderCase followed{name,
                                {{{"bestscores", linkOf("../elsewhere/scores", linker)}},
                                 {{"scores", file(kSound, ownersOwn)}}},
                                {{.act = Act::StartUp, .who = Who::Owner},
                                 {.act = Act::Show, .told = "Ann, Bob", .who = Who::Owner},
                                 {.act = Act::Store, .record = kDee, .who = Who::Owner}},
                                [ownersOwn](Folders& f) {
                                    f.elsewhere["scores"] = file(fileOf({kAnn, kBob, kDee}), ownersOwn);
                                    f.elsewhere["scores.lock"] = kLockFile;
                                },
                                FolderCase::SharedFolder};
            followed.sharedMode = 01777;
            followed.elsewhereOwner = kAnotherUser;
            c.push_back(followed);
        }

        // A journal's group proves nothing of who made it: a player outside
        // the file's group may have been given that group by a folder, or
        // have kept it since leaving the group.
        FolderCase groupFromAFolder{
            "JournalInTheFilesGroupOfAPlayerOutsideItIsLeftAlone",
            {{{"bestscores", file(kSound, Owner{kAnotherUser, kSharedGroup, 0664})},
              {"bestscores.journal", file(forged, Owner{testkit::kPlayerId, kSharedGroup, 0644})}}},
            {{.act = Act::StartUp, .told = leftAlone(notAWriter), .who = Who::Owner},
             {.act = Act::Show, .told = "Ann, Bob", .who = Who::Owner}},
            [](Folders&) {},
            FolderCase::SharedFolder};
        groupFromAFolder.sharedMode = 01777;
        c.push_back(groupFromAFolder);
        // Nor does its owner: a file of the owner's that another player may
        // write, written by that player and moved in.
        Entry ownersWritableByAnother = file(forged, Owner{kAnotherUser, kAnotherUser, 0664});
        ownersWritableByAnother.acl = accessList(testkit::kPlayerId);
        c.push_back({"JournalThatAnotherPlayerMayWriteIsLeftAlone",
                     {{{"bestscores", file(kSound, ownersOwn)}, {"bestscores.journal", ownersWritableByAnother}}},
                     {{.act = Act::StartUp,
                       .told = leftAlone("it lets a user who may not write bestscores write it"),
                       .who = Who::Owner},
                      {.act = Act::Show, .told = "Ann, Bob", .who = Who::Owner}},
                     [](Folders&) {},
                     FolderCase::SharedFolder});
        // A copy's name standing for what the journal's name holds makes no
        // journal of it: a copy of a table there is left alone, name and
        // all. Only a journal kept aside loses the journal's name.
        c.push_back({"CopyOfATableUnderTheJournalsNameIsLeftAlone",
                     {{{"bestscores", file(fileOf({kAnn, kBob, kDee}))},
                       {"bestscores.bak", file(kBadField)},
                       {"bestscores.journal", secondName("bestscores.bak")}}},
                     {{Act::StartUp, leftAlone("it bears no mark of the game's journals")},
                      {Act::Show, "Ann, Bob, Dee"}},
                     [](Folders& f) { f.work["bestscores.journal"] = f.work["bestscores.bak"]; }});
        // A journal that an earlier game wrote, before journals bore a mark,
        // is left as it is: the start says so, and the file is read.
        c.push_back({"JournalOfAnEarlierGameIsLeftAlone",
                     {{{"bestscores", file(kSound)}, {"bestscores.journal", file(fileOf({kAnn}))}}},
                     {{Act::StartUp, leftAlone("it bears no mark of the game's journals")}, {Act::Show, "Ann, Bob"}},
                     [](Folders&) {}});
        // Anything but a file under the journal's name is looked at without
        // waiting on it.
        c.push_back({"PipeAtTheJournalsNameIsLeftAloneWithoutWaiting",
                     {{{"bestscores", file(kSound)}, {"bestscores.journal", kPipe}}},
                     {{Act::StartUp, leftAlone("it is a pipe")}, {Act::Show, "Ann, Bob"}, {Act::Store, "", true, kDee}},
                     [](Folders& f) {
                         f.work["bestscores"] = file(fileOf({kAnn, kBob, kDee}));
                         f.work["bestscores.lock"] = kLockFile;
                     }});

        // A journal gives no one more than the file: the group a player's
        // journal gets, which the file does not name, gets nothing, though
        // others may read the file; its members may be in the file's group,
        // which may not.
        Entry closedToItsGroup = file(kSound, Owner{0, kSharedGroup, 0664});
        closedToItsGroup.acl = accessList(
            {{kOwnerLine, 6}, {kUserLine, 6, testkit::kPlayerId}, {kGroupLine, 0}, {kMostLine, 6}, {kOthersLine, 4}});
        Entry outsidersJournal = journal(kSound, Owner{testkit::kPlayerId, testkit::kPlayerId, 0664});
        outsidersJournal.acl = accessList({{kOwnerLine, 6},
                                           {kUserLine, 6, 0},
                                           {kGroupLine, 0},
                                           {kNamedGroupLine, 0, kSharedGroup},
                                           {kMostLine, 6},
                                           {kOthersLine, 4}});
        FolderCase journalGivesNoMore{
            "JournalGivesAGroupTheFileDoesNotNameNothing",
            {{{"bestscores", closedToItsGroup}}},
            {{.act = Act::StoreKilled, .record = kDee, .cut = {WriteStep::FileEmptied}, .who = Who::Outsider}},
            [outsidersJournal](Folders& f) {
                f.work["bestscores"].content = "";
                f.work["bestscores.journal"] = outsidersJournal;
                f.work["bestscores.lock"] = kLockFile;
            },
            FolderCase::SharedFolder};
        journalGivesNoMore.sharedMode = 0777;
        c.push_back(journalGivesNoMore);

        // Told once, and true. A store that puts a journal back that it
        // cannot remove says both.
        FolderCase storePutsBack = journalStays;
        storePutsBack.name = "StoreThatPutsBackAJournalItCannotRemoveSaysBoth";
        storePutsBack.steps = {{.act = Act::Store,
                                .told = "The scores could not be saved.\r" + kPutBack + " " + stays + ".",
                                .ok = false,
                                .record = kDee,
                                .who = Who::Owner}};
        c.push_back(storePutsBack);
        // A member's journal beside a file deleted by hand is kept, and said
        // to be so.
        c.push_back({"JournalOfAFileThatHasGoneIsKeptAndSaidToBe",
                     {{{"bestscores", file(kSound, kTheGroups)}}},
                     {{.act = Act::StoreKilled, .record = kDee, .cut = {WriteStep::FileEmptied}},
                      {.act = Act::RemovedByHand},
                      {.act = Act::StartUp,
                       .told = "bestscores has gone, and bestscores.journal is kept as it is.",
                       .who = Who::Owner}},
                     [](Folders& f) {
                         f.work["bestscores"] = file(kFresh);
                         f.work["bestscores.journal"] = journal(kSound);
                         f.work["bestscores.lock"] = kLockFile;
                     },
                     FolderCase::SharedFolder});
        // Nor is the player's own: nothing is ever put back where the file
        // has gone, and beside the file made anew it is another file's.
        c.push_back({"OwnJournalOfAFileThatHasGoneIsNeverPutBack",
                     {{{"bestscores", file(kSound, kTheGroups)}}},
                     {{.act = Act::StoreKilled, .record = kDee, .cut = {WriteStep::FileEmptied}},
                      {.act = Act::RemovedByHand},
                      {.act = Act::StartUp, .told = "bestscores has gone, and bestscores.journal is kept as it is."},
                      {.act = Act::StartUp, .told = leftAlone("it lets a user who may not write bestscores write it")},
                      {.act = Act::Show, .told = ""}},
                     [](Folders& f) {
                         f.work["bestscores"] = file(kFresh);
                         f.work["bestscores.journal"] = journal(kSound);
                         f.work["bestscores.lock"] = kLockFile;
                     },
                     FolderCase::SharedFolder});
        // A journal knows its file by what the file holds, never by the
        // numbers the system gives it: a table that took new numbers since
        // the save was cut (a copy of the folder, a disk mounted again) is
        // put back all the same.
        FolderCase copied{"CutSaveOfATableWithNewNumbersIsPutBack",
                          {{{"bestscores", file(kSound, kTheGroups)}}},
                          {{.act = Act::StoreKilled, .record = kDee, .cut = {WriteStep::FileEmptied}},
                           {.act = Act::CopiedByHand, .who = Who::Owner},
                           {.act = Act::StartUp, .told = kPutBack},
                           {.act = Act::Show, .told = "Ann, Bob"}},
                          [](Folders& f) { f.work["bestscores.lock"] = kLockFile; },
                          FolderCase::SharedFolder};
        copied.sharedMode = 02775;
        c.push_back(copied);
        // A journal that does not fit is kept aside, and never put into a
        // later table, though the table takes the old one's numbers: the
        // owner puts a backup back by hand while a member's cut save stands,
        // then saves and resets. (The table lets everyone write it, so that
        // the owner's start may judge the member's journal by what it holds.)
        const Owner everyones{kAnotherUser, kSharedGroup, 0666};
        FolderCase backupPutBack{
            "JournalLeftAloneIsNeverPutIntoALaterTable",
            {{{"bestscores", file(kSound, everyones)}, {"backup", file(fileOf({kAnn}), everyones)}}},
            {{.act = Act::StoreKilled, .record = kDee, .cut = {WriteStep::FileEmptied}},
             {.act = Act::RenamedByHand, .who = Who::Owner, .from = "backup", .to = "bestscores"},
             {.act = Act::StartUp, .told = keptAside, .who = Who::Owner},
             {.act = Act::Store, .record = kEve, .who = Who::Owner},
             {.act = Act::Show, .told = "Ann, Eve", .who = Who::Owner},
             {.act = Act::StartUp, .who = Who::Owner},
             {.act = Act::ResetScores, .who = Who::Owner},
             {.act = Act::StartUp, .who = Who::Owner},
             {.act = Act::Show, .told = "", .who = Who::Owner}},
            [everyones](Folders& f) {
                f.work.erase("backup");
                f.work["bestscores"] = file(kFresh, everyones);
                f.work["bestscores.bak"] = journal(kSound);
                f.work["bestscores.lock"] = kLockFile;
            },
            FolderCase::SharedFolder};
        backupPutBack.sharedMode = 02775;
        c.push_back(backupPutBack);
        // A member who may rename names in the folder moves the journal of
        // a save away while it is written, and back after more saves: the
        // save is whole, and the journal returned is never put back.
        FolderCase movedAndBack{
            "JournalMovedAwayAndBackIsNeverPutBack",
            {{{"bestscores", file(kSound, kTheGroups)}}},
            {{.act = Act::StoreWhileRenamed,
              .record = kDee,
              .cut = {WriteStep::FileEmptied},
              .from = "bestscores.journal",
              .to = "kept journal"},
             {.act = Act::Store, .record = kEve},
             {.act = Act::RenamedByHand, .from = "kept journal", .to = "bestscores.journal"},
             {.act = Act::StartUp, .told = keptAside},
             {.act = Act::Show, .told = "Ann, Bob, Dee, Eve"}},
            [](Folders& f) {
                f.work["bestscores"] = file(fileOf({kAnn, kBob, kDee, kEve}), kTheGroups);
                f.work["bestscores.bak"] = journal(kSound);
                f.work["bestscores.lock"] = kLockFile;
            },
            FolderCase::SharedFolder};
        movedAndBack.sharedMode = 02775;
        c.push_back(movedAndBack);
        // In a folder where only a name's owner may remove it, a member
        // keeps the owner's journal that does not fit aside, but cannot
        // take its name away: a save that needs the name says who can, and
        // the owner's next start does. Emptied by hand meanwhile, the table
        // is never given that journal's bytes: a journal kept aside that
        // fits the table is left alone, and its name goes only once it does
        // not fit again.
        {
            const std::string owner = userNamed(kAnotherUser);
            const std::string whoMay = owner + " may remove it, and the game does so the next time " + owner + " plays here";
            FolderCase sticky{
                "JournalThatDoesNotFitInAStickyFolder",
                {{{"bestscores", file(fileOf({kAnn}), kTheGroups)},
                  {"bestscores.journal", journal(kSound, kTheGroups)}}},
                {{.act = Act::StartUp,
                  .told = "bestscores.journal did not match what bestscores holds, and was kept as bestscores.bak; "
                          "bestscores.journal stays as well: " + whoMay + "."},
                 {.act = Act::Store,
                  .told = "The scores could not be saved.\rbestscores.journal stands in the way: it is kept as "
                          "bestscores.bak as well; " + whoMay + ".",
                  .ok = false,
                  .record = kDee},
                 {.act = Act::EmptiedByHand, .who = Who::Owner},
                 {.act = Act::StartUp,
                  .told = "bestscores.journal is not the game's own and was left alone: it has a second name, "
                          "bestscores.bak.",
                  .who = Who::Owner},
                 {.act = Act::StartUp, .who = Who::Owner},
                 {.act = Act::Store, .record = kDee}},
                [](Folders& f) {
                    f.work["bestscores"] = file(fileOf({kDee}), kTheGroups);
                    f.work["bestscores.bak"] = journal(kSound, kTheGroups);
                    f.work.erase("bestscores.journal");
                    f.work["bestscores.lock"] = kLockFile;
                },
                FolderCase::SharedFolder};
            sticky.sharedMode = 01777;
            c.push_back(sticky);
            // A journal of the owner's that a member may only read cannot
            // be given a copy name by the member where the system protects
            // links: it is never copied instead, but left where it stands,
            // and the member is told who may remove it, as often as the
            // game starts. The owner's next start keeps it aside.
            const Owner ownersAlone{kAnotherUser, kSharedGroup, 0640};
            FolderCase readOnly{
                "JournalThatCannotBeKeptAsideIsNeverCopied",
                {{{"bestscores", file(fileOf({kAnn}), kTheGroups)},
                  {"bestscores.journal", journal(kSound, ownersAlone)}}},
                {{.act = Act::StartUp,
                  .told = "bestscores.journal was left alone: it does not match what bestscores holds, and it cannot "
                          "be kept aside: permission is denied; " + whoMay + "."},
                 {.act = Act::StartUp,
                  .told = "bestscores.journal was left alone: it does not match what bestscores holds, and it cannot "
                          "be kept aside: permission is denied; " + whoMay + "."},
                 {.act = Act::Store,
                  .told = "The scores could not be saved.\rbestscores.journal stands in the way: it does not match "
                          "what bestscores holds; " + whoMay + ".",
                  .ok = false,
                  .record = kDee},
                 {.act = Act::StartUp,
                  .told = "bestscores.journal did not match what bestscores holds, and was kept as bestscores.bak.",
                  .who = Who::Owner},
                 {.act = Act::Store, .record = kDee}},
                [ownersAlone](Folders& f) {
                    f.work["bestscores"] = file(fileOf({kAnn, kDee}), kTheGroups);
                    f.work["bestscores.bak"] = journal(kSound, ownersAlone);
                    f.work.erase("bestscores.journal");
                    f.work["bestscores.lock"] = kLockFile;
                },
                FolderCase::SharedFolder};
            readOnly.sharedMode = 01777;
            readOnly.needsProtectedLinks = true;
            c.push_back(readOnly);
        }
        // A journal kept aside whose owner may write the table no more (the
        // table's owner has taken that player's write away since) is
        // removed by nobody's game: a save that needs its name says that the
        // folder's owner may remove it.
        {
            Entry sharedWithOne = file(kSound, Owner{kAnotherUser, kSharedGroup, 0660});
            sharedWithOne.acl = accessList(
                {{kOwnerLine, 6}, {kUserLine, 6, testkit::kPlayerId}, {kGroupLine, 0}, {kMostLine, 6}, {kOthersLine, 0}});
            Entry backup = sharedWithOne;
            backup.content = fileOf({kAnn});
            const std::string player = userNamed(testkit::kPlayerId);
            FolderCase writerNoMore{
                "JournalKeptAsideOfAWriterNoMoreNamesTheFoldersOwner",
                {{{"bestscores", sharedWithOne}, {"backup", backup}}},
                {{.act = Act::StoreKilled, .record = kDee, .cut = {WriteStep::FileEmptied}, .who = Who::Outsider},
                 {.act = Act::RenamedByHand, .who = Who::Owner, .from = "backup", .to = "bestscores"},
                 {.act = Act::StartUp,
                  .told = "bestscores.journal did not match what bestscores holds, and was kept as bestscores.bak; "
                          "bestscores.journal stays as well: " + player + " may remove it, and the game does so the "
                          "next time " + player + " plays here.",
                  .who = Who::Owner},
                 {.act = Act::ChmodByHand, .who = Who::Owner, .mode = 0600},
                 {.act = Act::Store,
                  .told = "The scores could not be saved.\rbestscores.journal stands in the way: it belongs to a user "
                          "who may not write bestscores; the folder's owner, " + userNamed(::geteuid()) +
                          ", may remove it.",
                  .ok = false,
                  .record = kDee,
                  .who = Who::Owner}},
                [backup](Folders& f) {
                    f.work.erase("backup");
                    f.work["bestscores"] = backup;
                    f.work["bestscores"].owner->mode = 0600;
                    f.work["bestscores"].acl = accessList({{kOwnerLine, 6},
                                                           {kUserLine, 6, testkit::kPlayerId},
                                                           {kGroupLine, 0},
                                                           {kMostLine, 0},
                                                           {kOthersLine, 0}});
                    f.work["bestscores.journal"] = journal(kSound);
                    f.work["bestscores.bak"] = journal(kSound);
                    f.work["bestscores.lock"] = kLockFile;
                },
                FolderCase::SharedFolder};
            writerNoMore.sharedMode = 01777;
            c.push_back(writerNoMore);
        }
        // The game's own journal of a save cut short, given a copy name as
        // well by hand, is left alone: never put back, nor its name taken
        // away. A save that needs it is refused, and says why.
        c.push_back({"JournalOfACutSaveWithACopyNameIsLeftAlone",
                     {{{"bestscores", file(kSound, kTheGroups)}}},
                     {{.act = Act::StoreKilled, .record = kDee, .cut = {WriteStep::FileEmptied}},
                      {.act = Act::LinkedByHand, .from = "bestscores.journal", .to = "bestscores.bak.7"},
                      {.act = Act::StartUp,
                       .told = "The scores could not be saved.\rbestscores.journal stands in the way: it has a second "
                               "name, bestscores.bak.7.",
                       .ok = false},
                      {Act::Show, ""}},
                     [](Folders& f) {
                         f.work["bestscores"] = file("", kTheGroups);
                         f.work["bestscores.journal"] = journal(kSound);
                         f.work["bestscores.bak.7"] = journal(kSound);
                         f.work["bestscores.lock"] = kLockFile;
                     },
                     FolderCase::SharedFolder});
        // Moved away as soon as it is made, before it could be checked: the
        // save is not made, and says why.
        FolderCase movedAtOnce{
            "JournalMovedAwayAsSoonAsItIsMadeStopsTheSave",
            {{{"bestscores", file(kSound, kTheGroups)}}},
            {{.act = Act::StoreWhileRenamed,
              .told = "The scores could not be saved.\rbestscores.journal was moved away by another program as soon as "
                      "it was made.",
              .ok = false,
              .record = kDee,
              .cut = {WriteStep::JournalNamed},
              .from = "bestscores.journal",
              .to = "kept journal"},
             {.act = Act::Show, .told = "Ann, Bob"}},
            [](Folders& f) {
                f.work["kept journal"] = journal(kSound);
                f.work["bestscores.lock"] = kLockFile;
            },
            FolderCase::SharedFolder};
        movedAtOnce.sharedMode = 02775;
        c.push_back(movedAtOnce);
        // A new table gets just the old one's access, though the folder
        // hands an access list down to new files: the user it names reads
        // the table no more after a save than before.
        Entry privateToTheGroup = file(kSound, Owner{kAnotherUser, kSharedGroup, 0640});
        privateToTheGroup.acl = "";
        Entry lockOfTheGroup = file(kLockMark, Owner{kAnotherUser, kSharedGroup, 0640});
        lockOfTheGroup.acl = "";
        FolderCase handedDown{
            "SaveInAFolderThatHandsDownAListKeepsTheTablesAccess",
            {{{"bestscores", privateToTheGroup}}},
            {{.act = Act::Store, .record = kDee, .who = Who::Owner}},
            [lockOfTheGroup](Folders& f) {
                f.work["bestscores"].content = kAnnBobDee;
                f.work["bestscores.lock"] = lockOfTheGroup;
            },
            FolderCase::SharedFolder};
        handedDown.sharedMode = 01777;
        handedDown.folderDefaultList = accessList(
            {{kOwnerLine, 7}, {kUserLine, 4, testkit::kPlayerId}, {kGroupLine, 5}, {kMostLine, 5}, {kOthersLine, 5}});
        c.push_back(handedDown);
        // A lock made while the table was private is mended once the owner
        // has shared it, the next time she plays; until then the member is
        // told what is so, and what mends it.
        FolderCase sharedLater{
            "LockMadeWhileTheTableWasPrivateIsMendedOnceItIsShared",
            {{{"bestscores", file(kSound, Owner{kAnotherUser, kSharedGroup, 0600})}}},
            {{.act = Act::Store, .record = kDee, .who = Who::Owner, .umask = 077},
             {.act = Act::ChmodByHand, .who = Who::Owner, .mode = 0660},
             {.act = Act::Store, .told = shutOut, .ok = false, .record = kEve},
             {.act = Act::StartUp, .who = Who::Owner},
             {.act = Act::Store, .record = kEve}},
            [](Folders& f) {
                f.work["bestscores"] = file(fileOf({kAnn, kBob, kDee, kEve}), Owner{kAnotherUser, kSharedGroup, 0660});
                f.work["bestscores.lock"] = file(kLockMark, Owner{kAnotherUser, kSharedGroup, 0660});
            },
            FolderCase::SharedFolder};
        sharedLater.sharedMode = 02775;
        c.push_back(sharedLater);
        // Where the disk cannot swap files, no new lock can take the old
        // one's name: the owner's start says so, and what mends it, and the
        // lock stays as it is.
        FolderCase cannotSwap{
            "LockThatThisDiskCannotRenewIsSaidToBeSo",
            {{{"bestscores", file(kSound, Owner{kAnotherUser, kSharedGroup, 0600})}}},
            {{.act = Act::Store, .record = kDee, .who = Who::Owner, .umask = 077},
             {.act = Act::ChmodByHand, .who = Who::Owner, .mode = 0660},
             {.act = Act::StartUpWithoutSwaps,
              .told = "bestscores.lock shuts out players who may write bestscores, and this disk cannot swap a new "
                      "lock into its place. Remove it while no game runs here, and the next game makes one that "
                      "lets them in.",
              .who = Who::Owner},
             {.act = Act::Store, .told = shutOut, .ok = false, .record = kEve}},
            [](Folders& f) {
                f.work["bestscores"] = file(kAnnBobDee, Owner{kAnotherUser, kSharedGroup, 0660});
                f.work["bestscores.lock"] = file(kLockMark, Owner{kAnotherUser, kSharedGroup, 0600});
            },
            FolderCase::SharedFolder};
        cannotSwap.sharedMode = 02775;
        c.push_back(cannotSwap);
        // One copy of one file: a save written in place that was cut short
        // leaves the copy it kept, and the next save keeps no other.
        const std::string longer = kSound + "more behind the table";
        FolderCase keptOnce{"CopyLeftByACutSaveIsTheOneKept",
                            {{{"bestscores", file(longer, kTheGroups)}}},
                            {{.act = Act::StoreKilled, .record = kDee, .cut = {WriteStep::FileEmptied}},
                             {.act = Act::StartUp, .told = kPutBack},
                             {.act = Act::Store,
                              .told = "The score file was not as the game writes it. It was kept as bestscores.bak "
                                      "before it was written over.",
                              .record = kDee}},
                            [longer](Folders& f) {
                                f.work["bestscores"] = file(kAnnBobDee, kTheGroups);
                                f.work["bestscores.bak"] = file(longer, kPlayersCopy);
                                f.work["bestscores.lock"] = kLockFile;
                            },
                            FolderCase::SharedFolder};
        c.push_back(keptOnce);
        // The folder that takes no lock is named where a link leads there.
        c.push_back({"LinkIntoAReadOnlyFolderNamesThatFolder",
                     {{{"bestscores", link("../elsewhere/scores")}}, {{"scores", file(kSound)}}},
                     {{Act::Store, "The scores could not be saved.\rscores.lock cannot be made in {elsewhere}: "
                                   "permission is denied.",
                       false, kDee}},
                     [](Folders&) {},
                     FolderCase::ReadOnlyFolder});
        c.push_back({"LinkToNoFileInAReadOnlyFolderNamesThatFolder",
                     {{{"bestscores", link("../elsewhere/scores")}}},
                     {{Act::StartUp, "There is no score file.\rNo score file can be made in {elsewhere}: permission is "
                                     "denied.",
                       false}},
                     [](Folders&) {},
                     FolderCase::ReadOnlyFolder});

        // The copy of a file reached through a linked folder is named where
        // it really lies.
        c.push_back({"CopyThroughALinkedFolderNamedWhereItLies",
                     {{{"d", link("../elsewhere/deep/x")}, {"bestscores", link("d/../t")}},
                      {{"deep", kFolder}, {"deep/x", kFolder}, {"deep/t", file(kForeign)}}},
                     {{Act::StartUp, "The score file was damaged. It was kept as {elsewhere}/deep/t.bak, and a fresh "
                                     "score table was made."}},
                     [](Folders& f) {
                         f.elsewhere["deep/t"] = file(kFresh);
                         f.elsewhere["deep/t.bak"] = file(kForeign);
                         f.elsewhere["deep/t.lock"] = kLockFile;
                     }});
        return c;
    }();
    return all;
}

// The file at `at` copied to a new file of its owner, group and mode, which
// then takes its name, as a copy of the folder, or a disk mounted again,
// gives it new numbers.
bool copiedByHand(const fs::path& at) {
    struct stat st {};
    const fs::path copy = at.string() + " copied";
    return ::stat(at.c_str(), &st) == 0 && fs::copy_file(at, copy) && ::chown(copy.c_str(), st.st_uid, st.st_gid) == 0 &&
           ::chmod(copy.c_str(), st.st_mode & 07777) == 0 && ::rename(copy.c_str(), at.c_str()) == 0;
}

class ScoreFileFolderTest : public ::testing::TestWithParam<FolderCase> {
protected:
    testkit::FakeRuntime rt;
    // Why the last step could not be taken here, where it could not.
    std::string skipped;
    fs::path work = rt.workDir / "work";
    fs::path elsewhere = rt.workDir / "elsewhere";

    // What the player is told after `step`, or for Show the stored names.
    std::string run(const Step& step, bool& ok) {
        ScoreFile scores(work);
        const auto store = [&](ScoreFile& file, const std::string& record) {
            return file.update([&](ScoreTable& table) {
                table.closeGaps();
                table.remove(nameField(record));
                return table.insert(record);
            });
        };
        switch (step.act) {
        case Act::StartUp: ok = scores.setUpIfNeeded(); break;
        case Act::Show: {
            ScoreTable table;
            ok = scores.load(table);
            std::string names;
            for (const std::string& n : table.storedNames()) names += (names.empty() ? "" : ", ") + trimmedName(n);
            return ok ? names : scores.error();
        }
        case Act::Store: ok = store(scores, step.record); break;
        case Act::StoreKilled: ok = killedAt([&] { (void)store(scores, step.record); }, step.cut); break;
        case Act::StartUpKilled: ok = killedAt([&] { (void)scores.setUpIfNeeded(); }, step.cut); break;
        case Act::StoreWhileHeld: {
            platform::FileLock other;
            EXPECT_TRUE(testkit::takeLock(other, work / kScoreFileName, std::chrono::milliseconds(0))) << other.error();
            ScoreFile impatient(work, std::chrono::milliseconds(100));
            ok = store(impatient, step.record);
            return ok ? impatient.note() : impatient.error();
        }
        case Act::TwoSavers: {
            std::vector<std::string> failures;
            std::mutex failed;
            auto saver = [&](const std::string& prefix, int base) {
                ScoreFile own(work);
                for (int k = 1; k <= 20; ++k) {
                    if (store(own, player(prefix + std::to_string(k), 4, base + k, 0))) continue;
                    std::lock_guard<std::mutex> hold(failed);
                    failures.push_back(own.error());
                }
            };
            std::thread a(saver, "A", 0);
            std::thread b(saver, "B", 100);
            a.join();
            b.join();
            ok = failures.empty();
            return failures.empty() ? "" : failures.front();
        }
        case Act::KilledWhileCopying: ok = startKilledWhileCopying(work); break;
        case Act::RemovedByHand: ok = fs::remove(work / kScoreFileName); break;
        case Act::RenamedByHand: ok = ::rename((work / step.from).c_str(), (work / step.to).c_str()) == 0; break;
        case Act::LinkedByHand: ok = ::link((work / step.from).c_str(), (work / step.to).c_str()) == 0; break;
        case Act::CopiedByHand: ok = copiedByHand(work / kScoreFileName); break;
        case Act::ChmodByHand: ok = ::chmod((work / kScoreFileName).c_str(), step.mode) == 0; break;
        case Act::EmptiedByHand: ok = ::truncate((work / kScoreFileName).c_str(), 0) == 0; break;
        case Act::StoreWhileRenamed: {
            static fs::path from, to;
            static platform::WriteStep when;
            from = work / step.from;
            to = work / step.to;
            when = step.cut.step;
            platform::watchWriteSteps([](platform::WriteStep at) {
                if (at == when) fs::rename(from, to);
            });
            ok = store(scores, step.record);
            platform::watchWriteSteps(nullptr);
            break;
        }
        case Act::ResetScores: ok = scores.reset(); break;
        case Act::StartUpWithoutSwaps: {
            // In a child: a system call made to fail stays failing.
            const testkit::ChildEnd child = testkit::inAChild([&]() -> std::string {
                if (!testkit::failCalls({SYS_renameat2}, EINVAL)) ::_exit(testkit::kSkipped);
                return scores.setUpIfNeeded() ? "+" + scores.note() : "-" + scores.error();
            });
            if (child.skipped()) skipped = "system calls cannot be made to fail here";
            else EXPECT_TRUE(child.asMeant());
            const std::string& said = child.said();
            ok = !said.empty() && said.front() == '+';
            return said.empty() ? "" : said.substr(1);
        }
        case Act::StartUpOnAFullDisk: {
            const testkit::FullDisk full(4096);
            ok = scores.setUpIfNeeded();
            break;
        }
        }
        return ok ? scores.note() : scores.error();
    }
};

TEST_P(ScoreFileFolderTest, KeepsEveryByteAndTellsTheTruth) {
    const FolderCase& c = GetParam();
    fs::create_directory(work);
    fs::create_directory(elsewhere);
    if (const std::string why = lay(work, c.before.work) + lay(elsewhere, c.before.elsewhere); !why.empty())
        GTEST_SKIP() << why;
    const fs::perms readable = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(rt.workDir, readable);
    fs::permissions(elsewhere, readable);
    if (!c.folderDefaultList.empty() && ::setxattr(work.c_str(), "system.posix_acl_default", c.folderDefaultList.data(),
                                                   c.folderDefaultList.size(), 0) != 0)
        GTEST_SKIP() << "the folder cannot hand down an access list here: " << std::strerror(errno);
    if (c.needsProtectedLinks && testkit::bytesOf("/proc/sys/fs/protected_hardlinks") != "1\n")
        GTEST_SKIP() << "the system does not protect links here";
    if (c.elsewhereOwner && ::chown(elsewhere.c_str(), *c.elsewhereOwner, *c.elsewhereOwner) != 0)
        GTEST_SKIP() << "the folder beside cannot be given away: " << std::strerror(errno);
    if (c.rights == FolderCase::ReadOnlyFile)
        fs::permissions(work / kScoreFileName, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(work, c.rights == FolderCase::ReadOnlyFolder ? readable & ~fs::perms::owner_write : readable);
    if (c.rights == FolderCase::SharedFolder) {
        if (::chown(work.c_str(), ::geteuid(), kSharedGroup) != 0)
            GTEST_SKIP() << "the folder cannot be given to a group: " << std::strerror(errno);
        if (::chmod(work.c_str(), c.sharedMode) != 0)
            GTEST_SKIP() << "the folder cannot be shared: " << std::strerror(errno);
    }

    std::vector<fs::path> pipes = pipesIn(work, c.before.work);
    for (const fs::path& pipe : pipesIn(elsewhere, c.before.elsewhere)) pipes.push_back(pipe);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        // Root writes into a read-only folder, and any file; a player does not.
        std::optional<testkit::AsPlayer> asPlayer;
        if (c.rights == FolderCase::ReadOnlyFolder) asPlayer.emplace();
        if (c.rights == FolderCase::SharedFolder)
            asPlayer.emplace(step.who == Who::Outsider ? std::vector<gid_t>{} : std::vector<gid_t>{kSharedGroup},
                             step.who == Who::Owner ? kAnotherUser : testkit::kPlayerId);
        if (asPlayer && !asPlayer->available()) GTEST_SKIP() << asPlayer->why();
        std::string told = step.told;
        if (const std::size_t at = told.find("{elsewhere}"); at != std::string::npos)
            told.replace(at, 11, fs::canonical(elsewhere).string());
        bool ok = false;
        const mode_t umaskWas = ::umask(step.umask);
        PipeWatch watch(pipes);
        static Step failing;
        failing = step;
        static const auto failTheDisk = [] {
            for (const Failing& f : failing.failing) testkit::failNext(f.call, f.count, EIO);
        };
        if (step.failingAtOnce) failTheDisk();
        else if (!step.failing.empty())
            platform::watchWriteSteps([](platform::WriteStep at) {
                if (at == failing.cut.step) failTheDisk();
            });
        const std::string said = run(step, ok);
        testkit::stopFailing();
        platform::watchWriteSteps(nullptr);
        EXPECT_FALSE(watch.stop()) << "step " << i + 1 << " waited on a pipe";
        ::umask(umaskWas);
        if (!skipped.empty()) GTEST_SKIP() << skipped;
        EXPECT_EQ(said, told) << "step " << i + 1;
        EXPECT_EQ(ok, step.ok) << "step " << i + 1;
    }
    fs::permissions(work, readable);

    Folders expected = c.before;
    c.after(expected);
    EXPECT_EQ(seen(work, expected.work), expected.work);
    EXPECT_EQ(seen(elsewhere, expected.elsewhere), expected.elsewhere);
}

INSTANTIATE_TEST_SUITE_P(Folders, ScoreFileFolderTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tumbrix::scores
