// Every sound the build lays out goes through the game's own decoding (SDL's
// reader, the header's bounds, the conversion to the device's format) and
// comes out as a sound of a sensible length; a damaged header reserves no
// more memory than its file holds.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "adapters/sdl/sound_sdl.h"

namespace merlonia {
namespace {

TEST(GameSounds, EveryOneDecodesToASoundOfItsOwnLength) {
    const char* assets = std::getenv("MERLONIA_ASSETS");
    ASSERT_NE(assets, nullptr);
    const SDL_AudioSpec target = deviceSpec();
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(assets)) {
        if (entry.path().extension() != ".wav") continue;
        const std::vector<Uint8> samples = decodeWave(SDL_RWFromFile(entry.path().c_str(), "rb"), target);
        const std::uint32_t ms = waveDurationMs(samples.size(), target);
        EXPECT_GT(ms, 0u) << entry.path();
        EXPECT_LT(ms, 10000u) << entry.path();
        ++count;
    }
    EXPECT_EQ(count, 9);
}

// SDL's allocations, watched: the largest asked for, and anything above a
// gigabyte refused rather than reserved.
struct WatchedMemory {
    static inline std::size_t largest = 0;
    static inline SDL_malloc_func realMalloc = nullptr;
    static inline SDL_calloc_func realCalloc = nullptr;
    static inline SDL_realloc_func realRealloc = nullptr;
    static inline SDL_free_func realFree = nullptr;
    static constexpr std::size_t kRefused = std::size_t{1} << 30;

    static void* watchMalloc(std::size_t n) {
        largest = std::max(largest, n);
        return n > kRefused ? nullptr : realMalloc(n);
    }
    static void* watchCalloc(std::size_t count, std::size_t n) {
        largest = std::max(largest, count * n);
        return count * n > kRefused ? nullptr : realCalloc(count, n);
    }
    static void* watchRealloc(void* p, std::size_t n) {
        largest = std::max(largest, n);
        return n > kRefused ? nullptr : realRealloc(p, n);
    }

    WatchedMemory() {
        SDL_GetMemoryFunctions(&realMalloc, &realCalloc, &realRealloc, &realFree);
        SDL_SetMemoryFunctions(&watchMalloc, &watchCalloc, &watchRealloc, realFree);
        largest = 0;
    }
    ~WatchedMemory() { SDL_SetMemoryFunctions(realMalloc, realCalloc, realRealloc, realFree); }
    WatchedMemory(const WatchedMemory&) = delete;
    WatchedMemory& operator=(const WatchedMemory&) = delete;
};

void putLe32(std::vector<Uint8>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<Uint8>(value >> (8 * i));
}

// A 562-byte wave of 16-bit mono samples at 22,050 Hz: RIFF at 0, "fmt " at
// 12, "data" at 36 with 518 bytes of samples.
std::vector<Uint8> smallWave() {
    std::vector<Uint8> bytes(562);
    std::memcpy(bytes.data(), "RIFF", 4);
    putLe32(bytes, 4, 554);
    std::memcpy(bytes.data() + 8, "WAVEfmt ", 8);
    putLe32(bytes, 16, 16);
    const Uint8 format[16] = {1, 0, 1, 0, 0x22, 0x56, 0, 0, 0x44, 0xac, 0, 0, 2, 0, 16, 0};
    std::memcpy(bytes.data() + 20, format, sizeof format);
    std::memcpy(bytes.data() + 36, "data", 4);
    putLe32(bytes, 40, 518);
    for (std::size_t i = 44; i < bytes.size(); ++i) bytes[i] = static_cast<Uint8>(i * 37);
    return bytes;
}

std::vector<Uint8> decoded(std::vector<Uint8> bytes) {
    return decodeWave(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), deviceSpec());
}

TEST(DamagedWave, ClaimsBeyondTheFileReserveNoMoreThanItHolds) {
    const std::vector<Uint8> honest = decoded(smallWave());
    ASSERT_FALSE(honest.empty());
    struct Case {
        const char* what;
        std::size_t field;
        std::uint32_t claim;
        bool plays;            // what it holds, as the honest wave does
        bool riffless = false; // "WAVE" first, as SDL also reads
    };
    const Case cases[] = {
        {"samples claiming 4 GB", 40, 0xFFFFFF00u, true},
        {"samples claiming one byte more", 40, 519, true},
        {"the RIFF chunk claiming 4 GB", 4, 0xFFFFFFF0u, true},
        {"the format claiming 4 GB, hiding the samples", 16, 0xFFFFFFF0u, false},
        {"no RIFF header, the samples claiming 4 GB", 40, 0xFFFFFF00u, true, true},
    };
    for (const Case& c : cases) {
        std::vector<Uint8> bytes = smallWave();
        putLe32(bytes, c.field, c.claim);
        if (c.riffless) bytes.erase(bytes.begin(), bytes.begin() + 8);
        std::vector<Uint8> samples;
        std::size_t largest = 0;
        {
            const WatchedMemory watch;
            samples = decoded(bytes);
            largest = WatchedMemory::largest;
        }
        EXPECT_LT(largest, std::size_t{1} << 20) << c.what;
        if (c.plays) EXPECT_TRUE(samples == honest) << c.what;
        else EXPECT_TRUE(samples.empty()) << c.what;
    }
}

} // namespace
} // namespace merlonia
