// The Hi-Lo gamble after a round, through the real windows in virtual time.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include "core/game/durations.h"
#include "core/game/number_format.h"
#include "core/stats/game_events.h"
#include "fakes/find_control.h"
#include "fakes/shown_text.h"
#include "kit/gauge.h"
#include "ui/gamble/hilo_window.h"
#include "ui/game/merlon_fixture.h"

namespace merlonia::testing {
namespace {

// Milliseconds between two cards; the first comes one tick after the smiley is clicked. Most tests
// click at 100, so their cards show at 290, 480, 670 and 860.
constexpr long long kCardTick = 190;

// Each test first books its clicks, closes and probes on the virtual clock, then calls gamble(),
// which opens the window and plays them. Booked times count from the moment of booking, so a test
// can book and play several gambles in a row. What has to be seen while the window is up is copied
// out by a probe, since the window is gone when gamble() returns.
class HiLoTest : public MerlonTest {
protected:
    // Widgets given to deleteLater() go only when their DeferredDelete event is delivered. Doing
    // it here removes them while the fixture they were built on still exists.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A window closed but not yet deleted can still be among the top-level widgets, so only a
    // loaded one counts. Null means no gamble is up, which the tests use as proof that it has
    // closed.
    static HiLo* window() {
        for (auto* widget : QApplication::topLevelWidgets()) {
            if (auto* hilo = qobject_cast<HiLo*>(widget); hilo && hilo->isLoaded()) return hilo;
        }
        return nullptr;
    }
    // The first card to flash: one step on from where its sequence starts
    // (so 5 to 26 or 27 to 50).
    void firstCardWillBe(int card) {
        // Cards run four to a rank, so 28 is the first Eight and the first high card: 28 / 4 + 1 =
        // 8, while 26 gives a Seven.
        const bool low = card < 28;
        // The low sequence steps up and the high one steps down, so the start lies one below a low
        // card or one above a high one. The sequence that does not come first gets a fixed start,
        // 10 or 40. For 28 the starts are 10 and 29, and the cards shown are 28, 11, 51, 12.
        const int lowStart = low ? card - 1 : 10;
        const int highStart = low ? 40 : card + 1;
        // Adding 0.5 aims at the middle of a slot, so rounding cannot slip to a neighbouring card:
        // a low start of 10 gives 6.5 / 22, and 22 times that, cut to 6, plus 4 is 10 again. The
        // third number picks the sequence that flashes first, 0.9 for low and 0.1 for high.
        f.random.sequence = {(lowStart - 4 + 0.5) / 22, (highStart - 28 + 0.5) / 23, low ? 0.9 : 0.1};
        for (int k = 0; k < 52; ++k) f.random.sequence.push_back((k + 0.5) / 52);
        // Rewound so that a test looping over cases gets these numbers from the start each time.
        f.random.next = 0;
    }
    void clickAt(long long ms, const char* button) {
        // The window is looked up when the click falls due, because it does not exist yet when the
        // click is booked. A failed ASSERT leaves only this lambda; the test itself runs on.
        f.time.at(ms, [button] {
            ASSERT_NE(window(), nullptr);
            clickControl(window(), button);
        });
    }
    // The named control of the gamble's window, while it is up.
    template <typename Control = QWidget>
    static Control* shown(const char* name) {
        // Does not check for a window, so call it only from a probe booked for a time when the
        // gamble is up.
        return control<Control>(window(), name);
    }
    // Runs the gamble; returns how long the game waited for it.
    long long gamble() {
        const long long start = f.time.elapsedMs();
        bool over = false;
        game.round().subCallHiLo([&] { over = true; });
        // The second condition ends the wait when the program quits under the gamble, so this does
        // not depend on the callback coming.
        f.time.waitUntil([&] { return over || game.flow().closed(); });
        return f.time.elapsedMs() - start;
    }
    // Tests note the number of sounds before a gamble and pass it here. The first one returned is
    // the opening sound; a second one is the result.
    std::vector<PlayedSound> soundsFrom(std::size_t from) const {
        return {f.sound.played.begin() + static_cast<long>(from), f.sound.played.end()};
    }
};

TEST_F(HiLoTest, WithoutAClickTheOfferRunsOutAfterThreeAndAHalfSeconds) {
    state.score.lngScore = 2501;
    state.round.varCastlesCleared = 5;
    state.round.intCastleBonus = 10000;
    const std::size_t sounds = f.sound.played.size();
    std::string title;
    Qt::WindowFlags flags;
    int gaugeAfterThreeTicks = -1;
    bool gameEnabled = true;
    // Title, flags and the game's disabled state are read at the start, as the window no longer
    // exists once gamble() returns.
    f.time.at(0, [&] {
        title = window()->windowTitle().toStdString();
        flags = window()->windowFlags();
        gameEnabled = game.isEnabled();
    });
    // Ten milliseconds after the third 700 ms tick. A gauge at 40 by then fits one that loses 20 a
    // tick from 100 and is empty at the fifth, 5 * 700 = 3500.
    f.time.at(3 * 700 + 10, [&] { gaugeAfterThreeTicks = shown<Gauge>("Gauge1")->value(); });
    EXPECT_EQ(gamble(), 3500);
    EXPECT_EQ(title, "     High/Low Card");
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint)) << "no close button in the frame";
    EXPECT_FALSE(gameEnabled);
    EXPECT_EQ(gaugeAfterThreeTicks, 40);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(state.score.lngScore, 2501);
    EXPECT_FALSE(game.flow().inGamble());
    EXPECT_EQ(state.round.varCastlesCleared, 0);
    EXPECT_EQ(state.round.intCastleBonus, 0);
    EXPECT_TRUE(game.isEnabled());
    const auto played = soundsFrom(sounds);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].file, "hilostart.wav");
    EXPECT_FALSE(played[0].sync);
}

