/*
 * Runs posted jobs one at a time on a thread that the first post() starts; m_mutex guards the
 * queue and the stop flag that both sides share.
 */
#include "kit/worker_thread.h"

namespace merlonia {

WorkerThread::~WorkerThread() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_jobs.clear();
    }
    m_wake.notify_one();
    if (m_thread.joinable()) m_thread.join();
}

void WorkerThread::post(std::function<void()> job) {
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        if (!m_thread.joinable()) m_thread = std::thread([this] { run(); });
    }
    m_wake.notify_one();
}

void WorkerThread::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_stopping) return;
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // The job runs unlocked, so post() can queue more work meanwhile.
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace merlonia
