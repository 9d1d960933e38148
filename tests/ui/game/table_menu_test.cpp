// The game window's right-click menu: the game's number on show, and the
// games a player can start from it, by number and of the day.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

#include "core/game/rounds.h"
#include "core/solver/numbered_deal.h"
#include "core/stats/stats_report.h"
#include "fakes/find_control.h"
#include "fakes/flow_wait.h"
#include "fakes/shown_text.h"
#include "ui/game/game_choices.h"
#include "ui/game/merlon_fixture.h"

namespace merlonia::testing {
namespace {

class TableMenuTest : public MerlonTest {
protected:
    QMenu& menu() { return game.tableMenu().menu(); }
    // The context-menu event a right click sends to the widget under it,
    // at a point of widget; false when nothing is there but widget itself.
    bool rightClickOn(QWidget* widget, QPoint at) {
        QWidget* under = widget->childAt(at);
        QWidget* target = under ? under : widget;
        const QPoint local = target->mapFrom(widget, at);
        QContextMenuEvent event(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
        QApplication::sendEvent(target, &event);
        return under != nullptr;
    }
    // The chosen game's "Get ready" goes and its first round is dealt.
    void waitForTheDeal(std::uint64_t number) {
        f.time.waitUntil([&] {
            return state.game.number == number && state.game.dealsMade == 1 && game.flow().state() == FlowState::Play;
        });
    }
};

TEST_F(TableMenuTest, ARightClickOnThePanelShowsTheGamesNumberAndMovesNothing) {
    const auto deck = state.intDeck;
    const auto scoreBefore = state.score.lngScore;
    // On the panel's face, where a press does nothing in the game.
    rightClickOn(&game.panel(), QPoint(150, 35)); // over LbRound
    ASSERT_TRUE(menu().isVisible());
    const QList<QAction*> entries = menu().actions();
    ASSERT_GE(entries.size(), 5);
    EXPECT_EQ(entries[0]->text().toStdString(), "Game " + std::to_string(state.game.number));
    EXPECT_FALSE(entries[0]->isEnabled());
    for (const char* name : {"ActPlayAgain", "ActPlayNumber", "ActGameOfTheDay"})
        EXPECT_TRUE(game.findChild<QAction*>(QString::fromLatin1(name))->isEnabled()) << name;
    menu().close();
    EXPECT_EQ(state.intDeck, deck);
    EXPECT_EQ(state.score.lngScore, scoreBefore);

    // A right click on the table, the stack picture or Take Score is the
    // game's press: no menu comes with it.
    const auto& table = game.view().table();
    rightClickOn(&game, QPoint(table.lngPosX[20] + 10, table.lngPosY[20] + 60));
    rightClickOn(control<QWidget>(&game, "PicStack"), QPoint(10, 10));
    rightClickOn(control<QWidget>(&game, "cmdtakescore"), QPoint(10, 40));
    EXPECT_FALSE(menu().isVisible());
}

TEST_F(TableMenuTest, AGameChosenByNumberIsDealtFromItAndABadNumberIsTold) {
    const std::uint64_t first = state.game.number;
    f.dialogs.inputs = {"-12"};
    game.tableMenu().refresh(); // as the menu does when it opens
    game.tableMenu().choices().playNumber()->trigger();
    ASSERT_EQ(f.dialogs.boxes.size(), 1U);
    EXPECT_EQ(f.dialogs.boxes[0].text, parseGameNumber("-12").problem);
    EXPECT_EQ(state.game.number, first);
    EXPECT_EQ(game.flow().state(), FlowState::Play);

    f.dialogs.inputs = {" 12345 "};
    game.tableMenu().refresh();
    game.tableMenu().choices().playNumber()->trigger();
    waitForTheDeal(12345);
    EXPECT_EQ(state.game.kind, GameKind::Chosen);
    EXPECT_EQ(state.intDeck, dealOfGame(12345, 0));
    EXPECT_EQ(state.round.intRound, kRoundOne);
    EXPECT_EQ(state.score.lngScore, kStartScore);
    game.tableMenu().refresh();
    EXPECT_EQ(menu().actions()[0]->text().toStdString(), "Game 12345 (chosen by number)");

    // The game of the day, then that game again: still the day's.
    game.tableMenu().refresh();
    game.tableMenu().choices().gameOfTheDay()->trigger();
    const std::uint64_t daily = dailyGameNumber(localToday());
    waitForTheDeal(daily);
    EXPECT_EQ(state.game.kind, GameKind::Daily);
    EXPECT_EQ(state.intDeck, dealOfGame(daily, 0));
    state.game.dealsMade = 2; // so that the next deal shows it started anew
    game.tableMenu().refresh();
    game.tableMenu().choices().playAgain()->trigger();
    waitForTheDeal(daily);
    EXPECT_EQ(state.game.kind, GameKind::Daily);
    EXPECT_EQ(state.intDeck, dealOfGame(daily, 0));
}

TEST_F(TableMenuTest, NoOtherGameStartsInTheMiddleOfAStep) {
    game.cmdtakescore_Click(); // the round's end: the gamble is offered
    ASSERT_NE(game.flow().state(), FlowState::Play);
    game.tableMenu().refresh();
    EXPECT_FALSE(game.tableMenu().choices().playNumber()->isEnabled());
    EXPECT_FALSE(game.tableMenu().choices().gameOfTheDay()->isEnabled());
    const std::uint64_t number = state.game.number;
    game.tableMenu().choices().gameOfTheDay()->trigger();
    EXPECT_EQ(state.game.number, number);
}

// Pale yellow pixels, the practice mark's, in its strip of the table.
int practiceMarkPixels(Merlon& game) {
    const QImage shot = game.grab(kPracticeMark).toImage();
    int marked = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            marked += c.red() > 200 && c.green() > 200 && c.blue() < 220 ? 1 : 0;
        }
    }
    return marked;
}

TEST_F(TableMenuTest, APracticeGameHasNoClockAndCtrlZTakesItsPressesBack) {
    EXPECT_EQ(practiceMarkPixels(game), 0);
    f.dialogs.inputs = {"4242"};
    game.tableMenu().refresh();
    game.tableMenu().choices().practiseNumber()->trigger();
    waitForTheDeal(4242);
    EXPECT_EQ(state.game.kind, GameKind::Practice);
    EXPECT_EQ(state.intDeck, dealOfGame(4242, 0));
    EXPECT_GT(practiceMarkPixels(game), 20) << "the table says it is practice";
    EXPECT_EQ(game.accessibleDescription().toStdString().substr(0, 9), "Practice:") << "and so does a screen reader";
    auto* undo = game.findChild<QAction*>(QStringLiteral("ActUndo"));
    game.tableMenu().refresh();
    EXPECT_TRUE(undo->isVisible());
    EXPECT_FALSE(undo->isEnabled());

    arrangeIdentityDeck(16);
    pressPlace(20);
    pressStackCard();
    f.time.advance(10'000);
    EXPECT_EQ(shownText(&game, "LbSpeed"), "1,200") << "no round clock";
    EXPECT_EQ(state.table.pileCount(), 24);
    EXPECT_EQ(state.score.lngScore, 2500);
    game.tableMenu().refresh();
    EXPECT_TRUE(undo->isEnabled());

    QTest::keyClick(&game, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(state.table.pileCount(), 25);
    EXPECT_EQ(state.table.intStackCard, 20);
    EXPECT_EQ(control<QWidget>(&game, "PicStack")->toolTip().toStdString(), "25 CARDS LEFT");
    undo->trigger();
    EXPECT_EQ(state.table.intStackCard, 16);
    EXPECT_EQ(state.table.intCardState[20], kFaceUp);
    EXPECT_EQ(state.score.lngScore, kStartScore);
    EXPECT_EQ(shownText(&game, "LbScore"), "2,500");
    EXPECT_EQ(shownText(&game, "LbRun"), "0");

    // A castle taken back stands again, its bonus unpaid.
    state.table.intCardState[0] = kFaceUp; // the first castle's top, an Ace, on the Two in play
    state.intDeck[kStackPlace] = 4;
    state.table.intStackCard = 4;
    game.view().subRedrawCards();
    QWidget* castle = control<QWidget>(&game, "PanCastle1");
    pressPlace(0);
    f.time.advance(3000); // the castle's sound pays its bonus
    ASSERT_EQ(state.round.varCastlesCleared, 1);
    EXPECT_EQ(state.score.lngScore, kStartScore + 100 + 2000);
    EXPECT_EQ(castle->accessibleName().toStdString(), "Castle 1, cleared");
    QTest::keyClick(&game, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(state.round.varCastlesCleared, 0);
    EXPECT_EQ(state.score.lngScore, kStartScore);
    EXPECT_EQ(castle->accessibleName().toStdString(), "Castle 1, standing");
    EXPECT_EQ(state.table.intCardState[0], kFaceUp);

    // A game that is not practice takes nothing back, and says nothing.
    game.tableMenu().refresh();
    game.tableMenu().choices().playAgain()->trigger();
    waitForTheDeal(4242);
    EXPECT_EQ(state.game.kind, GameKind::Replayed);
    EXPECT_EQ(practiceMarkPixels(game), 0);
    EXPECT_TRUE(game.accessibleDescription().isEmpty());
    pressStackCard();
    QTest::keyClick(&game, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(state.table.pileCount(), 24);
}

TEST_F(TableMenuTest, TheResultOfTheGameOfTheDayIsCopiedOnceItIsOver) {
    GameRecord record{
        .id = 1, .finished = true, .finalScore = 45300, .rounds = {}, .number = 0, .kind = GameKind::Daily};
    record.rounds.push_back({RoundEnd::TakeScore, 3, 20000, 25000, 0});
    game.tableMenu().setFinishedGame([&](std::uint64_t number) -> std::optional<GameRecord> {
        if (state.round.intRound != kGameOver) return std::nullopt;
        record.number = number;
        return record;
    });
    game.tableMenu().refresh();
    game.tableMenu().choices().gameOfTheDay()->trigger();
    const std::uint64_t daily = dailyGameNumber(localToday());
    waitForTheDeal(daily);
    auto* copy = game.findChild<QAction*>(QStringLiteral("ActCopyDayResult"));
    game.tableMenu().refresh();
    EXPECT_TRUE(copy->isVisible());
    EXPECT_FALSE(copy->isEnabled()) << "not before the game is over";

    // Both rounds taken at once, each gamble let pass.
    for (int r = 0; r < 2; ++r) {
        game.cmdtakescore_Click();
        f.time.waitUntil([&] { return waitsForPlayer(game.flow()); });
    }
    ASSERT_EQ(state.round.intRound, kGameOver);
    game.tableMenu().refresh();
    ASSERT_TRUE(copy->isEnabled());
    copy->trigger();
    const std::string line = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_EQ(line, dayResultLine(localToday(), record));
    EXPECT_NE(line.find(std::to_string(daily)), std::string::npos);
    EXPECT_NE(f.dialogs.boxes.back().text.find(line), std::string::npos);
}

} // namespace
} // namespace merlonia::testing