TEST_F(HiLoTest, TheCardOnDisplayDecidesTheBetAndTheScore) {
    // The score before the bet, the bet, the card it falls on, the score after it and the sound
    // that tells the result.
    struct Case {
        std::int32_t score;
        bool high;
        int card;
        std::int32_t after;
        const char* sound;
    };
    // A win pays half the score on top and a loss takes half, both cut to whole points: 2501
    // becomes 3751 or 1250. The cards sit on both sides of the border at 28, and a score of
    // nothing stays nothing either way.
    const Case cases[] = {
        {2501, true, 28, 3751, "hilowin.wav"},   // High on the first Eight
        {2501, true, 26, 1250, "hiloloose.wav"}, // High on a Seven
        {2501, true, 24, 1250, "hiloloose.wav"}, {2501, true, 31, 3751, "hilowin.wav"},
        {2501, false, 26, 3751, "hilowin.wav"},  {2501, false, 28, 1250, "hiloloose.wav"},
        {0, true, 50, 0, "hilowin.wav"},         {0, true, 5, 0, "hiloloose.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.score << (c.high ? " High on " : " Low on ") << c.card);
        state.score.lngScore = c.score;
        firstCardWillBe(c.card);
        const std::size_t sounds = f.sound.played.size();
        const std::size_t draws = f.cards.draws.size();
        const RetainedSurface* surface = nullptr;
        // Kept only to compare addresses with the recorded draw below. The window is gone by then,
        // so the pointer must not be followed.
        f.time.at(0, [&] { surface = &window()->surface(); });
        clickAt(100, "CmdDouble");
        // The bet falls at 340, between the first card at 290 and the second due at 480, so it is
        // decided by the card asked for.
        const long long betAt = 100 + kCardTick + 50; // the first card is up
        clickAt(betAt, c.high ? "CmdHigh" : "CmdLow");
        const long long waited = gamble();

        EXPECT_EQ(state.score.lngScore, c.after);
        EXPECT_EQ(shownText(&game, "LbScore"), formatGroupedZero(c.after));
        // The result sound blocks (100 ms here), then the last card stays up
        // for 2.592 s.
        EXPECT_GE(waited, betAt + 100 + 2592);
        // For the bet at 340 the range is 3032 to 3035, which leaves 3 ms for the rounding of
        // timers.
        EXPECT_LE(waited, betAt + 100 + 2595);
        const auto played = soundsFrom(sounds);
        ASSERT_EQ(played.size(), 2u);
        EXPECT_EQ(played[1].file, c.sound);
        EXPECT_TRUE(played[1].sync);
        // One draw only: the bet stops the flashing, and the card it was made on is the one left
        // on display.
        ASSERT_EQ(f.cards.draws.size(), draws + 1);
        const CardDraw& draw = f.cards.draws.back();
        EXPECT_EQ(draw.surface, surface);
        EXPECT_EQ(draw.card, c.card);
        EXPECT_EQ(draw.x, 28);
        EXPECT_EQ(draw.y, 15);
        EXPECT_EQ(draw.mode, kModeFace);
        EXPECT_EQ(draw.colour, 0u);
        EXPECT_EQ(window(), nullptr);
        EXPECT_TRUE(game.isEnabled());
    }
}

TEST_F(HiLoTest, TheCardsFlashInTurnEvery190Milliseconds) {
    firstCardWillBe(28); // high first: 28, then the low sequence from 11
    clickAt(100, "CmdDouble");
    // At 910, after the fourth card at 860 and before a fifth at 1050. That card is 12, a Four, so
    // Low wins and 2500 becomes 3750.
    clickAt(100 + 4 * kCardTick + 50, "CmdLow");
    const std::size_t draws = f.cards.draws.size();
    const int inits = f.cards.inits;
    gamble();
    std::vector<int> shown;
    for (std::size_t i = draws; i < f.cards.draws.size(); ++i) shown.push_back(f.cards.draws[i].card);
    EXPECT_EQ(shown, (std::vector<int>{28, 11, 51, 12}));
    EXPECT_GE(f.cards.inits - inits, 4) << "the card library is started at every tick";
    EXPECT_EQ(state.score.lngScore, 2500 * 3 / 2);
}

// What a screen reader finds: every control named, and the card on show
// named after each card, so a player who cannot see it can bet.
TEST_F(HiLoTest, AScreenReaderFindsTheSmileyEveryCardAndTheBets) {
    firstCardWillBe(28); // 28, 11, 51, 12 as above
    // Asks Qt's accessibility layer as a screen reader would, not the widget's own properties.
    const auto name = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).toStdString();
    };
    std::string smiley, high, low, highWhy;
    bool cardShownBefore = true;
    std::vector<std::string> cards;
    f.time.at(50, [&] {
        smiley = name(shown("CmdDouble"));
        cardShownBefore = shown("CardShown")->isVisible();
    });
    clickAt(100, "CmdDouble");
    for (int tick = 1; tick <= 4; ++tick)
        f.time.at(100 + tick * kCardTick + 10, [&] { cards.push_back(name(shown("CardShown"))); });
    // Read at 900, when the bets can be taken and just before the click at 910 ends the flashing.
    f.time.at(100 + 4 * kCardTick + 40, [&] {
        high = name(shown("CmdHigh"));
        low = name(shown("CmdLow"));
        highWhy = QAccessible::queryAccessibleInterface(shown("CmdHigh"))->text(QAccessible::Description).toStdString();
    });
    clickAt(100 + 4 * kCardTick + 50, "CmdLow");
    gamble();
    EXPECT_EQ(smiley, "Smiley");
    EXPECT_FALSE(cardShownBefore) << "no card is named before one shows";
    EXPECT_EQ(cards, (std::vector<std::string>{"Eight of Clubs, high", "Three of Spades, low", "King of Spades, high",
                                               "Four of Clubs, low"}));
    EXPECT_EQ(high, "High");
    EXPECT_EQ(low, "Low");
    EXPECT_EQ(highWhy, "Bet on a high card, Eight to King");
}

