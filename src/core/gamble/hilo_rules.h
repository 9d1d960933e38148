#pragma once
// The Hi-Lo gamble after a round: two sequences of cards flash in turn, a low
// one counting up through Two to Seven and a high one counting down through
// King to Eight, and the player bets on the kind of card showing.
#include <cstdint>

namespace merlonia {

class RandomPort;

inline constexpr std::int16_t kLowestLowCard = 4;    // the first Two
inline constexpr std::int16_t kHighestLowCard = 27;  // the last Seven
inline constexpr std::int16_t kLowestHighCard = 28;  // the first Eight
inline constexpr std::int16_t kHighestHighCard = 51; // the last King

inline constexpr std::int16_t kGuessLow = 0;
inline constexpr std::int16_t kGuessHigh = 1;

struct HiLoCards {
    std::int16_t intShowLow = 1; // 1: the next step shows a low card
    std::int16_t intLowCard = kLowestLowCard;
    std::int16_t intHighCard = kLowestHighCard;
};

// Where the two sequences start, drawn from the random port in this order:
// the low card (4 to 25), the high card (28 to 50), which sequence goes first.
// The port is seeded from the clock first.
HiLoCards hiLoStart(RandomPort& random);

// One step of the animation: moves the sequence whose turn it is and returns
// the card to show now.
std::int16_t hiLoStep(HiLoCards& cards);

// Whether the guess (kGuessHigh / kGuessLow) matches the card on display.
bool hiLoWins(std::int16_t guess, std::int16_t cardShown);

// The score after the gamble: half as much again when won, halved when lost,
// rounded down either way.
std::int32_t hiLoScore(std::int32_t score, bool won);

} // namespace merlonia
