#pragma once
// The header of a wave file, checked before any sound is played: a damaged
// header must not make the game wait for minutes on a sound that "lasts" as
// long as its numbers claim, nor hand nonsense to the audio library.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace merlonia {

// Sample formats of the fmt chunk that are played without a codec.
inline constexpr std::uint16_t kWavePcm = 1;
inline constexpr std::uint16_t kWaveFloat = 3;
inline constexpr std::uint16_t kWaveALaw = 6;
inline constexpr std::uint16_t kWaveMuLaw = 7;
inline constexpr std::uint16_t kWaveExtensible = 0xFFFE;

// The rates that real sounds use; 100 Hz or 5 MHz is a damaged header.
inline constexpr std::uint32_t kWaveMinRate = 8000;
inline constexpr std::uint32_t kWaveMaxRate = 192000;
inline constexpr std::uint16_t kWaveMaxChannels = 8;

struct WaveHeader {
    bool valid = false;
    std::string problem; // why it is not, in a few words; empty when valid

    std::uint16_t format = 0; // kWavePcm, kWaveFloat, kWaveALaw or kWaveMuLaw (extensible resolved)
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint16_t blockAlign = 0; // bytes of one frame: every channel's sample
    // The whole frames of sound the file really holds: a data chunk that
    // claims more than the file has counts only what is there.
    std::uint64_t dataBytes = 0;

    std::uint64_t frames() const { return blockAlign ? dataBytes / blockAlign : 0; }
    // Length of the sound in milliseconds, rounded up.
    std::uint64_t durationMs() const { return sampleRate ? (frames() * 1000 + sampleRate - 1) / sampleRate : 0; }
};

// Checks a RIFF/WAVE file held in bytes (the whole file, or as much as was
// read of it): the "fmt " chunk before the "data" chunk, a format played
// without a codec, a rate between kWaveMinRate and kWaveMaxRate, 1 to
// kWaveMaxChannels channels, sample sizes that fit the format, a frame size
// that fits both, and at least one whole frame of data.
WaveHeader checkWaveHeader(std::string_view bytes);

} // namespace merlonia
