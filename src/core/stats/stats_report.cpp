/*
 * Turns a record into what the player reads and what other programs read. Averages and shares are
 * worked out here from the stored sums, and stay empty when there is nothing to divide by. The
 * figures form one list of translated captions and values, from which the plain text is built line
 * by line. The JSON is put together separately from the same sums, with fixed keys, ungrouped
 * digits and untranslated round names. Games are read oldest first, as the record keeps them, and
 * practice totals are reported apart.
 */
#include "core/stats/stats_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/game/number_format.h"
#include "core/text/translate.h"

namespace merlonia {

namespace {

// None for a whole of 0 or less, so no caller divides by zero; it shows as a dash in the text and
// as null in the JSON.
std::optional<double> ratio(double part, double whole) {
    if (whole <= 0) return std::nullopt;
    return part / whole;
}

// The number a text's plural is chosen by, which is an int: past a million
// its last two digits, all that the languages' plural rules look at there.
int pluralOf(std::int64_t n) { return n <= 1'000'000 ? static_cast<int>(n) : static_cast<int>(1'000'000 + n % 100); }

// Numbers read in the player's language; the JSON keeps its own.
std::string grouped(double value) { return localNumber(formatGroupedZero(value)); }

// A fixed number of decimals: 0.5 with 4 gives 0.5000.
std::string jsonNumber(const std::optional<double>& value, int decimals) {
    if (!value) return "null";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, *value);
    return text;
}

std::string jsonOptional(const std::optional<std::int64_t>& value) {
    return value ? std::to_string(*value) : std::string("null");
}

// Keys for programs that read the JSON, so they are not translated, and changing one changes the
// format.
const char* endKey(RoundEnd how) {
    switch (how) {
    case RoundEnd::FifthCastle: return "fifth_castle";
    case RoundEnd::TakeScore: return "take_score";
    case RoundEnd::TimeOut: return "time_out";
    }
    // Reached only by a value outside the enum.
    return "take_score";
}

// An unknown number, kept as 0, is written as null so that it is not taken for a real game. The
// round names are the untranslated ones, which keeps the output the same in every language.
std::string gameJson(const GameRecord& game) {
    std::string text = "{\"finished\": " + std::string(game.finished ? "true" : "false") +
                       ", \"final_score\": " + std::to_string(game.finalScore) +
                       ", \"number\": " + (game.number ? std::to_string(game.number) : std::string("null")) +
                       ", \"kind\": \"" + std::string(kindName(game.kind)) +
                       "\", \"hints_used\": " + (game.hintsUsed() ? "true" : "false") + ", \"rounds\": [";
    for (std::size_t i = 0; i < game.rounds.size(); ++i) {
        const RoundRecord& round = game.rounds[i];
        if (i > 0) text += ", ";
        text += "{\"round\": \"" + roundName(i) + "\", \"ended_by\": \"" + endKey(round.how) +
                "\", \"castles\": " + std::to_string(round.castles) + ", \"gain\": " + std::to_string(round.gain) +
                ", \"best_possible\": " + (round.best ? std::to_string(*round.best) : std::string("null")) +
                ", \"share\": " + jsonNumber(shareOfBest(round), 4) + ", \"hints\": " + std::to_string(round.hints) +
                "}";
    }
    return text + "]}";
}

} // namespace

// Divided by the finished games, since only a game's end adds to the sum of scores.
std::optional<double> averageScore(const StatsTotals& t) {
    return ratio(static_cast<double>(t.scoreSum), static_cast<double>(t.gamesFinished));
}

// Every round that ended counts, measured or not.
std::optional<double> averageGain(const StatsTotals& t) {
    return ratio(static_cast<double>(t.gainSum), static_cast<double>(t.rounds()));
}

// The sums are divided, not the rounds' shares averaged, so a round with more to win weighs more.
// Gains of 50 out of 100 and 300 out of 300 give 350 / 400, or 0.875, where the mean of the two
// shares would be 0.75.
std::optional<double> shareOfBest(const StatsTotals& t) {
    return ratio(static_cast<double>(t.measuredGain), static_cast<double>(t.measuredBest));
}

