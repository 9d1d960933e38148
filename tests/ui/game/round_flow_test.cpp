// Whole rounds through the real windows, in virtual time.
#include <QApplication>
#include <QTest>

#include "core/game/durations.h"
#include "fakes/find_control.h"
#include "fakes/flow_wait.h"
#include "fakes/shown_text.h"
#include "ui/gamble/hilo_window.h"
#include "ui/game/merlon_fixture.h"
#include "ui/screens/message_screen.h"
#include <QPushButton>

namespace merlonia::testing {
namespace {

class RoundFlowTest : public MerlonTest {
protected:
    // Castle 1's top (card 0, an Ace) face up on a Two, with `cleared` castles
    // already cleared this round.
    void readyToClearCastleOne(int cleared) {
        arrangeIdentityDeck(4);
        game.view().table().intCardState[0] = kFaceUp;
        state.round.varCastlesCleared = static_cast<std::int16_t>(cleared);
    }
    // Records every message the message screen shows from now on.
    void watchMessages() {
        f.time.at(0, [this] { pollMessages(); });
    }
    void pollMessages() {
        for (auto* widget : QApplication::topLevelWidgets()) {
            if (auto* screen = qobject_cast<Zephmess*>(widget); screen && screen->isVisible()) {
                const std::string text = shownText(screen, "LbMessage");
                if (messages.empty() || messages.back() != text) messages.push_back(text);
            }
        }
        if (polling) f.time.at(500, [this] { pollMessages(); });
    }
    void TearDown() override { polling = false; }
    void endRoundTwoByTheFifthCastle(std::int32_t scoreBefore) {
        state.round.intRound = 2;
        readyToClearCastleOne(4);
        game.view().table().intStackPos = 25; // an empty pile
        state.score.intSpeedBonus = 0;
        state.score.lngScore = scoreBefore;
        watchMessages();
        pressPlace(0);
        f.time.waitUntil([this] { return state.round.intRound != 2; });
    }
    // Take Score, and the round's end run until the game waits for the
    // player again.
    void takeScore() {
        game.cmdtakescore_Click();
        f.time.waitUntil([this] { return waitsForPlayer(game.flow()); });
    }
    std::vector<std::string> messages;
    bool polling = true;
};

TEST_F(RoundFlowTest, TheFifthCastleEndsRoundOneWithItsBonusesAndRoundTwoFollows) {
    readyToClearCastleOne(4);
    watchMessages();
    pressPlace(0);
    f.time.waitUntil([this] { return state.round.intRound == 2; });
    // 100 for the card, 10,000 for the fifth castle, 25 pile cards and the
    // whole speed bonus; the declined gamble changes nothing.
    EXPECT_EQ(state.score.lngScore, 2500 + 100 + 10000 + 25000 + 1200);
    EXPECT_EQ(shownText(&game, "LbRound"), "Round 2");
    EXPECT_EQ(shownText(&game, "LbScore"), "38,800");
    EXPECT_EQ(shownText(&game, "LbCastle1"), "");
    EXPECT_EQ(shownText(&game, "LbRun"), "0");
    EXPECT_EQ(shownText(&game, "LbSpeed"), "1,200");
    EXPECT_EQ(shownGauge(&game, "Gauge1"), 0);
    EXPECT_FALSE(game.round().clockRunning());
    EXPECT_EQ(messages, std::vector<std::string>{"Get ready for Round 2"});
    EXPECT_EQ(control<TakeScorePanel>(&game, "cmdtakescore")->caption().toStdString(), "Take Score");
}

TEST_F(RoundFlowTest, RoundTwoEndsTheGameBelow80000) {
    endRoundTwoByTheFifthCastle(69899); // + 100 for the card + 10,000 = 79,999
    EXPECT_EQ(state.round.intRound, 1);
    EXPECT_EQ(shownText(&game, "LbRound"), "Game Over");
    EXPECT_EQ(control<TakeScorePanel>(&game, "cmdtakescore")->caption().toStdString(), "New Game");
    EXPECT_EQ(state.round.intGameOver, 1);
}

TEST_F(RoundFlowTest, RoundTwoEarnsTheBonusRoundFrom80000) {
    endRoundTwoByTheFifthCastle(69900);
    EXPECT_EQ(state.round.intRound, 3);
    EXPECT_EQ(shownText(&game, "LbRound"), "Bonus Round");
    EXPECT_EQ(messages, std::vector<std::string>{"Get ready for Bonus Round"});
}

TEST_F(RoundFlowTest, TheBonusRoundAlwaysEndsTheGame) {
    state.round.intRound = 3;
    readyToClearCastleOne(4);
    pressPlace(0);
    f.time.waitUntil([this] { return state.round.intRound == 1; });
    EXPECT_EQ(shownText(&game, "LbRound"), "Game Over");
    EXPECT_EQ(state.round.intGameOver, 1);
}

TEST_F(RoundFlowTest, TakeScoreInRoundOneWithTwoCastlesGoesToRoundTwoAtTheStartScore) {
    state.round.varCastlesCleared = 2;
    state.score.lngScore = 1900;
    state.shown.setScore(state.score.lngScore);
    game.panel().show(state.shown);
    watchMessages();
    takeScore();
    EXPECT_EQ(state.round.intRound, 2);
    EXPECT_EQ(state.score.lngScore, 2500);
    EXPECT_EQ(shownText(&game, "LbScore"), "2,500");
    EXPECT_EQ(messages, std::vector<std::string>{"Get ready for Round 2"});
    for (const auto& p : f.sound.played) EXPECT_NE(p.file, "bonus.wav");
}

TEST_F(RoundFlowTest, AWonGambleCanEarnTheBonusRound) {
    state.round.intRound = 2;
    state.score.lngScore = 79000;
    // The gamble starts its high sequence at 50 and shows it first (49, an
    // Eight or higher); then a picture for the message and a deal.
    f.random.sequence = {0.0, 0.99, 0.0, 0.5};
    for (int card = 0; card < 52; ++card) f.random.sequence.push_back((card + 0.5) / 52);
    f.random.next = 0;
    HiLo* gamble = nullptr;
    f.time.at(100, [&] {
        for (auto* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<HiLo*>(widget); window && window->isVisible()) gamble = window;
        }
        ASSERT_NE(gamble, nullptr);
        clickControl(gamble, "CmdDouble");
    });
    f.time.at(100 + 250, [&] { clickControl(gamble, "CmdHigh"); });
    watchMessages();
    takeScore();
    EXPECT_EQ(state.score.lngScore, 118500);
    EXPECT_EQ(state.round.intRound, 3);
    EXPECT_EQ(shownText(&game, "LbRound"), "Bonus Round");
    EXPECT_EQ(messages, std::vector<std::string>{"Get ready for Bonus Round"});
}

TEST_F(RoundFlowTest, TakeScoreDuringTheCastleSoundDoesNothingAndBeepsOnPress) {
    readyToClearCastleOne(0);
    bool tried = false;
    f.time.at(0, [&] {
        tried = true;
        auto* takeScore = control<TakeScorePanel>(&game, "cmdtakescore");
        QTest::mousePress(takeScore, Qt::LeftButton, {}, QPoint(40, 45));
        QTest::mouseRelease(takeScore, Qt::LeftButton, {}, QPoint(40, 45));
        EXPECT_FALSE(takeScore->pressedLook());
        // Its picture only looks pressed: the beep is the frame's.
        QWidget* picture = control(&game, "Pictakescore");
        QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(40, 15));
        EXPECT_TRUE(takeScore->pressedLook());
        QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(40, 15));
        EXPECT_FALSE(takeScore->pressedLook());
    });
    pressPlace(0);
    f.time.advance(5);
    EXPECT_TRUE(tried);
    EXPECT_EQ(f.dialogs.beeps, 1);
    EXPECT_EQ(state.round.intRound, 0);
    EXPECT_EQ(state.intStackEnabled, 1);
}

