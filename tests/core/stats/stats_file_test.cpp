// Statistics.log on disk: copies of the game add up, and whatever stands in
// the file's place is left as it is, with a message that names it.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/stats/stats_file.h"
#include "core/stats/stats_format.h"
#include "fakes/temp_folder.h"

namespace merlonia {
namespace {

using testing::TempFolder;

// What a copy of the game has counted after one finished game of one round. With a score of 4000
// the sum and the best are both 4000, and the round is entered with 1500.
StatsChanges oneGame(std::uint64_t id, std::int32_t score) {
    StatsChanges changes;
    changes.totals.gamesStarted = 1;
    changes.totals.gamesFinished = 1;
    changes.totals.scoreSum = score;
    changes.totals.scoreBest = score;
    changes.games.push_back({id, true, score, {{RoundEnd::TakeScore, 1, score - 2500, std::nullopt}}});
    return changes;
}

TEST(StatsFileTest, EachSaveAddsToWhatTheFileHoldsThen) {
    TempFolder folder;
    const auto file = folder.path() / "Statistics.log";
    // Two copies of the game, each with what it counted since its start.
    saveStatistics(file, oneGame(1, 4000));
    // These changes know nothing of game 1, so a count of 2 can only come from reading the file
    // again before writing. Counts add up, while the best score is the higher of 4000 and 9000.
    const Statistics sum = saveStatistics(file, oneGame(2, 9000));
    EXPECT_EQ(sum.totals.gamesFinished, 2);
    EXPECT_EQ(sum.totals.scoreBest, 9000);
    ASSERT_EQ(sum.games.size(), 2u);

    const StatsLoad read = readStatistics(file);
    EXPECT_TRUE(read.message.empty());
    EXPECT_EQ(read.stats, sum);
    // The player's own file, like Scores.log; no temporary left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    EXPECT_EQ(statisticsFile(folder.path()), file);
    // The name is matched without regard to case, and the spelling found on disk is given back;
    // otherwise a second file would be started beside the renamed one.
    std::filesystem::rename(file, folder.path() / "statistics.LOG");
    EXPECT_EQ(statisticsFile(folder.path()), folder.path() / "statistics.LOG");
}

TEST(StatsFileTest, ADamagedFileIsKeptAsideOnceAndCountingStartsAnew) {
    TempFolder folder;
    // The heading is a valid one, but the games line has one figure where version 1 has two.
    const std::string damaged = "Merlonia statistics 1\ngames 1\n";
    const auto file = folder.write("Statistics.log", damaged);

    // Only looking (the command line) keeps nothing aside.
    StatsLoad read = readStatistics(file);
    EXPECT_FALSE(folder.exists("Statistics.log.bad"));
    EXPECT_NE(read.message.find(file), std::string::npos);

    const StatsLoad opened = openStatistics(file);
    EXPECT_TRUE(opened.writable);
    EXPECT_EQ(opened.stats, Statistics{});
    EXPECT_NE(opened.message.find(file), std::string::npos);
    EXPECT_NE(opened.message.find("Statistics.log.bad"), std::string::npos);
    EXPECT_EQ(folder.read("Statistics.log.bad"), damaged);
    // The first open left a readable file in place of the damaged one, so a second start has
    // nothing to report and nothing more to set aside.
    EXPECT_TRUE(openStatistics(file).message.empty());

    saveStatistics(file, oneGame(1, 4000));
    EXPECT_EQ(readStatistics(file).stats.totals.gamesFinished, 1);
    EXPECT_EQ(folder.read("Statistics.log.bad"), damaged);
}

TEST(StatsFileTest, OfTwoCopiesOpeningADamagedFileAtOnceOneKeepsItAndTheOtherReadsWhatItStarted) {
    TempFolder folder;
    const std::string damaged = "Merlonia statistics 1\ngames 1\n";
    const auto file = folder.write("Statistics.log", damaged);
    // The second copy has seen the damaged file; the first opens it, keeps it
    // and starts anew before the second takes the lock.
    StatsLoad first;
    // The function handed in runs inside the outer call, so both openings interleave in one
    // thread, in the same order on each run.
    const StatsLoad second = openStatistics(file, [&] { first = openStatistics(file); });

    // The outer call must look at the file again once it has the lock. Acting on its first look,
    // it would set the fresh file aside over the damaged one and lose the player's figures.
    EXPECT_EQ(folder.read("Statistics.log.bad"), damaged);
    EXPECT_NE(first.message.find("Statistics.log.bad"), std::string::npos);
    // One message: the second copy reads the fresh file and says nothing.
    EXPECT_TRUE(second.message.empty()) << second.message;
    EXPECT_TRUE(second.writable);
    EXPECT_EQ(readStatistics(file).stats, Statistics{});
    EXPECT_TRUE(readStatistics(file).message.empty());
}

TEST(StatsFileTest, OnlyLookingSaysNothingOfWriting) {
    TempFolder folder;
    const auto file = folder.path() / "Statistics.log";
    // Opening this fails even for root, whom a file without read permission would not stop.
    std::filesystem::create_symlink("Statistics.log", file); // a link that loops
    const StatsLoad read = readStatistics(file);
    EXPECT_NE(read.message.find("cannot be opened"), std::string::npos) << read.message;
    EXPECT_EQ(read.message.find("written"), std::string::npos) << read.message;
    EXPECT_EQ(openStatistics(file).message, read.message) << "the game's start reads it first, too";
}

TEST(StatsFileTest, WhatIsNoStatisticsFileOfOursIsLeftAsItIs) {
    TempFolder folder;
    const auto file = folder.path() / "Statistics.log";
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* said;
    };
    // Each entry puts something else in the file's place and names a word the message must hold.
    // Nobody writes to the pipe, so an ordinary blocking open for reading would wait there
    // forever. The large file is a single byte over the limit.
    const Case cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(file); }, "a folder"},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "a named pipe"},
        {"too large", [&] { folder.write("Statistics.log", std::string(kStatsFileMaxBytes + 1, 'x')); }, "larger"},
        {"a dangling link", [&] { std::filesystem::create_symlink(folder.path() / "elsewhere", file); }, "link"},
        {"a later version's",
         [&] { folder.write("Statistics.log", "Merlonia statistics 7\nfigures we do not know\n"); }, "later version"},
    };
    for (const Case& c : cases) {
        // A failed ASSERT_EQ within make returns from that lambda only; the checks below still
        // run.
        c.make();
        const StatsLoad opened = openStatistics(file);
        EXPECT_FALSE(opened.writable) << c.what;
        EXPECT_NE(opened.message.find(file.string()), std::string::npos) << c.what << ": " << opened.message;
        EXPECT_NE(opened.message.find(c.said), std::string::npos) << c.what << ": " << opened.message;
        EXPECT_THROW(saveStatistics(file, oneGame(1, 4000)), std::system_error) << c.what;
        // Only a damaged file of a known version is set aside; these stay under their own name.
        EXPECT_FALSE(folder.exists("Statistics.log.bad")) << c.what;
        // Frees the name for the next case. For a link it removes the link itself, not what it
        // points to.
        std::filesystem::remove_all(file);
    }
}

