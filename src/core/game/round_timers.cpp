/*
 * Makes and keeps the timers, and plays sounds by name from the program folder. A tick passed
 * through tickUnlessHeld runs at once, or, while the flow blocks events, stops its timer and
 * leaves its work in m_held until runHeld.
 */
#include "core/game/round_timers.h"

#include <utility>

#include "core/files/files.h"
#include "core/game/durations.h"
#include "core/game/game_flow.h"
#include "ports/sound.h"
#include "ports/time_port.h"

namespace merlonia {

RoundTimers::RoundTimers(TimePort& time, Sound& sound, const GameFlow& flow, std::string programFolder)
    : m_time(time), m_sound(sound), m_flow(flow), m_programFolder(std::move(programFolder)) {}

RoundTimers::~RoundTimers() = default;

Timer& RoundTimers::make(int intervalMs, std::function<void()> onTick) {
    m_timers.push_back(m_time.makeTimer(intervalMs, std::move(onTick)));
    return *m_timers.back();
}

Timer& RoundTimers::soundAfterEvents(const char* file) {
    // The index this timer gets once make has appended it. The tick finds its timer by it, so
    // m_timers may only grow.
    const std::size_t self = m_timers.size();
    return make(kSoundAfterEventsMs, [this, file, self] {
        playAsync(file);
        m_timers[self]->stop();
    });
}

std::string RoundTimers::soundFile(const std::string& name) const {
    return findFile(fs::path(m_programFolder) / "", name).string();
}

void RoundTimers::playAsync(const std::string& file) { m_sound.playAsync(soundFile(file)); }
int RoundTimers::playTimed(const std::string& file) { return m_sound.playTimed(soundFile(file)); }

void RoundTimers::stopAll() {
    for (auto& timer : m_timers) timer->stop();
}

void RoundTimers::tickUnlessHeld(Timer& timer, std::function<void()> work) {
    if (!m_flow.blocksEvents()) {
        work();
        return;
    }
    // Stopped so that a long hold queues this work once, not at each interval.
    timer.stop();
    m_held.push_back(std::move(work));
}

void RoundTimers::runHeld() {
    // m_held is emptied before the loop, so work held again meanwhile waits for the next call.
    for (auto& work : std::exchange(m_held, {})) work();
}

} // namespace merlonia
