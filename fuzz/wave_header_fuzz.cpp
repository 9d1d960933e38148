// A wave file as any bytes: a header that passes the check describes sound
// the file really holds, at a rate and in a shape the audio library takes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/sound/wave_header.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const merlonia::WaveHeader h =
        merlonia::checkWaveHeader(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!h.valid) return 0;
    if (h.sampleRate < merlonia::kWaveMinRate || h.sampleRate > merlonia::kWaveMaxRate) __builtin_trap();
    if (h.channels == 0 || h.channels > merlonia::kWaveMaxChannels || h.blockAlign == 0) __builtin_trap();
    if (h.dataBytes == 0 || h.dataBytes > size || h.dataBytes % h.blockAlign != 0) __builtin_trap();
    // The bytes a file holds bound how long its sound can claim to last.
    if (h.durationMs() > size * 1000 / h.sampleRate + 1) __builtin_trap();
    return 0;
}
