// Whole games played through the real windows, in virtual time, counted by
// the statistics: the file and --statistics --json report them, and no
// round made more than its deal's best possible gain.
#include <QAction>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "core/game/rounds.h"
#include "core/solver/game_lines.h"
#include "core/solver/round_solver.h"
#include "core/stats/stats_format.h"
#include "core/stats/stats_recorder.h"
#include "core/table/moves.h"
#include "fakes/fake_program.h"
#include "fakes/find_control.h"
#include "fakes/flow_wait.h"
#include "fakes/program_folder.h"
#include "fakes/scale_guard.h"
#include "kit/game_font.h"
#include "ui/gamble/hilo_window.h"
#include "ui/game/merlon_window.h"
#include "ui/game/table_menu.h"
#include "ui/menu/menu_window.h"
#include "ui/stats/stats_chart.h"
#include "ui/stats/stats_keys.h"
#include "ui/stats/stats_window.h"
#include "ui/stats/threaded_stats.h"

namespace merlonia::testing {
namespace {

HiLo* gambleWindow() {
    for (auto* widget : QApplication::topLevelWidgets()) {
        if (auto* hilo = qobject_cast<HiLo*>(widget); hilo && hilo->isLoaded()) return hilo;
    }
    return nullptr;
}

// Solves each deal at once, on the test's thread, and keeps the line for
// the player to follow.
class SolvingSearch final : public BestSearch {
public:
    void start(const RoundPosition& position, Done done) override {
        last = solver.solve(position);
        done(last);
    }
    RoundSolver solver;
    SolveResult last;
};

class StatsEndToEndTest : public ::testing::Test, protected FakeProgramPorts {
protected:
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The player plays the deal's best line, card by card, through the
    // window's own press handler; the line ends the round.
    void playBestLine(Merlon& game) {
        const SolveResult best = search.last;
        ASSERT_TRUE(best.proven);
        const std::int16_t round = state.round.intRound;
        for (const int press : best.line) {
            const auto& table = game.view().table();
            if (press == kPressTakeScore) {
                game.cmdtakescore_Click();
            } else if (press == kPressStack) {
                game.subCardValue(table.lngPosX[kStackPlace] + 30, 40, kSourceStack);
            } else {
                game.subCardValue(table.lngPosX[press] + 10, table.lngPosY[press] + 60, kSourceTable);
            }
            goOn(game);
        }
        EXPECT_NE(state.round.intRound, round) << "the line ended the round";
    }
    // The clock runs until the game wants the player again.
    void goOn(Merlon& game) {
        f.time.waitUntil([&] { return waitsForPlayer(game.flow()); });
    }
    QPushButton* menuButton(const char* name) const { return control<QPushButton>(windows.menu(), name); }
    // Every gamble offered from now on is taken, and won: the bet follows
    // the card on show.
    void takeEveryGamble() {
        for (long long ms = 50; ms < 400'000; ms += 50) {
            f.time.at(ms, [] {
                HiLo* hilo = gambleWindow();
                if (!hilo) return;
                if (control(hilo, "CmdDouble")->isVisible()) clickControl(hilo, "CmdDouble");
                else if (control(hilo, "CmdHigh")->isVisible() && hilo->cardShown() != 0)
                    clickControl(hilo, hilo->cardShown() >= kLowestHighCard ? "CmdHigh" : "CmdLow");
            });
        }
    }

