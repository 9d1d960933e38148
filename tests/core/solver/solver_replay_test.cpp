// The solver against the game's own rules: every line it returns replays to
// its score, and on small tables no line of any kind beats it.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>

#include "core/game/rounds.h"
#include "core/solver/numbered_deal.h"
#include "core/solver/round_solver.h"
#include "core/solver/solver_tables.h"

namespace merlonia {
namespace {

using testing_tables::card;
using testing_tables::deckWith;
using testing_tables::leftOnTable;

// One solver serves all sixteen solves, so anything left over from one would show in the next. The
// searches run without limits, which is why each result must be proven.
TEST(SolverReplayTest, EveryBestLineReplaysToItsScore) {
    RoundSolver solver;
    for (const std::int16_t speed : {std::int16_t{1200}, std::int16_t{0}}) {
        for (std::uint64_t number = 1; number <= 8; ++number) {
            const RoundPosition deal = dealtPosition(dealNumbered(number), speed);
            const SolveResult result = solver.solve(deal);
            const ReplayOutcome replay = replayLine(deal, result.line);
            EXPECT_TRUE(result.proven) << number;
            EXPECT_TRUE(replay.legal) << number << ": press " << replay.failedAt;
            EXPECT_TRUE(replay.roundOver) << number;
            EXPECT_EQ(replay.gained, result.best) << number;
            EXPECT_EQ(replay.allCastles, result.lineClears) << number;
            if (result.lineClears) {
                EXPECT_TRUE(result.clearable);
            }
        }
    }
}

// Every line of presses there is, played on copies of the game's state.
std::int32_t bestByEveryLine(const SharedState& state, const TableState& table) {
    SharedState s = state;
    TableState t = table;
    // Taking the score at once is the floor: it needs no card that fits, so the search has an
    // ending to fall back on.
    std::int32_t best = replayLine(s, t, {kPressTakeScore}).gained;
    for (int press = 0; press <= kStackPlace; ++press) {
        if (press >= kTablePlaces && press != kStackPlace) continue;
        // replayLine plays on the state it is given, so each press starts from fresh copies;
        // afterwards s and t hold the table the recursion goes on from.
        s = state;
        t = table;
        const ReplayOutcome step = replayLine(s, t, {press});
        if (!step.legal) continue;
        // Gains add up because each replay counts only its own presses. A press that ends the
        // round has its final payment in step.gained, so nothing is searched after it.
        best = std::max(best, step.gained + (step.roundOver ? 0 : bestByEveryLine(s, t)));
    }
    return best;
}

TEST(SolverReplayTest, NoLineBeatsTheSolverOnSmallTables) {
    std::mt19937 pick(17);
    RoundSolver solver;
    for (int round = 0; round < 40; ++round) {
        RoundPosition position = dealtPosition(dealNumbered(100 + static_cast<std::uint64_t>(round)));
        // Take free cards at random until a few are left, keeping a castle.
        const int left = 4 + round % 5;
        // The low 26 bits of taken are the table places, so this counts the cards still lying
        // there, until 4 to 8 are left.
        while (std::popcount(~position.taken & ((1u << kTablePlaces) - 1)) > left) {
            SharedState state;
            TableState table;
            // Loaded anew on each pass, because taking a card can uncover others.
            loadPosition(position, state, table);
            std::vector<int> free;
            for (int p = 0; p < kTablePlaces; ++p)
                if (table.intCardState[static_cast<std::size_t>(p)] == kFaceUp) free.push_back(p);
            const int p = free[pick() % free.size()];
            // Places 0 to 4 are the castle tops. Taking the last of them would end the round, so
            // another card is drawn instead.
            if (p < 5 && position.castlesCleared == 4) continue;
            // Cards go without regard to rank; castlesCleared has to be kept in step by hand.
            position.taken |= 1u << p;
            if (p < 5) ++position.castlesCleared;
        }
        // Leaves 0 to 3 pile cards, at places 26 to 28. The stack card comes from places 30 to 49,
        // so it is not also waiting in the pile: round 23 has three pile cards, the card of place
        // 33 on the stack and a run of 2.
        position.stackPos = static_cast<std::int16_t>(25 + round % 4);
        position.stackCard = position.deck[30 + static_cast<std::size_t>(round % 20)];
        position.run = static_cast<std::int16_t>(round % 3);

        const SolveResult result = solver.solve(position);
        SharedState state;
        TableState table;
        loadPosition(position, state, table);
        state.lngScore = kStartScore;
        EXPECT_EQ(result.best, bestByEveryLine(state, table)) << round;
        EXPECT_EQ(replayLine(position, result.line).gained, result.best) << round;
    }
}

TEST(SolverReplayTest, ReplayRefusesWhatTheGameRefuses) {
    // On the Six: the Five at 25 goes, the face-down 19 and the Ace at 20 do not.
    const auto deck = deckWith({{25, card(4, 0)}, {20, card(0, 0)}, {kStackPlace, card(5, 0)}});
    const RoundPosition deal = dealtPosition(deck);
    struct Case {
        std::vector<int> line;
        bool legal;
        int failedAt;
    };
    // failedAt is the index of the first refused press, or -1. The 25 after Take Score is refused
    // because the round is over, and 26 because it lies in the pile.
    const Case cases[] = {
        {{25, kPressTakeScore}, true, -1}, {{19}, false, 0}, {{20}, false, 0},
        {{kPressTakeScore, 25}, false, 1}, {{26}, false, 0},
    };
    for (const Case& c : cases) {
        const ReplayOutcome outcome = replayLine(deal, c.line);
        EXPECT_EQ(outcome.legal, c.legal);
        EXPECT_EQ(outcome.failedAt, c.failedAt);
    }
    // The 26th turn finds the pile empty.
    RoundPosition emptyPile = deal;
    emptyPile.stackPos = 25;
    EXPECT_FALSE(replayLine(emptyPile, {kPressStack}).legal);
}

TEST(SolverReplayTest, ReadsTheRoundFromTheGamesOwnState) {
    const RoundPosition deal = dealtPosition(dealNumbered(5), 850);
    RoundSolver solver;
    const SolveResult whole = solver.solve(deal);
    ASSERT_GE(whole.line.size(), 3u);

    // Two presses into the best line, the rest of it is still the best.
    SharedState state;
    TableState table;
    loadPosition(deal, state, table);
    state.lngScore = kStartScore;
    const std::vector<int> opening(whole.line.begin(), whole.line.begin() + 2);
    const ReplayOutcome played = replayLine(state, table, opening);
    ASSERT_TRUE(played.legal);
    const RoundPosition now = positionOf(state, table);
    EXPECT_EQ(now.stackPos, table.intStackPos);
    // The run has to carry over: with two cards in it the next pays 300, not 100.
    EXPECT_EQ(now.run, state.intRun);
    EXPECT_EQ(now.speedBonus, 850);
    const SolveResult rest = solver.solve(now);
    // A better rest would make a better whole, which the proof rules out.
    EXPECT_EQ(played.gained + rest.best, whole.best);
    EXPECT_EQ(replayLine(state, table, rest.line).gained + played.gained, whole.best);
}

TEST(NumberedDealTest, DealsTheSameTableForTheSameNumber) {
    const auto deck = dealNumbered(42);
    EXPECT_EQ(deck, dealNumbered(42));
    EXPECT_NE(deck, dealNumbered(43));
    // Sorted, a full deck reads 0 to 51, so no card is missing or dealt twice.
    std::array<std::int16_t, kCards> sorted = deck;
    std::sort(sorted.begin(), sorted.end());
    for (int c = 0; c < kCards; ++c) EXPECT_EQ(sorted[static_cast<std::size_t>(c)], c);
}

} // namespace
} // namespace merlonia
