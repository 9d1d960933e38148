// Playing the table: presses, scoring, castles, the round clock and sounds.
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWindow>

#include "core/game/durations.h"
#include "core/game/number_format.h"
#include "core/game/scoring.h"
#include "fakes/find_control.h"
#include "fakes/scale_guard.h"
#include "fakes/shown_text.h"
#include "ports/card_faces.h"
#include "ui/game/merlon_fixture.h"

namespace merlonia::testing {
namespace {

// Rank r of suit s.
constexpr int card(int rank, int suit = 0) { return 4 * rank + suit; }

TEST_F(MerlonTest, TakingACardScoresAndClicksAfterThePress) {
    arrangeIdentityDeck(card(4)); // a Five: place 20 holds card 20, a Six
    const auto before = f.sound.played.size();
    QTest::mousePress(&game, Qt::RightButton, {}, QPoint(placeX(20) + 10, placeY(20) + 60));
    EXPECT_EQ(game.view().table().intCardState[20], kTaken);
    EXPECT_EQ(game.view().table().intCardState[13], kFaceUp);
    EXPECT_EQ(game.view().table().intStackCard, 20);
    EXPECT_EQ(shownText(&game, "LbScore"), "2,600");
    EXPECT_EQ(shownText(&game, "LbRun"), "1");
    EXPECT_TRUE(game.round().clockRunning());
    EXPECT_TRUE(soundsSince(before).empty()); // the sound comes after the handler
    f.time.advance(5);
    EXPECT_EQ(soundsSince(before), std::vector<std::string>{"takecard.wav"});
}

TEST_F(MerlonTest, ARefusedPressBuzzesAndAGoodOneRightAfterCutsItOff) {
    arrangeIdentityDeck(card(4)); // a Five
    const auto before = f.sound.played.size();
    pressPlace(24); // a Seven: refused
    pressPlace(22); // a Six, at once
    EXPECT_EQ(shownText(&game, "LbScore"), "2,600");
    f.time.advance(5);
    // The card sound starts last and so replaces the buzz.
    EXPECT_EQ(soundsSince(before), (std::vector<std::string>{"wrongcrd.wav", "takecard.wav"}));
    for (std::size_t i = before; i < f.sound.played.size(); ++i) EXPECT_FALSE(f.sound.played[i].sync);
}

TEST_F(MerlonTest, ARefusedCardIsOutlinedForAboutAThirdOfASecondAndNothingElseChanges) {
    arrangeIdentityDeck(card(4)); // a Five
    // The outline is broken (dash and dot): somewhere down the card's left
    // edge its colour shows.
    const auto outlined = [this] {
        const QImage shown = game.grab().toImage();
        const QColor refusal = cueStyle(Cue::Refusal).colour;
        for (int y = placeY(24) + 6; y < placeY(24) + kCardHeight - 6; ++y) {
            const QColor edge = shown.pixelColor(placeX(24) + 1, y);
            if (std::abs(edge.red() - refusal.red()) + std::abs(edge.green() - refusal.green()) +
                    std::abs(edge.blue() - refusal.blue()) <
                30)
                return true;
        }
        return false;
    };
    EXPECT_FALSE(outlined());
    pressPlace(24); // a Seven: refused
    EXPECT_EQ(game.view().refusal(), 24);
    EXPECT_TRUE(outlined());
    f.time.advance(299);
    EXPECT_TRUE(outlined());
    f.time.advance(1);
    EXPECT_FALSE(game.view().refusal());
    EXPECT_FALSE(outlined());
    EXPECT_EQ(shownText(&game, "LbScore"), "2,500");
    EXPECT_EQ(game.view().table().intCardState[24], kFaceUp);
    EXPECT_FALSE(game.round().clockRunning()) << "a refused press starts no clock";

    // Refused again at once, it shows for its own full time; taken meanwhile,
    // its outline goes with it.
    pressPlace(24);
    f.time.advance(200);
    pressPlace(24);
    f.time.advance(200);
    EXPECT_EQ(game.view().refusal(), 24);
    pressPlace(20); // a Six
    EXPECT_EQ(game.view().refusal(), 24);
    game.view().table().intCardState[24] = kTaken;
    game.view().subRedrawCards();
    EXPECT_FALSE(game.view().refusal());
}

TEST_F(MerlonTest, CastlePicturesStandOverTheirCastlesAndPressesOnThemOrTheirLabelsDoNothing) {
    const int lefts[] = {5, 144, 284, 424, 564};
    for (int k = 0; k < 5; ++k) {
        const std::string castle = std::to_string(k + 1);
        EXPECT_EQ(control(&game, ("PanCastle" + castle).c_str())->geometry(), QRect(lefts[k], 24, 72, 64)) << k;
        EXPECT_EQ(control(&game, ("LbCastle" + castle).c_str())->pos(), QPoint(lefts[k], 88)) << k;
    }
    const auto before = f.sound.played.size();
    QTest::mousePress(control(&game, "PanCastle2"), Qt::LeftButton, {}, QPoint(30, 30));
    f.time.advance(5);
    EXPECT_TRUE(soundsSince(before).empty());
    QTest::mousePress(&game, Qt::LeftButton, {}, QPoint(100, 50)); // the table between two castles
    f.time.advance(5);
    EXPECT_EQ(soundsSince(before), std::vector<std::string>{"wrongcrd.wav"});
}

// The empty castle-bonus label lies over the top of its castle's top card:
// a press on any row of the card, at any factor, reaches the card - a take
// or a refusal with its buzz - never nothing.
TEST_F(MerlonTest, EveryRowOfAFreeCastleTopTakesThePress) {
    ScaleGuard scale;
    arrangeIdentityDeck(card(5)); // a Six: castle 4's top, card 3, an Ace, is refused
    auto& table = game.view().table();
    const int top = 3;
    for (const int covering : coveringPlaces(top)) table.intCardState[covering] = kTaken;
    table.intCardState[top] = kFaceUp;
    game.view().subRedrawCards();
    for (const double factor : {1.0, 1.5}) {
        WindowScale::instance().setFactor(factor);
        const QRect card = toScreen(&game, QRect(placeX(top), placeY(top), kCardWidth, kCardHeight));
        for (int y = card.top(); y <= card.bottom(); ++y) {
            SCOPED_TRACE(::testing::Message() << "factor " << factor << ", row " << y);
            const auto before = f.sound.played.size();
            state.intI = -1;
            QTest::mousePress(game.windowHandle(), Qt::LeftButton, {}, QPoint(card.center().x(), y));
            f.time.advance(5);
            EXPECT_EQ(state.intI, top);
            EXPECT_EQ(soundsSince(before), std::vector<std::string>{"wrongcrd.wav"});
        }
    }
    // Its topmost row takes it once it fits the stack. The castle's bonus
    // then shows in the label, which takes a press over the place left.
    WindowScale::instance().setFactor(1.0);
    table.intStackCard = card(1); // a Two
    QTest::mousePress(game.windowHandle(), Qt::LeftButton, {}, QPoint(placeX(top) + 35, placeY(top)));
    EXPECT_EQ(table.intCardState[top], kTaken);
    f.time.advance(10);
    ASSERT_EQ(shownText(&game, "LbCastle4"), "2,000");
    const auto before = f.sound.played.size();
    QTest::mousePress(game.windowHandle(), Qt::LeftButton, {}, QPoint(placeX(top) + 35, placeY(top) + 4));
    f.time.advance(5);
    EXPECT_TRUE(soundsSince(before).empty());
}

TEST_F(MerlonTest, StackTurnsCostAHundredAndTheEmptyPileRefuses) {
    auto& table = game.view().table();
    state.score.lngScore = 101;
    pressStackCard();
    EXPECT_EQ(shownText(&game, "LbScore"), "1");
    const auto wipeAt =
        std::find_if(f.cards.draws.begin(), f.cards.draws.end(), [](const CardDraw& d) { return d.mode == kModeWipe; });
    ASSERT_NE(wipeAt, f.cards.draws.end());
    const CardDraw wipe = *wipeAt;
    EXPECT_EQ(std::next(wipeAt)->x, 50); // the new stack card, 2 pixels further left
    EXPECT_EQ(wipe.mode, kModeWipe);
    EXPECT_EQ(wipe.x, 52);
    EXPECT_EQ(wipe.colour, kLightGrey);
    EXPECT_EQ(control(&game, "PicStack")->toolTip().toStdString(), "24 CARDS LEFT");
    pressStackCard();
    EXPECT_EQ(state.score.lngScore, 0);
    EXPECT_EQ(shownText(&game, "LbScore"), "0");
    for (int turn = 3; turn <= 24; ++turn) pressStackCard();
    EXPECT_EQ(control(&game, "PicStack")->toolTip().toStdString(), "1 CARD LEFT");
    pressStackCard();
    EXPECT_EQ(control(&game, "PicStack")->toolTip().toStdString(), "0 CARDS LEFT");
    EXPECT_EQ(table.lngPosX[kStackPlace], 2);
    state.score.lngScore = 500;
    f.time.advance(5);
    const auto before = f.sound.played.size();
    pressStackCard();
    f.time.advance(5);
    EXPECT_EQ(state.score.lngScore, 500);
    EXPECT_EQ(soundsSince(before), std::vector<std::string>{"wrongcrd.wav"});
    EXPECT_EQ(shownText(&game, "LbRun"), "0");
}

TEST_F(MerlonTest, RunsCheerAtSevenAndFourteenAndTheCheersVanishAfterASecond) {
    state.hiScores.intHiRun = 7;
    for (int n = 1; n <= 7; ++n) game.round().play().subUpdateScores();
    EXPECT_EQ(state.score.lngScore, 2500 + 2800);
    EXPECT_EQ(shownText(&game, "LbExpress1"), "Wow!");
    EXPECT_EQ(state.hiScores.intHiRun, 7) << "a run equal to the high run is not a new one";
    f.time.advance(999);
    EXPECT_EQ(shownText(&game, "LbExpress1"), "Wow!");
    f.time.advance(2);
    EXPECT_EQ(shownText(&game, "LbExpress1"), "");
    game.round().play().subUpdateScores();
    EXPECT_EQ(shownText(&game, "LbHiRun"), "8");
    for (int n = 9; n <= 14; ++n) game.round().play().subUpdateScores();
    EXPECT_EQ(shownText(&game, "LbExpress2"), "Awesome!");
    EXPECT_EQ(shownText(&game, "LbExpress1"), "");
    f.time.advance(1001);
    EXPECT_EQ(shownText(&game, "LbExpress2"), "");
}

TEST_F(MerlonTest, CastlesClearedInTheOrderThreeOneFive) {
    arrangeIdentityDeck(card(6, 1)); // a Seven
    auto& table = game.view().table();
    for (int p = 0; p < 5; ++p) table.intCardState[p] = kFaceUp;
    state.intDeck[2] = card(7);    // an Eight on castle 3
    state.intDeck[0] = card(6, 2); // a Seven on castle 1
    state.intDeck[4] = card(5);    // a Six on castle 5
    const auto before = f.sound.played.size();
    // Each castle pays once its sound has played, a millisecond on.
    pressPlace(2);
    f.time.advance(1);
    EXPECT_EQ(shownText(&game, "LbCastle3"), "2,000");
    f.time.advance(699);
    pressPlace(0);
    f.time.advance(1);
    EXPECT_EQ(shownText(&game, "LbCastle1"), "4,000");
    pressPlace(4);
    f.time.advance(1);
    EXPECT_EQ(shownText(&game, "LbCastle5"), "6,000");
    EXPECT_EQ(state.score.lngScore, 2500 + 100 + 200 + 300 + 12000);
    EXPECT_EQ(soundsSince(before), (std::vector<std::string>{"castle1.wav", "castle1.wav", "castle1.wav"}));
    EXPECT_EQ(state.round.varCastlesCleared, 3);
    // Each label clears 1.5 seconds after it was set.
    f.time.advance(1500 - 700 - 1);
    EXPECT_EQ(shownText(&game, "LbCastle3"), "");
    EXPECT_EQ(shownText(&game, "LbCastle1"), "4,000");
    f.time.advance(702);
    EXPECT_EQ(shownText(&game, "LbCastle1"), "");
    EXPECT_EQ(shownText(&game, "LbCastle5"), "");
    EXPECT_EQ(soundsSince(before).size(), 3u) << "a castle top makes no card sound";
}

TEST_F(MerlonTest, AClearedCastlePictureGoneSilentlyKeepsItsPictureADamagedOneIsReported) {
    arrangeIdentityDeck(card(1, 1)); // a Two
    auto& table = game.view().table();
    for (int p = 0; p < 2; ++p) table.intCardState[p] = kFaceUp;
    state.intDeck[1] = card(12); // a King on castle 2
    const QImage before = control<QLabel>(&game, "PanCastle1")->pixmap().toImage();

    // Deleted while playing: no box, the picture stays, play goes on.
    folder.remove("castle2.bmp");
    pressPlace(0); // card 0, an Ace, on the Two
    f.time.advance(1);
    EXPECT_TRUE(f.dialogs.boxes.empty());
    EXPECT_EQ(control<QLabel>(&game, "PanCastle1")->pixmap().toImage(), before);
    EXPECT_EQ(shownText(&game, "LbCastle1"), "2,000");

    // There but not a picture: the box names the file, and play goes on.
    folder.writeText(folder.path() / "castle2.bmp", "BM but nothing after");
    pressPlace(1); // the King on the Ace
    f.time.advance(1);
    ASSERT_EQ(f.dialogs.boxes.size(), 1u);
    EXPECT_EQ(f.dialogs.boxes[0].title, "Missing File ( " + folder.str() + "/castle2.bmp )");
    EXPECT_EQ(f.dialogs.boxes[0].text, "A required picture file castle2.bmp\rcould not be found. Although you can\r"
                                       "continue to play, we recommend to reinstall\rMerlonia from the installation "
                                       "diskettes\ror CD-ROM.");
    EXPECT_EQ(f.dialogs.boxes[0].icon, Icon::Information);
    EXPECT_EQ(shownText(&game, "LbCastle2"), "4,000");
    EXPECT_FALSE(f.programEnd.ended());
}

// The end-of-round count, run to its end.
void countUp(Merlon& game, FakeTime& time) {
    bool counted = false;
    game.round().subGetScore([&] { counted = true; });
    time.waitUntil([&] { return counted; });
}

TEST_F(MerlonTest, EndOfRoundBonusCountsUpWithItsSounds) {
    auto& table = game.view().table();
    state.round.varCastlesCleared = 3;
    state.round.intCastleBonus = 6000;
    table.intStackPos = 35; // 10 cards left
    state.score.intSpeedBonus = 700;
    state.shown.clockSteps = 10;
    game.panel().show(state.shown);
    state.score.lngScore = 20000;
    state.shown.setScore(state.score.lngScore);
    game.panel().show(state.shown);
    const auto before = f.sound.played.size();
    const int x = table.lngPosX[kStackPlace];
    countUp(game, f.time);
    EXPECT_EQ(state.score.lngScore, 30700);
    EXPECT_EQ(shownText(&game, "LbScore"), "30,700");
    EXPECT_EQ(shownText(&game, "LbSpeed"), "0");
    EXPECT_EQ(shownGauge(&game, "Gauge1"), 0);
    const auto sounds = soundsSince(before);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "bonus.wav"), 14);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "stack.wav"), 10);
    for (std::size_t i = before; i < f.sound.played.size(); ++i) EXPECT_TRUE(f.sound.played[i].sync);
    EXPECT_EQ(table.lngPosX[kStackPlace], x - 20);
    EXPECT_EQ(table.intStackCard, state.intDeck[35]);
    EXPECT_EQ(state.round.varCastlesCleared, 0);
    EXPECT_EQ(state.round.intCastleBonus, 0);
}

