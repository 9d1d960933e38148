#pragma once
// Time as the game sees it: the current date-time, millisecond timers, and
// waits that keep the program's events flowing while a handler is blocked.
// Everything that happens "later" in the game goes through here, so a test can
// put a virtual clock in its place and run minutes of play in microseconds.
#include <cstdint>
#include <functional>
#include <memory>

namespace merlonia {

// One second as a fraction of a day: date-times are days, as the game's
// deadlines ("now + 0.00006 day") are written in days.
inline constexpr double kSecondsPerDay = 86400.0;

class Timer {
public:
    virtual ~Timer() = default;
    // A started timer ticks every interval until it is stopped. Starting a
    // running timer leaves it running on its current schedule.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int intervalMs() const = 0;
};

class TimePort {
public:
    virtual ~TimePort() = default;

    // Current date-time in days.
    virtual double now() const = 0;

    // A stopped timer that calls onTick at every tick while it runs.
    virtual std::unique_ptr<Timer> makeTimer(int intervalMs, std::function<void()> onTick) = 0;

    // Handle the events that are pending now, then return.
    virtual void doEvents() = 0;

    // Handle events (timers, clicks) until the condition holds. Sleeps between
    // events: a waiting program uses no CPU.
    virtual void waitUntil(const std::function<bool()>& condition) = 0;

    // Handle events until now() is later than the deadline (days), or until
    // leaveEarly (when given) holds: a window closed meanwhile ends its wait.
    virtual void waitUntilTime(double deadline, const std::function<bool()>& leaveEarly) = 0;
    void waitUntilTime(double deadline) { waitUntilTime(deadline, {}); }

    // Block until now() is later than the deadline without handling any event.
    virtual void sleepUntilTime(double deadline) = 0;
};

} // namespace merlonia
