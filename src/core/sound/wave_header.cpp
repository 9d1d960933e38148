#include "core/sound/wave_header.h"

#include <algorithm>
#include <cstring>

namespace merlonia {

namespace {

constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kRiffHeader = 12;

std::uint32_t readLe32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

void writeLe32(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

bool named(const std::uint8_t* at, const char* fourcc) { return std::memcmp(at, fourcc, 4) == 0; }

// Cuts the claim of the chunk whose header starts at `at` to what follows it
// in `file`; returns the claim as it then stands.
std::uint32_t cutClaim(std::span<std::uint8_t> file, std::size_t at, bool& cut) {
    const std::uint32_t claim = readLe32(file.data() + at + 4);
    const std::size_t held = file.size() - at - kChunkHeader;
    if (claim <= held) return claim;
    const auto fitted = static_cast<std::uint32_t>(std::min<std::size_t>(held, UINT32_MAX));
    writeLe32(file.data() + at + 4, fitted);
    cut = true;
    return fitted;
}

} // namespace

bool cutWaveChunksToFile(std::span<std::uint8_t> file) {
    bool cut = false;
    std::size_t at = 0;
    if (file.size() >= kRiffHeader && named(file.data(), "RIFF") && named(file.data() + 8, "WAVE")) {
        cutClaim(file, 0, cut);
        at = kRiffHeader;
    } else if (file.size() >= 4 && named(file.data(), "WAVE")) {
        // The library also takes a wave whose RIFF header is missing.
        at = 4;
    } else {
        return false;
    }
    // The library walks the chunks in order until it has the samples; of
    // those after them it reads a few bytes at most.
    while (file.size() - at >= kChunkHeader) {
        const std::uint32_t claim = cutClaim(file, at, cut);
        if (named(file.data() + at, "data")) break;
        // Chunks of odd length are padded to an even one.
        const std::size_t next = at + kChunkHeader + claim + (claim & 1u);
        if (next >= file.size()) break;
        at = next;
    }
    return cut;
}

} // namespace merlonia
