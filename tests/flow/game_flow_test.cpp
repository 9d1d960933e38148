// The table of interruptions and the flow that follows it.
#include <gtest/gtest.h>

#include "core/game/game_flow.h"

namespace merlonia {
namespace {

using enum FlowState;
using enum Verdict;
using enum WindowBack;

// The three values are the verdict, whether the high score is saved, and which window comes back.
// These names serve as the cells of kTable, so each one must spell out the whole outcome.
constexpr FlowOutcome goesOn{Unaffected, false, Unchanged};
constexpr FlowOutcome refused{Refused, false, Unchanged};
constexpr FlowOutcome queued{Queued, false, Unchanged};
constexpr FlowOutcome blocked{Deferred, false, Unchanged};
constexpr FlowOutcome toMenu{Abandoned, false, Menu};    // the game is dropped
constexpr FlowOutcome ends{Abandoned, false, Unchanged}; // nothing to keep
constexpr FlowOutcome declined{Abandoned, false, Game};  // the score stays as it was
// The saved outcomes differ from the gone ones below only in the flag. Closing during the name
// entry still has a score to keep, while closing the plain high score display has none.
constexpr FlowOutcome savedToMenu{Finished, true, Menu};
constexpr FlowOutcome savedToGame{Finished, true, Game};
constexpr FlowOutcome savedAndEnds{Finished, true, Unchanged};
constexpr FlowOutcome goneToMenu{Finished, false, Menu};
constexpr FlowOutcome goneToGame{Finished, false, Game};
constexpr FlowOutcome goneAndEnds{Finished, false, Unchanged};

// What one state answers to each of the five interruptions. The rows are filled by position, so
// the fields must stay in the order of the table's columns: two swapped outcomes would still
// compile.
struct Row {
    FlowState state;
    FlowOutcome gameClosed, ownClosed, otherActivated, press, programEnds;
};

// clang-format off
const Row kTable[] = {
    //                  game window closed  own window closed  other activated  table press  program ends
    {MessageScreen,     toMenu,             refused,           goesOn,          refused,     ends},
    {Play,              toMenu,             toMenu,            goesOn,          goesOn,      ends},
    {CastleWait,        toMenu,             toMenu,            goesOn,          queued,      ends},
    {RoundCount,        blocked,            blocked,           blocked,         blocked,     blocked},
    {Offer,             toMenu,             declined,          goesOn,          refused,     ends},
    {Choosing,          toMenu,             declined,          goesOn,          refused,     ends},
    {Flashing,          toMenu,             declined,          goesOn,          refused,     ends},
    {ResultPause,       blocked,            blocked,           blocked,         blocked,     blocked},
    {GameOver,          toMenu,             toMenu,            goesOn,          refused,     ends},
    {NameEntry,         savedToMenu,        savedToGame,       goesOn,          refused,     savedAndEnds},
    {HighScoreDisplay,  goneToMenu,         goneToGame,        goesOn,          refused,     goneAndEnds},
    {Tour,              goesOn,             goneToMenu,        goesOn,          refused,     ends},
    {SlideShow,         goesOn,             goneToMenu,        goesOn,          refused,     ends},
    {AboutBox,          goesOn,             goneToMenu,        goesOn,          refused,     ends},
};
// clang-format on

TEST(InterruptionTable, EveryStateHasOneOutcomeForEveryInterruption) {
    // The loop visits just the states that have a row, so a new FlowState is covered once it gets
    // a row of its own.
    for (const Row& row : kTable) {
        // All rows share the same checks, so the state's number is what tells which row failed.
        SCOPED_TRACE(static_cast<int>(row.state));
        EXPECT_EQ(interruptionOutcome(row.state, Interruption::GameWindowClosed), row.gameClosed);
        EXPECT_EQ(interruptionOutcome(row.state, Interruption::OwnWindowClosed), row.ownClosed);
        EXPECT_EQ(interruptionOutcome(row.state, Interruption::OtherWindowActivated), row.otherActivated);
        EXPECT_EQ(interruptionOutcome(row.state, Interruption::TablePress), row.press);
        EXPECT_EQ(interruptionOutcome(row.state, Interruption::ProgramEnds), row.programEnds);
    }
}

TEST(InterruptionTable, NoActivationOfAnotherWindowChangesAState) {
    for (const Row& row : kTable) {
        // Deferred is accepted beside Unaffected because RoundCount and ResultPause put off every
        // interruption, an activation included.
        const Verdict verdict = interruptionOutcome(row.state, Interruption::OtherWindowActivated).verdict;
        EXPECT_TRUE(verdict == Unaffected || verdict == Deferred) << static_cast<int>(row.state);
    }
}

// Each test starts in Play, reached by the same calls as a real start: load, first activation,
// message shown, message closed.
class GameFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        flow.loaded();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on from a
        // half-started game.
        ASSERT_TRUE(flow.firstActivation());
        flow.messageShown();
        flow.messageClosed();
    }
    // The flow reports through these flags and is built on them, so they are declared first and
    // outlive it.
    SharedState shared;
    GameFlow flow{shared};
};

TEST_F(GameFlowTest, OnlyTheFirstActivationAfterTheLoadDeals) {
    EXPECT_EQ(flow.state(), Play);
    // SetUp has already used up the activation that deals. Another load arms it again, for one
    // activation.
    EXPECT_FALSE(flow.firstActivation());
    flow.loaded();
    EXPECT_TRUE(flow.firstActivation());
    EXPECT_FALSE(flow.firstActivation());
}

