#include <gtest/gtest.h>

#include <vector>

#include "core/gamble/hilo_rules.h"
#include "fakes/core_fakes.h"

namespace merlonia {
namespace {

using testing::FakeRandom;

TEST(HiLoRulesTest, StartValuesSpanTheirRangesAndComeInOrder) {
    struct Case {
        double low, high, order;
        std::int16_t lowCard, highCard, showLow;
    };
    const Case cases[] = {
        {0.0, 0.0, 0.0, 4, 28, 0},
        {0.999999, 0.999999, 0.999999, 25, 50, 1},
        {0.5, 0.5, 0.5, 15, 39, 0}, // exactly one half goes high first
        {0.5, 0.5, 0.5000001, 15, 39, 1},
    };
    for (const auto& c : cases) {
        FakeRandom random;
        random.sequence = {c.low, c.high, c.order};
        const HiLoCards cards = hiLoStart(random);
        EXPECT_EQ(random.seeds, 1);
        EXPECT_EQ(cards.intLowCard, c.lowCard) << c.low;
        EXPECT_EQ(cards.intHighCard, c.highCard) << c.high;
        EXPECT_EQ(cards.intShowLow, c.showLow) << c.order;
    }
}

TEST(HiLoRulesTest, TheSequencesAlternateStrictlyAndWrap) {
    HiLoCards cards;
    cards.intShowLow = 1;
    cards.intLowCard = 25;
    cards.intHighCard = 30;
    std::vector<int> shown;
    for (int i = 0; i < 10; ++i) shown.push_back(hiLoStep(cards));
    // Low up to the last Seven, then back to the first Two; high down to the
    // first Eight, then back to the last King.
    EXPECT_EQ(shown, (std::vector<int>{26, 29, 27, 28, 4, 51, 5, 50, 6, 49}));

    // A whole lap of each sequence visits every card of its range once.
    std::vector<int> low(52), high(52);
    for (int i = 0; i < 2 * 24; ++i) {
        const int card = hiLoStep(cards);
        (card < 28 ? low : high)[card]++;
    }
    for (int card = 4; card <= 27; ++card) EXPECT_EQ(low[card], 1) << card;
    for (int card = 28; card <= 51; ++card) EXPECT_EQ(high[card], 1) << card;
    EXPECT_EQ(low[0] + low[1] + low[2] + low[3], 0) << "Aces never show";
}

TEST(HiLoRulesTest, HighWinsFromTheEightsOnLowBelowThem) {
    for (int card = 4; card <= 51; ++card) {
        EXPECT_EQ(hiLoWins(kGuessHigh, static_cast<std::int16_t>(card)), card >= 28) << card;
        EXPECT_EQ(hiLoWins(kGuessLow, static_cast<std::int16_t>(card)), card < 28) << card;
    }
}

TEST(HiLoRulesTest, TheScoreGrowsByHalfOrIsHalvedRoundedDown) {
    struct Case {
        std::int32_t score;
        std::int32_t won, lost;
    };
    const Case cases[] = {
        {2501, 3751, 1250},
        {0, 0, 0},
        {1, 1, 0},
        {80000, 120000, 40000},
        {-101, -152, -51}, // down means down, below zero too
        {2000000000, 2147483647, 1000000000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hiLoScore(c.score, true), c.won) << c.score;
        EXPECT_EQ(hiLoScore(c.score, false), c.lost) << c.score;
    }
}

} // namespace
} // namespace merlonia
