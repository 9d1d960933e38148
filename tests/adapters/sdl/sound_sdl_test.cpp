#include "adapters/sdl/sound_sdl.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace merlonia {
namespace {

namespace fs = std::filesystem;

struct WaveShape {
    int rate;
    int channels;
    int bits; // 8 (unsigned) or 16 (signed little-endian)
};

// The bytes of a PCM wave file holding `frames` frames of a ramp.
std::vector<Uint8> makeWave(WaveShape shape, int frames) {
    const auto dataBytes = static_cast<std::uint32_t>(frames * shape.channels * shape.bits / 8);
    // Written into bytes sized beforehand: appended one by one, GCC 12 at
    // -O2 took the pushes for overflows.
    std::vector<Uint8> out(44 + dataBytes);
    std::size_t at = 0;
    auto text = [&](const char* s) {
        for (int i = 0; i < 4; ++i) out[at++] = static_cast<Uint8>(s[i]);
    };
    auto bytes = [&](std::uint32_t v, int count) {
        for (int i = 0; i < count; ++i) out[at++] = static_cast<Uint8>(v >> (8 * i));
    };
    auto u16 = [&](std::uint32_t v) { bytes(v, 2); };
    auto u32 = [&](std::uint32_t v) { bytes(v, 4); };
    const auto blockAlign = static_cast<std::uint32_t>(shape.channels * shape.bits / 8);
    text("RIFF");
    u32(36 + dataBytes);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1); // PCM
    u16(static_cast<std::uint32_t>(shape.channels));
    u32(static_cast<std::uint32_t>(shape.rate));
    u32(static_cast<std::uint32_t>(shape.rate) * blockAlign);
    u16(blockAlign);
    u16(static_cast<std::uint32_t>(shape.bits));
    text("data");
    u32(dataBytes);
    for (std::uint32_t i = 0; i < dataBytes; ++i) out[at++] = static_cast<Uint8>(i * 7);
    return out;
}

constexpr std::size_t kHeaderBytes = 44;

SDL_AudioSpec specOf(int rate, SDL_AudioFormat format, int channels) {
    SDL_AudioSpec spec{};
    spec.freq = rate;
    spec.format = format;
    spec.channels = static_cast<Uint8>(channels);
    return spec;
}

std::vector<Uint8> decode(const std::vector<Uint8>& bytes, const SDL_AudioSpec& target) {
    return decodeWave(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), target);
}

TEST(DecodeWave, PassesSamplesThroughUntouchedWhenFormatsMatch) {
    const std::vector<Uint8> wave = makeWave({22050, 2, 16}, 300);
    const std::vector<Uint8> samples = decode(wave, specOf(22050, AUDIO_S16LSB, 2));
    EXPECT_EQ(samples, std::vector<Uint8>(wave.begin() + kHeaderBytes, wave.end()));
}

