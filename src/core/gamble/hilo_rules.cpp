#include "core/gamble/hilo_rules.h"

#include <cmath>
#include <limits>

#include "ports/random_port.h"

namespace merlonia {

HiLoCards hiLoStart(RandomPort& random) {
    random.seedFromClock();
    HiLoCards cards;
    // The ranges stop one short of the sequences' ends (25 and 50), so the
    // very first step never lands on the wrap.
    cards.intLowCard = static_cast<std::int16_t>(std::floor(random.fraction() * 22 + kLowestLowCard));
    cards.intHighCard = static_cast<std::int16_t>(std::floor(random.fraction() * 23 + kLowestHighCard));
    cards.intShowLow = random.fraction() > 0.5 ? 1 : 0;
    return cards;
}

std::int16_t hiLoStep(HiLoCards& cards) {
    if (cards.intShowLow == 1) {
        cards.intShowLow = 0;
        cards.intLowCard =
            cards.intLowCard < kHighestLowCard ? static_cast<std::int16_t>(cards.intLowCard + 1) : kLowestLowCard;
        return cards.intLowCard;
    }
    cards.intShowLow = 1;
    cards.intHighCard =
        cards.intHighCard > kLowestHighCard ? static_cast<std::int16_t>(cards.intHighCard - 1) : kHighestHighCard;
    return cards.intHighCard;
}

bool hiLoWins(std::int16_t guess, std::int16_t cardShown) {
    const bool highShown = cardShown >= kLowestHighCard;
    return guess == kGuessHigh ? highShown : !highShown;
}

std::int32_t hiLoScore(std::int32_t score, bool won) {
    const double result = std::floor(won ? score * 1.5 : score / 2.0);
    // A score this large cannot be reached in play; saturate rather than wrap.
    if (result > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (result < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(result);
}

} // namespace merlonia
