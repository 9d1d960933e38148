// A program that has played a sound through the SDL adapter and then waits
// for ever, as the game waits for the player: run by sound_signal_test, which
// asks it to end with a signal.
#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "adapters/sdl/sound_sdl.h"

namespace {

// A second of a quiet 8-bit mono ramp, long enough to be still playing when
// the signal comes.
void writeWave(const std::string& path) {
    const unsigned rate = 8000;
    const unsigned dataBytes = rate;
    std::string out = "RIFF";
    auto u16 = [&](unsigned v) {
        out += static_cast<char>(v & 0xff);
        out += static_cast<char>((v >> 8) & 0xff);
    };
    auto u32 = [&](unsigned v) {
        u16(v & 0xffff);
        u16(v >> 16);
    };
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1); // PCM
    u16(1);
    u32(rate);
    u32(rate);
    u16(1);
    u16(8);
    out += "data";
    u32(dataBytes);
    for (unsigned i = 0; i < dataBytes; ++i) out += static_cast<char>(128 + (i % 16));
    std::ofstream(path, std::ios::binary) << out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WAVE-FILE-TO-WRITE\n", argv[0]);
        return 2;
    }
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    writeWave(argv[1]);
    merlonia::SdlSound sound;
    sound.playAsync(argv[1]);
    std::printf("%s\n", SDL_WasInit(SDL_INIT_AUDIO) != 0 ? "playing" : "silent");
    std::fflush(stdout);
    for (;;) ::pause();
}
