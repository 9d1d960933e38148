#pragma once
// The player's sound switch, in front of the real sound: while it is off
// nothing plays, and a sound that would block the program returns at once,
// so the end-of-round count runs at the pace of its repaints, as it does
// without a sound device.
#include "ports/sound.h"

namespace merlonia {

class SoundSwitch final : public Sound {
public:
    explicit SoundSwitch(Sound& sound, bool on = true) : m_sound(sound), m_on(on) {}

    bool isOn() const { return m_on; }
    // Turning it off cuts off what is playing.
    void setOn(bool on);

    void playAsync(const std::string& path) override;
    void playSync(const std::string& path) override;
    void stop() override { m_sound.stop(); }
    void prepare() override { m_sound.prepare(); }

private:
    Sound& m_sound;
    bool m_on;
};

} // namespace merlonia