// With the toggle off the two buttons come with the first card at 290; with it on they are there
// from the click at 100. The probes at 280 and 300 stand on either side of that card.
TEST_F(HiLoTest, HighAndLowShowAtTheSmileyOnlyWhileTheTitleToggleIsOn) {
    for (const std::int16_t toggle : {std::int16_t{0}, std::int16_t{1}}) {
        SCOPED_TRACE(toggle);
        state.round.intTitleToggle = toggle;
        bool atClick = false, before = false, after = false, offerGone = false;
        clickAt(100, "CmdDouble");
        // Booked after the click for the same moment, so it sees the window as the click has left
        // it.
        f.time.at(100, [&] {
            atClick = shown("CmdHigh")->isVisible() && shown("CmdLow")->isVisible();
            offerGone =
                !shown("CmdDouble")->isVisible() && !shown("LbGamble")->isVisible() && !shown("Gauge1")->isVisible();
        });
        f.time.at(100 + kCardTick - 10, [&] { before = shown("CmdHigh")->isVisible(); });
        f.time.at(100 + kCardTick + 10, [&] { after = shown("CmdHigh")->isVisible() && shown("CmdLow")->isVisible(); });
        clickAt(100 + kCardTick + 20, "CmdLow");
        gamble();
        EXPECT_TRUE(offerGone);
        EXPECT_EQ(atClick, toggle == 1);
        EXPECT_EQ(before, toggle == 1);
        EXPECT_TRUE(after);
    }
}

