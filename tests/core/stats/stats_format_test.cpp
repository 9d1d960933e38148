// Statistics.log's text: what the game writes reads back the same, and
// anything it would not write reads as damaged.
#include <gtest/gtest.h>

#include "core/stats/stats_format.h"

namespace merlonia {
namespace {

// Ten figure lines without a header, so a test can put either version line in front. The first
// line, "games 3 2" with its line end, is exactly 10 characters: kFigures.substr(10) below means
// everything but the games line. Changing those numbers to other lengths would silently shift the
// damaged cases built on that cut.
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

// Version 2: the same, the hints, and practice counted apart.
const std::string kFiguresTwo = kFigures + "hints 3 1 4\n" +
                                "practice-games 1 1\n"
                                "practice-rounds 0 2 0\n"
                                "practice-castles 1 1 0 0 0 0\n"
                                "practice-bonus-rounds 0\n"
                                "practice-gambles 2 0 0 0\n"
                                "practice-final-scores 6000 6000\n"
                                "practice-round-gains 3500 3500\n"
                                "practice-longest-run 5\n"
                                "practice-table-ms 90000\n"
                                "practice-measured 0 0 0\n"
                                "practice-hints 2 2 9\n";

// What a version 1 file holds: no hints, no practice, no numbers.
Statistics sampleOne() {
    // Each field mirrors a number in kFigures, so both must change together. They also agree among
    // themselves: roundsBy 1 + 3 + 1 and castles 1 + 0 + 1 + 2 + 0 + 1 both come to 5 rounds.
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
    // The two ids test opposite ends of the hex form: 0xff has to be padded with zeros to 16
    // digits, and 0xfedcba9876543210 uses all 16 with the top bit set. The first game also covers
    // a negative gain and a round with no best known; the second has no rounds, so its line must
    // stop without any round fields.
    stats.games.push_back({0x00000000000000ffULL,
                           true,
                           8750,
                           {{RoundEnd::TakeScore, 3, 4000, 9000}, {RoundEnd::TimeOut, 0, -200, std::nullopt}}});
    stats.games.push_back({0xfedcba9876543210ULL, false, 0, {}});
    return stats;
}

// Builds on sampleOne() and adds just what version 2 can hold, matching the extra lines of
// kFiguresTwo. Fields left out here, such as the practice bonus rounds, stay 0 and are still
// written as 0.
Statistics sample() {
    Statistics stats = sampleOne();
    StatsTotals& t = stats.totals;
    t.hintRounds = 3;
    t.hintedRounds = 1;
    t.hintsUsed = 4;
    StatsTotals& p = stats.practice;
    p.gamesStarted = 1;
    p.gamesFinished = 1;
    p.roundsBy = {0, 2, 0};
    p.castles = {1, 1, 0, 0, 0, 0};
    p.gamblesOffered = 2;
    p.scoreBest = 6000;
    p.scoreSum = 6000;
    p.gainBest = 3500;
    p.gainSum = 3500;
    p.longestRun = 5;
    p.tableMs = 90000;
    p.hintRounds = 2;
    p.hintedRounds = 2;
    p.hintsUsed = 9;
    stats.games[0].number = 12345;
    stats.games[0].kind = GameKind::Daily;
    // Only the second round gets hints, so hintsUsed() on this game has to look past the first
    // round to answer true.
    stats.games[0].rounds[1].hints = 4;
    // The largest number 32 bits can hold; one more, 4294967296, is among the damaged cases below.
    stats.games[1].number = 4294967295U;
    stats.games[1].kind = GameKind::Practice;
    return stats;
}

TEST(StatsFormatTest, WritesPlainLinesAndReadsThemBack) {
    const std::string text = formatStatistics(sample());
    // A round is written as its end, castles, gain, best and hints. T:3:4000:9000:0 is a Take
    // Score with 3 castles, and O:0:-200:-:4 a time-out whose dash stands for a best that is not
    // known.
    EXPECT_EQ(text, "Merlonia statistics 2\n" + kFiguresTwo +
                        "game 00000000000000ff 1 8750 12345 daily T:3:4000:9000:0 O:0:-200:-:4\n"
                        "game fedcba9876543210 0 0 4294967295 practice\n");
    const ParsedStatistics parsed = parseStatistics(text);
    ASSERT_EQ(parsed.reading, StatsReading::Ok);
    EXPECT_EQ(parsed.stats, sample());
    EXPECT_TRUE(parsed.stats.games[0].hintsUsed());
    EXPECT_FALSE(parsed.stats.games[1].hintsUsed());

    // Before any game the bests are unknown, not 0.
    const std::string empty = formatStatistics(Statistics{});
    EXPECT_NE(empty.find("final-scores - 0\n"), std::string::npos);
    EXPECT_EQ(parseStatistics(empty).stats, Statistics{});
    // Empty text has no header line at all and still reads as Ok, unlike text with a wrong header.
    EXPECT_EQ(parseStatistics("").reading, StatsReading::Ok);
}

TEST(StatsFormatTest, AVersionOneFileKeepsEveryFigureAndIsWrittenAsTwo) {
    const std::string one = "Merlonia statistics 1\n" + kFigures +
                            "game 00000000000000ff 1 8750 T:3:4000:9000 O:0:-200:-\n"
                            "game fedcba9876543210 0 0\n";
    const ParsedStatistics parsed = parseStatistics(one);
    ASSERT_EQ(parsed.reading, StatsReading::Ok);
    // sampleOne() leaves hints, practice, number and kind at their defaults, so equality also
    // shows that the reader invents nothing for them.
    EXPECT_EQ(parsed.stats, sampleOne()) << "no number, a fresh kind, no hints";
    const std::string two = formatStatistics(parsed.stats);
    // The version 2 header is 22 characters with its line end.
    EXPECT_EQ(two.substr(0, 22), "Merlonia statistics 2\n");
    EXPECT_NE(two.find("game 00000000000000ff 1 8750 0 fresh T:3:4000:9000:0 O:0:-200:-:0\n"), std::string::npos);
    // Reading the upgraded text again must give the same figures, so the step from version 1 to 2
    // loses nothing.
    EXPECT_EQ(parseStatistics(two).stats, sampleOne());
}

TEST(StatsFormatTest, AVersionTwoLineTheGameWouldNotWriteIsDamaged) {
    const std::string head = "Merlonia statistics 2\n";
    // Every case begins with a header the reader knows, so the damage has to be found in the lines
    // after it. The cut of 21 characters is the length of the last line, "practice-hints 2 2 9"
    // with its line end; it must follow if that line changes.
    const std::string cases[] = {
        head + kFigures,                                       // no hints, no practice
        head + kFiguresTwo.substr(0, kFiguresTwo.size() - 21), // practice-hints missing
        head + kFiguresTwo + "practice-games 1 1\n",           // a practice figure twice
        head + kFiguresTwo + "practice-wins 3\n",
        head + kFiguresTwo + "game 00000000000000ff 1 8750 T:3:4000:9000:0\n", // no number nor kind
        head + kFiguresTwo + "game 00000000000000ff 1 8750 12 Daily\n",
        head + kFiguresTwo + "game 00000000000000ff 1 8750 4294967296 fresh\n",
        head + kFiguresTwo + "game 00000000000000ff 1 8750 12 fresh T:3:4000:9000\n", // a round without hints
        head + kFiguresTwo + "game 00000000000000ff 1 8750 12 fresh T:3:4000:9000:-1\n",
        "Merlonia statistics 1\n" + kFigures + "hints 3 1 4\n", // a version 1 file has no hints
        "Merlonia statistics 1\n" + kFigures + "game 00000000000000ff 1 8750 12 fresh\n",
    };
    for (const std::string& text : cases) {
        const ParsedStatistics parsed = parseStatistics(text);
        EXPECT_EQ(parsed.reading, StatsReading::Damaged) << text;
    }
    // The counterpart to the cases above: the same header and figures are accepted with a
    // well-formed game line. That shows the rejections come from what each case adds, and that
    // number 0 with no rounds is allowed.
    EXPECT_EQ(parseStatistics(head + kFiguresTwo + "game 00000000000000ff 1 8750 0 replayed\n").reading,
              StatsReading::Ok);
}

TEST(StatsFormatTest, AnythingTheGameWouldNotWriteIsDamaged) {
    const std::string head = "Merlonia statistics 1\n";
    const std::string game = "game 00000000000000ff 1 8750 T:3:4000:9000\n";
    // The first cases spoil the header, the next ones the figures, the last ones a game line.
    // Limits are tested just past their edge: a fourth round, 6 castles, and a gain of 2147483648,
    // one above the largest signed 32-bit value. The id must be 16 lower-case digits and the
    // finished mark 0 or 1.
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
        // Nothing read before the fault may leak out. In the last case all figures and the first
        // game line are good, yet the repeated game must leave the whole result empty.
        EXPECT_EQ(parsed.stats, Statistics{}) << text;
    }
    EXPECT_EQ(parseStatistics(head + kFigures + game).reading, StatsReading::Ok);
}

TEST(StatsFormatTest, ALaterVersionIsNotReadAsDamaged) {
    // The version decides before the lines are judged: "wins 3" would be damage under version 1,
    // but here the answer is Newer.
    EXPECT_EQ(parseStatistics("Merlonia statistics 3\nwins 3\n").reading, StatsReading::Newer);
}

TEST(StatsRecordTest, MergingAddsCountsKeepsBestsAndReplacesAGameByItsId) {
    Statistics base = sample();
    StatsChanges changes;
    changes.totals.gamesStarted = 1;
    changes.totals.scoreBest = 5000; // below the best on record
    changes.totals.gainBest = 50000;
    changes.totals.longestRun = 9;
    // This id is already in base as an unfinished game at index 1, so the record takes that place
    // instead of being appended. Id 7 is new and goes to the end, giving 3 games and not 4.
    changes.games.push_back({0xfedcba9876543210ULL, true, 12000, {{RoundEnd::FifthCastle, 5, 12000, 12000}}});
    changes.games.push_back({7, false, 0, {}});
    const Statistics sum = applied(base, changes);
    // Counts add up, 3 + 1 = 4, while bests take the larger side: 91250 stays over 5000, 50000
    // replaces 41000, and the run of 17 stays over 9.
    EXPECT_EQ(sum.totals.gamesStarted, 4);
    EXPECT_EQ(sum.totals.scoreBest, 91250);
    EXPECT_EQ(sum.totals.gainBest, 50000);
    EXPECT_EQ(sum.totals.longestRun, 17);
    ASSERT_EQ(sum.games.size(), 3u);
    EXPECT_TRUE(sum.games[1].finished);
    EXPECT_EQ(sum.games[2].id, 7u);

    // The oldest games go once more than the kept number are recorded.
    std::vector<GameRecord> games;
    // Two games too many are put in, so ids 1 and 2 drop off the front and 3 becomes the oldest.
    for (std::uint64_t id = 1; id <= kKeptGames + 2; ++id) putGame(games, {id, true, 0, {}});
    ASSERT_EQ(games.size(), kKeptGames);
    EXPECT_EQ(games.front().id, 3u);
}

} // namespace
} // namespace merlonia
