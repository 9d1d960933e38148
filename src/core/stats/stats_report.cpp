#include "core/stats/stats_report.h"

#include <cmath>
#include <cstdio>

#include "core/game/number_format.h"

namespace merlonia {

namespace {

std::optional<double> ratio(double part, double whole) {
    if (whole <= 0) return std::nullopt;
    return part / whole;
}

std::string grouped(double value) { return formatGroupedZero(value); }

std::string jsonNumber(const std::optional<double>& value, int decimals) {
    if (!value) return "null";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, *value);
    return text;
}

std::string jsonOptional(const std::optional<std::int64_t>& value) {
    return value ? std::to_string(*value) : std::string("null");
}

const char* endKey(RoundEnd how) {
    switch (how) {
    case RoundEnd::FifthCastle: return "fifth_castle";
    case RoundEnd::TakeScore: return "take_score";
    case RoundEnd::TimeOut: return "time_out";
    }
    return "take_score";
}

std::string gameJson(const GameRecord& game) {
    std::string text = "{\"finished\": " + std::string(game.finished ? "true" : "false") +
                       ", \"final_score\": " + std::to_string(game.finalScore) + ", \"rounds\": [";
    for (std::size_t i = 0; i < game.rounds.size(); ++i) {
        const RoundRecord& round = game.rounds[i];
        if (i > 0) text += ", ";
        text += "{\"round\": \"" + roundName(i) + "\", \"ended_by\": \"" + endKey(round.how) +
                "\", \"castles\": " + std::to_string(round.castles) + ", \"gain\": " + std::to_string(round.gain) +
                ", \"best_possible\": " + (round.best ? std::to_string(*round.best) : std::string("null")) + "}";
    }
    return text + "]}";
}

} // namespace

std::optional<double> averageScore(const StatsTotals& t) {
    return ratio(static_cast<double>(t.scoreSum), static_cast<double>(t.gamesFinished));
}

std::optional<double> averageGain(const StatsTotals& t) {
    return ratio(static_cast<double>(t.gainSum), static_cast<double>(t.rounds()));
}

std::optional<double> shareOfBest(const StatsTotals& t) {
    return ratio(static_cast<double>(t.measuredGain), static_cast<double>(t.measuredBest));
}

std::optional<double> shareOfBest(const RoundRecord& round) {
    if (!round.best) return std::nullopt;
    return ratio(round.gain, *round.best);
}

std::optional<double> shareOfBest(const GameRecord& game) {
    double gain = 0;
    double best = 0;
    for (const RoundRecord& round : game.rounds) {
        if (!round.best) continue;
        gain += round.gain;
        best += *round.best;
    }
    return ratio(gain, best);
}

std::vector<const GameRecord*> lastFinishedGames(const Statistics& stats, std::size_t count) {
    std::vector<const GameRecord*> games;
    for (auto it = stats.games.rbegin(); it != stats.games.rend() && games.size() < count; ++it) {
        if (it->finished) games.insert(games.begin(), &*it);
    }
    return games;
}

const GameRecord* lastGame(const Statistics& stats) { return stats.games.empty() ? nullptr : &stats.games.back(); }

std::string roundName(std::size_t index) {
    if (index == 0) return "Round 1";
    if (index == 1) return "Round 2";
    return "Bonus Round";
}

std::string endName(RoundEnd how) {
    switch (how) {
    case RoundEnd::FifthCastle: return "fifth castle";
    case RoundEnd::TakeScore: return "Take Score";
    case RoundEnd::TimeOut: return "time-out";
    }
    return "Take Score";
}

std::string percentText(const std::optional<double>& share) {
    if (!share) return "-";
    return std::to_string(std::lround(*share * 100)) + "%";
}

std::string durationText(std::int64_t ms) {
    const std::int64_t seconds = ms / 1000;
    char text[64];
    if (seconds >= 3600) {
        std::snprintf(text, sizeof text, "%lld h %02lld min %02lld s", static_cast<long long>(seconds / 3600),
                      static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    } else {
        std::snprintf(text, sizeof text, "%lld min %02lld s", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60));
    }
    return text;
}

std::string youAndBestText(const RoundRecord& round) {
    return grouped(round.gain) + " / " + (round.best ? grouped(*round.best) : std::string("not measured"));
}

