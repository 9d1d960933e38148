#pragma once
// The bounds a wave's header must keep before its sound is played: a damaged
// header must not make the game wait for minutes on a sound that "lasts" as
// long as its numbers claim, nor hand nonsense to the audio library.
#include <cstdint>

namespace merlonia {

// The rates that real sounds use; 100 Hz or 5 MHz is a damaged header.
inline constexpr std::uint32_t kWaveMinRate = 8000;
inline constexpr std::uint32_t kWaveMaxRate = 192000;
inline constexpr std::uint16_t kWaveMaxChannels = 8;

} // namespace merlonia
