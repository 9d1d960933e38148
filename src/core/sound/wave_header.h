#pragma once
// The bounds a wave's header must keep before its sound is played: a damaged
// header must not make the game wait for minutes on a sound that "lasts" as
// long as its numbers claim, nor hand nonsense to the audio library.
#include <cstddef>
#include <cstdint>
#include <span>

namespace merlonia {

// The rates that real sounds use; 100 Hz or 5 MHz is a damaged header.
inline constexpr std::uint32_t kWaveMinRate = 8000;
inline constexpr std::uint32_t kWaveMaxRate = 192000;
inline constexpr std::uint16_t kWaveMaxChannels = 8;

// The audio library reserves what a chunk's header claims before it reads a
// byte of it, so a file of a few hundred bytes whose samples claim 4 GB asks
// for 4 GB. Cuts every claim, the RIFF chunk's and those of the chunks up to
// and including the samples, to what `file` holds. A wave cut short then
// plays what it has, as the library plays a short file; one claiming no more
// than it holds is left as it is, and so are bytes that are no wave, for the
// library to refuse. Returns whether a claim was cut.
bool cutWaveChunksToFile(std::span<std::uint8_t> file);

} // namespace merlonia
