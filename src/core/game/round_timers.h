#pragma once
// The timers of a round and the sounds they pace. Every timer of the game's
// rules comes from here, so that the window stops them all at once; a tick
// that comes while the game stands still (the count, the gamble's result)
// is held until it goes on.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace merlonia {

class GameFlow;
class Sound;
class TimePort;
class Timer;

class RoundTimers {
public:
    // Sounds are files of programFolder.
    RoundTimers(TimePort& time, Sound& sound, const GameFlow& flow, std::string programFolder);
    ~RoundTimers();
    RoundTimers(const RoundTimers&) = delete;
    RoundTimers& operator=(const RoundTimers&) = delete;

    Timer& make(int intervalMs, std::function<void()> onTick);
    // A one-tick timer that plays the sound once the events before it are
    // done.
    Timer& soundAfterEvents(const char* file);
    void playAsync(const std::string& file);
    // The sound's length in ms, for the step that waits for it.
    int playTimed(const std::string& file);
    void stopAll();

    // Runs work now, or holds it (the timer stopped, due once as an overdue
    // tick is) while the game stands still.
    void tickUnlessHeld(Timer& timer, std::function<void()> work);
    bool hasHeld() const { return !m_held.empty(); }
    void runHeld();
    void dropHeld() { m_held.clear(); }

private:
    std::string soundFile(const std::string& name) const;

    TimePort& m_time;
    Sound& m_sound;
    const GameFlow& m_flow;
    std::string m_programFolder;
    std::vector<std::unique_ptr<Timer>> m_timers;
    std::vector<std::function<void()>> m_held;
};

} // namespace merlonia
