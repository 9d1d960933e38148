// The sound module: SDL and the speaker on it, opened by the program when
// the audio device is first prepared.
#include "adapters/sdl/sound_sdl.h"

extern "C" __attribute__((visibility("default"))) merlonia::Sound* merlonia_make_sound() {
    return new merlonia::SdlSound();
}