class CastleWaitTest : public RoundFlowTest {
protected:
    // Castles 1 and 2 can be cleared one after the other: an Ace on the
    // first top over a Two on the stack, then a Two on the second.
    void readyToClearCastlesOneAndTwo() {
        readyToClearCastleOne(0);
        state.intDeck[1] = 5;
        game.view().table().intCardState[1] = kFaceUp;
        game.view().subRedrawCards();
        scoreBefore = state.score.lngScore;
        soundsBefore = f.sound.played.size();
    }
    void expectBothCastlesPaid() {
        EXPECT_EQ(shownText(&game, "LbCastle1"), "2,000");
        EXPECT_EQ(shownText(&game, "LbCastle2"), "4,000");
        // 100 and 200 for the two cards of the run, and each castle's bonus.
        EXPECT_EQ(state.score.lngScore, scoreBefore + 100 + 200 + 2000 + 4000);
        EXPECT_EQ(state.round.varCastlesCleared, 2);
        const auto played = sounds();
        EXPECT_EQ(std::count(played.begin(), played.end(), "castle1.wav"), 2);
        EXPECT_EQ(state.round.intRound, 0);
        EXPECT_LT(f.time.elapsedMs() - startMs, 1000) << "no press waits for the round's time-out";
    }
    std::vector<std::string> sounds() const { return soundsSince(soundsBefore); }
    std::int32_t scoreBefore = 0;
    std::size_t soundsBefore = 0;
    long long startMs = 0;
};