TEST_F(HiLoTest, ClosingTheWindowByItsFrameDeclinesTheOffer) {
    struct Case {
        bool accepted;
        long long closeAt;
    };
    // The second close comes at 690, with the third card up and no bet made. Flashing cards alone
    // stake nothing, so both closes must leave the score as it was.
    for (const Case c : {Case{false, 1000}, Case{true, 100 + 3 * kCardTick + 20}}) {
        SCOPED_TRACE(c.accepted ? "while the cards flash" : "during the offer");
        state.score.lngScore = 4000;
        state.round.varCastlesCleared = 3;
        const std::size_t sounds = f.sound.played.size();
        if (c.accepted) clickAt(100, "CmdDouble");
        f.time.at(c.closeAt, [] { window()->close(); });
        EXPECT_EQ(gamble(), c.closeAt);
        EXPECT_EQ(state.score.lngScore, 4000);
        // The test put 4000 straight into the state, so the label still reads the fixture's 2,500.
        // A decline that rewrote the label would show 4,000 here.
        EXPECT_EQ(shownText(&game, "LbScore"), "2,500") << "not touched";
        EXPECT_FALSE(game.flow().inGamble());
        EXPECT_EQ(state.round.varCastlesCleared, 0);
        EXPECT_TRUE(game.isEnabled());
        EXPECT_EQ(window(), nullptr);
        EXPECT_EQ(soundsFrom(sounds).size(), 1u) << "no result sound";
    }
}

// Hears what the statistics hear of the gamble.
class GambleCount final : public GameEvents {
public:
    void roundDealt(const GameModel&) override {}
    void cardTaken(std::int16_t) override {}
    void roundEnds(RoundEnd, const GameModel&, const TableState&) override {}
    void gambleOffered(std::int32_t) override {}
    void gambleDecided(std::int32_t score) override { decided.push_back(score); }
    void gameOver(std::int32_t) override {}
    // The scores reported after each bet, in order. A list and not just the last value, so that a
    // bet counted twice shows.
    std::vector<std::int32_t> decided;
};