std::string statisticsText(const Statistics& stats) {
    const StatsTotals& t = stats.totals;
    auto optionalGrouped = [](const std::optional<double>& value) {
        return value ? grouped(std::round(*value)) : std::string("-");
    };
    std::string text;
    text += "Games: " + grouped(static_cast<double>(t.gamesStarted)) + " started, " +
            grouped(static_cast<double>(t.gamesFinished)) + " finished\n";
    text += "Rounds: " + grouped(static_cast<double>(t.rounds())) + " (fifth castle " +
            grouped(static_cast<double>(t.roundsBy[0])) + ", Take Score " +
            grouped(static_cast<double>(t.roundsBy[1])) + ", time-out " + grouped(static_cast<double>(t.roundsBy[2])) +
            ")\n";
    text += "Castles cleared in a round:";
    for (std::size_t i = 0; i < kCastleCounts; ++i) {
        text += (i ? ", " : " ") + std::to_string(i) + ": " + grouped(static_cast<double>(t.castles[i]));
    }
    text += "\nBonus Rounds reached: " + grouped(static_cast<double>(t.bonusRounds)) + "\n";
    text += "Gambles: " + grouped(static_cast<double>(t.gamblesOffered)) + " offered, " +
            grouped(static_cast<double>(t.gamblesTaken)) + " taken, " + grouped(static_cast<double>(t.gamblesWon)) +
            " won, " + grouped(static_cast<double>(t.gamblesLost)) + " lost\n";
    text += "Final scores: best " +
            optionalGrouped(t.scoreBest ? std::optional<double>(static_cast<double>(*t.scoreBest)) : std::nullopt) +
            ", average " + optionalGrouped(averageScore(t)) + "\n";
    text += "Last final scores:";
    const auto last = lastFinishedGames(stats, kShownGames);
    if (last.empty()) text += " -";
    for (std::size_t i = 0; i < last.size(); ++i) text += (i ? ", " : " ") + grouped(last[i]->finalScore);
    text += "\nRound gains: best " +
            optionalGrouped(t.gainBest ? std::optional<double>(static_cast<double>(*t.gainBest)) : std::nullopt) +
            ", average " + optionalGrouped(averageGain(t)) + "\n";
    text += "Longest run: " + std::to_string(t.longestRun) + "\n";
    text += "Time at the table: " + durationText(t.tableMs) + "\n";
    text += "Share of the best possible: " + percentText(shareOfBest(t)) + " over " +
            grouped(static_cast<double>(t.measuredRounds)) + " rounds measured\n";
    if (const GameRecord* game = lastGame(stats)) {
        text += "Last game, you / best possible:";
        if (game->rounds.empty()) text += " no round ended";
        for (std::size_t i = 0; i < game->rounds.size(); ++i) {
            text += std::string(i ? "; " : " ") + roundName(i) + " " + youAndBestText(game->rounds[i]);
        }
        text += "\n";
    }
    return text;
}

std::string statisticsJson(const Statistics& stats) {
    const StatsTotals& t = stats.totals;
    std::string text = "{";
    text += "\"games\": {\"started\": " + std::to_string(t.gamesStarted) +
            ", \"finished\": " + std::to_string(t.gamesFinished) + "}";
    text += ", \"rounds\": {\"played\": " + std::to_string(t.rounds()) +
            ", \"fifth_castle\": " + std::to_string(t.roundsBy[0]) +
            ", \"take_score\": " + std::to_string(t.roundsBy[1]) + ", \"time_out\": " + std::to_string(t.roundsBy[2]) +
            "}";
    text += ", \"castles_cleared\": [";
    for (std::size_t i = 0; i < kCastleCounts; ++i) text += (i ? ", " : "") + std::to_string(t.castles[i]);
    text += "], \"bonus_rounds\": " + std::to_string(t.bonusRounds);
    text += ", \"gambles\": {\"offered\": " + std::to_string(t.gamblesOffered) +
            ", \"taken\": " + std::to_string(t.gamblesTaken) + ", \"won\": " + std::to_string(t.gamblesWon) +
            ", \"lost\": " + std::to_string(t.gamblesLost) + "}";
    text += ", \"final_scores\": {\"best\": " + jsonOptional(t.scoreBest) +
            ", \"average\": " + jsonNumber(averageScore(t), 1) + ", \"last\": [";
    const auto last = lastFinishedGames(stats, kShownGames);
    for (std::size_t i = 0; i < last.size(); ++i) text += (i ? ", " : "") + std::to_string(last[i]->finalScore);
    text += "]}";
    text += ", \"round_gains\": {\"best\": " + jsonOptional(t.gainBest) +
            ", \"average\": " + jsonNumber(averageGain(t), 1) + "}";
    text += ", \"longest_run\": " + std::to_string(t.longestRun);
    text += ", \"time_at_table_seconds\": " + std::to_string(t.tableMs / 1000);
    text += ", \"best_possible\": {\"rounds_measured\": " + std::to_string(t.measuredRounds) +
            ", \"gains\": " + std::to_string(t.measuredGain) + ", \"best\": " + std::to_string(t.measuredBest) +
            ", \"share\": " + jsonNumber(shareOfBest(t), 4) + "}";
    text += ", \"last_games\": [";
    const std::size_t first = stats.games.size() > kShownGames ? stats.games.size() - kShownGames : 0;
    for (std::size_t i = first; i < stats.games.size(); ++i) text += (i > first ? ", " : "") + gameJson(stats.games[i]);
    text += "]}\n";
    return text;
}

} // namespace merlonia
