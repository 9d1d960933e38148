#pragma once
// Virtual time. Timers fire only when the program waits (or the test advances
// the clock), at their due virtual time, in order; a wait jumps the clock to
// the next due timer, so a 96-second round runs in microseconds. A wait that
// nothing in virtual time can end runs the player actions the test queued;
// with none left the test fails at once instead of hanging.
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
    void doEvents() override;
    void waitUntil(const std::function<bool()>& condition) override;
    using TimePort::waitUntilTime;
    void waitUntilTime(double deadline, const std::function<bool()>& leaveEarly) override;
    void sleepUntilTime(double deadline) override;

    // Runs every timer due within the next ms milliseconds, then leaves the
    // clock ms later.
    void advance(long long ms);
    long long elapsedMs() const { return m_nowMs; }

    // A player action to run at a virtual time ms from now (inside whatever
    // wait or advance reaches it).
    void at(long long ms, std::function<void()> action);
    // A player action for a wait that nothing else can end.
    void whenIdle(std::function<void()> action);
    std::size_t pendingIdleActions() const { return m_idle.size(); }
    // A player action that lands inside the next "let events run" step of a
    // handler (doEvents), as a click does that the window system delivers
    // just then.
    void insideNextDoEvents(std::function<void()> action) { m_insideDoEvents = std::move(action); }

    // The number of timers created and running now (for checks on leaks of
    // running timers).
    int activeTimers() const;

    class VirtualTimer;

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
    std::function<void()> m_insideDoEvents;
};

} // namespace merlonia::testing