TEST(StatsFileTest, AVersionOneFileIsSavedAsTwoAndADamagedTwoIsKeptAside) {
    TempFolder folder;
    const auto file = folder.write("Statistics.log", "Merlonia statistics 1\n"
                                                     "games 4 3\n"
                                                     "rounds 1 5 1\n"
                                                     "castles 2 1 1 2 0 1\n"
                                                     "bonus-rounds 1\n"
                                                     "gambles 7 5 3 2\n"
                                                     "final-scores 91250 120000\n"
                                                     "round-gains 41000 99000\n"
                                                     "longest-run 17\n"
                                                     "table-ms 312000\n"
                                                     "measured 4 70000 99000\n"
                                                     "game 00000000000000ff 1 8750 T:3:4000:9000\n");
    const StatsLoad opened = openStatistics(file);
    ASSERT_TRUE(opened.message.empty()) << opened.message;
    Statistics expected = opened.stats;
    // The figures expected below come from the same reader, so one is checked by value: a reader
    // that dropped them all would otherwise agree with itself.
    EXPECT_EQ(expected.totals.longestRun, 17);
    saveStatistics(file, oneGame(2, 4000));
    const std::string two = folder.read("Statistics.log");
    EXPECT_EQ(two.substr(0, 22), "Merlonia statistics 2\n");
    // applied adds the game in memory as the save did on disk, and both ways must give the same
    // figures.
    expected = applied(expected, oneGame(2, 4000));
    EXPECT_EQ(readStatistics(file).stats, expected) << "every figure of version 1 kept";

    // A line of version 2 the game would not write: the file is kept aside.
    const std::string damaged = two + "game 0000000000000003 1 100 12 Daily\n";
    folder.write("Statistics.log", damaged);
    const StatsLoad again = openStatistics(file);
    // One bad line at the end is enough: nothing of the good lines before it is taken over, and
    // the whole text goes to the .bad file.
    EXPECT_EQ(again.stats, Statistics{});
    EXPECT_EQ(folder.read("Statistics.log.bad"), damaged);
}

} // namespace
} // namespace merlonia
