/*
 * Checks the rules for moving between rounds, the high-score cut-off and the title toggle, each on
 * a fresh SharedState. The round and score go in as plain fields, the functions under test read
 * them, and some write back to the same state. So the tests look at both the returned value and
 * the fields left behind.
 */
#include <gtest/gtest.h>

#include "core/game/rounds.h"
#include "core/game/shared_state.h"

namespace merlonia {
namespace {

TEST(RoundsTest, TransitionsOverAGame) {
    struct Case {
        std::int16_t round;
        std::int32_t score;
        const char* announcement;
        bool continues;
        std::int16_t next;
        std::int32_t nextScore;
        const char* label;
    };
    // Leaving Round 1 lifts the score to at least 2500: 1900 becomes 2500, while 40000 stays.
    // Round 2 goes on from exactly 80000.
    const Case cases[] = {
        {kRoundOne, 1900, "Get ready for Round 2", true, kRoundTwo, 2500, "Round 2"},
        {kRoundOne, 40000, "Get ready for Round 2", true, kRoundTwo, 40000, "Round 2"},
        {kRoundTwo, 79999, "", false, kRoundTwo, 79999, ""},
        {kRoundTwo, 80000, "Get ready for Bonus Round", true, kBonusRound, 80000, "Bonus Round"},
        {kBonusRound, 500000, "", false, kBonusRound, 500000, ""},
        // New Game deals from the game-over state; the action then sets Round 1 itself.
        {kGameOver, 0, "", false, kRoundTwo, 2500, "Round 2"},
    };
    for (const auto& c : cases) {
        SharedState state;
        state.round.intRound = c.round;
        state.score.lngScore = c.score;
        EXPECT_EQ(roundAnnouncement(state), c.announcement) << c.round << "/" << c.score;
        EXPECT_EQ(roundEndContinues(state), c.continues) << c.round << "/" << c.score;
        // Must come after the two checks above, because advanceRound changes the round and score
        // they read.
        EXPECT_EQ(advanceRound(state), c.label) << c.round << "/" << c.score;
        EXPECT_EQ(state.round.intRound, c.next);
        EXPECT_EQ(state.score.lngScore, c.nextScore);
    }
}

TEST(RoundsTest, AScoreEqualToTheFifthEntryMissesTheTable) {
    SharedState state;
    state.hiScores.dblLowHiScore = 5000;
    state.score.lngScore = 5000;
    EXPECT_TRUE(scoreMissesTable(state));
    state.score.lngScore = 5001;
    EXPECT_FALSE(scoreMissesTable(state));
    // A tie at zero misses too, so a score of 0 never enters a table whose lowest entry is 0.
    state.hiScores.dblLowHiScore = 0;
    state.score.lngScore = 0;
    EXPECT_TRUE(scoreMissesTable(state));
}

TEST(RoundsTest, TwoDoubleClicksRestoreTheTitle) {
    SharedState state;
    EXPECT_EQ(toggledTitle(state), " MERLONIA");
    EXPECT_EQ(state.round.intTitleToggle, 1);
    EXPECT_EQ(toggledTitle(state), "MERLONIA");
    EXPECT_EQ(state.round.intTitleToggle, 0);
}

} // namespace
} // namespace merlonia