TEST_F(GameFlowTest, APressDuringACastleWaitIsKeptUntilTheCastleIsPaid) {
    // In Play a press is to be carried out at once, which true says. During the wait below the
    // answer is false and the press is put aside.
    EXPECT_TRUE(flow.press({10, 20, 1}));
    flow.castleWaitStarts();
    EXPECT_FALSE(flow.takesScore());
    EXPECT_EQ(shared.intAttScreen, 0);
    EXPECT_FALSE(flow.press({30, 40, 2}));
    ASSERT_TRUE(flow.hasQueuedPress());
    // The end of the sound lets scores count again but leaves the press in the queue. Taking it is
    // a separate step, and that step empties the queue.
    flow.castleSoundPlayed();
    EXPECT_EQ(shared.intAttScreen, 1);
    EXPECT_TRUE(flow.takesScore());
    const TablePress kept = flow.takeQueuedPress();
    EXPECT_EQ(kept.x, 30);
    EXPECT_EQ(kept.source, 2);
    EXPECT_FALSE(flow.hasQueuedPress());
}

TEST_F(GameFlowTest, APressKeptForATableThatIsCountedOffIsVoid) {
    flow.castleWaitStarts();
    flow.press({30, 40, 1});
    // The wait ends with the press still queued, as nobody takes it. It is therefore the start of
    // the round count that has to drop it, or it would strike a table the player never aimed at.
    flow.castleSoundPlayed();
    flow.roundCountStarts();
    EXPECT_FALSE(flow.hasQueuedPress());
}

TEST_F(GameFlowTest, TheOfferClockStartsOncePerOfferAndNeverAfterTheSmiley) {
    flow.roundCountStarts();
    flow.gambleOffered();
    EXPECT_EQ(shared.intHiLoDone, 0);
    // True means that this call started the clock. A window can be activated many times during one
    // offer, and a second start would give the player fresh time.
    EXPECT_TRUE(flow.startOfferClock());
    EXPECT_FALSE(flow.startOfferClock()) << "a re-activation";
    flow.gambleAccepted();
    EXPECT_FALSE(flow.startOfferClock());
    EXPECT_TRUE(flow.awaitsBet());
    flow.cardShown();
    // A bet moves straight on to the result pause, and intHiLoDone is already 1 there, before
    // gambleOver ends the gamble.
    flow.betPlaced(Bet::High);
    EXPECT_EQ(flow.state(), ResultPause);
    EXPECT_EQ(flow.bet(), Bet::High);
    EXPECT_EQ(shared.intHiLoDone, 1);
    flow.gambleOver();
    EXPECT_FALSE(flow.inGamble());
}

// Leaves the gamble by three ways: the offer declined, the gamble window closed after accepting,
// and the game window closed after accepting. The first two lead back to the game, the third to
// the menu.
TEST_F(GameFlowTest, AGambleLeftEarlyBetsNothing) {
    struct Case {
        bool accepted;
        bool gameClosed;
        WindowBack back;
    };
    for (const Case c : {Case{false, false, Game}, Case{true, false, Game}, Case{true, true, Menu}}) {
        // The pass before ended with an abandoned gamble, so each one starts over from the load
        // and walks back to the offer.
        flow.loaded();
        flow.firstActivation();
        flow.messageShown();
        flow.messageClosed();
        flow.roundCountStarts();
        flow.gambleOffered();
        if (c.accepted) flow.gambleAccepted();
        const FlowOutcome outcome = c.gameClosed ? flow.gameWindowClosed() : flow.gambleWindowClosed();
        EXPECT_EQ(outcome.verdict, Abandoned);
        EXPECT_EQ(outcome.back, c.back);
        EXPECT_FALSE(flow.awaitsBet());
        EXPECT_FALSE(flow.inGamble());
        // The bet arrives after the gamble was left and must change nothing. intHiLoDone is 1 all
        // the same, since an abandoned gamble counts as done too.
        flow.betPlaced(Bet::Low); // a click that was on its way
        EXPECT_EQ(flow.bet(), Bet::None);
        EXPECT_EQ(shared.intHiLoDone, 1);
    }
}

TEST_F(GameFlowTest, TheGameWindowClosedDuringTheNameEntrySavesTheScore) {
    flow.roundCountStarts();
    flow.gameOver();
    EXPECT_TRUE(flow.highScoresDue());
    // True leads to the name entry. Showing the scores also uses up highScoresDue, so they cannot
    // come up twice for one game.
    flow.highScoresShown(true);
    EXPECT_FALSE(flow.highScoresDue()) << "once per game";
    EXPECT_EQ(flow.state(), NameEntry);
    // This is the savedToMenu cell of the table, reached through the flow itself.
    const FlowOutcome outcome = flow.gameWindowClosed();
    EXPECT_TRUE(outcome.savesHighScore);
    EXPECT_TRUE(flow.closed());
    EXPECT_EQ(shared.intAttScreen, 2);
    // The high score window reports its closing after the game window has gone. That late call
    // must not bring the flow out of Closed.
    flow.highScoresClosed();
    EXPECT_TRUE(flow.closed());
}

} // namespace
} // namespace merlonia
