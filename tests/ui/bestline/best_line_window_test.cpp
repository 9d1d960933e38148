// The best-line view: a round's deal played press by press through the
// game's rules, forward and back by the keys or by itself on the clock,
// heard by a screen reader, and never a change to the game in progress.
#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

#include "core/game/number_format.h"
#include "core/solver/game_lines.h"
#include "core/solver/round_position.h"
#include "core/solver/round_solver.h"
#include "core/stats/best_search.h"
#include "core/table/cards.h"
#include "fakes/fake_ports.h"
#include "fakes/find_control.h"
#include "fakes/program_folder.h"
#include "fakes/scale_guard.h"
#include "kit/surface_widget.h"
#include "ui/bestline/best_line_window.h"
#include "ui/game/merlon_window.h"
#include "ui/game/table_accessible.h"
#include "ui/game/table_cues.h"

namespace merlonia::testing {
namespace {

std::string labelText(const QWidget* window, const char* name) {
    return control<QLabel>(window, name)->text().toStdString();
}

KeptRound solvedRound(const RoundDeal& deal, std::optional<std::int32_t> gain) {
    KeptRound round;
    round.deal = deal;
    RoundSolver solver;
    round.best = solver.solve(dealtPosition(deal.deck, deal.speedBonus));
    round.gain = gain;
    return round;
}

// Game 42's Round 2, as the round's search found it.
const KeptRound& gameFortyTwo() {
    static const KeptRound round = [] {
        RoundDeal deal = dealOfRound(42, 1);
        deal.startScore = 31'000;
        KeptRound kept = solvedRound(deal, 12'300);
        kept.game = 42;
        return kept;
    }();
    return round;
}

class BestLineWindowTest : public ::testing::Test {
protected:
    void key(Qt::Key k, int times = 1) {
        for (int i = 0; i < times; ++i) QTest::keyClick(&view, k);
    }
    std::string score() const { return labelText(&view, "LbScore"); }

    FakePorts f;
    BestLineWindow view{f.ports};
    const std::vector<int>& line = gameFortyTwo().best->line;
};

TEST_F(BestLineWindowTest, StepsForwardAndBackThroughTheRules) {
    view.open(gameFortyTwo(), 1);
    EXPECT_EQ(control<QLabel>(&view, "LbTitle")->text().toStdString(), "Game 42, Round 2: the best line");
    EXPECT_EQ(view.at(), 0u);
    EXPECT_EQ(view.nextPress(), line[0]);
    EXPECT_EQ(score(), "Score: 31,000");
    EXPECT_EQ(labelText(&view, "LbPile"), "Pile: 25");

    // Each step is the rules' own: the same as the line played on a round
    // of the test's own.
    LinePlay twin(gameFortyTwo().deal);
    for (std::size_t k = 0; k < 6; ++k) twin.press(line[k]);
    key(Qt::Key_Right, 6);
    EXPECT_EQ(view.at(), 6u);
    EXPECT_EQ(view.nextPress(), line[6]);
    EXPECT_EQ(view.play().model().score.lngScore, twin.model().score.lngScore);
    EXPECT_EQ(view.play().model().table.intCardState, twin.model().table.intCardState);
    EXPECT_EQ(score(), "Score: " + formatGroupedZero(twin.model().score.lngScore));
    EXPECT_EQ(labelText(&view, "LbStep").rfind("Press 6 of " + std::to_string(line.size()) + ": ", 0), 0u)
        << labelText(&view, "LbStep");

    // Back is the deal played again, one press fewer.
    key(Qt::Key_Left, 2);
    EXPECT_EQ(view.at(), 4u);
    LinePlay four(gameFortyTwo().deal);
    for (std::size_t k = 0; k < 4; ++k) four.press(line[k]);
    EXPECT_EQ(view.play().model().table.intCardState, four.model().table.intCardState);
    EXPECT_EQ(view.play().model().score.lngScore, four.model().score.lngScore);
    EXPECT_EQ(labelText(&view, "LbResult"), "");
    const QSize size = view.size();

    // The end: the best gain, all five castles, beside the player's own.
    key(Qt::Key_End);
    EXPECT_EQ(view.at(), line.size());
    EXPECT_FALSE(view.nextPress());
    EXPECT_TRUE(view.play().roundOver());
    EXPECT_EQ(view.play().gained(), gameFortyTwo().best->best);
    EXPECT_EQ(labelText(&view, "LbCastles"), "Castles cleared: 5 of 5");
    EXPECT_EQ(labelText(&view, "LbResult"), "Best gain: 38,000, all five castles cleared. Your gain: 12,300.");
    EXPECT_EQ(view.size(), size) << "room for the result was kept";
    key(Qt::Key_Right);
    EXPECT_EQ(view.at(), line.size());
    key(Qt::Key_Home);
    EXPECT_EQ(view.at(), 0u);
    key(Qt::Key_Left);
    EXPECT_EQ(view.at(), 0u);
    clickControl(&view, "CmdForward");
    EXPECT_EQ(view.at(), 1u);
    clickControl(&view, "CmdBack");
    EXPECT_EQ(view.at(), 0u);
}

// The result's room is kept from the start in the result's own font; a
// window grown taller all the same (a result longer than its room, in
// another font) gives the room back when the line goes back to the deal.
TEST_F(BestLineWindowTest, KeepsRoomForTheResultAndGivesBackWhatItGrew) {
    KeptRound round = gameFortyTwo();
    round.best->proven = false;
    round.best->lineClears = false;
    round.best->clearable = false;
    round.best->clearableKnown = false;
    view.open(round, 1);
    QCoreApplication::processEvents();
    const QSize size = view.size();
    const int buttons = control(&view, "CmdClose")->y();
    key(Qt::Key_End);
    const auto* result = control<QLabel>(&view, "LbResult");
    ASSERT_EQ(result->text().left(37), "Best gain found in the search's time:");
    EXPECT_GE(result->minimumHeight(), result->heightForWidth(result->width()));
    view.resize(size.width(), size.height() + 25);
    key(Qt::Key_Home);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.size(), size);
    EXPECT_EQ(control(&view, "CmdClose")->y(), buttons);
}

// The pile and the stack card lie as on the game's panel: the stack card two
// pixels right of the pile's front back, whatever the deck's width, and
// moved two to the left by each turn.
TEST_F(BestLineWindowTest, ThePileAndTheStackCardLieAsOnTheGamesPanel) {
    view.open(gameFortyTwo(), 1);
    const RetainedSurface* table = &control<SurfaceWidget>(&view, "PicTable")->surface();
    const auto stackRow = [&] {
        int front = -1;
        int stack = -1;
        for (const CardDraw& draw : f.cards.draws) {
            if (draw.surface != table) continue;
            if (draw.mode == kModeBack) front = draw.x; // the backs run left to right
            if (draw.mode == kModeFace && draw.card == view.play().model().table.intStackCard) stack = draw.x;
        }
        f.cards.draws.clear();
        return std::pair{front, stack};
    };
    key(Qt::Key_Home);
    const auto [front, stack] = stackRow();
    EXPECT_EQ(stack - front, 2);
    const auto turn = std::find(line.begin(), line.end(), kPressStack);
    ASSERT_NE(turn, line.end());
    key(Qt::Key_Right, static_cast<int>(turn - line.begin()) + 1);
    EXPECT_EQ(stackRow().second, stack - 2);
}

TEST_F(BestLineWindowTest, PlaysByItselfTwoPressesASecondAndSpacePauses) {
    view.open(gameFortyTwo(), 1);
    key(Qt::Key_Space);
    EXPECT_TRUE(view.playing());
    EXPECT_EQ(control<QPushButton>(&view, "CmdPlay")->text().toStdString(), "Pause");
    f.time.advance(499);
    EXPECT_EQ(view.at(), 0u); // the first press outlined for half a second
    f.time.advance(1);
    EXPECT_EQ(view.at(), 1u);
    f.time.advance(1500);
    EXPECT_EQ(view.at(), 4u);
    key(Qt::Key_Space);
    EXPECT_FALSE(view.playing());
    f.time.advance(5000);
    EXPECT_EQ(view.at(), 4u);
    key(Qt::Key_Space);
    f.time.advance(500 * static_cast<long long>(line.size()));
    EXPECT_EQ(view.at(), line.size());
    EXPECT_FALSE(view.playing());
    EXPECT_EQ(control<QPushButton>(&view, "CmdPlay")->text().toStdString(), "Play");
    // From the end, Space plays it again from the deal.
    key(Qt::Key_Space);
    EXPECT_EQ(view.at(), 0u);
    EXPECT_TRUE(view.playing());
    view.close();
    EXPECT_FALSE(view.playing());
}

// A deck whose cards are narrower than the game's box: the next press's
// outline goes round the card as drawn, none of it round the box.
TEST_F(BestLineWindowTest, TheOutlineGoesRoundACardNarrowerThanItsBox) {
    constexpr int kMargin = 8;
    f.cards.area = {kMargin, 0, kCardWidth - 2 * kMargin, kCardHeight};
    view.open(gameFortyTwo(), 1);
    const std::optional<int> next = view.nextPress();
    ASSERT_TRUE(next && *next < kStackPlace) << "a card of the table";
    const QImage table = control(&view, "PicTable")->grab().toImage();
    // On the cards' rows, above the stack picture, the fake cards and the
    // green are flat colours: any other pixel is the outline's.
    const QRgb flat[] = {kTableGreen.rgb(), qRgb(255, 255, 255), qRgb(0, 255, 255)};
    const auto outlined = [&](int x) {
        for (int y = 0; y < 240; ++y)
            if (std::find(std::begin(flat), std::end(flat), table.pixel(x, y)) == std::end(flat)) return true;
        return false;
    };
    EXPECT_FALSE(outlined(placeX(*next) - 2)) << "round the box";
    EXPECT_TRUE(outlined(placeX(*next) + kMargin - 2)) << "round the card";
}

TEST_F(BestLineWindowTest, FollowsTheWindowsFactor) {
    const ScaleGuard guard;
    view.open(gameFortyTwo(), 1);
    const QSize table = control(&view, "PicTable")->size();
    const int width = view.width();
    WindowScale::instance().setFactor(2.0);
    EXPECT_EQ(control(&view, "PicTable")->size(), table * 2);
    EXPECT_EQ(view.width(), 2 * width);
    EXPECT_EQ(control<SurfaceWidget>(&view, "PicTable")->surface().scale(), 2.0);
}

// What a screen reader reads of the step label when it hears the label's
// name change (the offscreen platform has no reader to send the event to).
TEST_F(BestLineWindowTest, AScreenReaderHearsEachStep) {
    view.open(gameFortyTwo(), 1);
    QAccessibleInterface* step = QAccessible::queryAccessibleInterface(control(&view, "LbStep"));
    const auto heard = [&] { return step->text(QAccessible::Name).toStdString(); };
    const Deck& deck = gameFortyTwo().deal.deck;
    EXPECT_EQ(heard(), "The deal as it was dealt, " + std::to_string(line.size()) + " presses to come. Next: " +
                           pressName(line[0], deck) + " (" + cardName(deck[static_cast<std::size_t>(line[0])]) + ").");
    key(Qt::Key_Right);
    EXPECT_EQ(heard().rfind("Press 1 of " + std::to_string(line.size()) + ": " + pressName(line[0], deck) + " (", 0),
              0u)
        << heard();
    EXPECT_NE(heard().find("Next: "), std::string::npos);
    key(Qt::Key_End);
    EXPECT_NE(heard().find("The round is over. Best gain: 38,000"), std::string::npos) << heard();
    EXPECT_EQ(step->text(QAccessible::Description).toStdString(),
              "Score: " + formatGroupedZero(31'000 + 38'000) + ", Run: 2, Castles cleared: 5 of 5, Pile: 0");
}

// Answers when the test says.
class HeldSearch final : public BestSearch {
public:
    void start(const RoundPosition& position, Done done) override {
        positions.push_back(position);
        pending = std::move(done);
    }
    std::vector<RoundPosition> positions;
    Done pending;
};

TEST_F(BestLineWindowTest, ARoundWhoseLineIsNotKnownIsSearchedFor) {
    KeptRound round = gameFortyTwo();
    round.best.reset();
    // Without a search: the deal alone.
    view.open(round, 0);
    EXPECT_FALSE(view.nextPress());
    EXPECT_FALSE(control<QPushButton>(&view, "CmdPlay")->isEnabled());
    key(Qt::Key_Right);
    key(Qt::Key_Space);
    EXPECT_EQ(view.at(), 0u);
    EXPECT_FALSE(view.playing());
    EXPECT_EQ(labelText(&view, "LbStep"), "The deal as it was dealt. Its best line is not known yet.");

    HeldSearch search;
    view.setSearch(search);
    view.open(round, 0);
    EXPECT_TRUE(view.searching());
    EXPECT_EQ(labelText(&view, "LbStep"), "The deal as it was dealt. Its best line is being searched for.");
    ASSERT_EQ(search.positions.size(), 1u);
    EXPECT_EQ(search.positions[0], dealtPosition(round.deal.deck, round.deal.speedBonus));
    // Opened again meanwhile: the first answer belongs to nothing shown.
    const BestSearch::Done first = search.pending;
    view.open(round, 0);
    first(*gameFortyTwo().best);
    EXPECT_TRUE(view.searching());
    search.pending(*gameFortyTwo().best);
    EXPECT_FALSE(view.searching());
    EXPECT_EQ(view.nextPress(), line[0]);
    key(Qt::Key_End);
    EXPECT_EQ(labelText(&view, "LbResult"), "Best gain: 38,000, all five castles cleared. Your gain: 12,300.");
}

// The game window in play beside the view: nothing of it may change.
struct GameSnapshot {
    GameModel model;
    FlowState flow;
    bool clock;
    bool enabled;
    bool visible;

