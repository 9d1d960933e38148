// A whole first run of the program through its real windows, in virtual time
// with scripted dialogs: a password chosen, a game played to its end, a name
// entered, and back to the menu.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "fakes/fake_program.h"
#include "fakes/find_control.h"
#include "fakes/flow_wait.h"
#include "fakes/program_folder.h"
#include "fakes/shown_text.h"
#include "kit/game_font.h"
#include "ui/about/about_window.h"
#include "ui/game/merlon_window.h"
#include "ui/menu/menu_window.h"
#include "ui/tour/zephtour.h"

namespace merlonia::testing {
namespace {

std::string zeros(std::size_t n) { return std::string(n, '\0'); }

// The program as main() puts it together, with fakes for every port.
class EndToEndTest : public ::testing::Test, protected FakeProgramPorts {
protected:
    TempProgramFolder folder;
    SharedState state;
    int quits = 0;
    AppWindows windows{state, f.ports, windowPorts(), folder.str(), [this] { ++quits; }};

    QPushButton* menuButton(const char* name) const { return control<QPushButton>(windows.menu(), name); }
};

TEST_F(EndToEndTest, FirstStartPasswordAGameANameAndBackToTheMenu) {
    folder.writeText(folder.path() / "name.log", "Ada@'s Picture Show" + std::string(21, ' '));
    // First start: no Inf.log, so a password is asked for before the menu.
    f.dialogs.answers = {kAnswerYes};
    f.dialogs.inputs = {"Secret"};
    windows.start();
    f.time.waitUntil([&] { return menuButton("CmdStart")->isVisible(); });
    ASSERT_FALSE(f.dialogs.boxes.empty());
    EXPECT_EQ(f.dialogs.boxes[0].title, "Password");
    EXPECT_EQ(f.dialogs.boxes[0].text.substr(0, 29), "You need to enter a password.");
    EXPECT_TRUE(menuButton("CmdPassword")->isEnabled());

    // Start Game: the menu gives way to the game window, which deals after
    // "Get ready...".
    menuButton("CmdStart")->click();
    ASSERT_NE(windows.game(), nullptr);
    Merlon& game = *windows.game();
    f.time.waitUntil([&] { return state.intCardsDealt == 1; });
    EXPECT_FALSE(windows.menu()->isLoaded());
    EXPECT_EQ(shownText(&game, "LbHiName"), "No Name");

    // Two rounds ended by Take Score, the gamble left alone each time.
    const auto takeScore = [&] {
        game.cmdtakescore_Click();
        f.time.waitUntil([&] { return waitsForPlayer(game.flow()); });
    };
    takeScore();
    EXPECT_EQ(state.round.intRound, 2);
    EXPECT_EQ(state.score.lngScore, 2500);
    takeScore();
    EXPECT_EQ(state.round.intRound, 1);
    EXPECT_EQ(shownText(&game, "LbRound"), "Game Over");
    EXPECT_EQ(control<TakeScorePanel>(&game, "cmdtakescore")->caption().toStdString(), "New Game");

    // 2,500 beats the empty table: the name goes in, in capitals.
    Zephhisc* screen = hiScoreScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(game.isEnabled());
    QTest::keyClicks(control<QLineEdit>(screen, "TxbHighScore"), "ada");
    QTest::keyClick(control<QLineEdit>(screen, "TxbHighScore"), Qt::Key_Return);
    f.time.advance(10);
    EXPECT_TRUE(game.isEnabled());
    EXPECT_EQ(shownText(&game, "LbHiName"), "ADA");
    EXPECT_EQ(shownText(&game, "LbHiScore"), "2,500");

    // Closing the game window brings the menu back with Exit focused.
    game.close();
    f.time.waitUntil([&] { return windows.menu()->isLoaded() && menuButton("CmdExit")->isVisible(); });
    f.time.advance(10);
    EXPECT_TRUE(menuButton("CmdExit")->hasFocus());
    EXPECT_EQ(quits, 0);

    // What the run left behind, byte for byte.
    EXPECT_EQ(folder.read("Inf.log"), zeros(18) + "Secret    " + zeros(20));
    std::string scores = "2500  0 ADA       " + zeros(30);
    for (int r = 2; r <= 5; ++r) scores += "0     0 No Name   " + zeros(30);
    EXPECT_EQ(folder.read("Scores.log"), scores);

    // Back from the picture tour in between, the focus is on Start again.
    menuButton("CmdFirstName")->click();
    ASSERT_NE(windows.tour(), nullptr);
    windows.tour()->notifyActivated();
    windows.tour()->close();
    f.time.waitUntil([&] { return windows.tour() == nullptr && windows.menu()->isEnabled(); });
    f.time.advance(10);
    EXPECT_EQ(windows.menu()->focusWidget(), menuButton("CmdStart"));

    // Exit ends the program.
    menuButton("CmdExit")->click();
    EXPECT_EQ(quits, 1);
}

TEST_F(EndToEndTest, TheGameWindowGoingDuringTheGambleReturnsToTheMenuSafely) {
    folder.writeText(folder.path() / "name.log", "Ada@'s Picture Show");
    folder.writeText(folder.path() / "Inf.log", zeros(18) + "Secret    " + zeros(20));
    windows.start();
    f.time.waitUntil([&] { return menuButton("CmdStart")->isVisible(); });
    menuButton("CmdStart")->click();
    Merlon* game = windows.game();
    f.time.waitUntil([&] { return state.intCardsDealt == 1; });
    // While the gamble is on offer: the player's close of the greyed-out
    // window is refused, the program's quit takes it.
    f.time.at(1000, [&] {
        game->close();
        EXPECT_NE(windows.game(), nullptr);
        game->quitAsked();
    });
    game->cmdtakescore_Click();
    f.time.waitUntil([&] { return windows.game() == nullptr || waitsForPlayer(windows.game()->flow()); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windows.game(), nullptr);
    EXPECT_EQ(state.round.intRound, 0) << "no new round after the window closed";
    f.time.waitUntil([&] { return windows.menu()->isLoaded() && menuButton("CmdExit")->isVisible(); });
    for (auto* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible() && widget->windowTitle().contains("High/Low"));
}

// The controls of every window that exists now whose text would be drawn in
// another family than the game's, with the family the machine gave them.
std::vector<std::string> strayFonts() {
    std::vector<std::string> stray;
    for (const QWidget* widget : QApplication::allWidgets()) {
        const QString family = QFontInfo(widget->font()).family();
        if (family != kGameFontFamily)
            stray.push_back(widget->objectName().toStdString() + ": " + family.toStdString());
    }
    return stray;
}

TEST_F(EndToEndTest, EveryWindowDrawsItsTextInTheGameFont) {
    folder.writeText(folder.path() / "name.log", "Ada@'s Picture Show");
    folder.writeText(folder.path() / "Inf.log", zeros(18) + "Secret    " + zeros(20));
    windows.start();
    f.time.waitUntil([&] { return menuButton("CmdStart")->isVisible(); });
    EXPECT_EQ(strayFonts(), std::vector<std::string>{}) << "the start menu";

    menuButton("CmdFirstName")->click();
    ASSERT_NE(windows.tour(), nullptr);
    windows.tour()->notifyActivated();
    EXPECT_EQ(strayFonts(), std::vector<std::string>{}) << "the picture tour";
    windows.tour()->close();
    f.time.waitUntil([&] { return menuButton("CmdStart")->isVisible() && windows.menu()->isEnabled(); });

    menuButton("CmdAbout")->click();
    ASSERT_NE(windows.about(), nullptr);
    EXPECT_EQ(strayFonts(), std::vector<std::string>{}) << "the About box";
    windows.about()->close();
    f.time.waitUntil([&] { return menuButton("CmdStart")->isVisible() && windows.menu()->isEnabled(); });

    menuButton("CmdStart")->click();
    f.time.waitUntil([&] { return state.intCardsDealt == 1; });
    for (int round = 0; round < 2; ++round) {
        windows.game()->cmdtakescore_Click();
        f.time.waitUntil([&] { return waitsForPlayer(windows.game()->flow()); });
    }
    ASSERT_NE(hiScoreScreen(), nullptr);
    EXPECT_EQ(strayFonts(), std::vector<std::string>{}) << "the game, its screens and the high-score entry";
}

} // namespace
} // namespace merlonia::testing
