// Counting from the game's events: what a game's rounds, gambles and end
// come to, with the best possible gain of each deal arriving whenever its
// search ends.
#include <gtest/gtest.h>

#include <deque>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/game/rounds.h"
#include "core/game/shared_state.h"
#include "core/stats/stats_format.h"
#include "core/stats/stats_recorder.h"
#include "core/table/table.h"
#include "fakes/fake_time.h"
#include "fakes/temp_folder.h"
#include "ports/time_port.h"

namespace merlonia {
namespace {

using testing::TempFolder;

// Only the clock is read.
class Clock final : public TimePort {
public:
    double now() const override { return days; }
    std::unique_ptr<Timer> makeTimer(int, std::function<void()>) override { return nullptr; }
    void advanceSeconds(double s) { days += s / kSecondsPerDay; }
    double days = 1000;
};

// Keeps each search until the test answers it.
class HeldSearch final : public BestSearch {
public:
    void start(const RoundPosition& position, Done done) override {
        positions.push_back(position);
        pending = std::move(done); // a new one replaces the one running
    }
    void answer(std::int32_t best, bool proven = true) {
        SolveResult result;
        result.best = best;
        result.proven = proven;
        Done done = std::move(pending);
        pending = nullptr;
        done(result);
    }
    std::vector<RoundPosition> positions;
    Done pending;
};

// Writes when the test says, or fails.
class HeldWriter final : public StatsWriter {
public:
    explicit HeldWriter(std::filesystem::path file) : m_file(std::move(file)) {}
    const std::filesystem::path& file() const override { return m_file; }
    void write(const StatsChanges& changes, Done done) override {
        if (!hold) {
            done(fail ? StatsWritten{std::nullopt, "disk full"} : writeNow(m_file, changes));
            return;
        }
        held.emplace_back(changes, std::move(done));
    }
    void finish() override {
        while (!held.empty()) release();
    }
    void release() {
        auto [changes, done] = std::move(held.front());
        held.pop_front();
        done(writeNow(m_file, changes));
    }
    bool hold = false;
    bool fail = false;
    std::deque<std::pair<StatsChanges, Done>> held;

private:
    std::filesystem::path m_file;
};

class StatsRecorderTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path file = folder.path() / "Statistics.log";
    Clock clock;
    HeldSearch search;
    HeldWriter writer{file};
    StatsRecorder recorder{clock, search, writer, openStatistics(file)};
    SharedState state;
    TableState table;

