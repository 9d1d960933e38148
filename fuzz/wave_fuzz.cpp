// A wave file as any bytes, decoded as the game decodes it: SDL's reader,
// the header's bounds, the conversion to the device's format. Whatever comes
// out is whole frames of the device's format that play no longer than the
// longest sound the game waits for.
#include <SDL.h>
#include <cstddef>
#include <cstdint>

#include "adapters/sdl/sound_sdl.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const SDL_AudioSpec target = merlonia::deviceSpec();
    const std::vector<Uint8> samples = merlonia::decodeWave(SDL_RWFromConstMem(data, static_cast<int>(size)), target);
    const std::size_t frameBytes = SDL_AUDIO_BITSIZE(target.format) / 8u * target.channels;
    if (samples.size() % frameBytes != 0) __builtin_trap();
    // One device frame of rounding on top of the cut.
    if (merlonia::waveDurationMs(samples.size(), target) > merlonia::kMaxSoundMs + 1) __builtin_trap();
    return 0;
}
