#pragma once
// Virtual time. Timers fire only when the test drives the clock (waitUntil
// or advance), at their due virtual time, in order, with the Qt events due
// between them: the test stands in for the program's event loop. A wait
// jumps the clock to the next due timer, so a 96-second round runs in
// microseconds. A wait that nothing in virtual time can end runs the player
// actions the test queued; with none left the test fails at once instead of
// hanging.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ports/time_port.h"

namespace merlonia::testing {

class FakeTime final : public TimePort {
public:
    FakeTime();
    ~FakeTime() override;

    double now() const override;
    std::unique_ptr<Timer> makeTimer(int intervalMs, std::function<void()> onTick) override;

    // Runs the event loop until the condition holds.
    void waitUntil(const std::function<bool()>& condition);

    // Runs every timer due within the next ms milliseconds, then leaves the
    // clock ms later.
    void advance(long long ms);
    long long elapsedMs() const { return m_nowMs; }

    // A player action to run at a virtual time ms from now (from whichever
    // wait or advance reaches it).
    void at(long long ms, std::function<void()> action);
    // A player action for a wait that nothing else can end.
    void whenIdle(std::function<void()> action);
    std::size_t pendingIdleActions() const { return m_idle.size(); }

    // The number of timers created and running now (for checks on leaks of
    // running timers).
    int activeTimers() const;

    class VirtualTimer;

    // What a wait handles before each step: in a window test the pending Qt
    // events and what handling them queued in turn (its main sets it), so
    // that a wait does not count as stuck while such work is on its way; in
    // a core test nothing.
    static std::function<void()> settle;

private:
    friend class VirtualTimer;
    struct Scheduled {
        long long dueMs;
        long long order;
        std::function<void()> action;
    };
    // Fires the next timer or scheduled action due no later than limitMs.
    // Returns false when there is none.
    bool fireNext(long long limitMs);
    [[noreturn]] void stuck(const std::string& what);

    long long m_nowMs = 0;
    long long m_order = 0;
    double m_startDays;
    std::vector<VirtualTimer*> m_timers;
    std::vector<Scheduled> m_scheduled;
    std::deque<std::function<void()>> m_idle;
};

} // namespace merlonia::testing
