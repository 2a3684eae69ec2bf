// The timer rules, run on the virtual clock: each case is a script of steps
// at given times and the times at which the timer under test must tick.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/scheduler.h"
#include "platform/virtual_clock.h"

namespace tumbrix::platform {
namespace {

// One scripted action, applied once the virtual clock reaches `at`, an absolute time from the
// clock's start. The steps of a case must be listed in rising time, because each advance is the
// gap from the current time.
struct Step {
    Millis at;
    std::function<void(Timer&)> action;
};

struct TimerCase {
    const char* what;
    // The interval in milliseconds given to the Timer constructor. The timer is built disabled, as
    // the "disabled when built" case expects.
    int interval;
    std::vector<Step> steps;
    // Run inside every tick.
    std::function<void(Timer&, int tick)> onTick;
    // The absolute time at which the run stops after the last step.
    Millis until;
    // The expected tick times in order. They are compared as a whole, so one extra or missing tick
    // fails the case.
    std::vector<Millis> ticks;
};

// Lets gtest name a failing case by its `what` text instead of printing the struct's bytes.
void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.what; }

auto enable = [](Timer& t) { t.setEnabled(true); };
auto disable = [](Timer& t) { t.setEnabled(false); };
// Returns an action that captures `ms`, so a step can set any interval.
auto interval = [](int ms) { return [ms](Timer& t) { t.setInterval(ms); }; };

class TimerRules : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerRules, TicksAtTheTimesTheRulesGive) {
    const TimerCase& c = GetParam();
    VirtualClock clock;
    Scheduler scheduler(clock);
    // The scheduler is attached to the clock so that advancing the clock lets the scheduler
    // deliver the ticks that fall due.
    clock.attach(scheduler);
    Timer timer(scheduler, "t", c.interval);
    std::vector<Millis> ticks;
    // Records the clock time of each tick, then gives the case's hook the count after the push.
    // The first tick therefore sees n == 1.
    timer.onTick = [&] {
        ticks.push_back(clock.now());
        if (c.onTick) c.onTick(timer, static_cast<int>(ticks.size()));
    };
    for (const Step& step : c.steps) {
        clock.advance(step.at - clock.now());
        step.action(timer);
    }
    // Example: enabled at 5 with an interval of 100, the ticks fall at 105, 205 and 305; the next
    // one, at 405, is past the stop time of 350.
    clock.advance(c.until - clock.now());
    EXPECT_EQ(ticks, c.ticks);
}

INSTANTIATE_TEST_SUITE_P(
    Scheduler, TimerRules,
    ::testing::Values(
        TimerCase{"first tick one interval after enabling, then every interval", 100, {{5, enable}}, {}, 350,
                  {105, 205, 305}},
        TimerCase{"disabled when built: never ticks", 100, {}, {}, 1000, {}},
        TimerCase{"enabling an enabled timer keeps its pending tick", 100, {{0, enable}, {60, enable}}, {}, 250,
                  {100, 200}},
        TimerCase{"interval set on an enabled timer restarts the count", 100,
                  {{0, enable}, {60, interval(100)}}, {}, 300, {160, 260}},
        TimerCase{"interval set on a disabled timer starts nothing", 100, {{0, interval(50)}}, {}, 500, {}},
        TimerCase{"interval set while disabled takes effect from the enabling", 100,
                  {{0, interval(50)}, {20, enable}}, {}, 130, {70, 120}},
        TimerCase{"disable and enable again: a whole interval from the new start", 100,
                  {{0, enable}, {90, disable}, {95, enable}}, {}, 300, {195, 295}},
        TimerCase{"a tick disables itself: one tick only", 10, {{0, enable}},
                  [](Timer& t, int) { t.setEnabled(false); }, 1000, {10}},
        TimerCase{"a tick changes its own interval", 500, {{0, enable}},
                  [](Timer& t, int) { t.setInterval(120); }, 800, {500, 620, 740}},
        TimerCase{"a two-tick turn: 10 ms, then 250 ms, then stop", 10, {{0, enable}},
                  [](Timer& t, int n) {
                      // The first tick comes at 10 and switches to 250, so the second comes at
                      // 260.
                      if (n == 1) t.setInterval(250);
                      else {
                          t.setEnabled(false);
                          // Disabling comes first, so this interval falls on a disabled timer and
                          // starts nothing.
                          t.setInterval(10);
                      }
                  },
                  1000, {10, 260}},
        TimerCase{"an interval of 0 never ticks", 0, {{0, enable}}, {}, 1000, {}}));

// At 20 fast ticks; at 30 slow and then same; at 40 fast. At 60 three ticks tie: slow and same
// were rescheduled at 30, but fast only at 40, so fast comes last.
TEST(Scheduler, DeliversTicksInDueOrderAndTiesInTheOrderScheduled) {
    VirtualClock clock;
    Scheduler scheduler(clock);
    clock.attach(scheduler);
    Timer slow(scheduler, "slow", 30), fast(scheduler, "fast", 20), same(scheduler, "same", 30);
    std::vector<std::string> order;
    // The lambda captures the pointer `t` by value, because the loop variable goes out of scope.
    for (Timer* t : {&slow, &fast, &same}) t->onTick = [&order, t] { order.push_back(t->name()); };
    slow.setEnabled(true);
    fast.setEnabled(true);
    same.setEnabled(true);
    clock.advance(60);
    EXPECT_EQ(order, (std::vector<std::string>{"fast", "slow", "same", "fast", "slow", "same", "fast"}));
}

// Starter ticks at 100 and enables started, whose interval is 1 ms. Started's tick must come at
// 101, after starter's handler has finished.
TEST(Scheduler, ATickNeverRunsInsideTheHandlerThatEnabledItsTimer) {
    VirtualClock clock;
    Scheduler scheduler(clock);
    clock.attach(scheduler);
    Timer starter(scheduler, "starter", 100), started(scheduler, "started", 1);
    std::vector<std::string> log;
    starter.onTick = [&] {
        started.setEnabled(true);
        log.push_back("starter done");
        // Starter disables itself, so it does not tick again at 200.
        starter.setEnabled(false);
    };
    started.onTick = [&] {
        log.push_back("started at " + std::to_string(clock.now()));
        started.setEnabled(false);
    };
    starter.setEnabled(true);
    clock.advance(200);
    EXPECT_EQ(log, (std::vector<std::string>{"starter done", "started at 101"}));
}

TEST(Scheduler, ARetiredTimerNeverTicksAgain) {
    VirtualClock clock;
    Scheduler scheduler(clock);
    clock.attach(scheduler);
    Timer t(scheduler, "t", 10);
    int ticks = 0;
    t.onTick = [&] { ++ticks; };
    t.setEnabled(true);
    // Once retired, the timer stays silent even after it is enabled again.
    t.retire();
    t.setEnabled(true);
    clock.advance(100);
    EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace tumbrix::platform
