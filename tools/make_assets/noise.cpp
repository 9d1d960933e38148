/*
 * Builds a seeded noise table and sums samples of it at several scales into smooth or ridged
 * texture. The constructor fills the tables from the seed, and both sums then only read them, so
 * equal seeds and arguments give equal results.
 */
#include "art.h"

namespace merlonia::assets {

Noise::Noise(std::uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < 256; ++i) {
        perm_[i] = static_cast<std::uint8_t>(i);
        value_[i] = rng.range(-1.0f, 1.0f);
    }
    // Fisher-Yates shuffle: each slot swaps with one at or below it, so the values 0 to 255 stay a
    // permutation.
    for (int i = 255; i > 0; --i) std::swap(perm_[i], perm_[rng.next() % (i + 1)]);
    // Repeats the table so an index up to 513 needs no wrapping. The loop must run upwards:
    // entries 512 and 513 copy 256 and 257, which its first two steps wrote.
    for (int i = 0; i < 258; ++i) perm_[256 + i] = perm_[i];
}

// Each octave doubles the frequency, as (1.6, 1.2) has length 2, and scales the weight by gain.
// octaves must be at least 1, or norm stays zero.
float Noise::fbm(float x, float y, int octaves, float gain) const {
    float sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += at(x, y) * amp;
        norm += amp;
        amp *= gain;
        // Rotating each octave hides the lattice's grid directions.
        const float nx = x * 1.6f - y * 1.2f + 31.7f;
        y = x * 1.2f + y * 1.6f + 11.3f;
        x = nx;
    }
    // Dividing by the total weight keeps the range independent of the octave count: gain 0.5 and
    // three octaves give 1.75.
    return sum / norm;
}

float Noise::ridged(float x, float y, int octaves) const {
    float sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        // Zero crossings of the noise become crests: a sample of 0 gives 1, while 0.5 or -0.5
        // gives 0.25 once squared.
        const float r = 1.0f - std::fabs(at(x, y));
        sum += r * r * amp;
        norm += amp;
        amp *= 0.5f;
        const float nx = x * 1.6f - y * 1.2f + 31.7f;
        y = x * 1.2f + y * 1.6f + 11.3f;
        x = nx;
    }
    return sum / norm;
}

} // namespace merlonia::assets
