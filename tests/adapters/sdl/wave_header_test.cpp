// Every sound the build lays out goes through the game's own decoding (SDL's
// reader, the header's bounds, the conversion to the device's format) and
// comes out as a sound of a sensible length.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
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

} // namespace
} // namespace merlonia