std::optional<double> shareOfBest(const RoundRecord& round) {
    if (!round.best) return std::nullopt;
    return ratio(round.gain, *round.best);
}

// A round without a known best is left out of both sums; its gain alone would push the share up.
// With 200 out of 400 and an unmeasured gain of 300 the share is 0.5.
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

// Searched from the newest back and put in at the front, so the result runs oldest first. Of
// finished A, unfinished B and finished C, a count of 2 gives A, C. The pointers lead into
// stats.games and hold only while that list lives unchanged.
std::vector<const GameRecord*> lastFinishedGames(const Statistics& stats, std::size_t count) {
    std::vector<const GameRecord*> games;
    for (auto it = stats.games.rbegin(); it != stats.games.rend() && games.size() < count; ++it) {
        if (it->finished) games.insert(games.begin(), &*it);
    }
    return games;
}

// The newest record, finished or not, unlike lastFinishedGames. The pointer holds only as long as
// the list it points into.
const GameRecord* lastGame(const Statistics& stats) { return stats.games.empty() ? nullptr : &stats.games.back(); }

// Gives the source text, marked for translation but not translated: callers that show it pass it
// through translate, while the JSON takes it as it is. Any index from 2 up is the Bonus Round.
std::string roundName(std::size_t index) {
    if (index == 0) return MERLONIA_TRANSLATE_NOOP("Statistics", "Round 1");
    if (index == 1) return MERLONIA_TRANSLATE_NOOP("Statistics", "Round 2");
    return MERLONIA_TRANSLATE_NOOP("Statistics", "Bonus Round");
}

// Source text as in roundName, to be translated by whoever shows it.
std::string endName(RoundEnd how) {
    switch (how) {
    case RoundEnd::FifthCastle: return MERLONIA_TRANSLATE_NOOP("Statistics", "fifth castle");
    case RoundEnd::TakeScore: return MERLONIA_TRANSLATE_NOOP("Statistics", "Take Score");
    case RoundEnd::TimeOut: return MERLONIA_TRANSLATE_NOOP("Statistics", "time-out");
    }
    return MERLONIA_TRANSLATE_NOOP("Statistics", "Take Score");
}

// Rounded to the nearest whole percent, halves away from zero: 0.875 shows as 88. A share just
// under 1 can therefore read as 100.
std::string percentText(const std::optional<double>& share) {
    if (!share) return "-";
    return arg(translate("Statistics", "%1%"), {std::to_string(std::lround(*share * 100))});
}

// Part seconds are dropped, and hours appear only from 3600 seconds on. 3,725,000 ms are 3725 s,
// shown as 1 h 02 min 05 s; 65,000 ms are shown as 1 min 05 s.
std::string durationText(std::int64_t ms) {
    const std::int64_t seconds = ms / 1000;
    const auto twoDigits = [](std::int64_t value) {
        char text[32];
        std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
        return std::string(text);
    };
    if (seconds >= 3600) {
        return arg(translate("Statistics", "%1 h %2 min %3 s"),
                   {std::to_string(seconds / 3600), twoDigits(seconds / 60 % 60), twoDigits(seconds % 60)});
    }
    return arg(translate("Statistics", "%1 min %2 s"), {std::to_string(seconds / 60), twoDigits(seconds % 60)});
}

// Three forms: no best known, a best of 0 or less from which no share can be taken, and the full
// one. A gain of 200 with a best of 400 reads 200 / 400 (50%).
std::string youAndBestText(const RoundRecord& round) {
    if (!round.best) return arg(translate("Statistics", "%1 / not measured"), {grouped(round.gain)});
    const auto share = shareOfBest(round);
    if (!share) return arg(translate("Statistics", "%1 / %2"), {grouped(round.gain), grouped(*round.best)});
    return arg(translate("Statistics", "%1 / %2 (%3)"),
               {grouped(round.gain), grouped(*round.best), percentText(share)});
}