TEST(DecodeWave, ConvertsToTheDeviceFormatKeepingTheLength) {
    struct Case {
        WaveShape from;
        SDL_AudioSpec to;
    };
    const Case cases[] = {
        {{11025, 1, 8}, specOf(44100, AUDIO_S16SYS, 2)},
        {{22050, 1, 16}, specOf(48000, AUDIO_F32SYS, 2)},
        {{44100, 2, 16}, specOf(22050, AUDIO_S16SYS, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.rate << " Hz x" << c.from.channels << " " << c.from.bits << " bit");
        const int frames = c.from.rate / 4; // a quarter of a second
        const std::vector<Uint8> samples = decode(makeWave(c.from, frames), c.to);
        const std::size_t frameBytes = SDL_AUDIO_BITSIZE(c.to.format) / 8 * c.to.channels;
        ASSERT_FALSE(samples.empty());
        EXPECT_EQ(samples.size() % frameBytes, 0u);
        EXPECT_NEAR(waveDurationMs(samples.size(), c.to), 250, 3);
    }
}

TEST(DecodeWave, RejectsWhatIsNotAWave) {
    const std::vector<Uint8> wave = makeWave({22050, 1, 8}, 100);
    const std::vector<std::vector<Uint8>> broken = {
        {}, std::vector<Uint8>(200, 0xA5), std::vector<Uint8>(wave.begin(), wave.begin() + 20), // cut inside the header
    };
    const SDL_AudioSpec target = specOf(44100, AUDIO_S16SYS, 2);
    for (const std::vector<Uint8>& bytes : broken) {
        SCOPED_TRACE(bytes.size());
        EXPECT_TRUE(decode(bytes, target).empty());
    }
    EXPECT_TRUE(decodeWave(nullptr, target).empty());
}

// A damaged header would hold the game for as long as it claims (a rate of
// 100 Hz made seconds of samples last minutes) and blow it up in memory.
TEST(DecodeWave, RefusesHeadersThatMakeNoSense) {
    const SDL_AudioSpec target = specOf(44100, AUDIO_S16SYS, 2);
    const WaveShape damaged[] = {{100, 1, 8}, {7999, 2, 16}, {1000000, 1, 16}, {22050, 9, 16}, {22050, 0, 16}};
    for (const WaveShape& shape : damaged) {
        SCOPED_TRACE(testing::Message() << shape.rate << " Hz x" << shape.channels);
        EXPECT_TRUE(decode(makeWave(shape, 2000), target).empty());
    }
    for (const WaveShape& fine : {WaveShape{8000, 1, 8}, WaveShape{192000, 8, 16}}) {
        SCOPED_TRACE(fine.rate);
        EXPECT_FALSE(decode(makeWave(fine, 2000), target).empty());
    }
}

TEST(DecodeWave, CutsASoundAtTheLongestThatPlays) {
    const SDL_AudioSpec target = specOf(44100, AUDIO_S16SYS, 2);
    const std::vector<Uint8> samples = decode(makeWave({8000, 1, 8}, 60 * 8000), target);
    EXPECT_EQ(waveDurationMs(samples.size(), target), kMaxSoundMs);
}

TEST(WaveDuration, CountsWholeFramesAndRoundsUp) {
    struct Case {
        std::size_t bytes;
        SDL_AudioSpec spec;
        std::uint32_t ms;
    };
    const Case cases[] = {
        {176400, specOf(44100, AUDIO_S16SYS, 2), 1000},
        {11025, specOf(22050, AUDIO_U8, 1), 500},
        {4, specOf(44100, AUDIO_S16SYS, 2), 1}, // one frame still takes time
        {3, specOf(44100, AUDIO_S16SYS, 2), 0}, // not even a frame
        {8, specOf(1000, AUDIO_F32SYS, 2), 1},
        {1000, specOf(0, AUDIO_S16SYS, 2), 0}, // no rate: nothing to wait for
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(waveDurationMs(c.bytes, c.spec), c.ms);
    }
}

// Each test picks the audio driver itself and gets the environment back
// afterwards; files live in a fresh folder.
class SdlSoundTest : public testing::Test {
protected:
    void SetUp() override {
        if (const char* driver = std::getenv("SDL_AUDIODRIVER")) m_savedDriver = driver;
        m_dir = fs::temp_directory_path() / ("merlonia_sound_" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        if (m_savedDriver) {
            ::setenv("SDL_AUDIODRIVER", m_savedDriver->c_str(), 1);
        } else {
            ::unsetenv("SDL_AUDIODRIVER");
        }
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    static void useDriver(const char* name) {
        if (name == nullptr) {
            ::unsetenv("SDL_AUDIODRIVER");
        } else {
            ::setenv("SDL_AUDIODRIVER", name, 1);
        }
    }

    std::string writeFile(const std::string& name, const std::vector<Uint8>& bytes) {
        const fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    // A whole minute, so a play that waits for it cannot pass unnoticed.
    std::string longWave() { return writeFile("long.wav", makeWave({8000, 1, 8}, 60 * 8000)); }

    static bool audioUp() { return SDL_WasInit(SDL_INIT_AUDIO) != 0; }

    fs::path m_dir;

private:
    std::optional<std::string> m_savedDriver;
};

TEST_F(SdlSoundTest, WithoutADeviceNothingPlaysAndATimedSoundLastsNothing) {
    useDriver("merlonia-no-such-driver");
    const std::string wave = longWave();
    const auto began = std::chrono::steady_clock::now();
    {
        SdlSound sound;
        sound.playAsync(wave);
        EXPECT_EQ(sound.playTimed(wave), 0);
        EXPECT_EQ(sound.playTimed(wave), 0);
        EXPECT_FALSE(audioUp());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(30));
}

TEST_F(SdlSoundTest, AFailedDeviceIsNotTriedAgain) {
    const std::string wave = writeFile("short.wav", makeWave({8000, 1, 8}, 80));
    SdlSound sound;
    useDriver("merlonia-no-such-driver");
    sound.playAsync(wave);
    useDriver("dummy"); // would open, if we asked again
    sound.playAsync(wave);
    EXPECT_FALSE(audioUp());
}

TEST_F(SdlSoundTest, OpensAudioAtTheFirstPlayAndShutsItDownAtTheEnd) {
    useDriver("dummy");
    {
        SdlSound sound;
        EXPECT_FALSE(audioUp());
        sound.playAsync((m_dir / "missing.wav").string());
        EXPECT_TRUE(audioUp());
    }
    EXPECT_FALSE(audioUp());
}

TEST_F(SdlSoundTest, UnplayableFilesPlayNothingOnAnyDriver) {
    const std::vector<std::string> paths = {
        (m_dir / "missing.wav").string(),
        writeFile("garbage.wav", std::vector<Uint8>(4096, 0x5A)),
        writeFile("empty.wav", {}),
        writeFile("silent.wav", makeWave({22050, 1, 16}, 0)),
        m_dir.string(), // a folder, not a file
    };
    // dummy always opens, so the files are really read; the default is
    // whatever this machine has, usually nothing on a build server.
    for (const char* driver : {"dummy", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(driver ? driver : "default");
        useDriver(driver);
        SdlSound sound;
        for (const std::string& path : paths) {
            SCOPED_TRACE(path);
            sound.playAsync(path);
            EXPECT_EQ(sound.playTimed(path), 0);
            EXPECT_EQ(sound.playTimed(path), 0); // again, from the cache
        }
    }
}

// The real device on SDL's dummy driver, which takes samples at the pace of
// a sound card; the bounds are wide, as the machine may be busy.
TEST_F(SdlSoundTest, ATimedSoundTellsItsOwnLengthAndReturnsAtOnce) {
    useDriver("dummy");
    const std::string wave = writeFile("fifth.wav", makeWave({8000, 1, 8}, 1600)); // 200 ms
    SdlSound sound;
    sound.playAsync(wave); // the device is open before, as in a game
    const auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(sound.playTimed(wave), 200);
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(200));
    EXPECT_GT(sound.queuedBytes(), 0u);
}

TEST_F(SdlSoundTest, ADamagedHeaderPlaysNothingAndHoldsNothing) {
    useDriver("dummy");
    // Two seconds of samples, announced at 100 frames a second: 160 s.
    const std::string wave = writeFile("slow.wav", makeWave({100, 1, 8}, 16000));
    SdlSound sound;
    const auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(sound.playTimed(wave), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(2));
    EXPECT_EQ(sound.queuedBytes(), 0u);
}

TEST_F(SdlSoundTest, ASecondSoundReplacesTheFirst) {
    useDriver("dummy");
    const std::string first = longWave();
    const std::string second = writeFile("short.wav", makeWave({8000, 1, 8}, 1600));
    SdlSound sound;
    sound.playAsync(first);
    EXPECT_GT(sound.queuedBytes(), std::size_t{44100 * 4}); // seconds of it still to come
    sound.playAsync(second);
    const std::size_t shortBytes = 200 * 44100 / 1000 * 4;
    EXPECT_GT(sound.queuedBytes(), 0u);
    EXPECT_LE(sound.queuedBytes(), shortBytes);
    // A missing file cuts off what plays, too.
    sound.playAsync((m_dir / "missing.wav").string());
    EXPECT_EQ(sound.queuedBytes(), 0u);
}

TEST_F(SdlSoundTest, TheDeviceClosesWhenQuietAndOpensForTheNextSound) {
    useDriver("dummy");
    const std::string wave = writeFile("short.wav", makeWave({8000, 1, 8}, 400));
    SdlSound sound(std::chrono::milliseconds(20));
    auto waitFor = [&](bool open) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (sound.deviceOpen() != open && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return sound.deviceOpen() == open;
    };
    sound.playAsync(wave);
    EXPECT_TRUE(waitFor(false));
    sound.playAsync(wave);
    EXPECT_TRUE(waitFor(true));
    EXPECT_TRUE(audioUp());
}

TEST_F(SdlSoundTest, PrepareOpensTheDeviceInTheBackground) {
    useDriver("dummy");
    const std::string wave = writeFile("short.wav", makeWave({8000, 1, 8}, 400));
    // Open long enough to be seen open, however slowly the test runs.
    SdlSound sound(std::chrono::seconds(30));
    EXPECT_FALSE(audioUp());
    sound.prepare();
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!sound.deviceOpen() && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(sound.deviceOpen());
    sound.playAsync(wave);
    EXPECT_GT(sound.queuedBytes(), 0u);
}

} // namespace
} // namespace merlonia
