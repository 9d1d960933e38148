#pragma once
// The hint's search for the best line, off the window's thread. A window
// starts one for the table as it stands and is told the answer later, on its
// own thread; a press (the table changed) cancels it, and a cancelled search
// reports nothing.
#include <QObject>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>

#include "core/solver/round_solver.h"
#include "kit/worker_thread.h"

namespace merlonia {

class HintSearch {
public:
    using Done = std::function<void(const SolveResult&)>;
    virtual ~HintSearch() = default;
    // Replaces a search still running.
    virtual void start(const RoundPosition& position, Done done) = 0;
    virtual void cancel() = 0;
};

// One solver (2 MiB) on a thread of its own, with a time budget short enough
// that the outline follows the key at once; past it the answer comes back
// unproven.
class ThreadedHintSearch final : public QObject, public HintSearch {
public:
    explicit ThreadedHintSearch(std::chrono::milliseconds budget = std::chrono::milliseconds(80));
    // Waits for a running search, cancelled, before the solver goes.
    ~ThreadedHintSearch() override;

    void start(const RoundPosition& position, Done done) override;
    void cancel() override;

private:
    void launch(const RoundPosition& position, Done done);
    void finished(const SolveResult& result);

    std::chrono::milliseconds m_budget;
    RoundSolver m_solver;
    std::atomic<bool> m_cancel{false};
    bool m_running = false;
    Done m_done;
    // A search asked for while the cancelled one winds down.
    std::optional<std::pair<RoundPosition, Done>> m_next;
    // Last: it goes first, and waits for the solver while everything the
    // solver touches is still there.
    WorkerThread m_worker;
};

} // namespace merlonia