// The order of the pushes is the order in which statisticsText prints. The first string of a
// figure is a fixed name and stays untranslated; caption and value are in the player's language.
std::vector<Figure> statisticsFigures(const Statistics& stats) {
    const StatsTotals& t = stats.totals;
    auto count = [](std::int64_t n) { return grouped(static_cast<double>(n)); };
    // Averages are shown as whole numbers here; the JSON gives them with one decimal.
    auto optionalGrouped = [](const std::optional<double>& value) {
        return value ? grouped(std::round(*value)) : std::string("-");
    };
    auto optionalCount = [&](const std::optional<std::int64_t>& value) {
        return value ? count(*value) : std::string("-");
    };
    std::vector<Figure> figures;
    const auto endSaid = [](RoundEnd how) { return translate("Statistics", endName(how).c_str()); };
    figures.push_back(
        {"LbGames", translate("Statistics", "Games"),
         arg(translate("Statistics", "%1 started, %2 finished"), {count(t.gamesStarted), count(t.gamesFinished)})});
    // The indices 0, 1 and 2 follow the order of RoundEnd, and the words in the text must keep to
    // it.
    figures.push_back({"LbRounds", translate("Statistics", "Rounds"),
                       arg(translate("Statistics", "%1 (fifth castle %2, Take Score %3, time-out %4)"),
                           {count(t.rounds()), count(t.roundsBy[0]), count(t.roundsBy[1]), count(t.roundsBy[2])})});
    // One entry for each number of castles, zero counts included, such as 0: 3, 1: 5 and so on up
    // to 5.
    std::string castles;
    for (std::size_t i = 0; i < kCastleCounts; ++i) {
        castles += (i ? ", " : "") + arg(translate("Statistics", "%1: %2"), {std::to_string(i), count(t.castles[i])});
    }
    figures.push_back({"LbCastles", translate("Statistics", "Castles cleared in a round"), castles});
    figures.push_back({"LbBonusRounds", translate("Statistics", "Bonus Rounds reached"), count(t.bonusRounds)});
    figures.push_back(
        {"LbGambles", translate("Statistics", "Gambles"),
         arg(translate("Statistics", "%1 offered, %2 taken, %3 won, %4 lost"),
             {count(t.gamblesOffered), count(t.gamblesTaken), count(t.gamblesWon), count(t.gamblesLost)})});
    figures.push_back({"LbFinalScores", translate("Statistics", "Final scores"),
                       arg(translate("Statistics", "best %1, average %2"),
                           {optionalCount(t.scoreBest), optionalGrouped(averageScore(t))})});
    // Unfinished games have no final score to show and are skipped.
    std::string last;
    for (const GameRecord* game : lastFinishedGames(stats, kShownGames)) {
        last += (last.empty() ? "" : ", ") + grouped(game->finalScore);
    }
    figures.push_back({"LbLastScores", translate("Statistics", "Last final scores"), last.empty() ? "-" : last});
    figures.push_back({"LbRoundGains", translate("Statistics", "Round gains"),
                       arg(translate("Statistics", "best %1, average %2"),
                           {optionalCount(t.gainBest), optionalGrouped(averageGain(t))})});
    figures.push_back({"LbLongestRun", translate("Statistics", "Longest run"), std::to_string(t.longestRun)});
    figures.push_back({"LbTableTime", translate("Statistics", "Time at the table"), durationText(t.tableMs)});
    // The count is grouped in the text; the plural follows the number.
    figures.push_back({"LbShare", translate("Statistics", "Share of the best possible"),
                       arg(translate("Statistics", "%1 over %2 rounds measured", nullptr, pluralOf(t.measuredRounds)),
                           {percentText(shareOfBest(t)), count(t.measuredRounds)})});
    // Two counts, each with its own plural: the hints said apart.
    figures.push_back(
        {"LbHints", translate("Statistics", "Hints"),
         arg(translate("Statistics", "%1 of %2 rounds played without a hint, %3", nullptr, pluralOf(t.hintRounds)),
             {count(t.hintRounds - t.hintedRounds), count(t.hintRounds),
              arg(translate("Statistics", "%1 hints used", nullptr, pluralOf(t.hintsUsed)), {count(t.hintsUsed)})})});
    const StatsTotals& p = stats.practice;
    figures.push_back({"LbPractice", translate("Statistics", "Practice games, counted apart"),
                       arg(translate("Statistics", "%1 started, %2 finished, %3 rounds", nullptr, pluralOf(p.rounds())),
                           {count(p.gamesStarted), count(p.gamesFinished), count(p.rounds())})});
    // With no games kept, the figures about the last game are left out altogether.
    if (const GameRecord* game = lastGame(stats)) {
        figures.push_back({"LbLastGameNumber", translate("Statistics", "Last game played"), recordTitle(*game)});
        if (game->rounds.empty())
            figures.push_back(
                {"LbLastGame", translate("Statistics", "Last game"), translate("Statistics", "no round ended yet")});
        for (std::size_t i = 0; i < game->rounds.size(); ++i) {
            const RoundRecord& round = game->rounds[i];
            // Numbered from 1, so the first round's figure is LbLastGame1, apart from the plain
            // LbLastGame used when no round has ended.
            figures.push_back({"LbLastGame" + std::to_string(i + 1),
                               arg(translate("Statistics", "Last game, %1, you / best possible"),
                                   {translate("Statistics", roundName(i).c_str())}),
                               arg(translate("Statistics", "%1, %2"), {youAndBestText(round), endSaid(round.how)})});
        }
    }
    return figures;
}