// The click decides the bet; its sound only paces the payment. A close
// before the sound ends pays what the bet won or lost, once, as waiting
// would have.
TEST_F(HiLoTest, AWindowClosedAfterTheBetPaysItAndCountsIt) {
    struct Case {
        std::int32_t score;
        bool high;
        int card;
        std::int32_t after;
    };
    const Case cases[] = {
        {3100, true, 5, 1550},   // High on a Two
        {2700, true, 45, 4050},  // High on a Queen
        {3100, false, 5, 4650},  // Low on a Two
        {2700, false, 45, 1350}, // Low on a Queen
    };
    // At the bet itself, during its sound, and in the pause once it is paid.
    const long long closeAfterBet[] = {0, 600, 1100 + 1000};
    // With a sound of 1100 ms, a close 600 ms after the bet falls inside it and one at 2100 falls
    // 1000 ms into the pause that follows.
    f.sound.syncLengthMs = 1100;
    GambleCount count;
    game.round().setGameEvents(count);
    for (const auto& c : cases) {
        for (const long long after : closeAfterBet) {
            SCOPED_TRACE(::testing::Message() << c.score << (c.high ? " High on " : " Low on ") << c.card << ", closed "
                                              << after << " ms after the bet");
            state.score.lngScore = c.score;
            count.decided.clear();
            firstCardWillBe(c.card);
            clickAt(100, "CmdDouble");
            const long long betAt = 100 + kCardTick + 50;
            clickAt(betAt, c.high ? "CmdHigh" : "CmdLow");
            // For a delay of 0 the order of booking matters: the bet's click is booked first, so
            // the close finds the bet already made.
            f.time.at(betAt + after, [] { window()->close(); });
            EXPECT_EQ(gamble(), betAt + after) << "the close is not held";
            EXPECT_EQ(state.score.lngScore, c.after);
            EXPECT_EQ(shownText(&game, "LbScore"), formatGroupedZero(c.after));
            EXPECT_EQ(count.decided, std::vector<std::int32_t>{c.after}) << "counted once";
            EXPECT_EQ(window(), nullptr);
            EXPECT_TRUE(game.isEnabled());
            // Longer than the sound and the pause together, about 3.7 seconds, so a timer left
            // over from the closed window would fire within it.
            f.time.advance(5000);
            EXPECT_EQ(state.score.lngScore, c.after) << "nothing is paid a second time";
        }
    }
    // The round was given a local object to report to, so it must let go of it before this test
    // returns.
    game.round().setGameEvents(GameEvents::none());
}

// The game window is greyed out under the gamble and takes no input: its
// close, whenever it comes, changes nothing, and the gamble ends as ever.
TEST_F(HiLoTest, ClosingTheDisabledGameWindowChangesNothing) {
    firstCardWillBe(45); // a Queen
    state.score.lngScore = 2700;
    const long long betAt = 100 + kCardTick + 50;
    std::vector<FlowState> closedIn;
    // Notes the state before the close and compares it afterwards, so each attempt proves by
    // itself that the flow did not move.
    const auto closeGame = [&] {
        closedIn.push_back(game.flow().state());
        game.close();
        EXPECT_TRUE(game.isLoaded());
        EXPECT_TRUE(game.isVisible());
        EXPECT_FALSE(game.isEnabled());
        EXPECT_EQ(game.flow().state(), closedIn.back());
        EXPECT_NE(window(), nullptr);
    };
    f.time.at(50, closeGame);
    clickAt(100, "CmdDouble");
    f.time.at(100 + kCardTick / 2, closeGame);
    f.time.at(betAt - 10, closeGame);
    clickAt(betAt, "CmdHigh");
    // At 390 the result sound, from 340 to 440, is still playing, yet the flow is already in
    // ResultPause. That is why this state is expected twice below.
    f.time.at(betAt + 50, closeGame);
    f.time.at(betAt + 100 + 1000, closeGame);
    // The sum has no part for the five closes: they neither shorten nor lengthen the gamble.
    EXPECT_EQ(gamble(), betAt + 100 + kHiLoResultPauseMs);
    EXPECT_EQ(closedIn, (std::vector<FlowState>{FlowState::Offer, FlowState::Choosing, FlowState::Flashing,
                                                FlowState::ResultPause, FlowState::ResultPause}));
    EXPECT_EQ(state.score.lngScore, 4050);
    EXPECT_TRUE(game.isLoaded());
    EXPECT_TRUE(game.isEnabled());
}

