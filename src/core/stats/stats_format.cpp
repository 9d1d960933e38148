#include "core/stats/stats_format.h"

#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <limits>
#include <set>
#include <string_view>
#include <vector>

namespace merlonia {

namespace {

constexpr std::string_view kHeader = "Merlonia statistics ";
// No count a player can reach comes near it, and sums of it stay far from
// overflowing.
constexpr std::int64_t kMostCount = 1'000'000'000'000'000;
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

char endLetter(RoundEnd how) {
    switch (how) {
    case RoundEnd::FifthCastle: return 'F';
    case RoundEnd::TakeScore: return 'T';
    case RoundEnd::TimeOut: return 'O';
    }
    return 'T';
}

std::string optionalText(const std::optional<std::int64_t>& value) {
    return value ? std::to_string(*value) : std::string("-");
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

std::optional<std::int64_t> number(std::string_view text, std::int64_t low, std::int64_t high) {
    if (text.empty() || text.size() > 20) return std::nullopt;
    // from_chars takes a leading minus but no plus, and no spaces: the
    // digits alone, as the game writes them. "-0" and leading zeros are
    // not the game's.
    const std::size_t digits = text[0] == '-' ? 1 : 0;
    if (text.size() == digits || (text.size() > digits + 1 && text[digits] == '0')) return std::nullopt;
    if (digits == 1 && text == "-0") return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

std::optional<std::optional<std::int64_t>> optionalNumber(std::string_view text, std::int64_t low, std::int64_t high) {
    if (text == "-") return std::optional<std::int64_t>();
    const auto value = number(text, low, high);
    if (!value) return std::nullopt;
    return std::optional<std::int64_t>(*value);
}

// Reads count numbers of a figure line into the fields given.
bool counts(const std::vector<std::string_view>& words, std::initializer_list<std::int64_t*> fields) {
    if (words.size() != fields.size() + 1) return false;
    std::size_t i = 1;
    for (std::int64_t* field : fields) {
        const auto value = number(words[i++], 0, kMostCount);
        if (!value) return false;
        *field = *value;
    }
    return true;
}

bool bestAndSum(const std::vector<std::string_view>& words, std::optional<std::int64_t>& best, std::int64_t& sum) {
    if (words.size() != 3) return false;
    const auto first = optionalNumber(words[1], -kMostCount, kMostCount);
    const auto total = number(words[2], -kMostCount, kMostCount);
    if (!first || !total) return false;
    best = *first;
    sum = *total;
    return true;
}

std::optional<RoundRecord> roundOf(std::string_view text) {
    const auto parts = split(text, ':');
    if (parts.size() != 4 || parts[0].size() != 1) return std::nullopt;
    RoundRecord round;
    switch (parts[0][0]) {
    case 'F': round.how = RoundEnd::FifthCastle; break;
    case 'T': round.how = RoundEnd::TakeScore; break;
    case 'O': round.how = RoundEnd::TimeOut; break;
    default: return std::nullopt;
    }
    const auto castles = number(parts[1], 0, static_cast<std::int64_t>(kCastleCounts) - 1);
    const auto gain = number(parts[2], kInt32Min, kInt32Max);
    const auto best = optionalNumber(parts[3], kInt32Min, kInt32Max);
    if (!castles || !gain || !best) return std::nullopt;
    round.castles = static_cast<std::int16_t>(*castles);
    round.gain = static_cast<std::int32_t>(*gain);
    if (*best) round.best = static_cast<std::int32_t>(**best);
    return round;
}

std::optional<GameRecord> gameOf(const std::vector<std::string_view>& words) {
    if (words.size() < 4 || words.size() > 4 + kMostRounds || words[1].size() != 16) return std::nullopt;
    GameRecord game;
    for (const char c : words[1]) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (!hex) return std::nullopt;
    }
    std::from_chars(words[1].data(), words[1].data() + words[1].size(), game.id, 16);
    if (words[2] != "0" && words[2] != "1") return std::nullopt;
    game.finished = words[2] == "1";
    const auto score = number(words[3], kInt32Min, kInt32Max);
    if (!score) return std::nullopt;
    game.finalScore = static_cast<std::int32_t>(*score);
    for (std::size_t i = 4; i < words.size(); ++i) {
        const auto round = roundOf(words[i]);
        if (!round) return std::nullopt;
        game.rounds.push_back(*round);
    }
    return game;
}

} // namespace

std::string formatStatistics(const Statistics& stats) {
    const StatsTotals& t = stats.totals;
    std::string text = std::string(kHeader) + std::to_string(kStatsVersion) + "\n";
    auto line = [&text](const char* key, std::initializer_list<std::string> values) {
        text += key;
        for (const std::string& value : values) text += " " + value;
        text += "\n";
    };
    using std::to_string;
    line("games", {to_string(t.gamesStarted), to_string(t.gamesFinished)});
    line("rounds", {to_string(t.roundsBy[0]), to_string(t.roundsBy[1]), to_string(t.roundsBy[2])});
    line("castles", {to_string(t.castles[0]), to_string(t.castles[1]), to_string(t.castles[2]), to_string(t.castles[3]),
                     to_string(t.castles[4]), to_string(t.castles[5])});
    line("bonus-rounds", {to_string(t.bonusRounds)});
    line("gambles",
         {to_string(t.gamblesOffered), to_string(t.gamblesTaken), to_string(t.gamblesWon), to_string(t.gamblesLost)});
    line("final-scores", {optionalText(t.scoreBest), to_string(t.scoreSum)});
    line("round-gains", {optionalText(t.gainBest), to_string(t.gainSum)});
    line("longest-run", {to_string(t.longestRun)});
    line("table-ms", {to_string(t.tableMs)});
    line("measured", {to_string(t.measuredRounds), to_string(t.measuredGain), to_string(t.measuredBest)});
    for (const GameRecord& game : stats.games) {
        char id[17];
        std::snprintf(id, sizeof id, "%016" PRIx64, game.id);
        text += "game " + std::string(id) + (game.finished ? " 1 " : " 0 ") + to_string(game.finalScore);
        for (const RoundRecord& round : game.rounds) {
            // Appended piece by piece: GCC 12 sees a false overlap in a
            // literal + string chain here.
            text += ' ';
            text += endLetter(round.how);
            text += ':';
            text += to_string(round.castles);
            text += ':';
            text += to_string(round.gain);
            text += ':';
            text += round.best ? to_string(*round.best) : std::string("-");
        }
        text += "\n";
    }
    return text;
}

ParsedStatistics parseStatistics(const std::string& text) {
    ParsedStatistics parsed;
    if (text.empty()) {
        parsed.reading = StatsReading::Ok;
        return parsed;
    }
    if (text.back() != '\n') return parsed;
    auto lines = split(std::string_view(text).substr(0, text.size() - 1), '\n');
    const std::string_view header = lines.front();
    if (header.substr(0, kHeader.size()) != kHeader) return parsed;
    const auto version = number(header.substr(kHeader.size()), 1, 1'000'000);
    if (!version) return parsed;
    if (*version > kStatsVersion) {
        parsed.reading = StatsReading::Newer;
        return parsed;
    }

    Statistics stats;
    StatsTotals& t = stats.totals;
    std::set<std::string_view> seen;
    std::set<std::uint64_t> ids;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto words = split(lines[i], ' ');
        const std::string_view key = words.front();
        bool ok = false;
        if (key == "game") {
            const auto game = gameOf(words);
            ok = game && stats.games.size() < kKeptGames && ids.insert(game->id).second;
            if (ok) stats.games.push_back(*game);
        } else if (!seen.insert(key).second) {
            ok = false;
        } else if (key == "games") {
            ok = counts(words, {&t.gamesStarted, &t.gamesFinished});
        } else if (key == "rounds") {
            ok = counts(words, {&t.roundsBy[0], &t.roundsBy[1], &t.roundsBy[2]});
        } else if (key == "castles") {
            ok = counts(words,
                        {&t.castles[0], &t.castles[1], &t.castles[2], &t.castles[3], &t.castles[4], &t.castles[5]});
        } else if (key == "bonus-rounds") {
            ok = counts(words, {&t.bonusRounds});
        } else if (key == "gambles") {
            ok = counts(words, {&t.gamblesOffered, &t.gamblesTaken, &t.gamblesWon, &t.gamblesLost});
        } else if (key == "final-scores") {
            ok = bestAndSum(words, t.scoreBest, t.scoreSum);
        } else if (key == "round-gains") {
            ok = bestAndSum(words, t.gainBest, t.gainSum);
        } else if (key == "longest-run") {
            ok = counts(words, {&t.longestRun});
        } else if (key == "table-ms") {
            ok = counts(words, {&t.tableMs});
        } else if (key == "measured") {
            ok = words.size() == 4 && counts({words[0], words[1]}, {&t.measuredRounds});
            const auto gain = ok ? number(words[2], -kMostCount, kMostCount) : std::nullopt;
            const auto best = ok ? number(words[3], -kMostCount, kMostCount) : std::nullopt;
            ok = gain && best;
            if (ok) {
                t.measuredGain = *gain;
                t.measuredBest = *best;
            }
        }
        if (!ok) return parsed;
    }
    if (seen.size() != 10) return parsed;
    parsed.reading = StatsReading::Ok;
    parsed.stats = std::move(stats);
    return parsed;
}

} // namespace merlonia
