// The wave header check that stands between a sound file and the audio
// library.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/sound/wave_header.h"

namespace merlonia {
namespace {

// Builds small RIFF sound files in memory and tells checkWaveHeader's verdict on them, then runs
// the same check over the real sounds on disk. The builders nest: le writes a number low byte
// first, fmtBody and chunk put such numbers into chunks, and wave wraps the chunks in the outer
// RIFF header. Sizes and format fields are passed in rather than worked out where a test needs
// them to lie. A good header is judged by the numbers read from it, a bad one by the words in its
// problem text.
std::string le(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return out;
}

// The declared size is written as given, so it can differ from the body that follows. An odd body
// gets a padding byte that the size does not count: "abc" declares 3 but takes up 4 bytes after
// its 8-byte head.
std::string chunk(const std::string& id, const std::string& body, std::uint32_t declared) {
    std::string out = id + le(declared, 4) + body;
    if (body.size() % 2) out.push_back('\0');
    return out;
}
std::string chunk(const std::string& id, const std::string& body) {
    return chunk(id, body, static_cast<std::uint32_t>(body.size()));
}

// The defaults agree with each other: 2 channels of 16 bits make a frame of 2 * 16 / 8 = 4 bytes.
// A case that changes channels or bits must change blockAlign too, unless the mismatch is what it
// tests.
struct Fmt {
    std::uint32_t format = kWavePcm, channels = 2, rate = 44100, bits = 16;
    std::uint32_t blockAlign = 4;
};
// The plain 16-byte format body. The byte rate is derived from rate and blockAlign, so it follows
// whatever values a case gives them.
std::string fmtBody(const Fmt& f) {
    return le(f.format, 2) + le(f.channels, 2) + le(f.rate, 4) + le(f.rate * f.blockAlign, 4) + le(f.blockAlign, 2) +
           le(f.bits, 2);
}
// The outer size counts the four letters of "WAVE" and the chunks, but not "RIFF" or the size
// field itself.
std::string wave(const std::string& chunks) {
    return "RIFF" + le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

TEST(WaveHeader, AGoodHeaderGivesItsFormatAndItsRealLength) {
    const WaveHeader h =
        checkWaveHeader(wave(chunk("fmt ", fmtBody({})) + chunk("data", std::string(44100 * 4, '\0'))));
    ASSERT_TRUE(h.valid) << h.problem;
    EXPECT_EQ(h.format, kWavePcm);
    EXPECT_EQ(h.channels, 2);
    EXPECT_EQ(h.sampleRate, 44100u);
    EXPECT_EQ(h.bitsPerSample, 16);
    EXPECT_EQ(h.frames(), 44100u);
    // 176400 bytes at 4 per frame are 44100 frames, which at 44100 a second last 1000 ms.
    EXPECT_EQ(h.durationMs(), 1000u);

    // Other chunks, of odd length too, are stepped over; a data chunk that
    // claims more than the file holds counts only the whole frames there.
    const WaveHeader cut = checkWaveHeader(wave(
        chunk("LIST", "abc") + chunk("fmt ", fmtBody({kWavePcm, 1, 8000, 8, 1})) + chunk("data", "123456", 1u << 31)));
    ASSERT_TRUE(cut.valid) << cut.problem;
    // The chunk claims 2^31 bytes but only 6 are there. At one byte per frame that is 6 / 8000 s =
    // 0.75 ms, which must come out as 1 and not be cut to 0.
    EXPECT_EQ(cut.dataBytes, 6u);
    EXPECT_EQ(cut.durationMs(), 1u);

    // The extensible header names its real format in its sub-format.
    std::string extensible = fmtBody({kWaveExtensible, 2, 48000, 32, 8});
    // The 22 counts the bytes after itself: 2 for the valid bits, 4 for the speaker mask and 16
    // for the sub-format. The real format sits in the first two bytes of the sub-format, and the
    // other 14 are filler here.
    extensible += le(22, 2) + le(32, 2) + le(3, 4) + le(kWaveFloat, 2) + std::string(14, '\x01');
    const WaveHeader ext = checkWaveHeader(wave(chunk("fmt ", extensible) + chunk("data", std::string(800, '\0'))));
    ASSERT_TRUE(ext.valid) << ext.problem;
    EXPECT_EQ(ext.format, kWaveFloat);
}

TEST(WaveHeader, AHeaderThatMakesNoSenseIsADamagedFile) {
    // 100 whole frames of the default format, so a case that uses it is not refused for lack of
    // sound.
    const std::string data = chunk("data", std::string(400, '\0'));
    struct Case {
        const char* what;
        std::string bytes;
        const char* problem;
    };
    // Each row aims at one reason for refusal and keeps the other fields in step: nine 16-bit
    // channels come with a frame of 18 bytes, so the channel count is what must be named and not
    // the frame size.
    const Case cases[] = {
        {"rate 100", wave(chunk("fmt ", fmtBody({kWavePcm, 2, 100, 16, 4})) + data), "sample rate"},
        {"rate 5 MHz", wave(chunk("fmt ", fmtBody({kWavePcm, 2, 5000000, 16, 4})) + data), "sample rate"},
        {"no channels", wave(chunk("fmt ", fmtBody({kWavePcm, 0, 44100, 16, 0})) + data), "channels"},
        {"nine channels", wave(chunk("fmt ", fmtBody({kWavePcm, 9, 44100, 16, 18})) + data), "channels"},
        {"12-bit samples", wave(chunk("fmt ", fmtBody({kWavePcm, 2, 44100, 12, 3})) + data), "sample size"},
        {"8-bit float", wave(chunk("fmt ", fmtBody({kWaveFloat, 1, 44100, 8, 1})) + data), "sample size"},
        {"frame size off", wave(chunk("fmt ", fmtBody({kWavePcm, 2, 44100, 16, 3})) + data), "frame size"},
        {"ADPCM", wave(chunk("fmt ", fmtBody({2, 1, 44100, 4, 256})) + data), "codec"},
        {"short fmt", wave(chunk("fmt ", "abcd") + data), "codec"},
        {"data first", wave(data + chunk("fmt ", fmtBody({}))), "before its format"},
        {"no data", wave(chunk("fmt ", fmtBody({}))), "no sound data"},
        {"empty data", wave(chunk("fmt ", fmtBody({})) + chunk("data", "")), "no sound data"},
        {"less than a frame", wave(chunk("fmt ", fmtBody({})) + chunk("data", "abc")), "no sound data"},
        {"no fmt", wave(chunk("LIST", "abcd")), "no format"},
        {"not RIFF", "RIFX" + std::string(40, '\0'), "not a RIFF"},
        {"nothing", "", "not a RIFF"},
    };
    for (const Case& c : cases) {
        const WaveHeader h = checkWaveHeader(c.bytes);
        EXPECT_FALSE(h.valid) << c.what;
        // Only a part of the message is looked for, so its wording may change as long as the key
        // words stay.
        EXPECT_NE(h.problem.find(c.problem), std::string::npos) << c.what << ": " << h.problem;
    }
}

TEST(WaveHeader, EveryOneOfTheGamesSoundsPasses) {
    const char* assets = std::getenv("MERLONIA_ASSETS");
    // Must stop the test here, since a null pointer cannot be made into the path below.
    ASSERT_NE(assets, nullptr);
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(assets)) {
        if (entry.path().extension() != ".wav") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        const WaveHeader h = checkWaveHeader(bytes);
        EXPECT_TRUE(h.valid) << entry.path() << ": " << h.problem;
        EXPECT_GT(h.durationMs(), 0u) << entry.path();
        EXPECT_LT(h.durationMs(), 10000u) << entry.path();
        ++count;
    }
    // Without the count, an empty or wrong folder would pass with no sound checked. Adding or
    // removing a .wav file means changing this number.
    EXPECT_EQ(count, 9);
}

} // namespace
} // namespace merlonia
