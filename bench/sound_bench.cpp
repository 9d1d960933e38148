// The end-of-round count-up as the player hears it: a run of synchronous
// sounds, each holding the game for its own length. Reports how far the
// whole run overshoots the sounds' total length. Uses SDL's dummy driver
// unless SDL_AUDIODRIVER names another.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <string>

#include "adapters/sdl/sound_sdl.h"

namespace {

using namespace merlonia;

std::uint32_t lengthMs(const std::string& path) {
    SDL_AudioSpec spec{};
    spec.freq = 44100;
    spec.format = AUDIO_S16SYS;
    spec.channels = 2;
    return waveDurationMs(decodeWave(SDL_RWFromFile(path.c_str(), "rb"), spec).size(), spec);
}

// 24 bonus ticks and 12 stack blips: a round with the speed bonus left at
// 1,200 and 12 cards in the pile.
void BM_CountUpSounds(benchmark::State& run) {
    const std::string folder = MERLONIA_BENCH_PROGRAM_DIR;
    const std::string bonus = folder + "/bonus.wav", stack = folder + "/stack.wav";
    const double soundsMs = 24.0 * lengthMs(bonus) + 12.0 * lengthMs(stack);
    SdlSound sound;
    sound.playAsync(bonus); // the device is open before the count starts, as in a game
    double overshoot = 0;
    for (auto _ : run) {
        const auto began = std::chrono::steady_clock::now();
        for (int i = 0; i < 24; ++i) sound.playSync(bonus);
        for (int i = 0; i < 12; ++i) sound.playSync(stack);
        const double tookMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
        overshoot += (tookMs - soundsMs) / soundsMs * 100;
    }
    run.counters["sounds_ms"] = soundsMs;
    run.counters["over_length_%"] = overshoot / static_cast<double>(run.iterations());
}
BENCHMARK(BM_CountUpSounds)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
