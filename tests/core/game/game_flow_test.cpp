// The game's flow as sequences: events in, what the flow then says out.
#include <gtest/gtest.h>

#include <functional>

#include "core/game/game_flow.h"

namespace merlonia {
namespace {

using enum FlowState;
using enum Verdict;
using enum WindowBack;

class GameFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        flow.loaded();
        ASSERT_TRUE(flow.firstActivation());
        flow.messageShown();
        flow.messageClosed();
    }
    GameFlow flow;
};

TEST_F(GameFlowTest, OnlyTheFirstActivationAfterTheLoadDeals) {
    EXPECT_EQ(flow.state(), Play);
    EXPECT_FALSE(flow.firstActivation());
    flow.gameWindowClosed();
    flow.loaded();
    EXPECT_TRUE(flow.firstActivation());
    EXPECT_FALSE(flow.firstActivation());
}

TEST_F(GameFlowTest, APressDuringACastleWaitIsKeptUntilTheCastleIsPaid) {
    EXPECT_TRUE(flow.press({10, 20, 1}));
    flow.castleWaitStarts();
    EXPECT_FALSE(flow.takesScore());
    EXPECT_FALSE(flow.press({30, 40, 2}));
    ASSERT_TRUE(flow.hasQueuedPress());
    flow.castleSoundPlayed();
    EXPECT_TRUE(flow.takesScore());
    const TablePress kept = flow.takeQueuedPress();
    EXPECT_EQ(kept.x, 30);
    EXPECT_EQ(kept.source, 2);
    EXPECT_FALSE(flow.hasQueuedPress());
}

TEST_F(GameFlowTest, APressKeptForATableThatIsCountedOffIsVoid) {
    flow.castleWaitStarts();
    flow.press({30, 40, 1});
    flow.castleSoundPlayed();
    flow.roundCountStarts();
    EXPECT_FALSE(flow.hasQueuedPress());
}

TEST_F(GameFlowTest, TheOfferClockStartsOncePerOfferAndNeverAfterTheSmiley) {
    flow.roundCountStarts();
    flow.gambleOffered();
    EXPECT_TRUE(flow.startOfferClock());
    EXPECT_FALSE(flow.startOfferClock()) << "a re-activation";
    flow.gambleAccepted();
    EXPECT_FALSE(flow.startOfferClock());
    EXPECT_TRUE(flow.awaitsBet());
    flow.cardShown();
    flow.betPlaced(Bet::High);
    EXPECT_EQ(flow.state(), ResultPause);
    EXPECT_EQ(flow.bet(), Bet::High);
    flow.gambleOver();
    EXPECT_FALSE(flow.inGamble());
}

TEST_F(GameFlowTest, AGambleLeftEarlyBetsNothing) {
    struct Case {
        bool accepted;
        bool gameClosed;
        WindowBack back;
    };
    for (const Case c : {Case{false, false, Game}, Case{true, false, Game}, Case{true, true, Menu}}) {
        flow.gameWindowClosed();
        flow.loaded();
        flow.firstActivation();
        flow.messageShown();
        flow.messageClosed();
        flow.roundCountStarts();
        flow.gambleOffered();
        if (c.accepted) flow.gambleAccepted();
        const FlowOutcome outcome = c.gameClosed ? flow.gameWindowClosed() : flow.gambleOver();
        EXPECT_EQ(outcome.verdict, Abandoned);
        EXPECT_EQ(outcome.back, c.back);
        EXPECT_FALSE(flow.awaitsBet());
        EXPECT_FALSE(flow.inGamble());
        flow.betPlaced(Bet::Low); // a click that was on its way
        EXPECT_EQ(flow.bet(), Bet::None);
    }
}

