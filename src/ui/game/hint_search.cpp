#include "ui/game/hint_search.h"

#include <QMetaObject>

namespace merlonia {

ThreadedHintSearch::ThreadedHintSearch(std::chrono::milliseconds budget) : m_budget(budget) {}

// The worker is joined before the QObject goes, whose end drops an answer
// already posted to it.
ThreadedHintSearch::~ThreadedHintSearch() { m_cancel = true; }

void ThreadedHintSearch::start(const RoundPosition& position, Done done) {
    if (m_running) {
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
    m_running = true;
    m_worker.post([this, position, deadline] {
        SolveResult result =
            m_solver.solve(position, SolveLimits{.maxNodes = 0, .deadline = deadline, .cancel = &m_cancel});
        QMetaObject::invokeMethod(
            this, [this, result = std::move(result)] { finished(result); }, Qt::QueuedConnection);
    });
}

void ThreadedHintSearch::finished(const SolveResult& result) {
    m_running = false;
    if (m_next) {
        auto next = std::move(*m_next);
        m_next.reset();
        launch(next.first, std::move(next.second));
        return;
    }
    if (m_cancel || !m_done) return;
    Done done = std::move(m_done);
    m_done = nullptr;
    done(result);
}

} // namespace merlonia
