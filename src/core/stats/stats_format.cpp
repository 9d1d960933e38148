/*
 * Turns statistics into lines of text and reads them back. formatStatistics writes a header with
 * the version, the figure lines once for ordinary games and once behind the practice prefix, then
 * a line per game. parseStatistics splits that text into lines and words, hands each line to the
 * reader for its key and builds the record aside, so one bad line gives up the whole. It also
 * takes the older version 1, and reports a later version without judging its lines. Writers and
 * readers share keys, letters and the order of values, so a change on one side needs its match on
 * the other.
 */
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
// Version 2 counts practice games apart, under the same names behind this.
constexpr std::string_view kPracticePrefix = "practice-";
// The figure lines of version 1, and of each half of version 2.
constexpr std::size_t kFiguresOne = 10;
// One line more than version 1, for the hints.
constexpr std::size_t kFiguresTwo = 11;
// No count a player can reach comes near it, and sums of it stay far from
// overflowing.
constexpr std::int64_t kMostCount = 1'000'000'000'000'000;
// Kept in 64 bits so that number() can compare before the value is narrowed: 2147483648 is refused
// instead of turning negative.
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// roundOf maps the same three letters back, so a new way to end a round needs a case in both.
char endLetter(RoundEnd how) {
    switch (how) {
    case RoundEnd::FifthCastle: return 'F';
    case RoundEnd::TakeScore: return 'T';
    case RoundEnd::TimeOut: return 'O';
    }
    return 'T';
}

// A best of 0 is a real figure, so a missing one needs its own mark, which optionalNumber reads
// back.
std::string optionalText(const std::optional<std::int64_t>& value) {
    return value ? std::to_string(*value) : std::string("-");
}

// The loop runs one step past the text to push the last part, so there is always at least one part
// and front() is valid even for an empty line. Separators side by side give an empty part: "a::b"
// makes three. The parts are views, so the text must outlive them.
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

