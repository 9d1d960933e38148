#pragma once
// The statistics' two slow jobs off the window's thread, answered on it:
// the search for a deal's best possible gain (on the search's own thread),
// and the file's write (a synced rename, perhaps after waiting for another
// copy's lock; on Qt's pool, once a round).
#include <QFutureWatcher>
#include <QObject>
#include <chrono>

#include "core/stats/best_search.h"
#include "core/stats/stats_writer.h"
#include "ui/game/hint_search.h"

namespace merlonia {

// The hint's search run with a budget of its own: a deal not proven within
// it counts as not measured. Rounds last far longer than the budget, so the
// answer is in long before the round ends.
class ThreadedBestSearch final : public BestSearch {
public:
    static constexpr std::chrono::milliseconds kBudget{1500};
    explicit ThreadedBestSearch(std::chrono::milliseconds budget = kBudget) : m_search(budget) {}
    void start(const RoundPosition& position, Done done) override { m_search.start(position, std::move(done)); }

private:
    ThreadedHintSearch m_search;
};

class ThreadedStatsWriter final : public QObject, public StatsWriter {
public:
    explicit ThreadedStatsWriter(std::filesystem::path file);
    // Waits for a write still running; its answer is dropped.
    ~ThreadedStatsWriter() override;

    const std::filesystem::path& file() const override { return m_file; }
    void write(const StatsChanges& changes, Done done) override;
    void finish() override;

private:
    void finished();

    std::filesystem::path m_file;
    QFutureWatcher<StatsWritten> m_watcher;
    Done m_done;
};

} // namespace merlonia
