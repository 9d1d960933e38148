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
    // Returns when the sound has ended. Nothing else runs meanwhile.
    virtual void playSync(const std::string& path) = 0;
    // Cuts off a sound still playing.
    virtual void stop() {}
    // Gets the output ready without blocking, so that the first sound is not
    // late; called once the first window is on screen. Optional.
    virtual void prepare() {}
};

} // namespace merlonia