TEST_F(MerlonTest, TheCountTakesTheSpeedBonusAwayAsABareNumberWhileTheScoreRises) {
    state.round.varCastlesCleared = 3;
    state.score.intSpeedBonus = 1200;
    state.score.lngScore = 20000;
    state.shown.setScore(state.score.lngScore);
    game.panel().show(state.shown);
    // Each step of the speed bonus is paced by its sound: read between them.
    std::vector<std::string> speeds;
    std::vector<std::string> scores;
    for (int step = 0; step < 3; ++step) {
        f.time.at(50 + 100 * step, [&] {
            speeds.push_back(shownText(&game, "LbSpeed"));
            scores.push_back(shownText(&game, "LbScore"));
        });
    }
    countUp(game, f.time);
    EXPECT_EQ(speeds, (std::vector<std::string>{"1150", "1100", "1050"}));
    ASSERT_EQ(scores.size(), 3U);
    EXPECT_LT(scores[0], scores[1]);
    EXPECT_LT(scores[1], scores[2]);
    EXPECT_EQ(shownText(&game, "LbScore"), formatGrouped(state.score.lngScore)) << "the count ends on the score";
}

TEST_F(MerlonTest, NoBonusWithTwoCastlesAndNoneForAnEmptyPileOrSpeed) {
    state.round.varCastlesCleared = 2;
    state.round.intCastleBonus = 4000;
    state.shown.clockSteps = 7;
    game.panel().show(state.shown);
    const auto before = f.sound.played.size();
    countUp(game, f.time);
    EXPECT_EQ(state.score.lngScore, 2500);
    EXPECT_EQ(shownGauge(&game, "Gauge1"), 7);
    EXPECT_EQ(state.round.varCastlesCleared, 0);
    EXPECT_EQ(state.round.intCastleBonus, 0);
    // Time-out with an empty pile: no countdown at all.
    state.round.varCastlesCleared = 3;
    state.score.intSpeedBonus = 0;
    game.view().table().intStackPos = 25;
    countUp(game, f.time);
    EXPECT_EQ(f.sound.played.size(), before);
    EXPECT_EQ(state.score.lngScore, 2500);
}