    TempProgramFolder folder;
    SharedState state;
    int quits = 0;
    AppWindows windows{state, f.ports, windowPorts(), folder.str(), [this] { ++quits; }};
    SolvingSearch search;
    DirectStatsWriter writer{statisticsFile(folder.path())};
    StatsRecorder recorder{f.time, search, writer, openStatistics(writer.file())};
    StatsWindow statsWindow{recorder, state, f.dialogs};
    StatsKeys keys{[this] { statsWindow.open(); }};
};

TEST_F(StatsEndToEndTest, GamesPlayedThroughTheWindowsAreReportedRoundByRound) {
    folder.writeText(folder.path() / "Inf.log", std::string(18, '\0') + "Secret    " + std::string(20, '\0'));
    windows.setGameEvents(recorder);
    std::vector<std::pair<const KeptRound*, int>> tableShows;
    const auto keptRounds = [this]() -> const std::vector<KeptRound>& { return recorder.keptRounds(); };
    windows.setBestLines(
        {keptRounds, [&](const KeptRound& round, int index) { tableShows.emplace_back(&round, index); }});
    windows.start();
    keys.addMenuEntry(windows.menu());
    f.time.waitUntil([&] { return menuButton("CmdStart")->isVisible(); });
    menuButton("CmdStart")->click();
    Merlon& game = *windows.game();
    f.time.waitUntil([&] { return state.intCardsDealt == 1; });
    // The table's menu offers the best line once a round has ended.
    auto* tableBestLine = game.findChild<QAction*>(QStringLiteral("ActBestLine"));
    ASSERT_NE(tableBestLine, nullptr);
    emit game.tableMenu().menu().aboutToShow();
    EXPECT_FALSE(tableBestLine->isEnabled());

    // Game 1: the best line of every round, every gamble taken and won,
    // which reaches the Bonus Round; the score enters the empty table.
    takeEveryGamble();
    while (state.round.intRound != kGameOver) playBestLine(game);
    Zephhisc* screen = hiScoreScreen();
    ASSERT_NE(screen, nullptr);
    QTest::keyClicks(control<QLineEdit>(screen, "TxbHighScore"), "ada");
    QTest::keyClick(control<QLineEdit>(screen, "TxbHighScore"), Qt::Key_Return);
    f.time.advance(10);
    const double firstFinal = state.hiScores.dblHiScore[0];
    ASSERT_GT(firstFinal, 0);

    // Game 2: New Game, then Take Score at once, twice, after a hint in
    // its first round.
    game.cmdtakescore_Click();
    goOn(game);
    ASSERT_EQ(state.round.intRound, kRoundOne);
    QTest::keyClick(&game, Qt::Key_H);
    game.cmdtakescore_Click();
    goOn(game);
    game.cmdtakescore_Click();
    goOn(game);
    ASSERT_EQ(state.round.intRound, kGameOver);

    const Statistics stats = recorder.current();
    EXPECT_EQ(parseStatistics(folder.read("Statistics.log")).stats, stats);
    const StatsTotals& t = stats.totals;
    EXPECT_EQ(t.gamesStarted, 2);
    EXPECT_EQ(t.gamesFinished, 2);
    ASSERT_EQ(stats.games.size(), 2u);
    EXPECT_EQ(stats.games[0].finalScore, firstFinal);
    EXPECT_EQ(t.scoreBest, firstFinal);
    const std::size_t rounds = stats.games[0].rounds.size() + stats.games[1].rounds.size();
    EXPECT_EQ(t.rounds(), static_cast<std::int64_t>(rounds));
    EXPECT_EQ(stats.games[1].rounds.size(), 2u);
    ASSERT_EQ(stats.games[0].rounds.size(), 3u);
    EXPECT_EQ(t.bonusRounds, 1);
    EXPECT_EQ(t.gamblesOffered, t.rounds());
    EXPECT_EQ(t.gamblesTaken, t.rounds());
    EXPECT_EQ(t.gamblesWon, t.gamblesTaken);
    EXPECT_EQ(t.gamblesLost, 0);
    EXPECT_EQ(t.castles[0], 2) << "the second game cleared nothing";
    EXPECT_EQ(t.hintsUsed, 1);
    EXPECT_EQ(t.hintRounds - t.hintedRounds, t.rounds() - 1);
    EXPECT_FALSE(stats.games[0].hintsUsed());
    EXPECT_EQ(stats.games[1].rounds[0].hints, 1);
    EXPECT_EQ(t.measuredRounds, t.rounds());
    for (const GameRecord& g : stats.games) {
        for (const RoundRecord& round : g.rounds) {
            ASSERT_TRUE(round.best);
            EXPECT_GE(*round.best, round.gain);
        }
    }
    // The best line played at once comes to the best, less the speed bonus
    // the castles' sounds cost.
    const RoundRecord& first = stats.games[0].rounds[0];
    EXPECT_GE(first.gain, *first.best - 300);

    // What the command line reports, reading the same file.
    const CommandLineOutcome outcome =
        readCommandLine({"merlonia", "--statistics", "--json"}, [&] { return FolderChoice{folder.str()}; });
    EXPECT_FALSE(outcome.run);
    EXPECT_EQ(outcome.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(outcome.out)).object();
    EXPECT_EQ(json["games"]["started"].toInt(), 2);
    EXPECT_EQ(json["games"]["finished"].toInt(), 2);
    EXPECT_EQ(json["rounds"]["played"].toInt(), static_cast<int>(rounds));
    EXPECT_EQ(json["gambles"]["taken"].toInt(), static_cast<int>(rounds));
    EXPECT_EQ(json["final_scores"]["best"].toDouble(), firstFinal);
    const QJsonArray games = json["last_games"].toArray();
    ASSERT_EQ(games.size(), 2);
    for (const auto& g : games) {
        for (const auto& round : g.toObject()["rounds"].toArray()) {
            EXPECT_GE(round.toObject()["best_possible"].toInt(), round.toObject()["gain"].toInt());
        }
    }

    // Ctrl+I in the game window opens the statistics, at the figures now.
    QTest::keyClick(&game, Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(statsWindow.isVisible());
    ASSERT_NE(statsWindow.figure("LbGames"), nullptr);
    EXPECT_EQ(statsWindow.figure("LbGames")->text().toStdString(), "2 started, 2 finished");
    EXPECT_EQ(statsWindow.figure("LbGames")->accessibleName().toStdString(), "Games: 2 started, 2 finished");
    EXPECT_EQ(control<StatsChart>(&statsWindow, "Chart")->games().size(), 2u);

    // Beside each round of the last game, its best line, as its search
    // found it while the round was played.
    std::optional<int> shown;
    statsWindow.onShowBestLine = [&](const KeptRound&, int round) { shown = round; };
    statsWindow.refresh();
    for (const char* name : {"CmdBestLine1", "CmdBestLine2"}) EXPECT_TRUE(control(&statsWindow, name)->isVisible());
    EXPECT_EQ(control(&statsWindow, "CmdBestLine2")->accessibleName().toStdString(), "Show the best line of Round 2");
    clickControl(&statsWindow, "CmdBestLine2");
    EXPECT_EQ(shown, 1);
    const KeptRound& kept = recorder.keptRounds().at(1);
    EXPECT_EQ(kept.deal.deck, state.intDeck) << "the deal of the round just played";
    EXPECT_EQ(kept.gain, 0);
    ASSERT_TRUE(kept.best);
    EXPECT_EQ(kept.best->line, search.last.line);
    // The table's menu: the round that ended last.
    emit game.tableMenu().menu().aboutToShow();
    ASSERT_TRUE(tableBestLine->isEnabled());
    tableBestLine->trigger();
    ASSERT_EQ(tableShows.size(), 1u);
    EXPECT_EQ(tableShows[0].first, &kept);
    EXPECT_EQ(tableShows[0].second, 1);
    // The game window closes once the high-score screen over it has gone.
    if (Zephhisc* second = hiScoreScreen()) second->close();
    f.time.waitUntil([&] { return game.isEnabled(); });
    game.close();
    f.time.waitUntil([&] { return windows.menu()->isLoaded() && menuButton("CmdExit")->isVisible(); });
    // The start menu has it on its context menu, after the games to play,
    // its buttons left in place.
    ASSERT_FALSE(windows.menu()->actions().isEmpty());
    EXPECT_EQ(windows.menu()->actions().back()->text().toStdString(), "Statistics\tCtrl+I");
} // namespace merlonia::testing

TEST_F(StatsEndToEndTest, TheLastGameOfAnEarlierRunIsDealtAgainFromItsNumber) {
    Statistics earlier;
    GameRecord game;
    game.id = 7;
    game.finished = true;
    game.number = 42;
    game.rounds = {RoundRecord{RoundEnd::TakeScore, 1, 3000, 40000, 0}, RoundRecord{RoundEnd::TimeOut, 2, 9000, {}, 0}};
    earlier.games.push_back(game);
    const auto file = statisticsFile(folder.path() / "earlier");
    std::filesystem::create_directories(file.parent_path());
    folder.writeText(file, formatStatistics(earlier));
    DirectStatsWriter earlierWriter{file};
    StatsRecorder earlierRecorder{f.time, search, earlierWriter, openStatistics(file)};
    StatsWindow window{earlierRecorder, state, f.dialogs};
    std::vector<std::pair<KeptRound, int>> shown;
    window.onShowBestLine = [&](const KeptRound& round, int index) { shown.emplace_back(round, index); };
    window.open();
    clickControl(&window, "CmdBestLine2");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].second, 1);
    EXPECT_EQ(shown[0].first.game, 42u);
    EXPECT_EQ(shown[0].first.deal.deck, dealOfRound(42, 1).deck);
    EXPECT_EQ(shown[0].first.gain, 9000);
    EXPECT_FALSE(shown[0].first.best) << "searched for by the view";
    window.close();
}

TEST_F(StatsEndToEndTest, ResetAsksForThePasswordAndThenEmptiesTheFile) {
    windows.setGameEvents(recorder);
    state.menu.strPassword = "Secret";
    folder.writeText(folder.path() / "Inf.log", std::string(18, '\0') + "Secret    " + std::string(20, '\0'));
    windows.start();
    f.time.waitUntil([&] { return menuButton("CmdStart")->isVisible(); });
    menuButton("CmdStart")->click();
    f.time.waitUntil([&] { return state.intCardsDealt == 1; });
    windows.game()->cmdtakescore_Click();
    statsWindow.open();
    EXPECT_EQ(statsWindow.figure("LbRounds")->text().toStdString(), "1 (fifth castle 0, Take Score 1, time-out 0)");

    // A wrong password, and then Cancel: nothing goes.
    f.dialogs.inputs = {"secret", ""};
    control<QPushButton>(&statsWindow, "CmdReset")->click();
    control<QPushButton>(&statsWindow, "CmdReset")->click();
    EXPECT_EQ(recorder.current().totals.rounds(), 1);
    // The password, then No.
    f.dialogs.inputs = {"Secret"};
    f.dialogs.answers = {kAnswerNo};
    control<QPushButton>(&statsWindow, "CmdReset")->click();
    EXPECT_EQ(recorder.current().totals.rounds(), 1);
    // The password, then Yes.
    f.dialogs.inputs = {"Secret"};
    f.dialogs.answers = {kAnswerYes};
    control<QPushButton>(&statsWindow, "CmdReset")->click();
    EXPECT_EQ(recorder.current(), Statistics{});
    EXPECT_EQ(folder.read("Statistics.log"), formatStatistics(Statistics{}));
    EXPECT_EQ(statsWindow.figure("LbRounds")->text().toStdString(), "0 (fifth castle 0, Take Score 0, time-out 0)");
    EXPECT_EQ(statsWindow.figure("LbLastGame1"), nullptr);
    // The round still on the table is no longer counted; the next game is.
    windows.game()->cmdtakescore_Click();
    EXPECT_EQ(recorder.current().totals.rounds(), 0);
}

TEST_F(StatsEndToEndTest, TheWindowFollowsTheWindowsFactor) {
    const ScaleGuard guard;
    statsWindow.open();
    const int width = statsWindow.width();
    const int fontSize =
        statsWindow.font().pixelSize() > 0 ? statsWindow.font().pixelSize() : statsWindow.font().pointSize();
    // Changed while it is open, as the size keys change it.
    WindowScale::instance().setFactor(2.0);
    EXPECT_EQ(statsWindow.width(), 2 * width);
    const int scaled =
        statsWindow.font().pixelSize() > 0 ? statsWindow.font().pixelSize() : statsWindow.font().pointSize();
    EXPECT_GE(scaled, 2 * fontSize - 1);
    EXPECT_GE(control<StatsChart>(&statsWindow, "Chart")->width(), 2 * 460);
    // Its style sheet gives sizes only: the family stays the game's.
    for (const char* name : {"LbTitle", "LbGames"}) {
        const auto* label =
            name == std::string("LbTitle") ? control<QLabel>(&statsWindow, name) : statsWindow.figure(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(QFontInfo(label->font()).family(), kGameFontFamily) << name;
    }
}

} // namespace
} // namespace merlonia::testing
