#pragma once
// The keys that work the same in every one of the game's windows and are no
// part of the game: M switches the sound off and on.
#include <QObject>

namespace merlonia {

class Preferences;
class SoundSwitch;

class ComfortKeys final : public QObject {
public:
    ComfortKeys(SoundSwitch& sound, Preferences& preferences);
    ~ComfortKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SoundSwitch& m_sound;
    Preferences& m_preferences;
};

} // namespace merlonia