// A daily game gets its own wording here, because the record keeps its number but not its calendar
// day.
std::string recordTitle(const GameRecord& game) {
    if (game.number == 0) return translate("Statistics", "not numbered");
    GamePart part;
    part.number = game.number;
    part.kind = game.kind;
    if (game.kind == GameKind::Daily)
        return arg(translate("Statistics", "Game %1 (game of the day)"), {std::to_string(game.number)});
    return gameTitle(part);
}

// The day comes from the caller, as the record has none. The share covers the measured rounds
// only, so one unmeasured round does not take the percentage away; it is missing only when no
// share can be formed at all.
std::string dayResultLine(const CalendarDay& day, const GameRecord& game) {
    const auto share = shareOfBest(game);
    const std::string number = std::to_string(game.number);
    if (!share) {
        return arg(
            translate("Statistics", "Merlonia, game of the day %1 (game %2): %3 points, best possible not measured"),
            {dayText(day), number, grouped(game.finalScore)});
    }
    return arg(translate("Statistics", "Merlonia, game of the day %1 (game %2): %3 points, %4 of the best possible"),
               {dayText(day), number, grouped(game.finalScore), percentText(share)});
}

// Sets game to the newest record that has a number, and leaves it untouched when there is none.
// The daily game of an earlier day comes back as Replayed with an empty day, since its number is
// no longer the one for today.
void takeLastGame(GamePart& game, const Statistics& stats, const CalendarDay& today) {
    const auto last =
        std::find_if(stats.games.rbegin(), stats.games.rend(), [](const GameRecord& g) { return g.number; });
    if (last == stats.games.rend()) return;
    game.number = last->number;
    // A try of the day's game that counted as practice is the day's too.
    const bool stillToday =
        last->number == dailyGameNumber(today) && (last->kind == GameKind::Daily || last->kind == GameKind::Practice);
    game.kind = stillToday ? GameKind::Daily : GameKind::Replayed;
    game.day = stillToday ? today : CalendarDay{};
}

std::string statisticsText(const Statistics& stats) {
    std::string text;
    for (const Figure& figure : statisticsFigures(stats))
        text += arg(translate("Statistics", "%1: %2"), {figure.caption, figure.value}) + "\n";
    return text;
}

