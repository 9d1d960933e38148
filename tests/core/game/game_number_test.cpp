// A game's number: its three deals, the numbers a player may type, the
// game of the day and the fresh game's number.
#include <gtest/gtest.h>

#include <set>

#include "core/game/game_model.h"
#include "core/game/game_number.h"
#include "core/table/table.h"

namespace merlonia::testing {
namespace {

// Expected cards are literals, so a change to the seeding, the generator or the shuffle fails here
// even if every deal still repeats itself within one build.
TEST(GameNumber, ANumberDealsTheSameCardsOnEveryMachine) {
    // The generator and the shuffle are fixed by the standard, so these
    // cards are those of every build: the castle tops and the stack card of
    // each round.
    struct Case {
        std::uint64_t game;
        // Counts from 0: round 2 is the game's third deal.
        int round;
        std::array<std::int16_t, 5> tops;
        std::int16_t stack;
    };
    const Case cases[] = {
        {1, 0, {29, 10, 30, 18, 38}, 34},
        {1, 1, {40, 23, 30, 3, 28}, 33},
        {1, 2, {34, 2, 11, 35, 4}, 12},
        {12345, 0, {15, 50, 13, 32, 4}, 49},
        {12345, 1, {37, 50, 14, 28, 51}, 42},
        {12345, 2, {35, 6, 28, 24, 14}, 12},
        {kLargestGameNumber, 0, {28, 44, 34, 13, 11}, 41},
        {kLargestGameNumber, 2, {51, 47, 21, 14, 2}, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.game) + " round " + std::to_string(c.round));
        const auto deck = dealOfGame(c.game, c.round);
        // The three-iterator form reads only as many deck entries as tops holds, so places 0 to 4
        // are compared and the rest of the deck is not.
        EXPECT_TRUE(std::equal(c.tops.begin(), c.tops.end(), deck.begin()));
        EXPECT_EQ(deck[kStackPlace], c.stack);
    }
}

// dealGameRound is not told which round it deals: the game part counts its own deals, so the third
// call has to match dealOfGame(12345, 2).
TEST(GameNumber, TheGameDealsItsRoundsFromItsNumberInTurn) {
    GameModel model;
    beginGame(model.game, GameChoice{.number = 12345, .kind = GameKind::Chosen, .day = {}}, 0);
    for (int round = 0; round < 3; ++round) {
        dealGameRound(model, model.table);
        EXPECT_EQ(model.intDeck, dealOfGame(12345, round));
        EXPECT_EQ(model.table.intStackCard, model.intDeck[kStackPlace]);
        EXPECT_EQ(model.table.pileCount(), 25);
    }
    EXPECT_EQ(model.game.dealsMade, 3);
    // The next game starts its deals again.
    beginGame(model.game, std::nullopt, 20000.5);
    EXPECT_EQ(model.game.kind, GameKind::Fresh);
    // The count has to fall from 3 back to 0, or the new game's first round would be dealt as a
    // fourth.
    EXPECT_EQ(model.game.dealsMade, 0);
}

TEST(GameNumber, OnlyAWholeNumberInRangeIsAGameNumber) {
    struct Case {
        const char* typed;
        std::optional<std::uint64_t> number;
        // Empty for an accepted number.
        const char* problem; // the start of it
    };
    // Blanks around the digits and a leading plus are accepted, a blank between digits or an
    // exponent is not. "-0" is refused as zero, not as negative. The 26-digit row does not fit 64
    // bits and still has to be called too large. The last row types 34 digits, and the message
    // quotes the first 30 and an ellipsis.
    const Case cases[] = {
        {"12345", 12345, ""},
        {" 7\t", 7, ""},
        {"+8", 8, ""},
        {"4294967295", 4294967295U, ""},
        {"4294967296", std::nullopt,
         "\"4294967296\" is too large. A game number is a whole number from 1 to "
         "4294967295."},
        {"99999999999999999999999999", std::nullopt, "\"99999999999999999999999999\" is too large."},
        {"0", std::nullopt, "There is no game 0."},
        {"-5", std::nullopt, "A game number cannot be negative."},
        {"-0", std::nullopt, "There is no game 0."},
        {"abc", std::nullopt, "\"abc\" is not a game number."},
        {"12 345", std::nullopt, "\"12 345\" is not a game number."},
        {"1e5", std::nullopt, "\"1e5\" is not a game number."},
        {"", std::nullopt, "\"\" is not a game number."},
        {"-", std::nullopt, "\"-\" is not a game number."},
        {"0123456789012345678901234567890123", std::nullopt, "\"012345678901234567890123456789...\" is too large."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const ParsedGameNumber parsed = parseGameNumber(c.typed);
        EXPECT_EQ(parsed.number, c.number);
        // Only the start is compared, so a row may leave out the rest of the message. An empty
        // expectation matches any text here, which is why the next check ties an empty problem to
        // a number being present.
        EXPECT_EQ(parsed.problem.substr(0, std::string(c.problem).size()), c.problem);
        EXPECT_EQ(parsed.problem.empty(), c.number.has_value());
    }
}

TEST(GameNumber, TheDaysGameIsEverybodysAndChangesEveryDay) {
    const CalendarDay today{2027, 1, 3};
    EXPECT_EQ(dailyGameNumber(today), dailyGameNumber(CalendarDay{2027, 1, 3}));
    EXPECT_EQ(dailyGameNumber(today), 3091054873U) << "the rule is fixed for every player";
    // A set drops duplicates, so 31 entries at the end mean that no two days of the month share a
    // number.
    std::set<std::uint64_t> numbers;
    for (int day = 1; day <= 31; ++day) {
        const std::uint64_t n = dailyGameNumber({2027, 1, day});
        EXPECT_GE(n, 1U);
        EXPECT_LE(n, kLargestGameNumber);
        numbers.insert(n);
    }
    EXPECT_EQ(numbers.size(), 31U);
    EXPECT_EQ(dailyGame(today).kind, GameKind::Daily);
    EXPECT_EQ(dayText(today), "2027-01-03");
    // A fresh game's number follows the clock to the millisecond.
    const double now = 20821.5;
    EXPECT_EQ(freshGameNumber(now), freshGameNumber(now));
    // The clock counts days, so one millisecond is 1/86,400,000 of a unit.
    EXPECT_NE(freshGameNumber(now), freshGameNumber(now + 1.0 / 86'400'000.0));
    // 0 is no game number, so even a clock at 0 has to give at least 1.
    EXPECT_GE(freshGameNumber(0), 1U);
}

TEST(GameNumber, KindsHaveNamesAndOnlyAFreshGameEntersTheTable) {
    // The cast relies on the kinds being numbered from 0 without gaps; a kind beyond kGameKinds
    // would go unchecked.
    for (int k = 0; k < kGameKinds; ++k) {
        const auto kind = static_cast<GameKind>(k);
        EXPECT_EQ(kindNamed(kindName(kind)), kind);
        EXPECT_EQ(entersTopFive(kind), kind == GameKind::Fresh);
        EXPECT_EQ(notEnteredMessage(kind).empty(), kind == GameKind::Fresh);
    }
    // Text that is no kind's name gives nothing, not a default kind.
    EXPECT_FALSE(kindNamed("Fresh"));
    GamePart game{.number = 42, .kind = GameKind::Daily, .day = {2027, 1, 3}, .dealsMade = 0, .next = {}};
    EXPECT_EQ(gameTitle(game), "Game 42 (game of the day 2027-01-03)");
    // The day stays set in the game part; the title leaves it out because the kind is no longer
    // Daily.
    game.kind = GameKind::Fresh;
    EXPECT_EQ(gameTitle(game), "Game 42");
}

} // namespace
} // namespace merlonia::testing
