// The child processes that the file tests run their kills, mounts and
// failing system calls in: a child that crashes, or ends any other way than
// it was meant to, is a failure with its words, never a skip or a pass.
#include <gtest/gtest.h>

#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>

#include "support/in_a_child.h"

namespace tumbrix::testkit {
namespace {

// How a child ends: what it says, then how it ends after that.
enum class End { Returns, Crashes, Exits3, CannotRunHere, Exits42, ExceedsTheFileSize, Throws };

struct ChildCase {
    const char* what;
    End end;
    Ending meant;
    std::string wrong;  // the failure in words; empty where it ended as meant
    bool skipped = false;
};
void PrintTo(const ChildCase& c, std::ostream* os) { *os << c.what; }

// Raises `signal` as the system would, past any handler of the sanitizers.
void dieOf(int signal) {
    std::signal(signal, SIG_DFL);
    ::raise(signal);
}

class ChildEnding : public ::testing::TestWithParam<ChildCase> {};

TEST_P(ChildEnding, IsAsMeantOrAFailureWithItsWords) {
    const ChildCase& c = GetParam();
    const ChildEnd child = inAChild(
        [&]() -> std::string {
            switch (c.end) {
            case End::Returns: break;
            case End::Crashes: dieOf(SIGSEGV); break;
            case End::Exits3: ::_exit(3);
            case End::CannotRunHere: ::_exit(kSkipped);
            case End::Exits42: ::_exit(42);
            case End::ExceedsTheFileSize: dieOf(SIGXFSZ); break;
            case End::Throws: throw std::runtime_error("no such disk");
            }
            return "all done";
        },
        c.meant);
    EXPECT_EQ(child.wrongEnd(), c.wrong);
    EXPECT_EQ(static_cast<bool>(child.asMeant()), c.wrong.empty());
    EXPECT_EQ(child.skipped(), c.skipped);
    EXPECT_EQ(child.said(), c.end == End::Returns ? "all done" : c.end == End::Throws ? "threw: no such disk" : "");
}

const std::string kCrashed = "the child was killed by signal 11 (Segmentation fault), ";

INSTANTIATE_TEST_SUITE_P(
    InAChild, ChildEnding,
    ::testing::Values(
        ChildCase{"Returns", End::Returns, {}, ""},
        ChildCase{"Crashes", End::Crashes, {}, kCrashed + "where it was meant to return what it says; it said nothing"},
        ChildCase{"ExitsWithAnotherStatus", End::Exits3, {},
                  "the child exited with status 3, where it was meant to return what it says; it said nothing"},
        ChildCase{"CannotRunHere", End::CannotRunHere, {},
                  "the child exited with status 77 (it could not do what it needed here), where it was meant to "
                  "return what it says; it said nothing",
                  true},
        ChildCase{"Throws", End::Throws, {},
                  "the child exited with status 70, where it was meant to return what it says; it said \"threw: no "
                  "such disk\""},
        ChildCase{"KilledAtAStep", End::Exits42, {.status = 42}, ""},
        ChildCase{"KilledByASignal", End::ExceedsTheFileSize, {.signal = SIGXFSZ}, ""},
        ChildCase{"NotKilled", End::Returns, {.status = 42},
                  "the child exited with status 0, where it was meant to exit with status 42; it said \"all done\""},
        ChildCase{"CrashesWhereItWasMeantToBeKilled", End::Crashes, {.signal = SIGXFSZ},
                  kCrashed + "where it was meant to be killed by signal 25 (File size limit exceeded); it said nothing"},
        ChildCase{"CrashesWhereItWasMeantToExit", End::Crashes, {.status = 42},
                  kCrashed + "where it was meant to exit with status 42; it said nothing"}),
    [](const ::testing::TestParamInfo<ChildCase>& info) { return std::string(info.param.what); });

// A child that hangs is killed at its deadline, and so is a child it
// started, which would otherwise outlive the test.
TEST(InAChild, AChildThatHangsIsKilledWithWhatItStarted) {
    int held[2];  // held open by the child and the child it starts, while they live
    ASSERT_EQ(::pipe(held), 0);
    Child child(
        [&]() -> std::string {
            const pid_t second = ::fork();
            if (second < 0) return "no second child";
            if (second > 0) (void)::write(held[1], &second, sizeof second);
            for (;;) ::pause();
        },
        {}, std::chrono::seconds(1));
    ::close(held[1]);
    EXPECT_EQ(child.end().wrongEnd(),
              "the child was killed as it still ran 1 s after it started, where it was meant to return what it "
              "says; it said nothing");
    pid_t second = 0;
    ASSERT_EQ(::read(held[0], &second, sizeof second), static_cast<ssize_t>(sizeof second));
    pollfd gone{held[0], POLLIN, 0};
    char byte = 0;
    const bool closed = ::poll(&gone, 1, 60000) == 1 && ::read(held[0], &byte, 1) == 0;
    ::close(held[0]);
    if (!closed) ::kill(second, SIGKILL);
    EXPECT_TRUE(closed) << "the second child still ran a minute later";
}

}  // namespace
}  // namespace tumbrix::testkit
