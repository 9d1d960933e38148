#pragma once
// Reproducible deals for the solver's tool and benchmark: the game's own
// shuffle, drawing from a generator with a fixed start instead of the clock.
#include <array>
#include <cstdint>
#include <random>

#include "core/table/cards.h"
#include "ports/random_port.h"

namespace merlonia {

// A 64-bit Mersenne Twister (std::mt19937_64, the same on every standard
// library) started from a number; each fraction is its next output's top 53
// bits over 2^53. The shuffle's call to start again from the clock is
// ignored, so the whole deal follows from the number.
class FixedStartRandom final : public RandomPort {
public:
    explicit FixedStartRandom(std::uint64_t start) : m_engine(start) {}
    void seedFromClock() override {}
    double fraction() override;

private:
    std::mt19937_64 m_engine;
};

// Deal i of a run that starts at number s is the one deal of number s + i,
// so any deal can be dealt again on its own.
std::array<std::int16_t, kCards> dealNumbered(std::uint64_t number);

} // namespace merlonia
