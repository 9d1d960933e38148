#pragma once
// The figures a player reads off the statistics: the counts as they are,
// averages and shares worked out, as text for the terminal, as one JSON
// object for a program, and one by one for the window.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/stats/stats_record.h"

namespace merlonia {

// Games shown with their rounds and in the list of final scores.
inline constexpr std::size_t kShownGames = 10;

std::optional<double> averageScore(const StatsTotals& totals);
std::optional<double> averageGain(const StatsTotals& totals);
// Gains over best possible gains of the rounds measured; none before the
// first whose best is more than 0.
std::optional<double> shareOfBest(const StatsTotals& totals);
std::optional<double> shareOfBest(const RoundRecord& round);
std::optional<double> shareOfBest(const GameRecord& game);

// The last count finished games, oldest first.
std::vector<const GameRecord*> lastFinishedGames(const Statistics& stats, std::size_t count);
// The game played last, finished or not; null before any.
const GameRecord* lastGame(const Statistics& stats);

std::string roundName(std::size_t index);                    // "Round 1", "Round 2", "Bonus Round"
std::string endName(RoundEnd how);                           // "fifth castle", "Take Score", "time-out"
std::string percentText(const std::optional<double>& share); // "83%", "-" without one
std::string durationText(std::int64_t ms);                   // "1 h 02 min 05 s"
// "12,000 / 15,400 (78%)", with "not measured" in place of an unknown best.
std::string youAndBestText(const RoundRecord& round);

// "Game 12345 (practice)", or "not numbered" for a game counted before
// numbers were kept.
std::string recordTitle(const GameRecord& game);

// The line a player shares after the game of the day: its date, its
// number, the final score and the share of the best possible.
std::string dayResultLine(const CalendarDay& day, const GameRecord& game);

// The game a new run of the program offers again ("Play the last game
// again"): the last one the statistics kept with a number. The day's game
// stays the day's only on that day.
void takeLastGame(GamePart& game, const Statistics& stats, const CalendarDay& today);

// One figure a line, as the window and the terminal show it.
struct Figure {
    std::string name; // the window's label for it
    std::string caption;
    std::string value;
};
std::vector<Figure> statisticsFigures(const Statistics& stats);

std::string statisticsText(const Statistics& stats);
std::string statisticsJson(const Statistics& stats);

} // namespace merlonia
