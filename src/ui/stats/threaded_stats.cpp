#include "ui/stats/threaded_stats.h"

#include <QtConcurrent/QtConcurrentRun>

namespace merlonia {

ThreadedStatsWriter::ThreadedStatsWriter(std::filesystem::path file) : m_file(std::move(file)) {
    QObject::connect(&m_watcher, &QFutureWatcher<StatsWritten>::finished, this, [this] { finished(); });
}

ThreadedStatsWriter::~ThreadedStatsWriter() {
    m_watcher.disconnect();
    m_watcher.waitForFinished();
}

void ThreadedStatsWriter::write(const StatsChanges& changes, Done done) {
    m_done = std::move(done);
    m_watcher.setFuture(QtConcurrent::run([file = m_file, changes] { return writeNow(file, changes); }));
}

void ThreadedStatsWriter::finish() {
    if (!m_done) return;
    m_watcher.waitForFinished();
    finished();
}

void ThreadedStatsWriter::finished() {
    if (!m_done) return;
    Done done = std::move(m_done);
    m_done = nullptr;
    done(m_watcher.result());
}

} // namespace merlonia