    void deal(std::int16_t round, std::int32_t score) {
        state.round.intRound = round;
        state.score.lngScore = score;
        state.score.intSpeedBonus = kStartSpeedBonus;
        state.round.varCastlesCleared = 0;
        for (int i = 0; i < kCards; ++i) state.intDeck[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);
        table.intStackPos = kLastPilePlace;
        recorder.roundDealt(state);
    }
    void end(RoundEnd how, std::int32_t score, std::int16_t castles, int pileLeft = 0) {
        state.score.lngScore = score;
        state.round.varCastlesCleared = castles;
        table.intStackPos = static_cast<std::int16_t>(25 + pileLeft);
        recorder.roundEnds(how, state, table);
    }
    Statistics onDisk() const { return parseStatistics(folder.read("Statistics.log")).stats; }
};

TEST_F(StatsRecorderTest, AWholeGameComesToItsFiguresOnDisk) {
    deal(kRoundOne, kStartScore);
    ASSERT_EQ(search.positions.size(), 1u);
    EXPECT_EQ(search.positions[0], dealtPosition(state.intDeck, kStartSpeedBonus));
    recorder.cardTaken(1);
    recorder.cardTaken(2);
    search.answer(30000); // found while the round is played
    clock.advanceSeconds(50);
    state.score.intSpeedBonus = 600;
    // Take Score with three castles: the bonus the game is about to pay
    // (4 pile cards and the speed bonus left) counts in the round's gain.
    end(RoundEnd::TakeScore, 14500, 3, 4);
    recorder.gambleOffered(19100);
    recorder.gambleDecided(28650); // won: half as much again

    deal(kRoundTwo, 28650);
    recorder.cardTaken(7);
    end(RoundEnd::FifthCastle, 90650, 5, 0);
    recorder.gambleOffered(91850);
    recorder.gambleDecided(45925); // lost
    recorder.gameOver(45925);
    search.answer(70000); // after its round was over

    const Statistics stats = onDisk();
    EXPECT_EQ(stats, recorder.current());
    const StatsTotals& t = stats.totals;
    EXPECT_EQ(t.gamesStarted, 1);
    EXPECT_EQ(t.gamesFinished, 1);
    EXPECT_EQ((t.roundsBy), (std::array<std::int64_t, kRoundEnds>{1, 1, 0}));
    EXPECT_EQ((t.castles), (std::array<std::int64_t, kCastleCounts>{0, 0, 0, 1, 0, 1}));
    EXPECT_EQ(t.gamblesOffered, 2);
    EXPECT_EQ(t.gamblesTaken, 2);
    EXPECT_EQ(t.gamblesWon, 1);
    EXPECT_EQ(t.gamblesLost, 1);
    EXPECT_EQ(t.scoreBest, 45925);
    EXPECT_EQ(t.longestRun, 7);
    EXPECT_EQ(t.tableMs, 50000);
    EXPECT_EQ(t.gainBest, 63200); // the fifth castle pays the speed bonus of a new round
    EXPECT_EQ(t.measuredRounds, 2);
    EXPECT_EQ(t.measuredGain, 16600 + 63200);
    EXPECT_EQ(t.measuredBest, 100000);
    ASSERT_EQ(stats.games.size(), 1u);
    const GameRecord& game = stats.games[0];
    EXPECT_TRUE(game.finished);
    EXPECT_EQ(game.finalScore, 45925);
    ASSERT_EQ(game.rounds.size(), 2u);
    EXPECT_EQ(game.rounds[0], (RoundRecord{RoundEnd::TakeScore, 3, 14500 + 4000 + 600 - 2500, 30000}));
    EXPECT_EQ(game.rounds[1], (RoundRecord{RoundEnd::FifthCastle, 5, 63200, 70000}));
}

TEST_F(StatsRecorderTest, ASearchNotProvenOrCutShortLeavesTheRoundNotMeasured) {
    deal(kRoundOne, kStartScore);
    search.answer(9000, false);
    end(RoundEnd::TimeOut, 3000, 1);
    // The next deal replaces the search of this one, which never answers.
    deal(kRoundTwo, 3000);
    end(RoundEnd::TakeScore, 3000, 0);
    const Statistics stats = recorder.current();
    EXPECT_EQ((stats.totals.roundsBy), (std::array<std::int64_t, kRoundEnds>{0, 1, 1}));
    EXPECT_EQ(stats.totals.measuredRounds, 0);
    ASSERT_EQ(stats.games.at(0).rounds.size(), 2u);
    EXPECT_FALSE(stats.games[0].rounds[0].best);
    EXPECT_FALSE(stats.games[0].rounds[1].best);
}

TEST_F(StatsRecorderTest, KeepsEachRoundsDealAndLineForTheBestLineView) {
    state.game.number = 4711;
    deal(kRoundOne, kStartScore);
    EXPECT_FALSE(lastEndedRound(recorder.keptRounds())) << "nothing ended yet";
    search.answer(30000);
    end(RoundEnd::TakeScore, 4500, 1);
    deal(kRoundTwo, 4500);
    // Round 2 in play: Round 1 is the one the table offers.
    EXPECT_EQ(lastEndedRound(recorder.keptRounds()), 0u);
    end(RoundEnd::TakeScore, 5000, 0);
    EXPECT_FALSE(lastEndedRound(recorder.keptRounds())) << "Round 2's search has not answered";
    search.answer(20000, false);
    EXPECT_EQ(lastEndedRound(recorder.keptRounds()), 1u); // after its round, and not proven: kept all the same
    const std::vector<KeptRound>& kept = recorder.keptRounds();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(recorder.keptGame(), recorder.current().games.back().id);
    EXPECT_EQ(kept[0].game, 4711u);
    EXPECT_EQ(kept[0].deal.deck, state.intDeck);
    EXPECT_EQ(kept[0].deal.startScore, kStartScore);
    EXPECT_EQ(kept[0].deal.round, kRoundOne);
    EXPECT_EQ(kept[0].gain, 2000);
    ASSERT_TRUE(kept[0].best);
    EXPECT_EQ(kept[0].best->best, 30000);
    EXPECT_EQ(kept[1].deal.startScore, 4500);
    EXPECT_EQ(kept[1].deal.round, kRoundTwo);
    EXPECT_EQ(kept[1].gain, 500);
    ASSERT_TRUE(kept[1].best);
    EXPECT_FALSE(kept[1].best->proven);
    recorder.gameOver(5000);
    // New Game, dealt while the model still shows Round 2: a new game's
    // first round, its search not answered yet.
    deal(kRoundTwo, 5000);
    ASSERT_EQ(recorder.keptRounds().size(), 1u);
    EXPECT_EQ(recorder.keptRounds()[0].deal.round, kRoundOne);
    EXPECT_FALSE(recorder.keptRounds()[0].best);
    EXPECT_FALSE(recorder.keptRounds()[0].gain);
    recorder.reset();
    EXPECT_TRUE(recorder.keptRounds().empty());
    EXPECT_EQ(recorder.keptGame(), 0u);
}

TEST_F(StatsRecorderTest, NewGameAndAReopenedWindowStartNewGames) {
    deal(kRoundOne, kStartScore);
    end(RoundEnd::TakeScore, 2500, 0);
    deal(kRoundTwo, 2500);
    end(RoundEnd::TakeScore, 2500, 0);
    recorder.gameOver(2500);
    // New Game deals while the state still shows Round 2 and the old score.
    deal(kRoundTwo, 2500);
    end(RoundEnd::TakeScore, 4000, 1);
    // The game window closed mid-game; a new one deals Round 1.
    deal(kRoundOne, kStartScore);
    const Statistics stats = recorder.current();
    EXPECT_EQ(stats.totals.gamesStarted, 3);
    EXPECT_EQ(stats.totals.gamesFinished, 1);
    ASSERT_EQ(stats.games.size(), 3u);
    EXPECT_EQ(stats.games[1].rounds.at(0).gain, 1500);
    EXPECT_FALSE(stats.games[1].finished);
    // Events that belong to no round count nothing.
    recorder.roundEnds(RoundEnd::TakeScore, state, table);
    recorder.gameOver(0);
    end(RoundEnd::TakeScore, 2500, 0);
    end(RoundEnd::TakeScore, 2500, 0);
    EXPECT_EQ(recorder.current().totals.rounds(), 4);
}

// The Bonus Round is counted at its deal; a gamble on a score of 0 leaves
// 0 either way and is no loss.
TEST_F(StatsRecorderTest, TheBonusRoundAndAGambleOnNothingCountAsThemselves) {
    deal(kRoundOne, kStartScore);
    end(RoundEnd::TakeScore, 0, 0);
    recorder.gambleOffered(0);
    recorder.gambleDecided(0);
    deal(kRoundTwo, kStartScore);
    end(RoundEnd::FifthCastle, 85000, 5);
    recorder.gambleOffered(85000);
    recorder.gambleDecided(42500);
    deal(kBonusRound, 42500);
    const StatsTotals t = recorder.current().totals;
    EXPECT_EQ(t.bonusRounds, 1);
    EXPECT_EQ(t.gamblesTaken, 2);
    EXPECT_EQ(t.gamblesWon, 1);
    EXPECT_EQ(t.gamblesLost, 1);
}

// While the disk refuses every write, what is counted waits in memory: the
// best final score stays the best of all, and reaches the file once it can.
TEST_F(StatsRecorderTest, TheBestFinalScoreStaysTheHighestWhileSavesFail) {
    const auto game = [&](std::int32_t finalScore) {
        deal(kRoundOne, kStartScore);
        end(RoundEnd::TakeScore, finalScore, 0);
        recorder.gameOver(finalScore);
    };
    game(4000);
    ASSERT_EQ(onDisk().totals.scoreBest, 4000);
    writer.fail = true;
    game(9000);
    game(6000);
    EXPECT_EQ(recorder.current().totals.scoreBest, 9000);
    writer.fail = false;
    game(5000);
    EXPECT_EQ(onDisk().totals.scoreBest, 9000);
    EXPECT_EQ(onDisk().totals.gamesFinished, 4);
}

TEST_F(StatsRecorderTest, AFailedWriteIsTriedAgainAndAResetWaitsForTheWriteRunning) {
    writer.fail = true;
    deal(kRoundOne, kStartScore);
    end(RoundEnd::TakeScore, 2500, 0);
    EXPECT_EQ(recorder.saveProblem(), "disk full");
    EXPECT_FALSE(folder.exists("Statistics.log"));
    writer.fail = false;
    deal(kRoundTwo, 2500);
    end(RoundEnd::TakeScore, 2500, 0);
    EXPECT_EQ(onDisk().totals.rounds(), 2);
    EXPECT_TRUE(recorder.saveProblem().empty());

    // A reset while a write is still on its way: the write lands, then the
    // file is emptied.
    writer.hold = true;
    recorder.gameOver(2500);
    ASSERT_EQ(writer.held.size(), 1u);
    recorder.reset();
    EXPECT_EQ(recorder.current(), Statistics{});
    writer.release();
    EXPECT_EQ(onDisk(), Statistics{});
    EXPECT_EQ(recorder.current(), Statistics{});

    // Counted but not yet written when the program ends.
    deal(kRoundOne, kStartScore);
    end(RoundEnd::TakeScore, 2500, 0);
    recorder.saveNow();
    EXPECT_EQ(onDisk().totals.gamesStarted, 1);
}

// The reset empties the file under the folder's lock like every save: while
// another copy holds it the window's thread does not sleep, the reset
// waits on the clock and the writes after it wait for the reset.
TEST(StatsResetTest, AResetWaitsForAnotherCopysLockOnTheClock) {
    TempFolder folder;
    const auto file = folder.path() / "Statistics.log";
    StatsChanges played;
    played.totals.gamesStarted = 3;
    saveStatistics(file, played);
    testing::FakeTime time;
    HeldSearch search;
    HeldWriter writer{file};
    StatsRecorder recorder{time, search, writer, openStatistics(file)};

    const int otherCopy = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(otherCopy, LOCK_EX | LOCK_NB), 0);
    recorder.reset();
    SharedState state;
    recorder.roundDealt(state);
    recorder.gameOver(0);
    EXPECT_EQ(time.elapsedMs(), 0);
    time.advance(50);
    EXPECT_EQ(parseStatistics(folder.read("Statistics.log")).stats.totals.gamesStarted, 3) << "nothing yet";
    ::close(otherCopy);
    time.advance(10);
    // Emptied, then the game after the reset written on top.
    EXPECT_EQ(parseStatistics(folder.read("Statistics.log")).stats.totals.gamesStarted, 1);
    EXPECT_EQ(recorder.current().totals.gamesStarted, 1);
}

