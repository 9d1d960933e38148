/*
 * Picks a game's number, from the clock, a date, a choice or typed text, and turns it into deals
 * and into the texts that name the game. beginGame stores the number and kind and resets the deal
 * count, so it has to come before a game's first deal. Each dealGameRound then takes its cards
 * from that number and the count alone, which is why a number can be played again. Clock and date
 * numbers pass through mixed and inRange, typed ones through parseGameNumber; what these give lies
 * between 1 and kLargestGameNumber.
 */
#include "core/game/game_number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "core/game/game_model.h"
#include "core/table/table.h"
#include "core/text/translate.h"

namespace merlonia {

namespace {

// Kept in GameKind's order, since both lookups below convert between index and enum value. A
// changed word would no longer match one written earlier.
constexpr std::array<std::string_view, kGameKinds> kKindNames = {"fresh", "chosen", "replayed", "daily", "practice"};

// SplitMix64's finaliser: neighbouring inputs (two clock readings a
// millisecond apart, two dates a day apart) give unrelated numbers.
std::uint64_t mixed(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27U)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31U);
}

// The remainder runs from 0 to kLargestGameNumber - 1, so adding 1 rules out 0, which is no game
// number: x = kLargestGameNumber gives 1.
std::uint64_t inRange(std::uint64_t x) { return 1 + x % kLargestGameNumber; }

// problem: a source of the catalogue naming what was typed (%1) and the
// largest number (%2).
std::string numberProblem(const char* problem, const std::string& typed = {}) {
    // Texts that do not name the typed input still call the limit %2, so an empty first value
    // holds the place of %1.
    return arg(translate("Games", problem), {typed, std::to_string(kLargestGameNumber)});
}

// What the player typed, short enough for a box.
std::string quoted(std::string_view text) {
    constexpr std::size_t kShown = 30;
    std::string shown(text.substr(0, kShown));
    if (text.size() > kShown) shown += "...";
    return "\"" + shown + "\"";
}

} // namespace

std::string_view kindName(GameKind kind) { return kKindNames[static_cast<std::size_t>(kind)]; }

// The match is exact, letter case included; an unknown word gives nullopt.
std::optional<GameKind> kindNamed(std::string_view name) {
    for (std::size_t k = 0; k < kKindNames.size(); ++k) {
        if (kKindNames[k] == name) return static_cast<GameKind>(k);
    }
    return std::nullopt;
}

std::string dayText(const CalendarDay& day) {
    char text[16];
    // The remainders cap the digits of each part, so the text fits the buffer: 10 characters as a
    // rule, at most 13 with negative parts, plus the terminator.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year % 10000, day.month % 100, day.day % 100);
    return text;
}

std::uint64_t freshGameNumber(double nowDays) {
    // A clock before 1970 counts as 0, since a negative count has no place in an unsigned number.
    // Days become milliseconds: 0.5 gives 43,200,000. Two calls within one millisecond get the
    // same number.
    const auto ms = static_cast<std::uint64_t>(std::llround(std::max(0.0, nowDays) * 86'400'000.0));
    return inRange(mixed(ms));
}

std::uint64_t dailyGameNumber(const CalendarDay& day) {
    // The date as yyyymmdd, mixed with a constant of the game's own so the
    // day's game is not simply the number of a date.
    const std::uint64_t date = static_cast<std::uint64_t>(day.year) * 10000 +
                               static_cast<std::uint64_t>(day.month) * 100 + static_cast<std::uint64_t>(day.day);
    // 2027-01-03 enters as 20270103. Another constant here would give the dates other games.
    return inRange(mixed(date ^ 0x4D65726C6F6E6961ULL));
}

GameChoice dailyGame(const CalendarDay& day) {
    return {.number = dailyGameNumber(day), .kind = GameKind::Daily, .day = day};
}

