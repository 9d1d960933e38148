/*
 * Passes sounds to the real one only while on; going from on to off also stops it.
 */
#include "core/sound/sound_switch.h"

namespace merlonia {

void SoundSwitch::setOn(bool on) {
    if (m_on && !on) m_sound.stop();
    m_on = on;
}

void SoundSwitch::playAsync(const std::string& path) {
    if (m_on) m_sound.playAsync(path);
}

void SoundSwitch::playSync(const std::string& path) {
    if (m_on) m_sound.playSync(path);
}

} // namespace merlonia
