#pragma once
// A Qt-free random port for core tests: a fixed list of fractions, or a
// fixed pseudo-random sequence.
#include <random>
#include <vector>

#include "platform/random_port.h"

namespace merlonia::testing {

class FixedRandom final : public RandomPort {
public:
    explicit FixedRandom(unsigned seed = 7u) : m_engine(seed) {}
    void seedFromClock() override { ++seeds; }
    double fraction() override {
        if (sequence.empty()) return std::generate_canonical<double, 53>(m_engine);
        return sequence[next++ % sequence.size()];
    }
    std::vector<double> sequence;
    std::size_t next = 0;
    int seeds = 0;

private:
    std::mt19937 m_engine;
};

} // namespace merlonia::testing