ParsedGameNumber parseGameNumber(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // text keeps its sign for the messages while digits loses it. A lone "-" leaves digits empty
    // and so is reported as no number.
    std::string_view digits = text;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
    const bool allDigits =
        !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!allDigits)
        return {.number = std::nullopt,
                .problem = numberProblem(
                    MERLONIA_TRANSLATE_NOOP("Games",
                                            "%1 is not a game number. A game number is a whole number from 1 to %2."),
                    quoted(text))};
    std::uint64_t value = 0;
    bool tooLarge = false;
    for (const char c : digits) {
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Leaving at the first excess keeps later digits from wrapping value round into the valid
        // range. Leading zeros do no harm: "007" reads as 7.
        if (value > kLargestGameNumber) {
            tooLarge = true;
            break;
        }
    }
    // Tested before the size, so a huge negative number is called negative, not too large. "-0"
    // passes on to the message about game 0.
    if (negative && value != 0)
        return {.number = std::nullopt,
                .problem = numberProblem(MERLONIA_TRANSLATE_NOOP(
                    "Games", "A game number cannot be negative. A game number is a whole number from 1 to %2."))};
    if (tooLarge) {
        return {.number = std::nullopt,
                .problem = numberProblem(
                    MERLONIA_TRANSLATE_NOOP("Games", "%1 is too large. A game number is a whole number from 1 to %2."),
                    quoted(text))};
    }
    if (value == 0) {
        return {.number = std::nullopt,
                .problem = numberProblem(MERLONIA_TRANSLATE_NOOP(
                    "Games", "There is no game 0. A game number is a whole number from 1 to %2."))};
    }
    return {.number = value, .problem = {}};
}

void beginGame(GamePart& game, const std::optional<GameChoice>& choice, double nowDays) {
    // A given choice is taken as it stands, its number unchecked. game.next is not touched: the
    // round controller empties it while passing it in.
    const GameChoice chosen =
        choice.value_or(GameChoice{.number = freshGameNumber(nowDays), .kind = GameKind::Fresh, .day = {}});
    game.number = chosen.number;
    game.kind = chosen.kind;
    game.day = chosen.day;
    game.dealsMade = 0;
}

void dealGameRound(GameModel& state, TableState& table) {
    // A game has three deals; should a fourth ever be asked for, it is the
    // Bonus Round's again rather than another game's first.
    const int round = std::min<int>(state.game.dealsMade, kRoundsInGame - 1);
    state.intDeck = dealOfGame(state.game.number, round);
    layDeal(state, table);
    // Counted after the deal, so round is an index from 0: the first call deals 0, the next 1.
    ++state.game.dealsMade;
}

std::string gameTitle(const GamePart& game) {
    const std::string number = std::to_string(game.number);
    switch (game.kind) {
    // Leaves the switch for the plain title at the end, as would a value outside the enum.
    case GameKind::Fresh: break;
    case GameKind::Chosen: return arg(translate("Games", "Game %1 (chosen by number)"), {number});
    case GameKind::Replayed: return arg(translate("Games", "Game %1 (played again)"), {number});
    case GameKind::Daily: return arg(translate("Games", "Game %1 (game of the day %2)"), {number, dayText(game.day)});
    case GameKind::Practice: return arg(translate("Games", "Game %1 (practice)"), {number});
    }
    return arg(translate("Games", "Game %1"), {number});
}

std::string notEnteredMessage(GameKind kind) {
    switch (kind) {
    // A fresh game is not kept out for its kind, so there is nothing to explain; subHighScoreCheck
    // asks only about the other kinds.
    case GameKind::Fresh: return {};
    case GameKind::Chosen:
        return translate("Games", "Your score is not entered in the high-score table: you chose this game by its "
                                  "number. Only a new game's score (Start Game, or New Game) can enter it.");
    case GameKind::Replayed:
        return translate("Games", "Your score is not entered in the high-score table: you played this game again. "
                                  "Only a new game's score (Start Game, or New Game) can enter it.");
    case GameKind::Daily:
        return translate("Games", "Your score is not entered in the high-score table: this was the game of the day. "
                                  "Only a new game's score (Start Game, or New Game) can enter it.");
    case GameKind::Practice:
        return translate("Games", "Your score is not entered in the high-score table: this was a practice game. "
                                  "Only a new game's score (Start Game, or New Game) can enter it.");
    }
    return {};
}

} // namespace merlonia
