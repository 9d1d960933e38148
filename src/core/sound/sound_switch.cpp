#include "core/sound/sound_switch.h"

namespace merlonia {

void SoundSwitch::setOn(bool on) {
    if (m_on && !on) m_sound.stop();
    m_on = on;
}

void SoundSwitch::playAsync(const std::string& path) {
    if (m_on) m_sound.playAsync(path);
}

int SoundSwitch::playTimed(const std::string& path) { return m_on ? m_sound.playTimed(path) : 0; }

} // namespace merlonia