TEST_F(MerlonTest, RoundClockRunsFromTheFirstMoveAndTimesOutAfter96Seconds) {
    f.time.advance(200000);
    EXPECT_EQ(shownGauge(&game, "Gauge1"), 0) << "an idle round loses nothing";
    pressStackCard();
    f.time.advance(4000);
    EXPECT_EQ(shownGauge(&game, "Gauge1"), 1);
    EXPECT_EQ(shownText(&game, "LbSpeed"), "1,150");
    f.time.advance(22 * 4000);
    EXPECT_EQ(shownGauge(&game, "Gauge1"), 23);
    EXPECT_EQ(shownText(&game, "LbSpeed"), "50");
    EXPECT_EQ(state.round.intRound, 0);
    // The 24th tick ends the round: no bonus with no castle cleared, the
    // gamble, then Round 2 after its message.
    f.time.waitUntil([this] { return state.round.intRound == 2; });
    EXPECT_EQ(shownText(&game, "LbRound"), "Round 2");
    EXPECT_FALSE(game.round().clockRunning());
    EXPECT_EQ(shownGauge(&game, "Gauge1"), 0);
    EXPECT_EQ(shownText(&game, "LbSpeed"), "1,200");
}

// Every duration of the game window a player can time, on both sides of its
// edge: a thing started at 0 is still on at the edge's last millisecond
// before and over at its first after.
class DurationTest;
struct DurationCase {
    const char* name;
    long long edgeMs;
    void (*start)(DurationTest&);
    bool (*on)(DurationTest&);
};

