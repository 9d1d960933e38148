// The round's rules through the controller alone: a fake screen stands in
// for the game window and the windows it opens, virtual time for the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/game/durations.h"
#include "core/game/game_flow.h"
#include "core/game/round_controller.h"
#include "core/game/rounds.h"
#include "core/scores/scores_file.h"
#include "core/solver/numbered_deal.h"
#include "core/stats/game_events.h"
#include "core/table/keyboard_play.h"
#include "core/table/moves.h"
#include "core/table/table.h"
#include "fakes/core_fakes.h"
#include "fakes/fake_sound.h"
#include "fakes/fake_time.h"
#include "fakes/temp_folder.h"

namespace merlonia::testing {
namespace {

// What the game window would draw and open, as a log; the windows it opens
// go through the flow as the real ones do and wait for the test to close
// them.
class FakeScreen final : public RoundScreen {
public:
    FakeScreen(GameModel& model, GameFlow& flow) : m(model), m_flow(flow) {}

    void redrawPanel(bool now) override {
        if (now) paintedNow.push_back(m.shown);
    }
    void paintNow() override {}
    void redrawTable() override {}
    void wipeStackCard() override {}
    void drawStackCard(bool now) override {
        if (now) log.push_back("stack slides to " + std::to_string(m.table.lngPosX[kStackPlace]));
    }
    void showRefusal(int place) override { log.push_back("refused " + std::to_string(place)); }
    void showCheer(Cheer cheer) override { log.push_back(cheer == Cheer::Wow ? "Wow!" : "Awesome!"); }
    void clearCheers() override {}
    void showCastleCleared(int castle) override { log.push_back("castle " + std::to_string(castle) + " cleared"); }
    void showCastleBonus(int castle, const std::string& text) override { bonusLabel[castle - 1] = text; }
    void clearCastleBonus(int castle) override { bonusLabel[castle - 1].clear(); }
    bool dealRound() override {
        dealGameRound(m, m.table);
        return true;
    }
    void restoreTable() override { log.push_back("table restored"); }
    void focusTakeScore() override {}
    void focusTable() override {}
    void ignoreInput(bool ignored) override { inputIgnored = ignored; }
    void openMessage(const std::string& message, std::function<void()> then) override {
        log.push_back("message: " + message);
        m_flow.messageShown();
        m_then = std::move(then);
    }
    void openGamble(std::function<void()> then) override {
        log.push_back("gamble");
        m_then = std::move(then);
    }
    void openHighScores() override {
        log.push_back(m.intNewHiScore == 1 ? "high scores: name entry" : "high scores: shown");
        m_flow.highScoresShown(m.intNewHiScore == 1);
    }

    // The message screen goes by itself and reports it, as the real one does.
    void messageCloses() {
        onMessageGone();
        m_flow.messageClosed();
        std::exchange(m_then, {})();
    }
    // The offer runs out.
    void gambleDeclined() {
        m_flow.offerRanOut();
        m_flow.gambleOver();
        std::exchange(m_then, {})();
    }

