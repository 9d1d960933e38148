/*
 * Reseeds the generator from clock ticks mixed with a device value, and draws fractions from it.
 */
#include "adapters/posix/random_mt.h"

#include <chrono>

namespace merlonia {

void MersenneRandom::seedFromClock() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seq{static_cast<unsigned>(ticks), static_cast<unsigned>(ticks >> 32), std::random_device{}()};
    m_engine.seed(seq);
}

// 53 bits fill a double's precision, which takes two 32-bit draws.
double MersenneRandom::fraction() { return std::generate_canonical<double, 53>(m_engine); }

} // namespace merlonia
