#pragma once
#include <string>

namespace merlonia {

// Wave playback. A missing or unreadable file, or no audio device, plays
// nothing and returns at once; there is no default sound.
class Sound {
public:
    virtual ~Sound() = default;
    // Starts the sound and returns; a sound still playing is cut off.
    virtual void playAsync(const std::string& path) = 0;
    // Starts the sound and returns how long it plays, in milliseconds (0 when
    // nothing plays). The game waits that long on its own timer before its
    // next step, so that a run of such sounds paces what it shows; a sound
    // started once that time is up lets the last samples of this one play.
    virtual int playTimed(const std::string& path) = 0;
    // Cuts off a sound still playing.
    virtual void stop() {}
    // Gets the output ready without blocking, so that the first sound is not
    // late; called once the first window is on screen. Optional.
    virtual void prepare() {}
};

} // namespace merlonia