// The program's end is not the player's close: it takes the greyed-out game
// window along, and a bet not yet placed is not made.
TEST_F(HiLoTest, TheProgramsEndWhileTheCardsFlashBetsNothing) {
    state.score.lngScore = 4000;
    const std::size_t sounds = f.sound.played.size();
    clickAt(100, "CmdDouble");
    // At 690, after the third card and with no bet placed. The gamble must return at that very
    // moment, without a result sound or pause.
    const long long quitAt = 100 + 3 * kCardTick + 20;
    f.time.at(quitAt, [&] { game.quitAsked(); });
    EXPECT_EQ(gamble(), quitAt) << "nothing blocks after the quit";
    EXPECT_FALSE(game.isLoaded());
    EXPECT_EQ(state.score.lngScore, 4000);
    EXPECT_EQ(soundsFrom(sounds).size(), 1u) << "no result sound";
    EXPECT_EQ(window(), nullptr);
}

TEST_F(HiLoTest, TheGambleStaysAboveTheDisabledGameWindow) {
    // A click on the disabled game window raises it; the gamble must not
    // end up buried under it.
    bool above = false;
    // Window systems keep a window above its transient parent, so this link is what holds the
    // gamble on top. It is compared while the window is up, since its handle goes with it.
    f.time.at(0, [&] { above = window()->windowHandle()->transientParent() == game.windowHandle(); });
    gamble();
    EXPECT_TRUE(above);
}

TEST_F(HiLoTest, AReactivatedGambleKeepsItsClockOrWaitsForItsBet) {
    // A second window to take the activation away, so that the gamble's next activation is a real
    // return to it.
    Form other(f.ports);
    other.load();
    const auto reactivate = [&] {
        other.notifyActivated();
        window()->notifyActivated();
    };
    // During the offer the clock runs on from the first activation.
    f.time.at(1000, reactivate);
    // Had the activation at 1000 started the clock again, this would be 4500.
    EXPECT_EQ(gamble(), 3500);
    EXPECT_EQ(state.score.lngScore, 2500);

    // Once accepted, the gamble waits for High or Low, however long.
    firstCardWillBe(28);
    const std::size_t sounds = f.sound.played.size();
    clickAt(100, "CmdDouble");
    f.time.at(300, reactivate);
    // Some 46 cards have flashed by now, so the test does not work out which one is showing. It
    // accepts either result sound and asks only that the score has moved, to 3750 or 1250.
    f.time.at(9000, [&] {
        ASSERT_NE(window(), nullptr) << "still waiting for the bet";
        clickControl(window(), "CmdHigh");
    });
    gamble();
    const auto played = soundsFrom(sounds);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_TRUE(played[1].file == "hilowin.wav" || played[1].file == "hiloloose.wav");
    EXPECT_NE(state.score.lngScore, 2500);
}

TEST_F(HiLoTest, AFailingCardLibraryIsReportedAtEveryTickAndTheCardsStillFlash) {
    // Zero is the card library's answer for a failed start.
    f.cards.initResult = 0;
    std::size_t boxes = 0;
    std::size_t draws = f.cards.draws.size();
    clickAt(100, "CmdDouble");
    // At 490, just after the second card, so one error box and one draw are due for each of the
    // two ticks. From here on draws holds the number of new draws, not the count before the
    // gamble.
    f.time.at(100 + 2 * kCardTick + 10, [&] {
        boxes = f.dialogs.boxes.size();
        draws = f.cards.draws.size() - draws;
    });
    clickAt(100 + 2 * kCardTick + 20, "CmdHigh");
    gamble();
    // Checked before the first box is read, and not as an exact number, because only the count
    // taken at 490 is pinned to two.
    ASSERT_GE(f.dialogs.boxes.size(), 2u);
    EXPECT_EQ(boxes, 2u);
    EXPECT_EQ(draws, 2u);
    EXPECT_EQ(f.dialogs.boxes[0].text, "Error");
    EXPECT_EQ(f.dialogs.boxes[0].title, "Merlonia");
    EXPECT_EQ(f.dialogs.boxes[0].buttons, Buttons::Ok);
}

} // namespace
} // namespace merlonia::testing