    std::function<void()> onMessageGone;
    std::vector<std::string> log;
    std::vector<PanelValues> paintedNow;
    std::array<std::string, 5> bonusLabel{};
    bool inputIgnored = false;

private:
    GameModel& m;
    GameFlow& m_flow;
    std::function<void()> m_then;
};

// What the statistics hear: the round of each deal and how rounds end.
class EventLog final : public GameEvents {
public:
    void roundDealt(const GameModel& state) override { dealt.push_back(state.round.intRound); }
    void cardTaken(std::int16_t) override {}
    void roundEnds(RoundEnd how, const GameModel&, const TableState&) override { ends.push_back(how); }
    void gambleOffered(std::int32_t) override {}
    void gambleDecided(std::int32_t) override {}
    void gameOver(std::int32_t) override {}
    std::vector<std::int16_t> dealt;
    std::vector<RoundEnd> ends;
};

class RoundControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* file :
             {"takecard.wav", "wrongcrd.wav", "castle1.wav", "newround.wav", "bonus.wav", "stack.wav"})
            program.write(file);
        screen.onMessageGone = [this] { round.messageGone(); };
        round.startSession();
        // The window's first activation: "Get ready..." and the first deal.
        flow.firstActivation();
        flow.messageShown();
        flow.messageClosed();
        round.firstDealStarts();
        screen.dealRound();
        time.advance(10); // the new round's sound
    }

    // Place p holds card p (rank p / 4) and the stack card is the given
    // card; the castle tops given lie face up.
    void arrangeIdentityDeck(int stackCard, std::initializer_list<int> openTops = {}) {
        for (int p = 0; p < kCards; ++p) model.intDeck[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(p);
        model.intDeck[kStackPlace] = static_cast<std::int16_t>(stackCard);
        model.table.intStackCard = static_cast<std::int16_t>(stackCard);
        for (const int top : openTops) model.table.intCardState[static_cast<std::size_t>(top)] = kFaceUp;
    }
    void pressPlace(int place) {
        const auto p = static_cast<std::size_t>(place);
        round.play().subCardValue(model.table.lngPosX[p] + 10, model.table.lngPosY[p] + 60, kSourceTable);
    }
    void pressStackCard() { round.play().subCardValue(model.table.lngPosX[kStackPlace] + 30, 40, kSourceStack); }
    bool opened(const std::string& window) const {
        return std::find(screen.log.begin(), screen.log.end(), window) != screen.log.end();
    }
    std::vector<std::string> soundsSince(std::size_t from) const {
        std::vector<std::string> out;
        for (std::size_t i = from; i < sound.played.size(); ++i) out.push_back(sound.played[i].file);
        return out;
    }

    TempFolder program;
    TempFolder writable;
    FakeTime time;
    FakeSound sound{time};
    FakeDialogs dialogs;
    FakeProgramEnd programEnd;
    GameModel model;
    GameFlow flow;
    FakeScreen screen{model, flow};
    RoundController round{model, flow, screen, {time, sound, dialogs, programEnd}, program.str(), writable.str()};
};

