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

// A game is one number: its Round 1, Round 2 and Bonus Round are the deals
// 3g, 3g + 1 and 3g + 2, so every deal belongs to exactly one game and the
// solver's tool deals the same cards from the same number. Game numbers run
// from 1 to kLargestGameNumber, small enough to type and to keep 3g + 2 far
// inside the generator's start.
inline constexpr std::uint64_t kLargestGameNumber = 4'294'967'295U;
inline constexpr int kRoundsInGame = 3;
std::array<std::int16_t, kCards> dealOfGame(std::uint64_t game, int roundIndex);

} // namespace merlonia