// Each part after the first brings its own leading comma, so a part can be moved or added without
// touching its neighbours, except that the castles list is closed by the part after it.
std::string statisticsJson(const Statistics& stats) {
    const StatsTotals& t = stats.totals;
    std::string text = "{";
    text += "\"games\": {\"started\": " + std::to_string(t.gamesStarted) +
            ", \"finished\": " + std::to_string(t.gamesFinished) + "}";
    text += ", \"rounds\": {\"played\": " + std::to_string(t.rounds()) +
            ", \"fifth_castle\": " + std::to_string(t.roundsBy[0]) +
            ", \"take_score\": " + std::to_string(t.roundsBy[1]) + ", \"time_out\": " + std::to_string(t.roundsBy[2]) +
            "}";
    // The place in the list is the number of castles cleared, so the zeros must stay in.
    text += ", \"castles_cleared\": [";
    for (std::size_t i = 0; i < kCastleCounts; ++i) text += (i ? ", " : "") + std::to_string(t.castles[i]);
    text += "], \"bonus_rounds\": " + std::to_string(t.bonusRounds);
    text += ", \"gambles\": {\"offered\": " + std::to_string(t.gamblesOffered) +
            ", \"taken\": " + std::to_string(t.gamblesTaken) + ", \"won\": " + std::to_string(t.gamblesWon) +
            ", \"lost\": " + std::to_string(t.gamblesLost) + "}";
    text += ", \"final_scores\": {\"best\": " + jsonOptional(t.scoreBest) +
            ", \"average\": " + jsonNumber(averageScore(t), 1) + ", \"last\": [";
    // Finished games only, whereas last_games further down takes unfinished ones too.
    const auto last = lastFinishedGames(stats, kShownGames);
    for (std::size_t i = 0; i < last.size(); ++i) text += (i ? ", " : "") + std::to_string(last[i]->finalScore);
    text += "]}";
    text += ", \"round_gains\": {\"best\": " + jsonOptional(t.gainBest) +
            ", \"average\": " + jsonNumber(averageGain(t), 1) + "}";
    text += ", \"longest_run\": " + std::to_string(t.longestRun);
    // Whole seconds, the rest dropped: 125,999 ms give 125.
    text += ", \"time_at_table_seconds\": " + std::to_string(t.tableMs / 1000);
    text += ", \"best_possible\": {\"rounds_measured\": " + std::to_string(t.measuredRounds) +
            ", \"gains\": " + std::to_string(t.measuredGain) + ", \"best\": " + std::to_string(t.measuredBest) +
            ", \"share\": " + jsonNumber(shareOfBest(t), 4) + "}";
    // Rounds without a hint are worked out from the two stored counts: 40 counted with 15 hinted
    // give 25.
    text += ", \"hints\": {\"rounds_counted\": " + std::to_string(t.hintRounds) +
            ", \"rounds_without_hint\": " + std::to_string(t.hintRounds - t.hintedRounds) +
            ", \"used\": " + std::to_string(t.hintsUsed) + "}";
    const StatsTotals& p = stats.practice;
    // Practice has a shorter set of figures, and none of them are contained in the parts above.
    text += ", \"practice\": {\"games\": {\"started\": " + std::to_string(p.gamesStarted) +
            ", \"finished\": " + std::to_string(p.gamesFinished) + "}, \"rounds\": " + std::to_string(p.rounds()) +
            ", \"final_scores\": {\"best\": " + jsonOptional(p.scoreBest) +
            ", \"average\": " + jsonNumber(averageScore(p), 1) + "}, \"hints_used\": " + std::to_string(p.hintsUsed) +
            "}";
    text += ", \"last_games\": [";
    // The sizes are compared before subtracting, because an unsigned difference would wrap round
    // to a huge index when fewer games are kept than shown.
    const std::size_t first = stats.games.size() > kShownGames ? stats.games.size() - kShownGames : 0;
    for (std::size_t i = first; i < stats.games.size(); ++i) text += (i > first ? ", " : "") + gameJson(stats.games[i]);
    // Closes the list and the whole object, and ends the text with a line break.
    text += "]}\n";
    return text;
}

} // namespace merlonia
