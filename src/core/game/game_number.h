#pragma once
// Every game is one number that fixes its three deals, so a game can be
// played again, chosen by its number, or shared as the game of the day. A
// game whose cards the player could know beforehand is kept out of the
// top-five table; its kind says why.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/solver/numbered_deal.h"

namespace merlonia {

struct GameModel;
struct TableState;

enum class GameKind : std::uint8_t {
    Fresh,    // a number from the clock: the only kind the top-five table takes
    Chosen,   // a number the player typed
    Replayed, // the game just played, played again
    Daily,    // the game of the day
    Practice, // any number, without the round clock, with undo
};
inline constexpr int kGameKinds = 5;

// The word the statistics file and the command line use for a kind.
std::string_view kindName(GameKind kind);
std::optional<GameKind> kindNamed(std::string_view name);

inline bool entersTopFive(GameKind kind) { return kind == GameKind::Fresh; }

// A local date, as the game of the day is chosen by.
struct CalendarDay {
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const CalendarDay&, const CalendarDay&) = default;
};
// "2027-01-03".
std::string dayText(const CalendarDay& day);

// What the next game is to be; with none, a fresh one.
struct GameChoice {
    std::uint64_t number = 0;
    GameKind kind = GameKind::Fresh;
    CalendarDay day; // the game of the day's date
    friend bool operator==(const GameChoice&, const GameChoice&) = default;
};

// The game in play and its deals so far.
struct GamePart {
    std::uint64_t number = 0;
    GameKind kind = GameKind::Fresh;
    CalendarDay day;
    std::int16_t dealsMade = 0;
    std::optional<GameChoice> next;
};

// A fresh game's number, from the clock (days since 1970, as the time port
// gives them): any number from 1 to kLargestGameNumber.
std::uint64_t freshGameNumber(double nowDays);

// The game of the day: everybody who plays on that date gets the same
// number, which a player cannot read off the date.
std::uint64_t dailyGameNumber(const CalendarDay& day);
GameChoice dailyGame(const CalendarDay& day);

// A number as the player typed it: leading and trailing blanks allowed.
struct ParsedGameNumber {
    std::optional<std::uint64_t> number;
    std::string problem; // why it is not a game number, in a sentence
};
ParsedGameNumber parseGameNumber(std::string_view text);

// The game in the model starts: what choice says, or a fresh number from
// the clock; no deal made yet.
void beginGame(GamePart& game, const std::optional<GameChoice>& choice, double nowDays);

// The table of the game's next round: dealt from the game's number, the
// Round 1, Round 2 and Bonus Round deals in turn.
void dealGameRound(GameModel& state, TableState& table);

// Which game is in play, as its menu names it: "Game 12345", and what kind
// of game it is when not a fresh one.
std::string gameTitle(const GamePart& game);

// Why a game's score stays out of the top-five table, for the box shown
// where the name would be asked.
std::string notEnteredMessage(GameKind kind);

} // namespace merlonia
