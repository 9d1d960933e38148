// Statistics.log's text: what the game writes reads back the same, and
// anything it would not write reads as damaged.
#include <gtest/gtest.h>

#include "core/stats/stats_format.h"

namespace merlonia {
namespace {

const std::string kFigures = "games 3 2\n"
                             "rounds 1 3 1\n"
                             "castles 1 0 1 2 0 1\n"
                             "bonus-rounds 1\n"
                             "gambles 5 4 3 1\n"
                             "final-scores 91250 100000\n"
                             "round-gains 41000 90000\n"
                             "longest-run 17\n"
                             "table-ms 312000\n"
                             "measured 4 70000 99000\n";

Statistics sample() {
    Statistics stats;
    StatsTotals& t = stats.totals;
    t.gamesStarted = 3;
    t.gamesFinished = 2;
    t.roundsBy = {1, 3, 1};
    t.castles = {1, 0, 1, 2, 0, 1};
    t.bonusRounds = 1;
    t.gamblesOffered = 5;
    t.gamblesTaken = 4;
    t.gamblesWon = 3;
    t.gamblesLost = 1;
    t.scoreBest = 91250;
    t.scoreSum = 100000;
    t.gainBest = 41000;
    t.gainSum = 90000;
    t.longestRun = 17;
    t.tableMs = 312000;
    t.measuredRounds = 4;
    t.measuredGain = 70000;
    t.measuredBest = 99000;
    stats.games.push_back({0x00000000000000ffULL,
                           true,
                           8750,
                           {{RoundEnd::TakeScore, 3, 4000, 9000}, {RoundEnd::TimeOut, 0, -200, std::nullopt}}});
    stats.games.push_back({0xfedcba9876543210ULL, false, 0, {}});
    return stats;
}

TEST(StatsFormatTest, WritesPlainLinesAndReadsThemBack) {
    const std::string text = formatStatistics(sample());
    EXPECT_EQ(text, "Merlonia statistics 1\n" + kFigures +
                        "game 00000000000000ff 1 8750 T:3:4000:9000 O:0:-200:-\n"
                        "game fedcba9876543210 0 0\n");
    const ParsedStatistics parsed = parseStatistics(text);
    ASSERT_EQ(parsed.reading, StatsReading::Ok);
    EXPECT_EQ(parsed.stats, sample());

    // Before any game the bests are unknown, not 0.
    const std::string empty = formatStatistics(Statistics{});
    EXPECT_NE(empty.find("final-scores - 0\n"), std::string::npos);
    EXPECT_EQ(parseStatistics(empty).stats, Statistics{});
    EXPECT_EQ(parseStatistics("").reading, StatsReading::Ok);
}

TEST(StatsFormatTest, AnythingTheGameWouldNotWriteIsDamaged) {
    const std::string head = "Merlonia statistics 1\n";
    const std::string game = "game 00000000000000ff 1 8750 T:3:4000:9000\n";
    const std::string cases[] = {
        "Merlonia statistic 1\n" + kFigures,
        "merlonia statistics 1\n" + kFigures,
        "Merlonia statistics 0\n" + kFigures,
        "Merlonia statistics x\n" + kFigures,
        head + kFigures.substr(0, kFigures.size() - 1), // no last line end
        head + "games 3 2\r\n" + kFigures.substr(10),   // a carriage return
        head + kFigures.substr(10),                     // a figure missing
        head + kFigures + "games 3 2\n",                // a figure twice
        head + kFigures + "\n",                         // an empty line
        head + kFigures + "wins 3\n",                   // a line it does not know
        head + "games -3 2\n" + kFigures.substr(10),    // a count below 0
        head + "games 03 2\n" + kFigures.substr(10),    // a leading zero
        head + "games +3 2\n" + kFigures.substr(10),
        head + "games 3  2\n" + kFigures.substr(10),
        head + "games 3 2 1\n" + kFigures.substr(10),
        head + "games 99999999999999999999 2\n" + kFigures.substr(10),
        head + kFigures + "game 00000000000000ff 1 8750 T:3:4000:9000 T:0:0:- T:0:0:- T:0:0:-\n", // four rounds
        head + kFigures + "game 00000000000000ff 1 8750 X:3:4000:9000\n",
        head + kFigures + "game 00000000000000ff 1 8750 T:6:4000:9000\n",
        head + kFigures + "game 00000000000000ff 1 8750 T:3:4000\n",
        head + kFigures + "game 00000000000000ff 1 8750 T:3:2147483648:-\n",
        head + kFigures + "game 00000000000000FF 1 8750\n",
        head + kFigures + "game 0ff 1 8750\n",
        head + kFigures + "game 00000000000000ff 2 8750\n",
        head + kFigures + game + game, // one game twice
    };
    for (const std::string& text : cases) {
        const ParsedStatistics parsed = parseStatistics(text);
        EXPECT_EQ(parsed.reading, StatsReading::Damaged) << text;
        EXPECT_EQ(parsed.stats, Statistics{}) << text;
    }
    EXPECT_EQ(parseStatistics(head + kFigures + game).reading, StatsReading::Ok);
}

TEST(StatsFormatTest, ALaterVersionIsNotReadAsDamaged) {
    EXPECT_EQ(parseStatistics("Merlonia statistics 2\nwins 3\n").reading, StatsReading::Newer);
}

TEST(StatsRecordTest, MergingAddsCountsKeepsBestsAndReplacesAGameByItsId) {
    Statistics base = sample();
    StatsChanges changes;
    changes.totals.gamesStarted = 1;
    changes.totals.scoreBest = 5000; // below the best on record
    changes.totals.gainBest = 50000;
    changes.totals.longestRun = 9;
    changes.games.push_back({0xfedcba9876543210ULL, true, 12000, {{RoundEnd::FifthCastle, 5, 12000, 12000}}});
    changes.games.push_back({7, false, 0, {}});
    const Statistics sum = applied(base, changes);
    EXPECT_EQ(sum.totals.gamesStarted, 4);
    EXPECT_EQ(sum.totals.scoreBest, 91250);
    EXPECT_EQ(sum.totals.gainBest, 50000);
    EXPECT_EQ(sum.totals.longestRun, 17);
    ASSERT_EQ(sum.games.size(), 3u);
    EXPECT_TRUE(sum.games[1].finished);
    EXPECT_EQ(sum.games[2].id, 7u);

    // The oldest games go once more than the kept number are recorded.
    std::vector<GameRecord> games;
    for (std::uint64_t id = 1; id <= kKeptGames + 2; ++id) putGame(games, {id, true, 0, {}});
    ASSERT_EQ(games.size(), kKeptGames);
    EXPECT_EQ(games.front().id, 3u);
}

} // namespace
} // namespace merlonia
