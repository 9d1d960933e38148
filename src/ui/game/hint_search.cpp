#include "ui/game/hint_search.h"

#include <QtConcurrent/QtConcurrentRun>

namespace merlonia {

ThreadedHintSearch::ThreadedHintSearch(std::chrono::milliseconds budget) : m_budget(budget) {
    QObject::connect(&m_watcher, &QFutureWatcher<SolveResult>::finished, this, [this] { finished(); });
}

ThreadedHintSearch::~ThreadedHintSearch() {
    m_cancel = true;
    m_watcher.disconnect();
    m_watcher.waitForFinished();
}

void ThreadedHintSearch::start(const RoundPosition& position, Done done) {
    if (m_watcher.isRunning()) {
        // The solver is busy: stop it and run this one once it has let go.
        m_cancel = true;
        m_done = nullptr;
        m_next.emplace(position, std::move(done));
        return;
    }
    launch(position, std::move(done));
}

void ThreadedHintSearch::cancel() {
    m_cancel = true;
    m_done = nullptr;
    m_next.reset();
}

void ThreadedHintSearch::launch(const RoundPosition& position, Done done) {
    m_cancel = false;
    m_done = std::move(done);
    const auto deadline = std::chrono::steady_clock::now() + m_budget;
    m_watcher.setFuture(QtConcurrent::run([this, position, deadline] {
        return m_solver.solve(position, SolveLimits{.maxNodes = 0, .deadline = deadline, .cancel = &m_cancel});
    }));
}

void ThreadedHintSearch::finished() {
    if (m_next) {
        auto next = std::move(*m_next);
        m_next.reset();
        launch(next.first, std::move(next.second));
        return;
    }
    if (m_cancel || !m_done) return;
    Done done = std::move(m_done);
    m_done = nullptr;
    done(m_watcher.result());
}

} // namespace merlonia
