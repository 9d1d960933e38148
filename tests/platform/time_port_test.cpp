// The time port's behaviour the game relies on, checked on the virtual clock
// and on the Qt adapter. The adapter's few real waits are short and their
// bounds generous: they check what happens, not how fast.
#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "adapters/qt/time_qt.h"
#include "fakes/fake_time.h"

namespace merlonia {
namespace {

using testing::FakeTime;
// The clock counts in days, so milliseconds are divided by this to make a deadline: 150 ms is 150
// / 86400000 of a day.
constexpr double kMsPerDay = 86400000.0;

TEST(FakeTimeTest, WaitEndsWhenATimerSetsTheFlag) {
    FakeTime time;
    int ticks = 0;
    bool done = false;
    auto timer = time.makeTimer(4000, [&] {
        if (++ticks == 3) done = true;
    });
    timer->start();
    // The wait itself moves the virtual clock from tick to tick: three ticks of 4000 ms end it at
    // 12000 ms, with no real time spent waiting.
    time.waitUntil([&] { return done; });
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(time.elapsedMs(), 12000);
}

TEST(FakeTimeTest, DeadlineWaitRunsDueTimersAndEndsJustPastTheDeadline) {
    FakeTime time;
    int ticks = 0;
    auto timer = time.makeTimer(1000, [&] { ++ticks; });
    timer->start();
    // 0.00006 of a day is 0.00006 * 86400 = 5.184 s, so a timer of one second ticks at 1, 2, 3, 4
    // and 5 s before the wait ends.
    const double deadline = time.now() + 0.00006; // 5.184 s
    time.waitUntilTime(deadline);
    EXPECT_GT(time.now(), deadline);
    EXPECT_EQ(ticks, 5);
    EXPECT_LE(time.elapsedMs(), 5186);
}

TEST(FakeTimeTest, NestedWaitKeepsOuterTimersTicking) {
    FakeTime time;
    bool innerDone = false, outerDone = false;
    std::vector<std::string> order;
    auto inner = time.makeTimer(1, [&] {
        order.push_back("inner");
        innerDone = true;
    });
    // Declared before it is assigned, so that the handler can capture the variable and stop its
    // own timer.
    std::unique_ptr<Timer> outer;
    outer = time.makeTimer(10, [&] {
        outer->stop();
        order.push_back("outer-start");
        inner->start();
        // A wait within a handler that a wait is running. The outer timer fires at 10 ms and
        // starts the inner one, which ticks 1 ms later, so both waits are over at 11 ms.
        time.waitUntil([&] { return innerDone; });
        inner->stop();
        order.push_back("outer-end");
        outerDone = true;
    });
    outer->start();
    time.waitUntil([&] { return outerDone; });
    EXPECT_EQ(order, (std::vector<std::string>{"outer-start", "inner", "outer-end"}));
    EXPECT_EQ(time.elapsedMs(), 11);
}

TEST(FakeTimeTest, OneShotRunsOnlyAfterItsStarterReturns) {
    FakeTime time;
    std::vector<std::string> order;
    std::unique_ptr<Timer> oneShot;
    oneShot = time.makeTimer(1, [&] {
        oneShot->stop();
        order.push_back("sound");
    });
    auto handler = [&] {
        // Starting only arms the timer. Its handler runs once the clock moves, which here is in
        // the advance below.
        oneShot->start();
        order.push_back("handler done");
    };
    handler();
    EXPECT_EQ(order, std::vector<std::string>{"handler done"});
    time.advance(5);
    EXPECT_EQ(order, (std::vector<std::string>{"handler done", "sound"}));
    EXPECT_FALSE(oneShot->isActive());
}

TEST(FakeTimeTest, TimerDoesNotReenterItsOwnTickDuringAWait) {
    FakeTime time;
    int depth = 0, maxDepth = 0, ticks = 0;
    std::unique_ptr<Timer> timer;
    timer = time.makeTimer(1, [&] {
        ++ticks;
        // The depth counts the handler calls that have begun and not yet returned; a tick let in
        // during the wait below would raise it to 2.
        maxDepth = std::max(maxDepth, ++depth);
        // Ten periods of this 1 ms timer pass during the wait, and none of them may call the
        // handler again.
        if (ticks == 1) time.waitUntilTime(time.now() + 10 / kMsPerDay);
        --depth;
        if (ticks >= 3) timer->stop();
    });
    timer->start();
    time.advance(100);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_EQ(ticks, 3);
}

TEST(FakeTimeTest, IdleActionsEndWaitsNothingElseCan) {
    FakeTime time;
    bool clicked = false;
    // With no timer made, moving the clock could never end the wait. The idle action does, and no
    // time passes.
    time.whenIdle([&] { clicked = true; });
    time.waitUntil([&] { return clicked; });
    EXPECT_TRUE(clicked);
    EXPECT_EQ(time.elapsedMs(), 0);
}

TEST(FakeTimeTest, SleepPassesTimeWithoutFiringTimers) {
    FakeTime time;
    int ticks = 0;
    auto timer = time.makeTimer(100, [&] { ++ticks; });
    timer->start();
    // The sleep spans 25 whole periods of the 100 ms timer, yet none fires during it, and
    // afterwards a single tick makes up for them all.
    time.sleepUntilTime(time.now() + 0.00003); // 2.592 s
    EXPECT_EQ(ticks, 0);
    EXPECT_GE(time.elapsedMs(), 2592);
    time.advance(0);
    EXPECT_EQ(ticks, 1); // overdue once, then on schedule again
}

TEST(QtTimeTest, WaitEndsByAZeroTimerAndPastDeadlinesReturnAtOnce) {
    QtTime time;
    bool done = false;
    QTimer::singleShot(0, [&] { done = true; });
    time.waitUntil([&] { return done; });
    EXPECT_TRUE(done);
    const double before = time.now();
    // The deadline lies a whole day in the past, so both calls have to return without waiting.
    time.waitUntilTime(before - 1.0);
    time.sleepUntilTime(before - 1.0);
    EXPECT_GE(time.now(), before);
}

TEST(QtTimeTest, OneShotTimerRunsFromTheEventLoop) {
    QtTime time;
    int ticks = 0;
    std::unique_ptr<Timer> timer;
    timer = time.makeTimer(0, [&] {
        ++ticks;
        timer->stop();
    });
    timer->start();
    // Even with an interval of zero, the handler must not run from within start().
    EXPECT_EQ(ticks, 0);
    time.waitUntil([&] { return ticks > 0; });
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer->isActive());
}

// Wakes the event loop from another thread after a while, so that a wait
// that would otherwise sleep for ever ends and the test can report it.
class LoopWatchdog {
public:
    explicit LoopWatchdog(std::chrono::milliseconds after)
        : m_thread([this, after] {
              std::unique_lock lock(m_mutex);
              // False only when the time runs out with the flag still unset. The predicate also
              // covers a stop that comes before this wait begins, and wake-ups without cause.
              if (!m_stop.wait_for(lock, after, [this] { return m_stopped; }))
                  QMetaObject::invokeMethod(
                      QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
          }) {}
    ~LoopWatchdog() {
        {
            // Setting the flag under the lock keeps the thread from missing it between testing the
            // flag and going to sleep.
            std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_stop.notify_one();
        // The thread uses the other members, so it has to end before they are destroyed.
        m_thread.join();
    }
    LoopWatchdog(const LoopWatchdog&) = delete;
    LoopWatchdog& operator=(const LoopWatchdog&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_stopped = false;
    // Declared last because it starts running at once and uses the mutex, the condition and the
    // flag, which must exist by then.
    std::thread m_thread;
};

double msBetween(double fromDays, double toDays) { return (toDays - fromDays) * kMsPerDay; }

TEST(QtTimeTest, ATimedWaitRunsTimersMeanwhileAndEndsAtItsDeadlineWithoutOtherEvents) {
    QtTime time;
    bool ticked = false;
    QTimer::singleShot(20, [&] { ticked = true; });
    // Nothing but the wait itself may wake the loop after the timer above;
    // the watchdog only turns a hang into a failure.
    const LoopWatchdog watchdog(std::chrono::seconds(5));
    const double start = time.now();
    // The 20 ms timer has to run inside this wait of 150 ms, after which only the deadline is left
    // to end it.
    time.waitUntilTime(start + 150 / kMsPerDay);
    const double waited = msBetween(start, time.now());
    EXPECT_TRUE(ticked);
    EXPECT_GE(waited, 150.0);
    // The bound lies well below the watchdog's 5 s, so a wait that only the watchdog ended fails
    // here.
    EXPECT_LT(waited, 2500.0) << "the wait slept past its deadline until something else woke it";
}

TEST(QtTimeTest, ARestartedTimerDoesNotReenterItsOwnTickWhileItsHandlerWaits) {
    QtTime time;
    int depth = 0, maxDepth = 0, ticks = 0;
    std::unique_ptr<Timer> timer;
    timer = time.makeTimer(1, [&] {
        ++ticks;
        maxDepth = std::max(maxDepth, ++depth);
        // Restarted, the timer is a new one to Qt, which then no longer holds
        // back its ticks while this handler lets events run.
        if (ticks == 1) {
            timer->stop();
            timer->start();
            // Long enough for many periods of the 1 ms timer, so a restarted timer that was not
            // held back would enter the handler again.
            time.waitUntilTime(time.now() + 60 / kMsPerDay);
        }
        --depth;
        // The third tick stops the timer and meets the condition of the wait below.
        if (ticks >= 3) timer->stop();
    });
    timer->start();
    const LoopWatchdog watchdog(std::chrono::seconds(5));
    time.waitUntil([&] { return ticks >= 3; });
    EXPECT_EQ(maxDepth, 1);
    EXPECT_FALSE(timer->isActive());
}

} // namespace
} // namespace merlonia
