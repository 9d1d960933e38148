#pragma once
// What the statistics hold: running totals over every game a player has
// played, and the last games in detail, each round with its gain and the
// best gain its deal allowed. Two copies of the game add to one record, so
// everything here merges: totals add up (bests take the larger) and a game
// is replaced by its newer self, found by its id.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/game/game_number.h"

namespace merlonia {

enum class RoundEnd : std::uint8_t { FifthCastle, TakeScore, TimeOut };
inline constexpr std::size_t kRoundEnds = 3;
// Rounds end with 0 to 5 castles cleared.
inline constexpr std::size_t kCastleCounts = 6;
// A game is Round 1, Round 2 and perhaps the Bonus Round.
inline constexpr std::size_t kMostRounds = 3;
// Games kept in detail; the totals go on counting past them.
inline constexpr std::size_t kKeptGames = 1000;

struct RoundRecord {
    RoundEnd how = RoundEnd::TakeScore;
    std::int16_t castles = 0;
    std::int32_t gain = 0;            // score after the round's bonus less the score it started with
    std::optional<std::int32_t> best; // the deal's best possible gain; none when not measured
    std::int32_t hints = 0;           // H pressed while it was played
    friend bool operator==(const RoundRecord&, const RoundRecord&) = default;
};

struct GameRecord {
    std::uint64_t id = 0;
    bool finished = false;
    std::int32_t finalScore = 0; // before a score that misses the top five counts as 0
    std::vector<RoundRecord> rounds;
    // The game's number (0: a game counted before numbers were kept) and
    // how it counts: a later try of the day's game counts as practice.
    std::uint64_t number = 0;
    GameKind kind = GameKind::Fresh;
    friend bool operator==(const GameRecord&, const GameRecord&) = default;

    bool hintsUsed() const;
};

struct StatsTotals {
    std::int64_t gamesStarted = 0;
    std::int64_t gamesFinished = 0;
    std::array<std::int64_t, kRoundEnds> roundsBy{};   // by RoundEnd
    std::array<std::int64_t, kCastleCounts> castles{}; // rounds ended with n castles cleared
    std::int64_t bonusRounds = 0;
    std::int64_t gamblesOffered = 0;
    std::int64_t gamblesTaken = 0;
    std::int64_t gamblesWon = 0;
    std::int64_t gamblesLost = 0;
    std::optional<std::int64_t> scoreBest; // finished games
    std::int64_t scoreSum = 0;
    std::optional<std::int64_t> gainBest; // every round
    std::int64_t gainSum = 0;
    std::int64_t longestRun = 0;
    std::int64_t tableMs = 0; // from each deal to its round's end
    // Rounds whose best possible gain is known, with their gains and bests.
    std::int64_t measuredRounds = 0;
    std::int64_t measuredGain = 0;
    std::int64_t measuredBest = 0;
    // Rounds counted since hints are counted, those of them that used one,
    // and the hints.
    std::int64_t hintRounds = 0;
    std::int64_t hintedRounds = 0;
    std::int64_t hintsUsed = 0;
    friend bool operator==(const StatsTotals&, const StatsTotals&) = default;

    std::int64_t rounds() const { return roundsBy[0] + roundsBy[1] + roundsBy[2]; }
};

struct Statistics {
    StatsTotals totals;
    StatsTotals practice;          // practice games, counted apart from the rest
    std::vector<GameRecord> games; // oldest first, at most kKeptGames
    friend bool operator==(const Statistics&, const Statistics&) = default;
};

// Adds delta's counts to into; the bests and the longest run take the larger.
void addTotals(StatsTotals& into, const StatsTotals& delta);

// Puts game in place of the one with its id, or after the last; the oldest
// go past kKeptGames.
void putGame(std::vector<GameRecord>& games, const GameRecord& game);

// What one copy of the game has counted since it last saved, added to what
// the disk holds now.
struct StatsChanges {
    StatsTotals totals;
    StatsTotals practice;
    std::vector<GameRecord> games; // games whose record changed, in the order they did
    bool empty() const { return totals == StatsTotals{} && practice == StatsTotals{} && games.empty(); }
};
Statistics applied(Statistics base, const StatsChanges& changes);
// more counted after into.
void addChanges(StatsChanges& into, const StatsChanges& more);

} // namespace merlonia
