/*
 * Merges newly counted figures into a record, whether that is the saved one or changes still
 * waiting to be saved. Both merges add the totals up and then put the changed games in by id. The
 * later record of a game wins, so changes have to be merged in the order they were counted.
 */
#include "core/stats/stats_record.h"

#include <algorithm>

namespace merlonia {

namespace {
// An empty other changes nothing, and an empty into takes whatever other holds: none and -20 give
// -20, where a default of 0 would have hidden it.
void keepLarger(std::optional<std::int64_t>& into, const std::optional<std::int64_t>& other) {
    if (other && (!into || *other > *into)) into = other;
}
} // namespace

void addTotals(StatsTotals& into, const StatsTotals& delta) {
    into.gamesStarted += delta.gamesStarted;
    into.gamesFinished += delta.gamesFinished;
    for (std::size_t i = 0; i < kRoundEnds; ++i) into.roundsBy[i] += delta.roundsBy[i];
    for (std::size_t i = 0; i < kCastleCounts; ++i) into.castles[i] += delta.castles[i];
    into.bonusRounds += delta.bonusRounds;
    into.gamblesOffered += delta.gamblesOffered;
    into.gamblesTaken += delta.gamblesTaken;
    into.gamblesWon += delta.gamblesWon;
    into.gamblesLost += delta.gamblesLost;
    keepLarger(into.scoreBest, delta.scoreBest);
    into.scoreSum += delta.scoreSum;
    keepLarger(into.gainBest, delta.gainBest);
    into.gainSum += delta.gainSum;
    into.longestRun = std::max(into.longestRun, delta.longestRun);
    into.tableMs += delta.tableMs;
    into.measuredRounds += delta.measuredRounds;
    into.measuredGain += delta.measuredGain;
    into.measuredBest += delta.measuredBest;
    into.hintRounds += delta.hintRounds;
    into.hintedRounds += delta.hintedRounds;
    into.hintsUsed += delta.hintsUsed;
}

bool GameRecord::hintsUsed() const {
    return std::any_of(rounds.begin(), rounds.end(), [](const RoundRecord& round) { return round.hints > 0; });
}

void putGame(std::vector<GameRecord>& games, const GameRecord& game) {
    const auto same = std::find_if(games.begin(), games.end(), [&](const GameRecord& g) { return g.id == game.id; });
    // Replaced where it stands, so a late change to an old game does not make it the newest.
    if (same != games.end()) {
        *same = game;
        return;
    }
    games.push_back(game);
    // The oldest stand at the front, so the surplus is cut there.
    if (games.size() > kKeptGames) {
        games.erase(games.begin(), games.begin() + static_cast<std::ptrdiff_t>(games.size() - kKeptGames));
    }
}

Statistics applied(Statistics base, const StatsChanges& changes) {
    addTotals(base.totals, changes.totals);
    addTotals(base.practice, changes.practice);
    for (const GameRecord& game : changes.games) putGame(base.games, game);
    return base;
}

// A game in both ends as more has it, so more must be the later of the two.
void addChanges(StatsChanges& into, const StatsChanges& more) {
    addTotals(into.totals, more.totals);
    addTotals(into.practice, more.practice);
    for (const GameRecord& game : more.games) putGame(into.games, game);
}

} // namespace merlonia
