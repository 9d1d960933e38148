#include "sounds.h"

#include "art.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <numbers>
#include <vector>

namespace merlonia::assets {
namespace {

constexpr int kRate = 22050;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

using Buffer = std::vector<float>;

Buffer silence(float seconds) { return Buffer(static_cast<std::size_t>(seconds * kRate), 0.0f); }

float noteHz(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

// Attack then exponential decay: plucked and struck sounds.
float pluck(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Attack, hold, release: blown notes.
float blown(float t, float attack, float length, float release) {
    if (t < 0 || t > length + release) return 0;
    if (t < attack) return smooth(0, attack, t);
    if (t < length) return 1;
    return 1 - smooth(length, length + release, t);
}

// A bell-like mallet tone: a few inharmonic partials that die away at
// different speeds, so each note sparkles and then settles.
void addMallet(Buffer& buf, float start, int midi, float gain, float decay = 0.25f) {
    const float f = noteHz(midi);
    const std::size_t s0 = static_cast<std::size_t>(start * kRate);
    const std::size_t n = static_cast<std::size_t>(decay * 6 * kRate);
    for (std::size_t i = 0; i < n && s0 + i < buf.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float v = std::sin(kTwoPi * f * t) * pluck(t, 0.004f, decay) +
                        0.35f * std::sin(kTwoPi * f * 2.0f * t) * pluck(t, 0.002f, decay * 0.5f) +
                        0.12f * std::sin(kTwoPi * f * 3.98f * t) * pluck(t, 0.001f, decay * 0.2f);
        buf[s0 + i] += gain * v;
    }
}

// A soft brass voice: harmonics whose brightness swells with the note.
void addBrass(Buffer& buf, float start, float length, int midi, float gain) {
    const float f = noteHz(midi);
    const std::size_t s0 = static_cast<std::size_t>(start * kRate);
    const float release = 0.08f;
    const std::size_t n = static_cast<std::size_t>((length + release) * kRate);
    for (std::size_t i = 0; i < n && s0 + i < buf.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float env = blown(t, 0.025f, length, release);
        const float bright = 0.35f + 0.65f * smooth(0, 0.05f, t);
        const float vib = 1 + 0.004f * std::sin(kTwoPi * 5.5f * t) * smooth(0.1f, 0.3f, t);
        float v = 0;
        for (int h = 1; h <= 8 && f * h < kRate * 0.45f; ++h) // nothing above Nyquist: it would alias
            v += std::sin(kTwoPi * f * vib * h * t) * std::pow(bright, static_cast<float>(h - 1)) / h;
        buf[s0 + i] += gain * env * v;
    }
}

// A "wah" note: a buzzy sawtooth through a resonant low-pass whose cutoff
// opens and closes with the note, like a muted trombone.
void addWah(Buffer& buf, float start, float length, float hzFrom, float hzTo, float gain) {
    const std::size_t s0 = static_cast<std::size_t>(start * kRate);
    const float release = 0.06f;
    const std::size_t n = static_cast<std::size_t>((length + release) * kRate);
    float low = 0, band = 0, phase = 0;
    for (std::size_t i = 0; i < n && s0 + i < buf.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float u = std::min(1.0f, t / length);
        const float hz = mix(hzFrom, hzTo, u) * (1 + 0.012f * std::sin(kTwoPi * 6 * t) * u);
        phase += hz / kRate;
        phase -= std::floor(phase);
        const float saw = 2 * phase - 1;
        const float open = std::sin(std::numbers::pi_v<float> * std::min(1.0f, t / (length * 0.9f)));
        const float cutoff = 250 + 1400 * open;
        const float fc = 2 * std::sin(std::numbers::pi_v<float> * cutoff / kRate);
        const float high = saw - low - 0.35f * band;
        band += fc * high;
        low += fc * band;
        buf[s0 + i] += gain * blown(t, 0.02f, length, release) * low;
    }
}

void normalize(Buffer& buf, float peak) {
    float most = 1e-6f;
    for (float v : buf) most = std::max(most, std::fabs(v));
    for (float& v : buf) v *= peak / most;
}

// Short fades at both ends: a sample that jumps from or to silence clicks.
void fadeEnds(Buffer& buf, float inSeconds, float outSeconds) {
    const std::size_t in = static_cast<std::size_t>(inSeconds * kRate);
    const std::size_t out = static_cast<std::size_t>(outSeconds * kRate);
    for (std::size_t i = 0; i < in && i < buf.size(); ++i) buf[i] *= static_cast<float>(i) / in;
    for (std::size_t i = 0; i < out && i < buf.size(); ++i) buf[buf.size() - 1 - i] *= static_cast<float>(i) / out;
}

bool writeWave(const std::filesystem::path& file, const Buffer& buf) {
    std::vector<std::uint8_t> bytes;
    auto put32 = [&](std::uint32_t v) {
        for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
    };
    auto put16 = [&](std::uint16_t v) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<std::uint8_t>(t[k]));
    };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(buf.size() * 2);
    bytes.reserve(44 + dataBytes);
    tag("RIFF");
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (float v : buf) {
        const long s = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

Buffer takeCard() {
    // A soft snap: a burst of filtered noise over a little woody knock.
    Buffer buf = silence(0.07f);
    Rng rng(7);
    float lp = 0, prev = 0;
    for (std::size_t i = 0; i < buf.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float white = rng.range(-1, 1);
        lp += 0.35f * (white - lp);
        const float hp = lp - prev;
        prev = lp;
        const float snap = hp * pluck(t, 0.0015f, 0.008f) * 1.6f;
        const float knock = std::sin(kTwoPi * (520 - 2500 * t) * t) * pluck(t, 0.002f, 0.014f) * 0.6f;
        buf[i] = snap + knock;
    }
    normalize(buf, 0.55f);
    fadeEnds(buf, 0.001f, 0.01f);
    return buf;
}

Buffer wrongCard() {
    // Two low, slightly detuned buzzes that beat against each other.
    Buffer buf = silence(0.22f);
    float p1 = 0, p2 = 0;
    for (std::size_t i = 0; i < buf.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        p1 += (110 - 14 * t) / kRate;
        p2 += (116.5f - 14 * t) / kRate;
        auto buzz = [](float p) {
            float v = 0;
            for (int h = 1; h <= 9; h += 2) // odd harmonics: a soft square
                v += std::sin(kTwoPi * p * h) / h;
            return v;
        };
        buf[i] = (buzz(p1) + buzz(p2)) * blown(t, 0.008f, 0.16f, 0.055f);
    }
    normalize(buf, 0.5f);
    fadeEnds(buf, 0.002f, 0.005f);
    return buf;
}

Buffer castleCleared() {
    // Ta-ta-taa! A quick rising triad, then the octave held.
    Buffer buf = silence(0.9f);
    addBrass(buf, 0.00f, 0.09f, 72, 0.8f);
    addBrass(buf, 0.11f, 0.09f, 76, 0.8f);
    addBrass(buf, 0.22f, 0.09f, 79, 0.8f);
    addBrass(buf, 0.33f, 0.45f, 84, 1.0f);
    addBrass(buf, 0.33f, 0.45f, 79, 0.5f);
    addBrass(buf, 0.33f, 0.45f, 76, 0.4f);
    normalize(buf, 0.7f);
    fadeEnds(buf, 0.002f, 0.03f);
    return buf;
}

Buffer newRound() {
    // A bouncy marimba tune that climbs and lands on a chord.
    Buffer buf = silence(1.3f);
    const int melody[] = {72, 76, 79, 76, 77, 81, 79, 84};
    for (int i = 0; i < 8; ++i) addMallet(buf, i * 0.11f, melody[i], i == 7 ? 1.0f : 0.8f, i == 7 ? 0.3f : 0.16f);
    addMallet(buf, 0.77f, 76, 0.45f, 0.3f);
    addMallet(buf, 0.77f, 79, 0.45f, 0.3f);
    addMallet(buf, 0.77f, 60, 0.5f, 0.35f);
    normalize(buf, 0.7f);
    fadeEnds(buf, 0.002f, 0.05f);
    return buf;
}

Buffer bonusTick() {
    // Played two dozen times in a row: short and dry, a wooden tick.
    Buffer buf = silence(0.06f);
    for (std::size_t i = 0; i < buf.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        buf[i] = (std::sin(kTwoPi * 1800 * t) + 0.4f * std::sin(kTwoPi * 3150 * t)) * pluck(t, 0.001f, 0.009f);
    }
    normalize(buf, 0.45f);
    fadeEnds(buf, 0.0008f, 0.01f);
    return buf;
}

Buffer stackBlip() {
    // A rising blip: each counted card sounds like a coin dropped in a jar.
    Buffer buf = silence(0.09f);
    float phase = 0;
    for (std::size_t i = 0; i < buf.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        phase += (880 + 5200 * t) / kRate;
        buf[i] = (std::sin(kTwoPi * phase) + 0.2f * std::sin(2 * kTwoPi * phase)) * pluck(t, 0.003f, 0.025f);
    }
    normalize(buf, 0.5f);
    fadeEnds(buf, 0.001f, 0.015f);
    return buf;
}

Buffer hiLoStart() {
    // A question in music: an arpeggio that rises and stops on the seventh.
    Buffer buf = silence(0.6f);
    const int notes[] = {67, 71, 74, 77, 79};
    for (int i = 0; i < 5; ++i) addMallet(buf, i * 0.075f, notes[i], 0.8f, i == 4 ? 0.12f : 0.09f);
    normalize(buf, 0.65f);
    fadeEnds(buf, 0.002f, 0.06f);
    return buf;
}

Buffer hiLoWin() {
    // A happy sting: brass run up to a bright major chord with a shimmer.
    Buffer buf = silence(1.1f);
    addBrass(buf, 0.00f, 0.07f, 79, 0.7f);
    addBrass(buf, 0.08f, 0.07f, 84, 0.7f);
    addBrass(buf, 0.16f, 0.07f, 88, 0.7f);
    addBrass(buf, 0.24f, 0.62f, 91, 0.8f);
    addBrass(buf, 0.24f, 0.62f, 84, 0.55f);
    addBrass(buf, 0.24f, 0.62f, 76, 0.5f);
    for (int i = 0; i < 6; ++i) addMallet(buf, 0.26f + i * 0.07f, (i % 2) ? 96 : 100, 0.18f, 0.08f);
    normalize(buf, 0.7f);
    fadeEnds(buf, 0.002f, 0.08f);
    return buf;
}

Buffer hiLoLose() {
    // The sad trombone: three falling wahs, the last one long and wobbling.
    Buffer buf = silence(1.1f);
    addWah(buf, 0.00f, 0.20f, noteHz(55), noteHz(55), 1.0f);
    addWah(buf, 0.24f, 0.20f, noteHz(54), noteHz(54), 1.0f);
    addWah(buf, 0.48f, 0.50f, noteHz(53), noteHz(52) * 0.985f, 1.0f);
    normalize(buf, 0.65f);
    fadeEnds(buf, 0.002f, 0.05f);
    return buf;
}

} // namespace

bool writeSounds(const std::filesystem::path& folder) {
    const std::pair<const char*, std::function<Buffer()>> sounds[] = {
        {"takecard.wav", takeCard},   {"wrongcrd.wav", wrongCard}, {"castle1.wav", castleCleared},
        {"newround.wav", newRound},   {"bonus.wav", bonusTick},    {"stack.wav", stackBlip},
        {"hilostart.wav", hiLoStart}, {"hilowin.wav", hiLoWin},    {"hiloloose.wav", hiLoLose},
    };
    bool ok = true;
    for (const auto& [name, make] : sounds) ok = writeWave(folder / name, make()) && ok;
    return ok;
}

} // namespace merlonia::assets
