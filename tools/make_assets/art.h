#pragma once
// Small colour and noise toolkit shared by the picture and castle painters.
// Everything is seeded explicitly so that every build produces the same bytes.
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace merlonia::assets {

struct Rgb {
    float r = 0, g = 0, b = 0;
};

inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline Rgb operator*(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
inline Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }

// Colours are written as hex like the rest of the art, converted to 0..1.
inline Rgb hex(std::uint32_t v) { return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f}; }

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float mix(float a, float b, float t) { return a + (b - a) * t; }
inline Rgb mix(Rgb a, Rgb b, float t) { return a + (b - a) * t; }
inline float smooth(float e0, float e1, float x) {
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// A colour ramp through evenly spaced stops; t in 0..1.
template <std::size_t N>
Rgb ramp(const Rgb (&stops)[N], float t) {
    t = clamp01(t) * (N - 1);
    const std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(t), N - 2);
    return mix(stops[i], stops[i + 1], t - i);
}

inline QRgb toQRgb(Rgb c) {
    // Adding 0.5 rounds right here: the value is never negative.
    auto q = [](float v) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<int>(clamp01(v) * 255.0f + 0.5f);
    };
    return qRgb(q(c.r), q(c.g), q(c.b));
}

inline Rgb fromQRgb(QRgb c) { return {qRed(c) / 255.0f, qGreen(c) / 255.0f, qBlue(c) / 255.0f}; }

// A tiny deterministic generator: std distributions differ between library
// versions, and the pictures must not change with the compiler.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    float uniform() { return static_cast<float>(next() >> 40) / 16777216.0f; }
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint64_t state_;
};

// Value noise on an integer lattice, smoothly interpolated: cheap enough to
// layer many octaves per pixel.
class Noise {
public:
    explicit Noise(std::uint32_t seed);
    float at(float x, float y) const // -1..1
    {
        const float fx = std::floor(x), fy = std::floor(y);
        const int ix = static_cast<int>(fx) & 255, iy = static_cast<int>(fy) & 255;
        float tx = x - fx, ty = y - fy;
        tx = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
        ty = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
        const int a = perm_[ix] + iy, b = perm_[ix + 1] + iy;
        const float top = mix(value_[perm_[a]], value_[perm_[b]], tx);
        const float bottom = mix(value_[perm_[a + 1]], value_[perm_[b + 1]], tx);
        return mix(top, bottom, ty);
    }
    float fbm(float x, float y, int octaves, float gain = 0.5f) const;
    float ridged(float x, float y, int octaves) const; // 0..1, sharp crests
    float at1(float x) const { return at(x, 17.31f); }
    float fbm1(float x, int octaves, float gain = 0.5f) const { return fbm(x, 17.31f, octaves, gain); }

private:
    std::uint8_t perm_[514];
    float value_[256];
};

// A 1-D function of x sampled once per column: ridge lines and shores are
// asked for at every pixel, and most scenes have several of them.
class Profile {
public:
    template <typename F>
    Profile(int width, F f) : values_(static_cast<std::size_t>(width) + std::size_t{2} * kPad) {
        for (std::size_t i = 0; i < values_.size(); ++i) values_[i] = f(static_cast<float>(static_cast<int>(i) - kPad));
    }
    float operator()(float x) const {
        const float u = std::clamp(x + kPad, 0.0f, static_cast<float>(values_.size() - 2));
        const std::size_t i = static_cast<std::size_t>(u);
        return mix(values_[i], values_[i + 1], u - static_cast<float>(i));
    }

private:
    static constexpr int kPad = 64;
    std::vector<float> values_;
};

} // namespace merlonia::assets
