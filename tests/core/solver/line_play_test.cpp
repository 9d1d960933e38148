// The solver and the game's rules check each other: a line the solver gives
// is played through the round controller and the table's moves on a model
// of its own, and must gain exactly what the solver says.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "core/solver/line_play.h"
#include "core/solver/numbered_deal.h"
#include "core/solver/press_notation.h"
#include "core/solver/round_solver.h"
#include "core/solver/solver_tables.h"

namespace merlonia {
namespace {

using testing_tables::card;
using testing_tables::deckWith;

RoundDeal dealOf(std::uint64_t game, int round) {
    RoundDeal deal;
    deal.deck = dealOfGame(game, round);
    return deal;
}

// A full proof takes some 200,000 states, far too slow for a thousand deals
// in the sanitizer build. This budget proves none of them; the line is then
// the best found, and it must still gain exactly what the solver says. The
// few deals below are searched to the end, through the line of a proof.
constexpr std::uint64_t kBudget = 3000;

TEST(LinePlayTest, TheSolversLinesGainWhatItSaysThroughTheRules) {
    RoundSolver solver;
    int proven = 0;
    int cleared = 0;
    for (std::uint64_t game = 1; game <= 334; ++game) {
        for (int round = 0; round < kRoundsInGame && (game - 1) * 3 + static_cast<std::uint64_t>(round) < 1000;
             ++round) {
            const RoundDeal deal = dealOf(game, round);
            SolveLimits limits;
            limits.maxNodes = kBudget;
            const SolveResult result = solver.solve(dealtPosition(deal.deck), limits);
            const LineCheck check = checkLine(deal, result.line);
            ASSERT_TRUE(check.legal) << "game " << game << " round " << round << ": press " << check.failedAt << " of "
                                     << lineText(result.line, deal.deck);
            ASSERT_TRUE(check.roundOver) << game << "/" << round;
            ASSERT_EQ(check.gained, result.best) << game << "/" << round << ": " << lineText(result.line, deal.deck);
            ASSERT_EQ(check.allCastles, result.lineClears) << game << "/" << round;
            proven += result.proven ? 1 : 0;
            cleared += check.allCastles ? 1 : 0;
        }
    }
    // The lines found go all the way, most of them: the end-of-round bonus
    // and the fifth castle are part of what is checked.
    EXPECT_GT(cleared, 500);
    std::printf("1000 deals, %d proven within %llu states, %d cleared\n", proven,
                static_cast<unsigned long long>(kBudget), cleared);
}

TEST(LinePlayTest, ProvenBestLinesGainWhatTheSolverSays) {
    RoundSolver solver;
    for (const std::uint64_t game : {7u, 19u}) {
        const RoundDeal deal = dealOf(game, 1);
        const SolveResult result = solver.solve(dealtPosition(deal.deck));
        ASSERT_TRUE(result.proven);
        const LineCheck check = checkLine(deal, result.line);
        EXPECT_TRUE(check.legal) << check.failedAt;
        EXPECT_EQ(check.gained, result.best);
        EXPECT_EQ(check.allCastles, result.lineClears);
    }
}

TEST(LinePlayTest, PlaysThePressesAsTheGameDoes) {
    // On the Six the Five at 25 goes, then the Four at 24 on the Five; the
    // Ace at 20 fits neither.
    RoundDeal deal;
    deal.deck = deckWith({{25, card(4, 0)}, {24, card(3, 1)}, {20, card(0, 0)}, {kStackPlace, card(5, 0)}});
    deal.startScore = 34'500;
    LinePlay play(deal);
    EXPECT_EQ(play.press(20), PressResult::Refused);
    EXPECT_EQ(play.press(19), PressResult::Refused); // face down
    EXPECT_EQ(play.model().score.lngScore, 34'500);
    EXPECT_EQ(play.press(25), PressResult::Made);
    EXPECT_EQ(play.press(24), PressResult::Made);
    EXPECT_EQ(play.model().score.intRun, 2);
    EXPECT_EQ(play.gained(), 300);
    EXPECT_EQ(play.model().shown.score, "34,800");
    EXPECT_EQ(play.press(kPressStack), PressResult::Made);
    EXPECT_EQ(play.gained(), 200);
    EXPECT_EQ(play.model().score.intRun, 0);
    EXPECT_EQ(play.model().table.pileCount(), 24);
    EXPECT_EQ(play.press(99), PressResult::NotAPress);
    // Fewer than three castles: Take Score pays no bonus, and ends it.
    EXPECT_EQ(play.press(kPressTakeScore), PressResult::Made);
    EXPECT_TRUE(play.roundOver());
    EXPECT_FALSE(play.allCastles());
    EXPECT_EQ(play.gained(), 200);
    EXPECT_EQ(play.press(kPressStack), PressResult::RoundOver);
}

TEST(LinePlayTest, CheckStopsAtTheFirstRefusedPress) {
    RoundDeal deal;
    deal.deck = deckWith({{25, card(4, 0)}, {kStackPlace, card(5, 0)}});
    const LineCheck check = checkLine(deal, {25, 0, kPressTakeScore});
    EXPECT_FALSE(check.legal);
    EXPECT_EQ(check.failedAt, 1);
    EXPECT_FALSE(check.roundOver);
    EXPECT_EQ(check.gained, 100);
}

TEST(PressNotationTest, NamesEveryPressAndReadsItBack) {
    const Deck deck = dealOfGame(42, 0);
    for (int p = 0; p < kTablePlaces; ++p) {
        const std::string name = pressName(p, deck);
        EXPECT_EQ(parsePress(name, deck), p) << name;
    }
    EXPECT_EQ(pressName(kPressStack, deck), "stack");
    EXPECT_EQ(pressName(kPressTakeScore, deck), "take-score");
    EXPECT_EQ(cardSymbol(card(6, 0)), "7\u2663");
    EXPECT_EQ(cardSymbol(card(9, 2)), "10\u2665");
    EXPECT_EQ(cardSymbol(card(0, 1)), "A\u2666");
    EXPECT_EQ(cardSymbol(card(12, 3)), "K\u2660");
}

TEST(PressNotationTest, ReadsPlainLettersAndRefusesWhatIsNoPressOfTheTable) {
    const Deck deck = deckWith({{3, card(9, 2)}, {7, card(12, 3)}, {30, card(0, 0)}});
    struct Case {
        const char* word;
        std::optional<int> press;
    };
    const Case cases[] = {
        {"10\u2665", 3},
        {"10h", 3},
        {"TH", 3},
        {"th", 3},
        {"Ks", 7},
        {"k\u2660", 7},
        {"STACK", kPressStack},
        {"Take-Score", kPressTakeScore},
        {"Ac", std::nullopt}, // in the pile
        {"", std::nullopt},
        {"1h", std::nullopt},
        {"10", std::nullopt},
        {"10hh", std::nullopt},
        {"Kx", std::nullopt},
        {"take", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parsePress(c.word, deck), c.press) << c.word;
}

} // namespace
} // namespace merlonia
