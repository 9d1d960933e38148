#pragma once
// One thread of the program's own for slow jobs, which sleeps on a
// condition while it has none. Qt's pool would do the same work, but its
// threads are also the ones the raster painter wakes for every large fill,
// and a job handed to it wakes whichever of them is free.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace merlonia {

class WorkerThread {
public:
    WorkerThread() = default;
    // Waits for the job running; the jobs still waiting are dropped.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Runs job on the thread, after the jobs posted before it. The thread
    // starts with the first job: a program that never needs it has none.
    void post(std::function<void()> job);

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace merlonia