TEST_F(CastleWaitTest, ASecondCastleTakenDuringTheFirstCastlesWaitPaysItsOwnBonus) {
    readyToClearCastlesOneAndTwo();
    startMs = f.time.elapsedMs();
    f.time.at(0, [&] { QTest::mousePress(&game, Qt::LeftButton, {}, QPoint(placeX(1) + 10, placeY(1) + 60)); });
    pressPlace(0);
    f.time.advance(10);
    expectBothCastlesPaid();
}

TEST_F(CastleWaitTest, ACastlePressAtTheCastleSoundsOwnTickIsPaidToo) {
    readyToClearCastlesOneAndTwo();
    startMs = f.time.elapsedMs();
    // Due with the sound's tick, the press comes just before it.
    f.time.at(kSoundAfterEventsMs,
              [&] { QTest::mousePress(&game, Qt::LeftButton, {}, QPoint(placeX(1) + 10, placeY(1) + 60)); });
    pressPlace(0);
    f.time.advance(10);
    expectBothCastlesPaid();
}

// The count stands the game still: what the player does meanwhile is lost,
// and a close takes effect once the count is over, when the gamble is up.
TEST_F(RoundFlowTest, TheRoundsCountTakesNoInputAndHoldsACloseUntilItIsOver) {
    state.round.varCastlesCleared = 3;
    state.score.intSpeedBonus = 100; // two ticks of 100 ms, then 25 pile cards
    const long long start = f.time.elapsedMs();
    long long closedAt = -1;
    f.time.at(150, [&] {
        QTest::mouseClick(control<TakeScorePanel>(&game, "cmdtakescore"), Qt::LeftButton, {}, QPoint(40, 45));
        QTest::keyClick(&game, Qt::Key_Right);
        QTest::mouseClick(&game, Qt::LeftButton, {}, QPoint(placeX(20) + 10, placeY(20) + 60));
        game.close();
        EXPECT_TRUE(game.isVisible());
    });
    game.onUnloaded = [&] { closedAt = f.time.elapsedMs() - start; };
    takeScore();
    EXPECT_EQ(f.dialogs.beeps, 0);
    EXPECT_FALSE(game.view().focusRing());
    EXPECT_EQ(state.score.intRun, 0) << "no card taken";
    EXPECT_EQ(closedAt, 27 * 100) << "the close waited for the whole count";
    EXPECT_EQ(game.flow().state(), FlowState::Closed);
    EXPECT_EQ(state.round.intRound, 0);
}

TEST_F(RoundFlowTest, AGameOverWithAScoreEqualToTheFifthKeepsOnlyTheHighRun) {
    state.round.intRound = 3;
    state.hiScores.dblLowHiScore = 5000;
    state.score.lngScore = 5000;
    state.hiScores.intHiRun = 9;
    takeScore();
    EXPECT_EQ(state.round.intRound, 1);
    EXPECT_EQ(state.score.lngScore, 0);
    EXPECT_EQ(state.intNewHiScore, 0);
    EXPECT_EQ(shownText(&game, "LbSpeed"), "0");
    EXPECT_EQ(shownGauge(&game, "Gauge1"), 0);
    const std::string file = folder.read("Scores.log");
    ASSERT_EQ(file.size(), 48u);
    EXPECT_EQ(file.substr(6, 2), "9 ");
}

TEST_F(RoundFlowTest, TimeOutInTheBonusRoundEndsTheGame) {
    state.round.intRound = 3;
    pressStackCard();
    f.time.waitUntil([this] { return state.round.intRound == 1; });
    EXPECT_EQ(shownText(&game, "LbRound"), "Game Over");
    EXPECT_EQ(state.round.intGameOver, 1);
    EXPECT_GE(f.time.elapsedMs(), 96000);
}

TEST_F(RoundFlowTest, TwoDoubleClicksOnTheBottomPanelRestoreTheTitle) {
    QTest::mouseDClick(&game.panel(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(game.windowTitle().toStdString(), " MERLONIA");
    QTest::mouseDClick(&game.panel(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(game.windowTitle().toStdString(), "MERLONIA");
}

} // namespace
} // namespace merlonia::testing
