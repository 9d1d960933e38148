// The time port's behaviour the game relies on, checked on the virtual clock
// and on the Qt adapter. The adapter's few real waits are short and their
// bounds generous: they check what happens, not how fast.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include "adapters/qt/time_qt.h"
#include "fakes/fake_time.h"

namespace merlonia {
namespace {

using testing::FakeTime;
constexpr double kMsPerDay = 86400000.0;

TEST(FakeTimeTest, WaitEndsWhenATimerSetsTheFlag) {
    FakeTime time;
    int ticks = 0;
    bool done = false;
    auto timer = time.makeTimer(4000, [&] {
        if (++ticks == 3) done = true;
    });
    timer->start();
    time.waitUntil([&] { return done; });
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(time.elapsedMs(), 12000);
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
        oneShot->start();
        order.push_back("handler done");
    };
    handler();
    EXPECT_EQ(order, std::vector<std::string>{"handler done"});
    time.advance(5);
    EXPECT_EQ(order, (std::vector<std::string>{"handler done", "sound"}));
    EXPECT_FALSE(oneShot->isActive());
}

// A step whose length is known only when it starts (a sound's): the new
// interval counts from the next start, never for a timer already running.
TEST(FakeTimeTest, ANewIntervalCountsFromTheNextStartOnly) {
    FakeTime time;
    std::vector<long long> at;
    std::unique_ptr<Timer> step;
    step = time.makeTimer(1, [&] {
        step->stop();
        at.push_back(time.elapsedMs());
    });
    step->setIntervalMs(250);
    step->start();
    step->setIntervalMs(10); // running: ignored
    time.advance(249);
    EXPECT_TRUE(at.empty());
    time.advance(1);
    step->setIntervalMs(40);
    step->start();
    time.advance(100);
    EXPECT_EQ(at, (std::vector<long long>{250, 290}));
}

TEST(FakeTimeTest, IdleActionsEndWaitsNothingElseCan) {
    FakeTime time;
    bool clicked = false;
    time.whenIdle([&] { clicked = true; });
    time.waitUntil([&] { return clicked; });
    EXPECT_TRUE(clicked);
    EXPECT_EQ(time.elapsedMs(), 0);
}

double msBetween(double fromDays, double toDays) { return (toDays - fromDays) * kMsPerDay; }

// Runs the event loop, as the program does, until quit or a generous limit.
void runLoop(QEventLoop& loop) {
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(QtTimeTest, AOneShotTicksFromTheEventLoopAtItsTimeAndOnce) {
    QtTime time;
    QEventLoop loop;
    int ticks = 0;
    double tickedAt = 0;
    std::unique_ptr<Timer> timer;
    timer = time.makeTimer(1, [&] {
        ++ticks;
        tickedAt = time.now();
        timer->stop();
        QTimer::singleShot(30, &loop, &QEventLoop::quit);
    });
    timer->setIntervalMs(60);
    const double start = time.now();
    timer->start();
    EXPECT_EQ(ticks, 0);
    runLoop(loop);
    EXPECT_EQ(ticks, 1);
    EXPECT_GE(msBetween(start, tickedAt), 59.0);
    EXPECT_FALSE(timer->isActive());
}

// How a window leaves a step early (closed while its screen shows, its
// gamble flashing): it stops the step's timer, which then never ticks.
TEST(QtTimeTest, ATimerStoppedBeforeItsTimeNeverTicks) {
    QtTime time;
    QEventLoop loop;
    int ticks = 0;
    auto timer = time.makeTimer(40, [&] { ++ticks; });
    timer->start();
    QTimer::singleShot(10, [&] { timer->stop(); });
    QTimer::singleShot(150, &loop, &QEventLoop::quit);
    runLoop(loop);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(timer->isActive());
}

TEST(QtTimeTest, ANewIntervalIsIgnoredWhileTheTimerRuns) {
    QtTime time;
    auto timer = time.makeTimer(40, [] {});
    timer->start();
    timer->setIntervalMs(5000);
    EXPECT_EQ(timer->intervalMs(), 40);
    timer->stop();
    timer->setIntervalMs(5000);
    EXPECT_EQ(timer->intervalMs(), 5000);
}

} // namespace
} // namespace merlonia
