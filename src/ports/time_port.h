#pragma once
// Time as the game sees it: the current date-time and millisecond timers.
// Everything that happens "later" in the game is a timer's tick run from the
// program's one event loop, never a wait inside a handler, so a test can put
// a virtual clock in its place and run minutes of play in microseconds.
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
    // The interval of the next start, for a one-shot step whose length is
    // known only when it begins (a sound's). A running timer keeps its
    // schedule: the call is ignored.
    virtual void setIntervalMs(int intervalMs) = 0;
};

class TimePort {
public:
    virtual ~TimePort() = default;

    // Current date-time in days.
    virtual double now() const = 0;

    // A stopped timer that calls onTick at every tick while it runs.
    virtual std::unique_ptr<Timer> makeTimer(int intervalMs, std::function<void()> onTick) = 0;
};

} // namespace merlonia
