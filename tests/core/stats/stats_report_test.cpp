// The figures as a player reads them in a terminal and a program reads them
// as JSON.
#include <gtest/gtest.h>

#include "core/stats/stats_report.h"

namespace merlonia {
namespace {

// The totals are chosen so that derived figures can be checked by hand. Gains of 16600 + 62000 + 0
// make 78600, which over 3 rounds averages 26200. The two measured rounds have bests of 30000 +
// 70000, so the share is 78600 / 100000, or 79% when rounded.
Statistics played() {
    Statistics stats;
    StatsTotals& t = stats.totals;
    t.gamesStarted = 2;
    t.gamesFinished = 1;
    t.roundsBy = {1, 1, 1};
    t.castles = {1, 0, 0, 1, 0, 1};
    t.scoreBest = 91250;
    t.scoreSum = 91250;
    t.gainBest = 62000;
    t.gainSum = 78600;
    t.longestRun = 12;
    // 3725.4 seconds: 1 hour, 2 minutes and 5 seconds, with the rest left out of the text.
    t.tableMs = 3'725'400;
    t.measuredRounds = 2;
    t.measuredGain = 78600;
    t.measuredBest = 100000;
    t.hintRounds = 3;
    t.hintedRounds = 1;
    t.hintsUsed = 2;
    stats.practice.gamesStarted = 1;
    stats.practice.roundsBy = {0, 1, 0};
    stats.games.push_back({1,
                           true,
                           91250,
                           {{RoundEnd::TakeScore, 3, 16600, 30000, 2}, {RoundEnd::FifthCastle, 5, 62000, 70000}},
                           12345,
                           GameKind::Chosen});
    // The last game is unfinished and has number 0, so its score must not appear among the last
    // final scores, and its number reads "not numbered" in the text and null in the JSON.
    stats.games.push_back({2, false, 0, {{RoundEnd::TimeOut, 0, 0, std::nullopt}}, 0, GameKind::Fresh});
    return stats;
}

TEST(StatsReportTest, TextSaysEveryFigureInWords) {
    const std::string text = statisticsText(played());
    // Each piece is searched for on its own, so the order of the lines is not tested. The line end
    // in each piece does make sure nothing follows on the same line.
    for (const char* line :
         {"Games: 2 started, 1 finished\n", "Rounds: 3 (fifth castle 1, Take Score 1, time-out 1)\n",
          "Castles cleared in a round: 0: 1, 1: 0, 2: 0, 3: 1, 4: 0, 5: 1\n",
          "Final scores: best 91,250, average 91,250\n", "Last final scores: 91,250\n",
          "Round gains: best 62,000, average 26,200\n", "Time at the table: 1 h 02 min 05 s\n",
          "Share of the best possible: 79% over 2 rounds measured\n",
          "Last game, Round 1, you / best possible: 0 / not measured, time-out\n",
          "Hints: 2 of 3 rounds played without a hint, 2 hints used\n",
          "Practice games, counted apart: 1 started, 0 finished, 1 rounds\n", "Last game played: not numbered\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
    }
    // Nothing played yet: no average to divide out.
    const std::string empty = statisticsText(Statistics{});
    EXPECT_NE(empty.find("Final scores: best -, average -\n"), std::string::npos) << empty;
    EXPECT_NE(empty.find("Share of the best possible: - over 0 rounds measured\n"), std::string::npos);
}

TEST(StatsReportTest, JsonHoldsTheCountsTheShareAndTheLastGamesRounds) {
    const std::string json = statisticsJson(played());
    // Shares carry four decimals: 62000 / 70000 is 0.8857. A round without a best gives null for
    // both the best and the share, not 0, which would look like a measured result.
    const std::string rounds[] = {
        std::string("{\"round\": \"Round 2\", \"ended_by\": \"fifth_castle\", \"castles\": 5, \"gain\": 62000, ") +
            "\"best_possible\": 70000, \"share\": 0.8857, \"hints\": 0}",
        std::string("{\"round\": \"Round 1\", \"ended_by\": \"time_out\", \"castles\": 0, \"gain\": 0, ") +
            "\"best_possible\": null, \"share\": null, \"hints\": 0}"};
    for (const std::string& part : rounds) EXPECT_NE(json.find(part), std::string::npos) << part << "\nin\n" << json;
    for (const char* part :
         {"\"games\": {\"started\": 2, \"finished\": 1}",
          "\"rounds\": {\"played\": 3, \"fifth_castle\": 1, \"take_score\": 1, \"time_out\": 1}",
          "\"castles_cleared\": [1, 0, 0, 1, 0, 1]",
          "\"final_scores\": {\"best\": 91250, \"average\": 91250.0, \"last\": [91250]}", "\"share\": 0.7860",
          "\"hints\": {\"rounds_counted\": 3, \"rounds_without_hint\": 2, \"used\": 2}",
          "\"practice\": {\"games\": {\"started\": 1, \"finished\": 0}, \"rounds\": 1,",
          "{\"finished\": true, \"final_score\": 91250, \"number\": 12345, \"kind\": \"chosen\", \"hints_used\": true,",
          "{\"finished\": false, \"final_score\": 0, \"number\": null, \"kind\": \"fresh\", \"hints_used\": false,"}) {
        EXPECT_NE(json.find(part), std::string::npos) << part << "\nin\n" << json;
    }
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.substr(json.size() - 2), "}\n");
    // With nothing measured there is no best to divide by, so the share must be null.
    EXPECT_NE(statisticsJson(Statistics{}).find("\"share\": null"), std::string::npos);
}

TEST(StatsReportTest, TheDaysResultLineSaysTheDateTheNumberTheScoreAndTheShare) {
    GameRecord game = played().games[0];
    // The share comes from this game's own rounds, (16600 + 62000) / (30000 + 70000), since no
    // totals are passed in.
    EXPECT_EQ(dayResultLine({2027, 1, 3}, game),
              "Merlonia, game of the day 2027-01-03 (game 12345): 91,250 points, 79% of the best possible");
    // The score stays while the only round has no best, so the line must end in words instead of a
    // percentage.
    game.rounds = {{RoundEnd::TimeOut, 0, 0, std::nullopt}};
    EXPECT_EQ(dayResultLine({2027, 1, 3}, game),
              "Merlonia, game of the day 2027-01-03 (game 12345): 91,250 points, best possible not measured");
}

TEST(StatsReportTest, ANewRunOffersTheLastNumberedGameAgain) {
    const CalendarDay today{2027, 1, 3};
    Statistics stats = played(); // its last game has no number: the one before it counts
    GamePart game;
    takeLastGame(game, stats, today);
    // The kind becomes Replayed although the game was recorded as Chosen: what is offered is a
    // repeat, and only the number carries over.
    EXPECT_EQ(game.number, 12345U);
    EXPECT_EQ(game.kind, GameKind::Replayed);
    // Now the newest game has a number, so it is taken ahead of 12345. Because the number is
    // today's, the recorded Practice kind does not matter and the offer is Daily with its day set.
    stats.games.back().number = dailyGameNumber(today);
    stats.games.back().kind = GameKind::Practice; // a later try of the day's game
    takeLastGame(game, stats, today);
    EXPECT_EQ(game.kind, GameKind::Daily);
    EXPECT_EQ(game.day, today);
    takeLastGame(game, stats, {2027, 1, 4}); // the next day it is just a game again
    EXPECT_EQ(game.kind, GameKind::Replayed);
    GamePart none;
    // Without any recorded game the part keeps number 0, the same value that marks a game as not
    // numbered.
    takeLastGame(none, Statistics{}, today);
    EXPECT_EQ(none.number, 0U);
}

} // namespace
} // namespace merlonia