    explicit GameSnapshot(Merlon& game)
        : model(game.sharedState()), flow(game.flow().state()), clock(game.round().clockRunning()),
          enabled(game.isEnabled()), visible(game.isVisible()) {}
    void expectSame(const GameSnapshot& other) const {
        const GameModel& a = model;
        const GameModel& b = other.model;
        EXPECT_EQ(a.intDeck, b.intDeck);
        EXPECT_EQ(a.table.intCardState, b.table.intCardState);
        EXPECT_EQ(a.table.intStackPos, b.table.intStackPos);
        EXPECT_EQ(a.table.intStackCard, b.table.intStackCard);
        EXPECT_EQ(a.table.lngPosX, b.table.lngPosX);
        EXPECT_EQ(a.score.lngScore, b.score.lngScore);
        EXPECT_EQ(a.score.intRun, b.score.intRun);
        EXPECT_EQ(a.score.intSpeedBonus, b.score.intSpeedBonus);
        EXPECT_EQ(a.round.intRound, b.round.intRound);
        EXPECT_EQ(a.round.varCastlesCleared, b.round.varCastlesCleared);
        EXPECT_EQ(a.hiScores.intHiRun, b.hiScores.intHiRun);
        EXPECT_EQ(a.shown, b.shown);
        EXPECT_EQ(a.intStackEnabled, b.intStackEnabled);
        EXPECT_EQ(flow, other.flow);
        EXPECT_EQ(clock, other.clock);
        EXPECT_EQ(enabled, other.enabled);
        EXPECT_EQ(visible, other.visible);
    }
};

class BestLineBesideTheGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.showForm();
        f.time.waitUntil([this] { return state.intCardsDealt == 1; });
        f.time.advance(10);
    }
    FakePorts f;
    TempProgramFolder folder;
    SharedState state;
    Merlon game{state, f.ports, folder.str()};
    BestLineWindow view{f.ports};
};

