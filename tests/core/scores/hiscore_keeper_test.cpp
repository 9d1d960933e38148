// The game's side of Scores.log when the disk is not there for it: a full
// disk, another copy of the game holding the folder's lock, another copy
// having saved a better table since this one read it. Nothing the player
// earned is lost while the program runs, and the window's thread never
// sleeps on the lock.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <gtest/gtest.h>

#include "core/game/game_model.h"
#include "core/game/round_screen.h"
#include "core/game/rounds.h"
#include "core/scores/hiscore_keeper.h"
#include "fakes/core_fakes.h"
#include "fakes/fake_time.h"
#include "scores_fixture.h"

namespace merlonia {
namespace {

using testing::FakeDialogs;
using testing::FakeTime;

class QuietScreen final : public RoundScreen {
public:
    void redrawPanel(bool) override {}
    void paintNow() override {}
    void redrawTable() override {}
    void wipeStackCard() override {}
    void drawStackCard(bool) override {}
    void showRefusal(int) override {}
    void showCheer(Cheer) override {}
    void clearCheers() override {}
    void showCastleCleared(int) override {}
    void showCastleBonus(int, const std::string&) override {}
    void clearCastleBonus(int) override {}
    bool dealRound() override { return true; }
    void restoreTable() override {}
    void focusTakeScore() override {}
    void focusTable() override {}
    void ignoreInput(bool) override {}
    void openMessage(const std::string&, std::function<void()>) override {}
    void openGamble(std::function<void()>) override {}
    void openHighScores() override {}
};

// Files may not grow past a few bytes while it lives: a write fails as on a
// full disk (EFBIG where the disk says ENOSPC), reading works.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_was);
        rlimit small = m_was;
        small.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &m_was); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_was{};
};

// Another copy of the game in the middle of its save: the folder's lock,
// held on a descriptor of its own.
class OtherCopysLock {
public:
    explicit OtherCopysLock(const fs::path& folder) : m_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY)) {
        EXPECT_EQ(::flock(m_fd, LOCK_EX | LOCK_NB), 0);
    }
    ~OtherCopysLock() { release(); }
    OtherCopysLock(const OtherCopysLock&) = delete;
    OtherCopysLock& operator=(const OtherCopysLock&) = delete;
    void release() {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

class HiScoreKeeperTest : public test::ScoresFolder {
protected:
    // A game window's keeper: a new one for every game window, the model
    // lives on.
    HiScoreKeeper& window() {
        keeper.emplace(model, screen, dialogs, time, dir.string());
        keeper->subReadHiScore();
        return *keeper;
    }
    // The final score enters the table under name.
    void enter(HiScoreKeeper& k, std::int32_t score, const std::string& name) {
        model.score.lngScore = score;
        model.round.intGameOver = 1;
        k.gameEnds();
        ASSERT_FALSE(scoreMissesTable(model)) << score;
        HiScorePlacement placed = k.screenOpens();
        placed.rows[static_cast<std::size_t>(placed.intHiPlace - 1)].name = name;
        k.tableTaken(placed.rows);
        k.screenClosed();
    }
    HiScores onDisk() { return readHiScores(scoresFile(dir)); }

    GameModel model;
    QuietScreen screen;
    FakeDialogs dialogs;
    FakeTime time;
    std::optional<HiScoreKeeper> keeper;
};

TEST_F(HiScoreKeeperTest, ATableTheFullDiskRefusedIsWrittenAtTheNextChance) {
    HiScoreKeeper& first = window();
    {
        const FullDisk full;
        enter(first, 7000, "ADA");
    }
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_NE(dialogs.boxes[0].text.find("the high scores"), std::string::npos) << dialogs.boxes[0].text;
    EXPECT_EQ(slurp(), "");

    // The next game window still shows it, and its high run's save is the
    // next chance: the table goes with it.
    HiScoreKeeper& second = window();
    EXPECT_EQ(model.hiScores.strHiName[0], "ADA");
    model.score.lngScore = 0;
    second.gameEnds();
    second.subNewHiRun();
    EXPECT_EQ(onDisk().strHiName[0], "ADA");
    EXPECT_EQ(onDisk().dblHiScore[0], 7000);
    EXPECT_FALSE(model.unsavedScores.any());
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

TEST_F(HiScoreKeeperTest, WhatTwoGamesCouldNotSaveGoesTogetherAtTheProgramsEnd) {
    {
        const FullDisk full;
        enter(window(), 7000, "ADA");
        enter(window(), 9000, "BEA");
        EXPECT_TRUE(saveUnsavedScores(dir, model, LockWait::None));
    }
    EXPECT_FALSE(saveUnsavedScores(dir, model, LockWait::Bounded));
    const HiScores table = onDisk();
    EXPECT_EQ(table.strHiName[0], "BEA");
    EXPECT_EQ(table.strHiName[1], "ADA");
    EXPECT_EQ(table.strHiName[2], kNoName);
}

TEST_F(HiScoreKeeperTest, AGameEndJudgesTheScoreAgainstWhatOtherCopiesSavedSince) {
    HiScoreKeeper& k = window();
    // Another copy fills the table after this one read it.
    HiScores better = defaultHiScores();
    better.dblHiScore = {50000, 40000, 30000, 20000, 10000};
    better.strHiName = {"A", "B", "C", "D", "E"};
    better.isDefault = false;
    writeHiScores(scoresFile(dir), better);

    model.score.lngScore = 8000;
    {
        // Read even while that copy holds the lock: the file is whole.
        const OtherCopysLock busy(dir);
        k.gameEnds();
    }
    EXPECT_TRUE(scoreMissesTable(model)) << "no name asked for a score the table will not take";
    EXPECT_EQ(model.hiScores.strHiName[0], "A");
}

TEST_F(HiScoreKeeperTest, ASaveWaitsForAnotherCopysLockOnTheClockNotTheThread) {
    HiScoreKeeper& k = window();
    OtherCopysLock busy(dir);
    enter(k, 7000, "ADA");
    // Nothing slept: the save waits, the table is the player's meanwhile.
    EXPECT_EQ(time.elapsedMs(), 0);
    EXPECT_EQ(slurp(), "");
    EXPECT_EQ(model.hiScores.strHiName[0], "ADA");
    time.advance(100);
    EXPECT_EQ(slurp(), "");
    busy.release();
    time.advance(10);
    EXPECT_EQ(onDisk().strHiName[0], "ADA");
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(HiScoreKeeperTest, ALockHeldForSecondsLeavesTheTableForTheNextChance) {
    HiScoreKeeper& k = window();
    {
        const OtherCopysLock busy(dir);
        enter(k, 7000, "ADA");
        time.advance(6000);
        EXPECT_EQ(time.activeTimers(), 0) << "no timer left ticking";
    }
    EXPECT_EQ(slurp(), "");
    EXPECT_TRUE(model.unsavedScores.any());
    EXPECT_FALSE(saveUnsavedScores(dir, model, LockWait::None));
    EXPECT_EQ(onDisk().strHiName[0], "ADA");
}

} // namespace
} // namespace merlonia