// However the gamble's window goes, the game window comes back to finish
// the round, unless the game went first; only a placed bet is kept.
TEST_F(GameFlowTest, TheGambleGoneBringsBackTheGameWindowUnlessTheGameWentFirst) {
    struct Case {
        const char* how;
        std::function<void(GameFlow&)> before;
        FlowOutcome outcome;
        Bet bet;
    };
    const Case cases[] = {
        {"the offer ran out", [](GameFlow& f) { f.offerRanOut(); }, {Finished, false, Game}, Bet::None},
        {"closed during the offer", [](GameFlow&) {}, {Abandoned, false, Game}, Bet::None},
        {"closed while the cards flash",
         [](GameFlow& f) {
             f.gambleAccepted();
             f.cardShown();
         },
         {Abandoned, false, Game},
         Bet::None},
        {"after the result",
         [](GameFlow& f) {
             f.gambleAccepted();
             f.betPlaced(Bet::High);
         },
         {Finished, false, Game},
         Bet::High},
        {"with the game window", [](GameFlow& f) { f.gameWindowClosed(); }, {Abandoned, false, Unchanged}, Bet::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        GameFlow round;
        round.loaded();
        round.firstActivation();
        round.messageShown();
        round.messageClosed();
        round.roundCountStarts();
        round.gambleOffered();
        c.before(round);
        EXPECT_EQ(round.gambleOver(), c.outcome);
        EXPECT_FALSE(round.inGamble());
        EXPECT_EQ(round.bet(), c.bet);
        if (c.outcome.back == Game) {
            EXPECT_EQ(round.state(), RoundCount);
        }
    }
}

TEST_F(GameFlowTest, TheGameWindowClosedDuringTheNameEntrySavesTheScore) {
    flow.roundCountStarts();
    flow.gameOver();
    EXPECT_TRUE(flow.highScoresDue());
    flow.highScoresShown(true);
    EXPECT_FALSE(flow.highScoresDue()) << "once per game";
    EXPECT_EQ(flow.state(), NameEntry);
    const FlowOutcome outcome = flow.gameWindowClosed();
    EXPECT_TRUE(outcome.savesHighScore);
    EXPECT_TRUE(flow.closed());
    flow.highScoresClosed();
    EXPECT_TRUE(flow.closed());
}

TEST_F(GameFlowTest, AWholeGameGoesOnlyByAllowedStepsAndTheHighScoreScreenDecidesTheSave) {
    // Round 1 by a castle and Take Score, with a won gamble.
    EXPECT_TRUE(flow.press({1, 1, 1}));
    flow.castleWaitStarts();
    flow.castleSoundPlayed();
    flow.roundCountStarts();
    EXPECT_TRUE(flow.blocksEvents());
    flow.gambleOffered();
    EXPECT_FALSE(flow.blocksEvents());
    EXPECT_TRUE(flow.startOfferClock());
    flow.gambleAccepted();
    flow.cardShown();
    flow.betPlaced(Bet::Low);
    EXPECT_TRUE(flow.blocksEvents());
    flow.gambleOver();
    flow.messageShown();
    flow.messageClosed();
    flow.roundGoesOn();
    // Round 2 by time-out, the offer left to run out: game over.
    flow.roundCountStarts();
    flow.gambleOffered();
    flow.offerRanOut();
    flow.gameOver();
    ASSERT_TRUE(flow.highScoresDue());
    flow.highScoresShown(true);
    EXPECT_EQ(flow.state(), NameEntry);
    EXPECT_FALSE(flow.takesScore());
    const FlowOutcome entered = flow.highScoresClosed();
    EXPECT_TRUE(entered.savesHighScore);
    EXPECT_EQ(entered.back, Game);
    EXPECT_EQ(flow.state(), GameOver);
    // New Game.
    EXPECT_TRUE(flow.takesScore());
    flow.messageShown();
    flow.messageClosed();
    EXPECT_EQ(flow.state(), Play);
    // A later game's end that only shows the table saves nothing.
    flow.roundCountStarts();
    flow.gambleOffered();
    flow.offerRanOut();
    flow.gameOver();
    flow.highScoresShown(false);
    EXPECT_FALSE(flow.highScoresClosed().savesHighScore);
}

TEST(GameFlowSteps, OnlyTheGamesOwnStepsAreAllowed) {
    struct Step {
        FlowState from, to;
        bool allowed;
    };
    const Step steps[] = {
        {Play, CastleWait, true},
        {CastleWait, Play, true},
        {RoundCount, Offer, true},
        {ResultPause, RoundCount, true},
        {GameOver, MessageScreen, true},
        {Flashing, Closed, true},
        {Play, Offer, false},
        {Offer, Play, false},
        {CastleWait, RoundCount, false},
        {GameOver, Play, false},
        {Closed, Play, false},
        {ResultPause, Flashing, false},
        {MessageScreen, RoundCount, false},
        {NameEntry, Play, false},
    };
    for (const Step& step : steps)
        EXPECT_EQ(allowedTransition(step.from, step.to), step.allowed)
            << static_cast<int>(step.from) << " to " << static_cast<int>(step.to);
}

// A step that cannot follow the one before is refused in every build: the
// game stays where it was, nothing it would bring is due, and the first is
// named on stderr, once.
TEST_F(GameFlowTest, AStepThatCannotFollowIsRefusedAndNamedOnce) {
    ::testing::internal::CaptureStderr();
    flow.gameOver(); // from play, with no round's end
    EXPECT_EQ(flow.state(), Play);
    EXPECT_FALSE(flow.highScoresDue());
    flow.roundCountStarts();
    flow.gambleOffered();
    flow.messageShown(); // the gamble's window still up
    flow.roundGoesOn();
    EXPECT_EQ(flow.state(), Offer);
    EXPECT_TRUE(flow.startOfferClock()) << "the offer as it was";
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "merlonia: refused a step of the game from play to game over\n");
}

TEST_F(GameFlowTest, WhatAPressAndACloseDoInEachStep) {
    // Play: a press counts, a close goes at once.
    EXPECT_TRUE(flow.press({1, 1, 1}));
    EXPECT_EQ(flow.closeAsked(), Abandoned);
    // The count and the gamble's result stand the game still: a press is
    // lost, not kept, and a close waits for the step's end.
    flow.roundCountStarts();
    EXPECT_FALSE(flow.press({1, 1, 1}));
    EXPECT_FALSE(flow.hasQueuedPress());
    EXPECT_EQ(flow.closeAsked(), Deferred);
    flow.gambleOffered();
    EXPECT_FALSE(flow.press({1, 1, 1}));
    EXPECT_EQ(flow.closeAsked(), Abandoned);
    flow.gambleAccepted();
    flow.betPlaced(Bet::High);
    EXPECT_EQ(flow.closeAsked(), Deferred);
    flow.gambleOver();
    // The message screen hides the table: presses are refused.
    flow.messageShown();
    EXPECT_FALSE(flow.press({1, 1, 1}));
    EXPECT_FALSE(flow.hasQueuedPress());
    EXPECT_FALSE(flow.takesScore());
}

TEST_F(GameFlowTest, TheGameGoesOnOnceAfterAStepThatStoodItStill) {
    int goesOn = 0;
    flow.onUnblocked = [&] { ++goesOn; };
    flow.roundCountStarts();
    EXPECT_EQ(goesOn, 0);
    flow.gambleOffered();
    EXPECT_EQ(goesOn, 1);
    flow.gambleAccepted();
    flow.betPlaced(Bet::High);
    flow.gambleOver(); // the result, then the round's end: still standing
    EXPECT_EQ(goesOn, 1);
    flow.messageShown();
    EXPECT_EQ(goesOn, 2);
}

} // namespace
} // namespace merlonia