TEST_F(BestLineBesideTheGameTest, TheGameInProgressIsExactlyAsBeforeItOpened) {
    RoundDeal deal;
    deal.deck = state.intDeck;
    const KeptRound round = solvedRound(deal, std::nullopt);
    const GameSnapshot dealt(game);

    // Before the round's first press its clock stands still: the line plays
    // by itself to its end in virtual time, and the game is as it was.
    view.open(round, 0);
    QTest::keyClick(&view, Qt::Key_Space);
    f.time.advance(500 * static_cast<long long>(round.best->line.size() + 2));
    EXPECT_TRUE(view.play().roundOver());
    QTest::keyClick(&view, Qt::Key_Home);
    QTest::keyClick(&view, Qt::Key_Right);
    view.close();
    GameSnapshot(game).expectSame(dealt);

    // With the round's clock running, stepping changes nothing either.
    const int first = round.best->line.front();
    const PressPoint at = pressPoint(state.table, first);
    game.subCardValue(at.x, at.y, at.source);
    f.time.advance(10);
    const GameSnapshot playing(game);
    ASSERT_TRUE(playing.clock);
    view.open(round, 0);
    QTest::keyClick(&view, Qt::Key_End);
    QTest::keyClick(&view, Qt::Key_Left);
    QTest::keyClick(&view, Qt::Key_Left);
    view.close();
    GameSnapshot(game).expectSame(playing);
}

} // namespace
} // namespace merlonia::testing