TEST_F(RoundControllerTest, AWholeGamePlaysThroughBothRoundsToItsHighScores) {
    EXPECT_EQ(model.shown.round, "Round 1");
    EXPECT_EQ(model.shown.score, "2,500");
    EXPECT_EQ(model.shown.speed, "1,200");
    pressStackCard();
    EXPECT_TRUE(round.clockRunning());
    EXPECT_EQ(model.score.lngScore, 2400);
    EXPECT_EQ(model.shown.score, "2,400");

    // Round 1 ends by Take Score below the start score: the gamble, then
    // Round 2 at the start score.
    round.cmdtakescore_Click();
    EXPECT_FALSE(round.clockRunning());
    EXPECT_EQ(screen.log.back(), "gamble");
    screen.gambleDeclined();
    EXPECT_EQ(model.score.lngScore, kStartScore);
    EXPECT_EQ(screen.log.back(), "message: Get ready for Round 2");
    screen.messageCloses();
    EXPECT_EQ(model.round.intRound, kRoundTwo);
    EXPECT_EQ(model.shown.round, "Round 2");
    EXPECT_EQ(flow.state(), FlowState::Play);

    // Round 2 ends below 80,000: the game is over, and a score that misses
    // the table counts as 0 while the panel keeps showing it.
    model.hiScores.dblLowHiScore = 90000;
    time.advance(kRoundClockTickMs); // the clock has not started: nothing moves
    EXPECT_EQ(model.shown.speed, "1,200");
    round.cmdtakescore_Click();
    screen.gambleDeclined();
    EXPECT_EQ(model.round.intRound, kGameOver);
    EXPECT_EQ(model.score.lngScore, 0);
    EXPECT_EQ(model.shown.score, "2,500");
    EXPECT_EQ(model.shown.round, "Game Over");
    EXPECT_EQ(model.shown.takeScore, "New Game");
    EXPECT_EQ(model.shown.speed, "0");
    EXPECT_EQ(screen.log.back(), "high scores: shown");
    // The high run alone went to the scores file: one record.
    EXPECT_EQ(writable.read("Scores.log").size(), 48U);

    // New Game: "Get ready", then Round 1 at the start score.
    round.hiScores().screenClosed(); // as the high-score screen reports it
    flow.highScoresClosed();
    round.cmdtakescore_Click();
    EXPECT_EQ(screen.log.back(), "message: Get ready");
    screen.messageCloses();
    EXPECT_EQ(model.round.intRound, kRoundOne);
    EXPECT_EQ(model.shown.round, "Round 1");
    EXPECT_EQ(model.shown.takeScore, "Take Score");
    EXPECT_EQ(model.shown.score, "2,500");
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(RoundControllerTest, TheNextGameWindowAfterAGameOverStartsWithTakeScore) {
    // Two rounds taken: the game is over and the panel offers a new game.
    round.cmdtakescore_Click();
    screen.gambleDeclined();
    screen.messageCloses();
    round.cmdtakescore_Click();
    screen.gambleDeclined();
    ASSERT_EQ(model.shown.takeScore, "New Game");

    // The player closes the game window and starts again from the menu: a
    // new window's controller over the same model, which the last game left
    // dealt, its stack stopped, the title toggled.
    model.intStackEnabled = 0;
    model.round.intTitleToggle = 1;
    model.varCardBack = 0;
    ASSERT_EQ(model.intCardsDealt, 1);
    GameFlow nextFlow;
    FakeScreen nextScreen{model, nextFlow};
    RoundController next{model,         nextFlow,      nextScreen, {time, sound, dialogs, programEnd},
                         program.str(), writable.str()};
    next.startSession();
    EXPECT_EQ(model.shown.round, "Round 1");
    EXPECT_EQ(model.shown.takeScore, "Take Score");
    EXPECT_EQ(model.intCardsDealt, 0) << "no press counts before the first deal";
    EXPECT_EQ(model.intStackEnabled, 1);
    EXPECT_EQ(model.round.intTitleToggle, 0);
    EXPECT_EQ(model.varCardBack, kCardBack);
}

TEST_F(RoundControllerTest, TheCountPaintsEachStepAsItsSoundStarts) {
    model.round.varCastlesCleared = 3;
    model.score.intSpeedBonus = 150;
    model.shown.clockSteps = 21;
    model.score.lngScore = 10000;
    model.table.intStackPos = 27; // two cards left
    const int x = model.table.lngPosX[kStackPlace];
    const auto before = sound.played.size();
    bool counted = false;
    round.subGetScore([&] { counted = true; });
    EXPECT_EQ(model.score.lngScore, 10000 + 150 + 2000) << "paid at once";
    EXPECT_TRUE(screen.inputIgnored);
    time.advance(499);
    EXPECT_FALSE(counted) << "five sounds of 100 ms pace the count";
    time.advance(2);
    EXPECT_TRUE(counted);
    EXPECT_FALSE(screen.inputIgnored);

    std::vector<std::string> scores, speeds;
    for (const PanelValues& shown : screen.paintedNow) {
        scores.push_back(shown.score);
        speeds.push_back(shown.speed);
    }
    EXPECT_EQ(scores, (std::vector<std::string>{"10,050", "10,100", "10,150", "11,150", "12,150"}));
    EXPECT_EQ(speeds, (std::vector<std::string>{"100", "50", "0", "0", "0"}));
    EXPECT_EQ(screen.paintedNow[2].clockSteps, 21) << "the gauge empties after the speed bonus";
    EXPECT_EQ(screen.paintedNow[3].clockSteps, 0);
    EXPECT_EQ(soundsSince(before),
              (std::vector<std::string>{"bonus.wav", "bonus.wav", "bonus.wav", "stack.wav", "stack.wav"}));
    EXPECT_EQ(screen.log, (std::vector<std::string>{"stack slides to " + std::to_string(x - 2),
                                                    "stack slides to " + std::to_string(x - 4)}));
    EXPECT_EQ(model.round.varCastlesCleared, 0);
}

TEST_F(RoundControllerTest, ACastlePaysItsBonusWhenItsSoundPlaysAndAPressMeanwhileWaits) {
    // Place 0 holds an Ace onto the stack's Two, place 1 a Two onto it.
    arrangeIdentityDeck(4, {0, 1});
    model.intDeck[1] = 5;
    pressPlace(0);
    EXPECT_EQ(screen.log.back(), "castle 1 cleared");
    EXPECT_EQ(screen.bonusLabel[0], "2,000");
    EXPECT_EQ(model.score.lngScore, 2600) << "the card only, before the castle sound";
    EXPECT_EQ(flow.state(), FlowState::CastleWait);
    pressPlace(1); // kept for after the first castle
    EXPECT_EQ(model.round.varCastlesCleared, 1);

    time.advance(kSoundAfterEventsMs);
    // The first castle paid 2,000, then the kept press cleared the second.
    EXPECT_EQ(model.round.varCastlesCleared, 2);
    EXPECT_EQ(screen.bonusLabel[1], "4,000");
    EXPECT_EQ(model.score.lngScore, 2500 + 100 + 2000 + 200);
    time.advance(kSoundAfterEventsMs);
    EXPECT_EQ(model.score.lngScore, 2500 + 100 + 2000 + 200 + 4000);
    EXPECT_EQ(model.shown.score, "8,800");

    // The fifth castle shows its score before it is added, and ends the round.
    model.round.varCastlesCleared = 4;
    model.table.intCardState[2] = kFaceUp;
    model.table.intStackCard = 4;
    pressPlace(2);
    const std::size_t painted = screen.paintedNow.size();
    time.advance(kSoundAfterEventsMs);
    ASSERT_GT(screen.paintedNow.size(), painted);
    EXPECT_EQ(screen.paintedNow[painted].score, "19,100");
    EXPECT_FALSE(round.clockRunning());
    EXPECT_FALSE(opened("gamble")) << "three or more castles: counted first";
    time.advance(60000);
    EXPECT_TRUE(opened("gamble"));
}

TEST_F(RoundControllerTest, TheBonusLabelGoesAfterOneAndAHalfSeconds) {
    arrangeIdentityDeck(4, {0});
    pressPlace(0);
    time.advance(kSoundAfterEventsMs);
    time.advance(kCastleBonusShownMs - 10);
    EXPECT_EQ(screen.bonusLabel[0], "2,000");
    time.advance(20);
    EXPECT_EQ(screen.bonusLabel[0], "");
}

TEST_F(RoundControllerTest, TheRoundTimesOutAfter96SecondsAndNotBefore) {
    pressStackCard();
    time.advance(kRoundClockTickMs);
    EXPECT_EQ(model.shown.speed, "1,150");
    EXPECT_EQ(model.shown.clockSteps, 1);
    time.advance(96000 - kRoundClockTickMs - 10);
    EXPECT_TRUE(round.clockRunning());
    EXPECT_FALSE(opened("gamble"));
    time.advance(20);
    EXPECT_FALSE(round.clockRunning());
    EXPECT_TRUE(opened("gamble"));
    EXPECT_EQ(model.shown.speed, "") << "a speed bonus of 0 shows blank";
}

// Only the fifth castle's game over leaves the gauge as it was; Take Score
// and the time-out with fewer than three castles (no count to empty it)
// empty it at the game over.
TEST_F(RoundControllerTest, AGameOverByTakeScoreOrTimeOutEmptiesTheGauge) {
    for (const bool timeOut : {false, true}) {
        SCOPED_TRACE(timeOut ? "time-out" : "Take Score");
        if (model.round.intRound == kGameOver) {
            round.hiScores().screenClosed();
            flow.highScoresClosed();
            round.cmdtakescore_Click(); // New Game
            screen.messageCloses();
        }
        model.round.intRound = kRoundTwo;
        model.round.varCastlesCleared = 2;
        pressStackCard();
        time.advance(5 * kRoundClockTickMs);
        if (timeOut) time.advance(96000);
        else round.cmdtakescore_Click();
        ASSERT_EQ(screen.log.back(), "gamble");
        EXPECT_EQ(model.shown.clockSteps, timeOut ? 24 : 5) << "no count emptied it";
        screen.gambleDeclined();
        ASSERT_EQ(model.round.intRound, kGameOver);
        EXPECT_EQ(model.shown.clockSteps, 0);
        EXPECT_EQ(model.shown.speed, "0");
    }
}

// How each round ended and which round each deal is, as the statistics
// count them.
TEST_F(RoundControllerTest, EveryRoundsEndAndTheBonusRoundAreToldAsTheyHappen) {
    EventLog events;
    round.setGameEvents(events);
    pressStackCard();
    time.advance(96000);
    screen.gambleDeclined();
    screen.messageCloses();
    model.score.lngScore = kBonusRoundScore;
    round.cmdtakescore_Click();
    screen.gambleDeclined();
    ASSERT_EQ(screen.log.back(), "message: Get ready for Bonus Round");
    screen.messageCloses();
    arrangeIdentityDeck(4, {2});
    model.round.varCastlesCleared = 4;
    pressPlace(2);
    time.advance(kSoundAfterEventsMs);
    EXPECT_EQ(events.ends, (std::vector<RoundEnd>{RoundEnd::TimeOut, RoundEnd::TakeScore, RoundEnd::FifthCastle}));
    EXPECT_EQ(events.dealt, (std::vector<std::int16_t>{kRoundTwo, kBonusRound}));
    round.setGameEvents(GameEvents::none());
}

// A turn of the stack card costs 100 and ends the run: the next card taken
// starts a new run at 100.
TEST_F(RoundControllerTest, AStackTurnEndsTheRun) {
    arrangeIdentityDeck(16); // a Five; place 20 holds a Six
    pressPlace(20);
    ASSERT_EQ(model.score.intRun, 1);
    ASSERT_EQ(model.score.lngScore, 2600);
    pressStackCard(); // the pile's top: place 50, a King
    EXPECT_EQ(model.score.lngScore, 2500);
    EXPECT_EQ(model.score.intRun, 0);
    EXPECT_EQ(model.shown.run, "0");
    model.intDeck[21] = 44; // a Queen onto the King
    pressPlace(21);
    EXPECT_EQ(model.score.intRun, 1);
    EXPECT_EQ(model.score.lngScore, 2600);
}

TEST_F(RoundControllerTest, TakeScoreWaitsForACastleAndIsTakenOnce) {
    arrangeIdentityDeck(4, {0});
    pressPlace(0);
    round.cmdtakescore_Click();
    EXPECT_EQ(flow.state(), FlowState::CastleWait) << "ignored while the castle sound is awaited";
    time.advance(kSoundAfterEventsMs);
    round.cmdtakescore_Click();
    round.cmdtakescore_Click();
    EXPECT_EQ(std::count(screen.log.begin(), screen.log.end(), "gamble"), 1);
}

TEST_F(RoundControllerTest, AStackPressCountsOnlyWhileTheStackIsEnabled) {
    const std::int16_t pile = model.table.intStackPos;
    const std::size_t sounds = sound.played.size();
    model.intStackEnabled = 0;
    pressStackCard();
    EXPECT_EQ(model.table.intStackPos, pile);
    EXPECT_FALSE(round.clockRunning());
    time.advance(kSoundAfterEventsMs);
    EXPECT_EQ(sound.played.size(), sounds) << "not even the refusal's sound";
    model.intStackEnabled = 1;
    pressStackCard();
    EXPECT_EQ(model.table.intStackPos, pile - 1);
    EXPECT_TRUE(round.clockRunning());
}

TEST_F(RoundControllerTest, TheBetIsPaidAndPaintedAtOnce) {
    struct Case {
        std::int32_t score;
        bool won;
        std::int32_t after;
        const char* shown;
    };
    for (const Case c : {Case{2501, true, 3751, "3,751"}, Case{2501, false, 1250, "1,250"}, Case{1, false, 0, "0"}}) {
        SCOPED_TRACE(::testing::Message() << c.score << (c.won ? " won" : " lost"));
        model.score.lngScore = c.score;
        round.gambleDecided(c.won);
        EXPECT_EQ(model.score.lngScore, c.after);
        ASSERT_FALSE(screen.paintedNow.empty());
        EXPECT_EQ(screen.paintedNow.back().score, c.shown);
    }
}

// The high-score screen reports its opening, the rows kept and its going;
// the keeper applies each to the model.
TEST_F(RoundControllerTest, AFinalScoreEntersItsRowAndCountsZeroOnceTheTableIsKept) {
    // The table the start read from no file at all.
    model.score.lngScore = 4500;
    model.round.intGameOver = 1;
    model.intStackEnabled = 0;
    HiScoreKeeper& keeper = round.hiScores();

    HiScorePlacement table = keeper.screenOpens();
    EXPECT_EQ(model.intCardsDealt, 0) << "the table behind takes no presses";
    EXPECT_EQ(table.intHiPlace, 1);
    EXPECT_EQ(model.intHiPlace, 1);
    EXPECT_EQ(table.rows[0].score, "4,500");
    table.rows[0].name = "ADA";
    keeper.tableTaken(table.rows);
    EXPECT_EQ(model.hiScores.dblHiScore[0], 4500);
    EXPECT_EQ(model.hiScores.strHiName[0], "ADA");
    EXPECT_EQ(model.shown.hiName, "ADA");
    EXPECT_EQ(writable.read("Scores.log").size(), 240U);
    EXPECT_EQ(model.score.lngScore, 0);
    EXPECT_EQ(model.round.intGameOver, 0);
    keeper.screenClosed();
    EXPECT_EQ(model.intStackEnabled, 1);
    EXPECT_EQ(model.intNewHiScore, 1);

    // A final score that missed the table: the table is only shown.
    model.intNewHiScore = 0;
    model.intHiPlace = 0;
    table = keeper.screenOpens();
    EXPECT_EQ(table.intHiPlace, 0);
    EXPECT_EQ(model.intHiPlace, 0);
    EXPECT_EQ(table.rows[0].name, "ADA");
}

// Plays the game just chosen from its first deal to its end, Take Score
// at once in every round, reaching the Bonus Round; returns its deals.
std::vector<std::array<std::int16_t, kCards>> playToTheEnd(GameModel& model, FakeScreen& screen,
                                                           RoundController& round) {
    std::vector<std::array<std::int16_t, kCards>> deals;
    screen.messageCloses(); // "Get ready", then the deal
    deals.push_back(model.intDeck);
    round.cmdtakescore_Click();
    screen.gambleDeclined();
    screen.messageCloses(); // "Get ready for Round 2"
    deals.push_back(model.intDeck);
    model.score.lngScore = 90000;
    round.cmdtakescore_Click();
    screen.gambleDeclined();
    screen.messageCloses(); // "Get ready for Bonus Round"
    deals.push_back(model.intDeck);
    round.cmdtakescore_Click();
    screen.gambleDeclined();
    return deals;
}

TEST_F(RoundControllerTest, ANumberDealsTheSameThreeRoundsInTwoRuns) {
    const std::uint64_t number = 987654321;
    std::vector<std::array<std::int16_t, kCards>> expected;
    for (int r = 0; r < 3; ++r) expected.push_back(dealOfGame(number, r));

    // Chosen in the middle of a round: the round stops paying nothing.
    pressStackCard();
    ASSERT_TRUE(round.clockRunning());
    round.playGame({.number = number, .kind = GameKind::Chosen, .day = {}});
    EXPECT_FALSE(round.clockRunning());
    EXPECT_EQ(screen.log.back(), "message: Get ready");
    EXPECT_EQ(playToTheEnd(model, screen, round), expected);
    EXPECT_EQ(model.round.intRound, kGameOver);

    // Once more from the game over, as "Play this game again" asks.
    round.hiScores().screenClosed();
    flow.highScoresClosed();
    round.playGame({.number = number, .kind = GameKind::Replayed, .day = {}});
    EXPECT_EQ(model.game.kind, GameKind::Replayed);
    EXPECT_EQ(playToTheEnd(model, screen, round), expected);
}

TEST_F(RoundControllerTest, AGameWhoseCardsCouldBeKnownLeavesScoresLogAndTheHighRunAlone) {
    HiScores table = defaultHiScores();
    table.intHiRun = 2;
    writeHiScores(scoresFile(writable.path()), table, std::nullopt);
    const std::string before = writable.read("Scores.log");
    for (const GameKind kind : {GameKind::Chosen, GameKind::Replayed, GameKind::Daily, GameKind::Practice}) {
        SCOPED_TRACE(std::string(kindName(kind)));
        dialogs.boxes.clear();
        round.hiScores().subReadHiScore();
        if (model.round.intRound == kGameOver) { // the last kind's table is shown
            round.hiScores().screenClosed();
            flow.highScoresClosed();
        }
        round.playGame({.number = 77, .kind = kind, .day = {2027, 1, 3}});
        screen.messageCloses();
        // A run of three beats the high run of two, and the final score
        // would top the table.
        arrangeIdentityDeck(16, {});
        for (const int place : {20, 24, 21}) pressPlace(place);
        EXPECT_EQ(model.score.intRun, 3);
        EXPECT_EQ(model.hiScores.intHiRun, 2);
        EXPECT_EQ(model.shown.hiRun, "2");
        model.score.lngScore = 60000;
        round.cmdtakescore_Click();
        screen.gambleDeclined();
        screen.messageCloses();
        round.cmdtakescore_Click();
        screen.gambleDeclined();
        ASSERT_EQ(model.round.intRound, kGameOver);
        ASSERT_EQ(dialogs.boxes.size(), 1U);
        EXPECT_EQ(dialogs.boxes[0].text, notEnteredMessage(kind));
        EXPECT_EQ(screen.log.back(), "high scores: shown");
        EXPECT_EQ(writable.read("Scores.log"), before);
    }
}

// What a round's play changes, to compare before and after.
struct PlayedState {
    std::array<std::int16_t, kCards> deck;
    std::array<std::int16_t, kCards> cardState;
    std::array<std::int32_t, kCards> posX;
    std::int16_t stackPos, stackCard, card, castles, castleBonus;
    std::int32_t score;
    std::int16_t run, speed;
    PanelValues shown;
    bool operator==(const PlayedState&) const = default;
};
PlayedState played(const GameModel& m) {
    return {m.intDeck,
            m.table.intCardState,
            m.table.lngPosX,
            m.table.intStackPos,
            m.table.intStackCard,
            m.intCard,
            m.round.varCastlesCleared,
            m.round.intCastleBonus,
            m.score.lngScore,
            m.score.intRun,
            m.score.intSpeedBonus,
            m.shown};
}

TEST_F(RoundControllerTest, PracticeTakesEveryPressBackToTheDeal) {
    std::mt19937 pick(31);
    for (int trial = 0; trial < 25; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        round.playGame({.number = 1000U + static_cast<std::uint64_t>(trial), .kind = GameKind::Practice, .day = {}});
        screen.messageCloses();
        ASSERT_EQ(flow.state(), FlowState::Play);
        const PlayedState dealt = played(model);
        EXPECT_FALSE(round.canUndo());
        // Presses at random: mostly a card that fits (or the stack when
        // none does), so that castles fall, sometimes any card face up,
        // refused ones too; never the fifth castle, which ends the round.
        const int presses = std::uniform_int_distribution<int>(1, 120)(pick);
        for (int n = 0; n < presses; ++n) {
            auto places = pressablePlaces(model.table);
            if (std::uniform_int_distribution<int>(0, 9)(pick) < 8) {
                std::erase_if(places, [&](int p) {
                    return p != kStackPlace &&
                           !legalOnStack(model.table.intStackCard, model.intDeck[static_cast<std::size_t>(p)]);
                });
                if (places.size() > 1) std::erase(places, kStackPlace);
            }
            const int place = places[std::uniform_int_distribution<std::size_t>(0, places.size() - 1)(pick)];
            if (place <= 4 && model.round.varCastlesCleared == 4) continue;
            if (place == kStackPlace) pressStackCard();
            else pressPlace(place);
            time.advance(2000); // a castle's sound pays its bonus
            ASSERT_EQ(flow.state(), FlowState::Play);
        }
        EXPECT_FALSE(round.clockRunning()) << "a practice game has no round clock";
        EXPECT_EQ(model.score.intSpeedBonus, kStartSpeedBonus);
        while (round.canUndo()) ASSERT_TRUE(round.undoPress());
        EXPECT_TRUE(played(model) == dealt);
        EXPECT_FALSE(round.undoPress());
    }
    // Nothing is taken back once the round has ended, nor outside practice.
    pressStackCard();
    round.cmdtakescore_Click();
    EXPECT_FALSE(round.canUndo());
    screen.gambleDeclined();
    screen.messageCloses();
    round.playGame({.number = 5, .kind = GameKind::Chosen, .day = {}});
    screen.messageCloses();
    pressStackCard();
    EXPECT_FALSE(round.canUndo());
    EXPECT_TRUE(round.clockRunning());
}

} // namespace
} // namespace merlonia::testing