class DurationTest : public MerlonTest, public ::testing::WithParamInterface<DurationCase> {
public:
    using MerlonTest::arrangeIdentityDeck;
    using MerlonTest::f;
    using MerlonTest::game;
    using MerlonTest::pressPlace;
    using MerlonTest::pressStackCard;
    using MerlonTest::state;
    Form other{f.ports};
};

TEST_P(DurationTest, IsOnJustBeforeItsEdgeAndOverJustAfter) {
    const DurationCase& c = GetParam();
    c.start(*this);
    f.time.advance(c.edgeMs - 1);
    EXPECT_TRUE(c.on(*this)) << "over too early";
    f.time.advance(1);
    EXPECT_FALSE(c.on(*this)) << "still on at " << c.edgeMs << " ms";
}

Form* gambleWindow() {
    for (auto* widget : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<Form*>(widget);
        if (form && form->objectName() == "HiLo" && form->isLoaded()) return form;
    }
    return nullptr;
}

const DurationCase kDurations[] = {
    {"CastleBonusLabel", 1500,
     [](DurationTest& t) {
         t.arrangeIdentityDeck(card(1)); // an Ace on castle 1's top, over a Two
         t.game.view().table().intCardState[0] = kFaceUp;
         t.pressPlace(0);
         t.f.time.advance(kSoundAfterEventsMs); // the castle pays after its sound
     },
     [](DurationTest& t) { return !shownText(&t.game, "LbCastle1").empty(); }},
    {"Cheers", 1000,
     [](DurationTest& t) {
         t.state.score.intRun = kWowRun - 1;
         t.game.round().play().subUpdateScores();
     },
     [](DurationTest& t) { return !shownText(&t.game, "LbExpress1").empty(); }},
    {"SpeedBonusStep", 4000, [](DurationTest& t) { t.pressStackCard(); },
     [](DurationTest& t) { return shownText(&t.game, "LbSpeed") == "1,200"; }},
    {"RoundClock", 96000, [](DurationTest& t) { t.pressStackCard(); },
     [](DurationTest& t) { return t.game.flow().state() == FlowState::Play; }},
    {"GambleOffer", 3500, [](DurationTest& t) { t.game.round().subCallHiLo({}); },
     [](DurationTest& t) { return t.game.flow().state() == FlowState::Offer; }},
    // From the end of the bet's sound: the pause with the last card in view.
    {"GambleResultPause", 2593,
     [](DurationTest& t) {
         t.game.round().subCallHiLo({});
         clickControl(gambleWindow(), "CmdDouble");
         t.f.time.advance(kHiLoCardTickMs);
         clickControl(gambleWindow(), "CmdHigh");
         t.f.time.advance(t.f.sound.syncLengthMs);
     },
     [](DurationTest& t) { return t.game.flow().state() == FlowState::ResultPause; }},
    // Clicked back to after 3 s, the screen keeps the time it had.
    {"ReactivatedMessageScreen", 5185,
     [](DurationTest& t) {
         t.other.load();
         t.game.windows().subShowAttScreen("Get ready", {});
         t.f.time.at(3000, [&t] {
             t.other.notifyActivated();
             for (auto* widget : QApplication::topLevelWidgets())
                 if (auto* screen = qobject_cast<Form*>(widget); screen && widget->objectName() == "Zephmess")
                     screen->notifyActivated();
         });
     },
     [](DurationTest& t) { return t.game.flow().messageUp(); }},
};

INSTANTIATE_TEST_SUITE_P(Game, DurationTest, ::testing::ValuesIn(kDurations),
                         [](const ::testing::TestParamInfo<DurationCase>& each) { return each.param.name; });

} // namespace
} // namespace merlonia::testing
