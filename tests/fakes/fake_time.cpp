/*
 * Runs timers and queued actions on a clock that moves only when a test waits or advances. Both
 * loops settle pending events, then let fireNext pick the earliest due item, jump the clock to it
 * and run it. Callbacks may start timers, queue actions or wait again, so state is updated before
 * they are called.
 */
#include "fakes/fake_time.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

namespace merlonia::testing {

namespace {
constexpr double kMsPerDay = 86400000.0;
// Marks a timer that cannot fire now; waits pass one less as their limit, so it is never reached.
constexpr long long kNever = std::numeric_limits<long long>::max();

void settleEvents() {
    if (FakeTime::settle) FakeTime::settle();
}
} // namespace

std::function<void()> FakeTime::settle;

class FakeTime::VirtualTimer final : public Timer {
public:
    VirtualTimer(FakeTime& time, int intervalMs, std::function<void()> onTick)
        : m_time(&time), m_interval(intervalMs), m_onTick(std::move(onTick)) {
        m_time->m_timers.push_back(this);
    }
    ~VirtualTimer() override {
        if (m_time) std::erase(m_time->m_timers, this);
    }
    void start() override {
        if (m_active) return;
        m_active = true;
        m_dueMs = m_time->m_nowMs + std::max(1, m_interval);
        m_order = ++m_time->m_order;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    int intervalMs() const override { return m_interval; }
    void setIntervalMs(int intervalMs) override {
        if (!m_active) m_interval = intervalMs;
    }

    // A timer inside its own tick is not due, so a wait nested in the callback cannot enter it
    // again.
    long long dueMs() const { return (m_active && !m_inTick) ? m_dueMs : kNever; }
    long long order() const { return m_order; }
    // The next due time is set before the callback and counts from the tick's start. A 100 ms
    // timer firing at 100 is due at 200; if its callback waits until 350, it fires again at 350,
    // because the clock never goes back.
    void fire() {
        m_dueMs = m_time->m_nowMs + std::max(1, m_interval);
        m_order = ++m_time->m_order;
        m_inTick = true;
        m_onTick();
        m_inTick = false;
    }
    void detach() { m_time = nullptr; }

private:
    FakeTime* m_time;
    int m_interval;
    std::function<void()> m_onTick;
    bool m_active = false;
    bool m_inTick = false;
    long long m_dueMs = 0;
    long long m_order = 0;
};

// 18 December 2026, noon: any fixed date-time will do.
FakeTime::FakeTime() : m_startDays(20805.5) {}

// Callers own the timers and may keep them longer than the clock, so their destructors must find
// no clock to unregister from.
FakeTime::~FakeTime() {
    for (auto* timer : m_timers) timer->detach();
}

double FakeTime::now() const { return m_startDays + static_cast<double>(m_nowMs) / kMsPerDay; }

std::unique_ptr<Timer> FakeTime::makeTimer(int intervalMs, std::function<void()> onTick) {
    return std::make_unique<VirtualTimer>(*this, intervalMs, std::move(onTick));
}

bool FakeTime::fireNext(long long limitMs) {
    VirtualTimer* next = nullptr;
    for (auto* timer : m_timers) {
        if (timer->dueMs() == kNever) continue;
        // Timers due at the same moment fire in the order they were last armed.
        if (!next || timer->dueMs() < next->dueMs() ||
            (timer->dueMs() == next->dueMs() && timer->order() < next->order())) {
            next = timer;
        }
    }
    auto scheduled = std::min_element(m_scheduled.begin(), m_scheduled.end(), [](const auto& a, const auto& b) {
        return a.dueMs != b.dueMs ? a.dueMs < b.dueMs : a.order < b.order;
    });
    const long long timerDue = next ? next->dueMs() : kNever;
    const long long actionDue = scheduled != m_scheduled.end() ? scheduled->dueMs : kNever;
    if (std::min(timerDue, actionDue) > limitMs) return false;
    // On a tie the queued action runs before the timer. It is moved out and erased first, since
    // running it may add to the list and invalidate the iterator.
    if (actionDue <= timerDue) {
        auto action = std::move(scheduled->action);
        m_nowMs = std::max(m_nowMs, actionDue);
        m_scheduled.erase(scheduled);
        action();
    } else {
        m_nowMs = std::max(m_nowMs, timerDue);
        next->fire();
    }
    return true;
}

void FakeTime::waitUntil(const std::function<bool()>& condition) {
    for (;;) {
        settleEvents();
        if (condition()) return;
        if (fireNext(kNever - 1)) continue;
        // Idle actions run one at a time, and only when no timer or scheduled action is left, so a
        // timer that keeps repeating holds them back.
        if (!m_idle.empty()) {
            auto action = std::move(m_idle.front());
            m_idle.pop_front();
            action();
            continue;
        }
        stuck("a wait that no timer and no queued player action can end");
    }
}

// With a 100 ms timer started at 0, advance(250) fires it at 100 and 200 and leaves the clock at
// 250.
void FakeTime::advance(long long ms) {
    const long long limit = m_nowMs + ms;
    for (;;) {
        settleEvents();
        if (!fireNext(limit)) break;
    }
    m_nowMs = std::max(m_nowMs, limit);
    settleEvents();
}

void FakeTime::at(long long ms, std::function<void()> action) {
    m_scheduled.push_back({m_nowMs + ms, ++m_order, std::move(action)});
}

void FakeTime::whenIdle(std::function<void()> action) { m_idle.push_back(std::move(action)); }

int FakeTime::activeTimers() const {
    return static_cast<int>(std::count_if(m_timers.begin(), m_timers.end(), [](auto* t) { return t->isActive(); }));
}

void FakeTime::stuck(const std::string& what) {
    std::fprintf(stderr, "FakeTime: stuck in %s at virtual %lld ms\n", what.c_str(), m_nowMs);
    std::fflush(stderr);
    std::abort();
}

} // namespace merlonia::testing