// Gives nothing for text that is not a whole number in plain form or lies outside low to high,
// both included. Twenty characters is the longest 64-bit value, the lowest one with its minus.
std::optional<std::int64_t> number(std::string_view text, std::int64_t low, std::int64_t high) {
    if (text.empty() || text.size() > 20) return std::nullopt;
    // from_chars takes a leading minus but no plus, and no spaces: the
    // digits alone, as the game writes them. "-0" and leading zeros are
    // not the game's.
    const std::size_t digits = text[0] == '-' ? 1 : 0;
    // A lone "-" fails the first test, "007" and "-05" the second. "0" and "-0" pass both, which
    // is why "-0" gets its own test next.
    if (text.size() == digits || (text.size() > digits + 1 && text[digits] == '0')) return std::nullopt;
    if (digits == 1 && text == "-0") return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character that is no digit, so "12x" is
    // caught only by comparing where it ended. Overflow comes back as an error.
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

// The outer optional is empty when the text is malformed, the inner one when it is "-", a valid
// "no value". Callers must test the outer before looking at the inner.
std::optional<std::optional<std::int64_t>> optionalNumber(std::string_view text, std::int64_t low, std::int64_t high) {
    if (text == "-") return std::optional<std::int64_t>();
    const auto value = number(text, low, high);
    if (!value) return std::nullopt;
    return std::optional<std::int64_t>(*value);
}

// Reads count numbers of a figure line into the fields given.
bool counts(const std::vector<std::string_view>& words, std::initializer_list<std::int64_t*> fields) {
    // The first word is the key, hence one word more than there are fields.
    if (words.size() != fields.size() + 1) return false;
    std::size_t i = 1;
    for (std::int64_t* field : fields) {
        // Fields are filled as they are read, so a failure at the third leaves two already
        // written. That is harmless only because parseStatistics then drops the whole record.
        const auto value = number(words[i++], 0, kMostCount);
        if (!value) return false;
        *field = *value;
    }
    return true;
}

// Unlike counts, this allows negative figures and a "-" for the best, and writes nothing until
// both words have been read.
bool bestAndSum(const std::vector<std::string_view>& words, std::optional<std::int64_t>& best, std::int64_t& sum) {
    if (words.size() != 3) return false;
    const auto first = optionalNumber(words[1], -kMostCount, kMostCount);
    const auto total = number(words[2], -kMostCount, kMostCount);
    if (!first || !total) return false;
    best = *first;
    sum = *total;
    return true;
}

// In version 2, "T:3:250:-:1" is a round ended by Take Score with three castles, a gain of 250, no
// known best and one hint. Version 1 lacks the last field, and hints then keeps its default.
std::optional<RoundRecord> roundOf(std::string_view text, std::int64_t version) {
    const auto parts = split(text, ':');
    const std::size_t fields = version == 1 ? 4 : 5;
    if (parts.size() != fields || parts[0].size() != 1) return std::nullopt;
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
    if (fields == 5) {
        const auto hints = number(parts[4], 0, kInt32Max);
        if (!hints) return std::nullopt;
        round.hints = static_cast<std::int32_t>(*hints);
    }
    round.castles = static_cast<std::int16_t>(*castles);
    round.gain = static_cast<std::int32_t>(*gain);
    // The outer optional was tested above; the test here asks whether the file held a number or
    // "-".
    if (*best) round.best = static_cast<std::int32_t>(**best);
    return round;
}

std::optional<GameRecord> gameOf(const std::vector<std::string_view>& words, std::int64_t version) {
    // Version 2 names the game's number and kind after its final score.
    const std::size_t first = version == 1 ? 4 : 6;
    // The size is tested before any word is read by index. A game without rounds is valid, one
    // with more than kMostRounds is not.
    if (words.size() < first || words.size() > first + kMostRounds || words[1].size() != 16) return std::nullopt;
    GameRecord game;
    // from_chars would take capitals and stop quietly at a wrong character, so each one is checked
    // here first. Sixteen hex digits exactly fill 64 bits, so the conversion below cannot fail and
    // its result goes unchecked.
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
    if (version > 1) {
        const auto gameNumber = number(words[4], 0, static_cast<std::int64_t>(kLargestGameNumber));
        const auto kind = kindNamed(words[5]);
        if (!gameNumber || !kind) return std::nullopt;
        game.number = static_cast<std::uint64_t>(*gameNumber);
        game.kind = *kind;
    }
    for (std::size_t i = first; i < words.size(); ++i) {
        const auto round = roundOf(words[i], version);
        if (!round) return std::nullopt;
        game.rounds.push_back(*round);
    }
    return game;
}

// Values must stand in the order readFigure expects, though the lines themselves may come in any
// order. A new figure needs a line here, a key there and a higher kFiguresTwo.
void addFigureLines(std::string& text, const StatsTotals& t, std::string_view prefix) {
    auto line = [&text, prefix](const char* key, std::initializer_list<std::string> values) {
        text += prefix;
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
    line("hints", {to_string(t.hintRounds), to_string(t.hintedRounds), to_string(t.hintsUsed)});
}

// One figure line into t; false when the line is not one or is damaged.
bool readFigure(std::string_view key, const std::vector<std::string_view>& words, StatsTotals& t) {
    if (key == "games") return counts(words, {&t.gamesStarted, &t.gamesFinished});
    if (key == "rounds") return counts(words, {&t.roundsBy[0], &t.roundsBy[1], &t.roundsBy[2]});
    if (key == "castles")
        return counts(words,
                      {&t.castles[0], &t.castles[1], &t.castles[2], &t.castles[3], &t.castles[4], &t.castles[5]});
    if (key == "bonus-rounds") return counts(words, {&t.bonusRounds});
    if (key == "gambles") return counts(words, {&t.gamblesOffered, &t.gamblesTaken, &t.gamblesWon, &t.gamblesLost});
    if (key == "final-scores") return bestAndSum(words, t.scoreBest, t.scoreSum);
    if (key == "round-gains") return bestAndSum(words, t.gainBest, t.gainSum);
    if (key == "longest-run") return counts(words, {&t.longestRun});
    if (key == "table-ms") return counts(words, {&t.tableMs});
    if (key == "hints") return counts(words, {&t.hintRounds, &t.hintedRounds, &t.hintsUsed});
    if (key == "measured") {
        // Only the number of rounds must not be negative; the two sums may be, so counts gets the
        // key and the first value alone and the sums are read with a wider range.
        if (words.size() != 4 || !counts({words[0], words[1]}, {&t.measuredRounds})) return false;
        const auto gain = number(words[2], -kMostCount, kMostCount);
        const auto best = number(words[3], -kMostCount, kMostCount);
        if (!gain || !best) return false;
        t.measuredGain = *gain;
        t.measuredBest = *best;
        return true;
    }
    return false;
}

} // namespace

// Writes the current version whatever the record was read from, so an old file changes format when
// it is next saved.
std::string formatStatistics(const Statistics& stats) {
    std::string text = std::string(kHeader) + std::to_string(kStatsVersion) + "\n";
    addFigureLines(text, stats.totals, "");
    addFigureLines(text, stats.practice, kPracticePrefix);
    // Every game given is written, but parseStatistics refuses more than kKeptGames, so the list
    // must be within that limit before it comes here.
    for (const GameRecord& game : stats.games) {
        char id[17];
        // Padded with zeros because gameOf insists on sixteen digits: 255 becomes
        // 00000000000000ff. The buffer's seventeenth character is the closing null.
        std::snprintf(id, sizeof id, "%016" PRIx64, game.id);
        text += "game " + std::string(id) + (game.finished ? " 1 " : " 0 ") + std::to_string(game.finalScore);
        text += ' ';
        text += std::to_string(game.number);
        text += ' ';
        text += kindName(game.kind);
        for (const RoundRecord& round : game.rounds) {
            // Appended piece by piece: GCC 12 sees a false overlap in a
            // literal + string chain here.
            text += ' ';
            text += endLetter(round.how);
            text += ':';
            text += std::to_string(round.castles);
            text += ':';
            text += std::to_string(round.gain);
            text += ':';
            text += round.best ? std::to_string(*round.best) : std::string("-");
            text += ':';
            text += std::to_string(round.hints);
        }
        text += "\n";
    }
    return text;
}

// An empty text reads as a valid, empty record. The early returns further down leave the reading
// at its default, apart from the one for a later version.
ParsedStatistics parseStatistics(const std::string& text) {
    ParsedStatistics parsed;
    if (text.empty()) {
        parsed.reading = StatsReading::Ok;
        return parsed;
    }
    // Each line is written with its newline, so a text without a final one was cut short, even if
    // its last line still looks whole.
    if (text.back() != '\n') return parsed;
    // The final newline is left out, as split would otherwise add an empty line at the end, which
    // no reader accepts.
    auto lines = split(std::string_view(text).substr(0, text.size() - 1), '\n');
    const std::string_view header = lines.front();
    if (header.substr(0, kHeader.size()) != kHeader) return parsed;
    const auto version = number(header.substr(kHeader.size()), 1, 1'000'000);
    if (!version) return parsed;
    // Tested before any line is read, since a later version may hold lines this one would take for
    // damage.
    if (*version > kStatsVersion) {
        parsed.reading = StatsReading::Newer;
        return parsed;
    }

    Statistics stats;
    // Holds figure keys with their prefix, so "games" and "practice-games" are different entries
    // and a second line of either is refused.
    std::set<std::string_view> seen;
    std::set<std::uint64_t> ids;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto words = split(lines[i], ' ');
        const std::string_view key = words.front();
        bool ok = false;
        if (key == "game") {
            const auto game = gameOf(words, *version);
            // The id is inserted last, once the line has been read and there is room for the game.
            // A repeated id fails the insert and with it the whole text.
            ok = game && stats.games.size() < kKeptGames && ids.insert(game->id).second;
            if (ok) stats.games.push_back(*game);
        } else if (!seen.insert(key).second) {
            ok = false;
        } else if (*version > 1 && key.substr(0, kPracticePrefix.size()) == kPracticePrefix) {
            ok = readFigure(key.substr(kPracticePrefix.size()), words, stats.practice);
        } else {
            // Version 1 had no hints line, so one found there counts as an error.
            ok = (*version > 1 || key != "hints") && readFigure(key, words, stats.totals);
        }
        if (!ok) return parsed;
    }
    // Keys are unique and unknown ones have already failed, so the right number of them means that
    // no figure is missing: 10 for version 1, 22 for version 2.
    if (seen.size() != (*version == 1 ? kFiguresOne : 2 * kFiguresTwo)) return parsed;
    parsed.reading = StatsReading::Ok;
    parsed.stats = std::move(stats);
    return parsed;
}

} // namespace merlonia
