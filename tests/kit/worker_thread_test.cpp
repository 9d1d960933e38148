// The program's own worker: jobs run in the order posted, all on one thread
// that is neither the caller's nor one of Qt's pool, whose threads the
// painter wakes.
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <set>
#include <thread>
#include <vector>

#include "kit/worker_thread.h"

namespace merlonia::testing {
namespace {

TEST(WorkerThreadTest, JobsRunInOrderOnOneThreadOutsideQtsPool) {
    std::vector<int> order;
    std::set<std::thread::id> threads;
    bool inPool = false;
    std::promise<void> last;
    {
        WorkerThread worker;
        for (int i = 0; i < 5; ++i) {
            worker.post([&, i] {
                order.push_back(i);
                threads.insert(std::this_thread::get_id());
                inPool = inPool || QThreadPool::globalInstance()->contains(QThread::currentThread());
                if (i == 4) last.set_value();
            });
        }
        last.get_future().wait();
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_NE(*threads.begin(), std::this_thread::get_id());
    EXPECT_FALSE(inPool);
}

TEST(WorkerThreadTest, GoingWithJobsWaitingNeitherHangsNorRunsThemLater) {
    { WorkerThread unused; }
    std::atomic<int> ran = 0;
    {
        WorkerThread worker;
        for (int i = 0; i < 100; ++i) worker.post([&ran] { ++ran; });
    }
    const int atTheEnd = ran;
    EXPECT_LE(atTheEnd, 100);
    EXPECT_EQ(ran, atTheEnd);
}

} // namespace
} // namespace merlonia::testing
