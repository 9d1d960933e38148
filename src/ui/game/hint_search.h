#pragma once
// The hint's search for the best line, off the window's thread. A window
// starts one for the table as it stands and is told the answer later, on its
// own thread; a press (the table changed) cancels it, and a cancelled search
// reports nothing.
#include <QFutureWatcher>
#include <QObject>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>

#include "core/solver/round_solver.h"

namespace merlonia {

class HintSearch {
public:
    using Done = std::function<void(const SolveResult&)>;
    virtual ~HintSearch() = default;
    // Replaces a search still running.
    virtual void start(const RoundPosition& position, Done done) = 0;
    virtual void cancel() = 0;
};

// One solver (2 MiB) on a worker thread of Qt's pool, with a time budget
// short enough that the outline follows the key at once; past it the answer
// comes back unproven.
class ThreadedHintSearch final : public QObject, public HintSearch {
public:
    explicit ThreadedHintSearch(std::chrono::milliseconds budget = std::chrono::milliseconds(80));
    // Waits for a running search, cancelled, before the solver goes.
    ~ThreadedHintSearch() override;

    void start(const RoundPosition& position, Done done) override;
    void cancel() override;

private:
    void launch(const RoundPosition& position, Done done);
    void finished();

    std::chrono::milliseconds m_budget;
    RoundSolver m_solver;
    std::atomic<bool> m_cancel{false};
    QFutureWatcher<SolveResult> m_watcher;
    Done m_done;
    // A search asked for while the cancelled one winds down.
    std::optional<std::pair<RoundPosition, Done>> m_next;
};

} // namespace merlonia
