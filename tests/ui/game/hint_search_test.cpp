// The hint's search on a worker thread: it answers on the window's thread,
// a cancelled search says nothing, and a search still running when the
// window goes is waited for. No result here depends on the machine's speed.
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <thread>

#include "core/solver/numbered_deal.h"
#include "ui/game/hint_search.h"

namespace merlonia::testing {
namespace {

RoundPosition aDeal() { return dealtPosition(dealNumbered(7)); }

void waitFor(const bool& done) {
    // Sleeps in the event loop until the worker's answer is delivered.
    while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

TEST(HintSearchTest, TheAnswerComesOnTheWindowsThreadAndOnlyForTheLastSearch) {
    ThreadedHintSearch search;
    int first = 0;
    int second = 0;
    bool done = false;
    std::thread::id answeredOn;
    search.start(aDeal(), [&](const SolveResult&) { ++first; });
    // Asked again at once: the first is cancelled and the second one answers.
    search.start(aDeal(), [&](const SolveResult& result) {
        ++second;
        answeredOn = std::this_thread::get_id();
        EXPECT_FALSE(result.line.empty());
        done = true;
    });
    waitFor(done);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
}

TEST(HintSearchTest, ACancelledSearchSaysNothingAndOneRunningAtTheEndIsWaitedFor) {
    bool cancelledAnswered = false;
    {
        ThreadedHintSearch search(std::chrono::milliseconds(10'000));
        search.start(aDeal(), [&](const SolveResult&) { cancelledAnswered = true; });
        search.cancel();
        bool done = false;
        search.start(aDeal(), [&](const SolveResult&) { done = true; });
        waitFor(done);
        // Still running as it goes: the solver must outlive the search.
        search.start(aDeal(), [&](const SolveResult&) { cancelledAnswered = true; });
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(cancelledAnswered);
}

} // namespace
} // namespace merlonia::testing