TEST_F(StatsRecorderTest, PracticeAndLaterTriesOfTheDayCountApartAndHintsCountPerRound) {
    // A game of two rounds, Take Score at once, with these hints.
    const auto play = [&](GameKind kind, std::uint64_t number, int hintsFirst, int hintsSecond) {
        state.game.number = number;
        state.game.kind = kind;
        state.game.dealsMade = 1;
        deal(kRoundOne, kStartScore);
        for (int h = 0; h < hintsFirst; ++h) recorder.hintAsked();
        end(RoundEnd::TakeScore, 3000, 0);
        state.game.dealsMade = 2;
        deal(kRoundTwo, 3000);
        for (int h = 0; h < hintsSecond; ++h) recorder.hintAsked();
        end(RoundEnd::TakeScore, 3500, 0);
        recorder.gameOver(3500);
    };
    play(GameKind::Fresh, 11, 0, 2);
    play(GameKind::Daily, 77, 1, 0);
    play(GameKind::Daily, 77, 0, 0);    // the day's game once more: practice
    play(GameKind::Practice, 11, 3, 0); // hints in practice are counted there
    recorder.hintAsked();               // between games: no round to count it in

    const Statistics stats = recorder.current();
    EXPECT_EQ(onDisk(), stats);
    EXPECT_EQ(stats.totals.gamesStarted, 2);
    EXPECT_EQ(stats.totals.gamesFinished, 2);
    EXPECT_EQ(stats.totals.rounds(), 4);
    EXPECT_EQ(stats.totals.hintRounds, 4);
    EXPECT_EQ(stats.totals.hintedRounds, 2);
    EXPECT_EQ(stats.totals.hintsUsed, 3);
    EXPECT_EQ(stats.practice.gamesStarted, 2);
    EXPECT_EQ(stats.practice.gamesFinished, 2);
    EXPECT_EQ(stats.practice.hintsUsed, 3);
    ASSERT_EQ(stats.games.size(), 4u);
    const GameKind counted[] = {GameKind::Fresh, GameKind::Daily, GameKind::Practice, GameKind::Practice};
    const std::uint64_t numbers[] = {11, 77, 77, 11};
    for (std::size_t g = 0; g < 4; ++g) {
        EXPECT_EQ(stats.games[g].kind, counted[g]) << g;
        EXPECT_EQ(stats.games[g].number, numbers[g]) << g;
    }
    EXPECT_EQ(stats.games[0].rounds[1].hints, 2);
    EXPECT_TRUE(stats.games[1].hintsUsed());
    EXPECT_FALSE(stats.games[2].hintsUsed());
}

} // namespace
} // namespace merlonia
