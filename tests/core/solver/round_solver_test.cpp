#include <gtest/gtest.h>

#include "core/solver/numbered_deal.h"
#include "core/solver/round_solver.h"
#include "core/solver/solver_tables.h"

namespace merlonia {
namespace {

using testing_tables::card;
using testing_tables::deckWith;
using testing_tables::leftOnTable;

SolveResult solveAndReplay(const RoundPosition& position, const SolveLimits& limits = {}) {
    RoundSolver solver;
    SolveResult result = solver.solve(position, limits);
    const ReplayOutcome replay = replayLine(position, result.line);
    EXPECT_TRUE(replay.legal) << "refused press " << replay.failedAt;
    EXPECT_TRUE(replay.roundOver);
    EXPECT_EQ(replay.gained, result.best);
    EXPECT_EQ(replay.allCastles, result.lineClears);
    return result;
}

TEST(RoundSolverTest, ClearsAWholeTableInOneRun) {
    // Rows from the bottom up, each card one rank above the card before,
    // the fifth castle top last: one run of all 26 cards.
    const int order[] = {20, 21, 22, 23, 24, 25, 13, 14, 15, 16, 17, 18, 19, 5, 6, 7, 8, 9, 10, 11, 12, 0, 1, 2, 3, 4};
    std::vector<std::pair<int, std::int16_t>> cards{{kStackPlace, card(0, 2)}};
    for (int i = 0; i < 26; ++i) cards.emplace_back(order[i], card((i + 1) % 13, i < 13 ? 0 : 1));
    const auto deck = deckWith(cards);

    const SolveResult result = solveAndReplay(dealtPosition(deck));
    // 100 x (1 + ... + 26), castles 2,000 to 10,000, 25 pile cards, speed.
    EXPECT_EQ(result.best, 35100 + 30000 + 25000 + 1200);
    EXPECT_TRUE(result.proven);
    EXPECT_TRUE(result.lineClears);
    EXPECT_TRUE(result.clearable);
    EXPECT_EQ(result.line.size(), 26u);
}

TEST(RoundSolverTest, TurnsTheStackEarlyWhenThatMakesTheLongerRun) {
    // Castles 1 and 5 are left. On the Six, the Five and Six of castle 1
    // make a run of two now, and castle 5 a run of two after the turn. Turning
    // first to the Two makes one run of four: 3 - 4 of castle 5, then 5 - 6.
    const auto deck = deckWith({{12, card(2, 0)},
                                {4, card(3, 0)},
                                {5, card(4, 0)},
                                {0, card(5, 0)},
                                {kStackPlace, card(5, 1)},
                                {26, card(1, 0)}});
    const SolveResult result = solveAndReplay(leftOnTable(deck, {0, 5, 4, 12}, 1));
    EXPECT_EQ(result.line, (std::vector<int>{kPressStack, 12, 4, 5, 0}));
    EXPECT_EQ(result.best, -100 + 1000 + 8000 + 10000 + 1200);
    EXPECT_TRUE(result.proven);
}

TEST(RoundSolverTest, TakesTheScoreAtOnceWhenEveryMoveLoses) {
    // Three castles are cleared. Nothing goes on the Ace; the first turn
    // gives a run of three (600) for a turn and a pile card (1,100), and the
    // two Queens left on castles 1 and 2 can never be taken.
    const auto deck = deckWith({{5, card(6, 0)},
                                {6, card(7, 0)},
                                {7, card(8, 0)},
                                {0, card(11, 0)},
                                {1, card(11, 1)},
                                {kStackPlace, card(0, 0)},
                                {28, card(5, 0)},
                                {27, card(3, 0)},
                                {26, card(3, 1)}});
    for (const std::int16_t speed : {std::int16_t{1200}, std::int16_t{500}, std::int16_t{0}}) {
        RoundPosition position = leftOnTable(deck, {0, 1, 5, 6, 7}, 3);
        position.speedBonus = speed;
        const SolveResult result = solveAndReplay(position);
        EXPECT_EQ(result.line, std::vector<int>{kPressTakeScore}) << speed;
        EXPECT_EQ(result.best, 3000 + speed);
        EXPECT_TRUE(result.proven);
        EXPECT_FALSE(result.clearable);
    }
}

TEST(RoundSolverTest, KnowsWhenNoCastleCanBeCleared) {
    // The bottom row holds four Aces, a Three and a Five; every King, Two,
    // Four and Jack lies face down above, so only the Five ever goes on the
    // Six on the stack, and the Queen it uncovers never moves.
    const auto deck =
        deckWith({{20, card(0, 0)},  {21, card(0, 1)},  {22, card(0, 2)},          {23, card(0, 3)}, {24, card(2, 0)},
                  {25, card(4, 0)},  {19, card(11, 0)}, {kStackPlace, card(5, 0)}, {0, card(12, 0)}, {1, card(12, 1)},
                  {2, card(12, 2)},  {3, card(12, 3)},  {4, card(1, 0)},           {5, card(1, 1)},  {6, card(1, 2)},
                  {7, card(1, 3)},   {8, card(3, 0)},   {9, card(3, 1)},           {10, card(3, 2)}, {11, card(3, 3)},
                  {12, card(10, 0)}, {13, card(10, 1)}, {14, card(10, 2)},         {15, card(10, 3)}});
    const SolveResult result = solveAndReplay(dealtPosition(deck));
    EXPECT_EQ(result.line, (std::vector<int>{25, kPressTakeScore}));
    EXPECT_EQ(result.best, 100);
    EXPECT_TRUE(result.proven);
    EXPECT_FALSE(result.clearable);
    EXPECT_TRUE(result.clearableKnown);
}

TEST(RoundSolverTest, StopsEarlyWithTheBestLineFoundSoFar) {
    const RoundPosition deal = dealtPosition(dealNumbered(1));
    std::atomic<bool> cancelled{true};
    SolveLimits cancel;
    cancel.cancel = &cancelled;
    SolveLimits budget;
    budget.maxNodes = 2000;
    SolveLimits pastDeadline;
    pastDeadline.deadline = std::chrono::steady_clock::now();
    for (const SolveLimits& limits : {cancel, budget, pastDeadline}) {
        const SolveResult result = solveAndReplay(deal, limits);
        EXPECT_FALSE(result.proven);
        EXPECT_EQ(result.clearableKnown, result.lineClears); // only a line found tells
        EXPECT_LE(result.nodes, 2001u);
        EXPECT_GE(result.best, 0);
    }
    // Given enough, the same deal is proven, and never worse.
    const SolveResult full = solveAndReplay(deal);
    EXPECT_TRUE(full.proven);
    EXPECT_GE(full.best, solveAndReplay(deal, budget).best);
}

TEST(RoundSolverTest, NoLineForARoundOverOrACardThatIsNone) {
    RoundPosition over = dealtPosition(dealNumbered(2));
    over.castlesCleared = 5;
    RoundPosition emptyPlace = dealtPosition(dealNumbered(2));
    emptyPlace.deck[13] = kEmptyPlace;
    RoundPosition badStack = dealtPosition(dealNumbered(2));
    badStack.stackCard = -1;
    struct Case {
        RoundPosition position;
        bool proven;
    };
    for (const Case& c : {Case{over, true}, Case{emptyPlace, false}, Case{badStack, false}}) {
        RoundSolver solver;
        const SolveResult result = solver.solve(c.position);
        EXPECT_EQ(result.proven, c.proven);
        EXPECT_EQ(result.best, 0);
        EXPECT_TRUE(result.line.empty());
    }
}

} // namespace
} // namespace merlonia
