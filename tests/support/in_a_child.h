#pragma once
// Runs part of a test in a child process of its own, for what cannot be
// undone in the test's process (mounts, system calls made to fail, a kill
// in the middle of a write), and tells how it ended. A test fails where its
// child ended otherwise than it was meant to (a crash above all), with what
// the child said and how it ended; it skips only where the child could not
// do what it needed here. A child that hangs is killed, with whatever it
// started in turn. The child's standard output and error stay the test's.
//
//     const testkit::ChildEnd child = testkit::inAChild([&]() -> std::string {
//         if (!whatItNeeds()) ::_exit(testkit::kSkipped);
//         return whatItSays();
//     });
//     if (child.skipped()) GTEST_SKIP() << "...";
//     ASSERT_TRUE(child.asMeant());
//     EXPECT_EQ(child.said(), "...");

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>

namespace tumbrix::testkit {

// The exit status of a child that could not do what it needed here.
inline constexpr int kSkipped = 77;

// How long a child may run before it is taken to hang: far longer than any
// child of the tests takes on a loaded machine, far shorter than the
// timeout of a test program.
inline constexpr std::chrono::seconds kChildDeadline{120};

// How a child is meant to end: by returning from its act (the default),
// or, as a game killed in the middle of a write, on purpose: with an exit
// status of its own (neither 0, kSkipped nor 70, the status of an act that
// threw, whose words say what), or by a signal.
struct Ending {
    int status = 0;
    int signal = 0;
};

// How a child ended, and what it said.
class ChildEnd {
public:
    // What its act returned, as far as the child had written it when it
    // ended: nothing, where it ended before its act returned.
    const std::string& said() const { return said_; }
    // It could not do what it needed here.
    bool skipped() const { return skipped_; }
    // Whether it ended as it was meant to; where not, how it did end and
    // what it said.
    ::testing::AssertionResult asMeant() const;
    // The same in words: empty where it ended as it was meant to.
    std::string wrongEnd() const;

private:
    friend class Child;
    std::string said_;
    std::string how_;    // how it ended, where not as it was meant to
    std::string meant_;  // how it was meant to end, in words
    bool skipped_ = false;
};

// A child running `act`, which says what it returns to the test. It starts
// at once; end() waits for it to end, until `deadline` after it started. A
// child not waited for is killed.
class Child {
public:
    explicit Child(const std::function<std::string()>& act, Ending meant = {},
                   std::chrono::seconds deadline = kChildDeadline);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    ChildEnd end();
    // Stops the child where it is, as Ctrl-Z in a terminal or a debugger
    // does, and waits until it has stopped. False where it has ended.
    bool stop();

private:
    void kill();

    Ending meant_;
    std::chrono::seconds deadline_;
    pid_t pid_ = -1;
    int said_ = -1;  // the end of the pipe the test reads
    std::chrono::steady_clock::time_point started_;
    ChildEnd end_;
};

// Runs `act` in a child and waits for it to end.
ChildEnd inAChild(const std::function<std::string()>& act, Ending meant = {});

}  // namespace tumbrix::testkit
