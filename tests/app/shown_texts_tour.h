/*
 * Clicks its way through a fake program on a fake clock, with dialog answers queued beforehand,
 * and gathers the texts on show as a sorted set of rows. The steps of run() share one program and
 * one set of rows, and their order counts: the game comes first, and each visit waits for the menu
 * to return before the next button is pressed. Boxes pile up in the fake dialogs and are read
 * once, at the end. messageTexts() needs no window: it calls the core's message functions with
 * chosen failures and returns its own set, which a caller can merge with the tour's.
 */
#pragma once
// The program as main() wires it, with fakes, taken through every window and
// box a first run meets, and the texts of the core's messages that no first
// run meets: what the English table, the pseudo-language test and the
// clipping test read.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "core/files/file_messages.h"
#include "core/game/shared_state.h"
#include "core/menu/menu_load.h"
#include "core/menu/menu_session.h"
#include "core/pictures/picture_messages.h"
#include "core/pictures/picture_tour.h"
#include "core/solver/game_lines.h"
#include "core/solver/round_position.h"
#include "core/solver/round_solver.h"
#include "core/stats/stats_recorder.h"
#include "core/stats/stats_report.h"
#include "core/stats/stats_reset.h"
#include "fakes/fake_program.h"
#include "fakes/find_control.h"
#include "fakes/flow_wait.h"
#include "fakes/program_folder.h"
#include "fakes/shown_texts.h"
#include "fakes/temp_folder.h"
#include "ui/about/about_window.h"
#include "ui/bestline/best_line_window.h"
#include "ui/gamble/hilo_window.h"
#include "ui/game/merlon_window.h"
#include "ui/menu/help_window.h"
#include "ui/menu/menu_window.h"
#include "ui/screens/message_screen.h"
#include "ui/stats/stats_keys.h"
#include "ui/stats/stats_window.h"
#include "ui/stats/threaded_stats.h"
#include "ui/tour/zephtour.h"

namespace merlonia::testing {

// Finds the first visible top-level window of the type, or null. Hidden windows are passed over,
// so a null also means "closed or not shown yet", which the waits below rely on. Look it up again
// after time has advanced, as the window may be gone.
template <typename Window>
Window* shownWindow() {
    for (auto* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible()) return window;
    }
    return nullptr;
}

// The program as main() wires it, with fakes, taken through every window
// and box a first run meets.
// Runs the tour once; texts.onWindow sees every window it stops at.
class ShownTextsTour : protected FakeProgramPorts {
public:
    ShownTextsTour() {
        // Temporary and asset paths differ between runs and machines; fixed marks in their place
        // keep the rows comparable.
        texts.replace(folder.str(), "<folder>");
        // The fallback is needed when the variable is unset: a std::string must not be made from a
        // null pointer.
        texts.replace(std::getenv("MERLONIA_ASSETS") ? std::getenv("MERLONIA_ASSETS") : "<none>", "<assets>");
    }

    std::set<std::string> run() {
        // The title is 19 characters, so 21 spaces fill it to 40. It must be on disk before
        // windows.start().
        folder.writeText(folder.path() / "name.log", "Ada@'s Picture Show" + std::string(21, ' '));
        // The first start asks for a password.
        f.dialogs.answers = {kAnswerYes};
        f.dialogs.inputs = {"Secret"};
        windows.setGameEvents(recorder);
        windows.start();
        // Added before the menu is read, so that the entry's text can be among its rows.
        keys.addMenuEntry(windows.menu());
        f.time.waitUntil([&] { return button("CmdStart")->isVisible(); });
        texts.window(windows.menu());

        playAGame();
        visitTourAndAbout();
        askForThePassword();
        readTheHelp();
        statsWindow.open();
        texts.window(&statsWindow);
        readTheBestLine();
        // Must follow every step that can raise a box: one raised later would not be in the rows.
        texts.boxes(f.dialogs);
        // The windows that closed go while the ports they use are still here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return texts.rows;
    }

    ShownTexts texts;

private:
    // Asks for the menu at each call, so no button pointer is kept while the menu closes and
    // returns.
    QPushButton* button(const char* name) const { return control<QPushButton>(windows.menu(), name); }

    // The steps are void functions because ASSERT_NE returns from the function it stands in. A
    // failed one ends its own step only; run() goes on to the next.
    void playAGame() {
        button("CmdStart")->click();
        Merlon& game = *windows.game();
        // Ends at whichever comes first, a message screen or the first card, so a game that shows
        // no message does not hang here.
        f.time.waitUntil([&] { return shownWindow<Zephmess>() != nullptr || state.intCardsDealt == 1; });
        if (auto* message = shownWindow<Zephmess>()) texts.window(message);
        f.time.waitUntil([&] { return state.intCardsDealt == 1; });
        texts.window(&game);
        // Round 1 taken at once; the gamble taken, betting High.
        game.cmdtakescore_Click();
        f.time.waitUntil(
            [&] { return shownWindow<HiLo>() != nullptr && control(shownWindow<HiLo>(), "CmdDouble")->isVisible(); });
        HiLo* hilo = shownWindow<HiLo>();
        texts.window(hilo);
        clickControl(hilo, "CmdDouble");
        // The gamble may close instead of offering High. The test for a shown window comes first,
        // so that hilo is not touched once that window has gone.
        f.time.waitUntil([&] { return !shownWindow<HiLo>() || control(hilo, "CmdHigh")->isVisible(); });
        if (shownWindow<HiLo>()) {
            texts.window(hilo);
            clickControl(hilo, "CmdHigh");
        }
        f.time.waitUntil([&] { return waitsForPlayer(game.flow()); });
        texts.window(&game);
        // Round 2 taken at once, the gamble let pass: the game is over and
        // its score enters the empty table.
        game.cmdtakescore_Click();
        f.time.waitUntil([&] { return waitsForPlayer(game.flow()); });
        texts.window(&game);
        Zephhisc* screen = hiScoreScreen();
        ASSERT_NE(screen, nullptr);
        texts.window(screen);
        QTest::keyClicks(control<QLineEdit>(screen, "TxbHighScore"), "ada");
        QTest::keyClick(control<QLineEdit>(screen, "TxbHighScore"), Qt::Key_Return);
        f.time.advance(10);
        texts.window(&game);
        game.close();
        // The game's closing brings the menu back later on the fake clock; the visits that follow
        // need its buttons.
        f.time.waitUntil([&] { return windows.menu()->isLoaded() && button("CmdExit")->isVisible(); });
        texts.window(windows.menu());
    }

    void visitTourAndAbout() {
        button("CmdFirstName")->click();
        ASSERT_NE(windows.tour(), nullptr);
        Zephtour* tour = windows.tour();
        texts.window(tour);
        clickControl(tour, "CmdSlide");
        // Read a second time with the slide show on. Rows equal to the first reading merge in the
        // set, so only differences add to it.
        texts.window(tour);
        clickControl(tour, "CmdSlide");
        clickControl(tour, "Cmd_Exit");
        f.time.waitUntil([&] { return button("CmdExit")->isVisible(); });

        button("CmdAbout")->click();
        ASSERT_NE(windows.about(), nullptr);
        About* about = windows.about();
        texts.window(about);
        clickControl(about, "cmdSysInfo");
        clickControl(about, "cmdOK");
        f.time.waitUntil([&] { return button("CmdExit")->isVisible(); });
    }

    void askForThePassword() {
        // A wrong password, not tried again; then the right one, the erase
        // button enabled and the password kept.
        f.dialogs.inputs = {"Wrong", "Secret"};
        // The two clicks share these queues: the first takes "Wrong" and No, the second "Secret",
        // Yes and the last No.
        f.dialogs.answers = {kAnswerNo, kAnswerYes, kAnswerNo};
        button("CmdPassword")->click();
        button("CmdPassword")->click();
        texts.window(windows.menu());
    }

    // The best line of a round the solver worked out, at its deal and at its end.
    void readTheBestLine() {
        KeptRound round;
        round.game = 42;
        round.deal = dealOfRound(42, 1);
        round.deal.startScore = 31'000;
        // Solved here and now, before the window opens, since this window is given no search of
        // its own.
        round.best = RoundSolver().solve(dealtPosition(round.deal.deck, round.deal.speedBonus));
        round.gain = 12'300;
        BestLineWindow view(f.ports);
        view.open(round, 1);
        texts.window(&view);
        // One key press for each step of the line, so a line of 20 steps takes 20 presses to reach
        // its end.
        for (std::size_t press = 0; press < round.best->line.size(); ++press) QTest::keyClick(&view, Qt::Key_Right);
        texts.window(&view);
    }

    void readTheHelp() {
        const char* assets = std::getenv("MERLONIA_ASSETS");
        ASSERT_NE(assets, nullptr);
        const std::string file = std::string(assets) + "/Photavo.hlp";
        const HelpFile helpFile = readHelpFile(file);
        ASSERT_FALSE(helpFile.topics.empty());
        HelpWindow window;
        for (const HelpTopic& topic : helpFile.topics) {
            window.openHelp(file, topic.number);
            // Each topic gets its own collection, so that its number can be put before the rows.
            // Without it, equal rows of two topics would merge into one.
            ShownTexts page;
            page.window(&window);
            for (const std::string& row : page.rows)
                texts.rows.insert("topic " + std::to_string(topic.number) + " " + row);
        }
        window.openHelp(folder.str() + "/no such help.hlp", 1);
        texts.window(&window);
    }

    class NoSearch final : public BestSearch {
    public:
        // Never calls Done, so no search result reaches the recorder during the tour.
        void start(const RoundPosition&, Done) override {}
    } noSearch;
    // The order of these members matters: each is built from those above it. The folder gives its
    // path to the windows and the writer, and the recorder needs noSearch and the writer before
    // the statistics window can take it.
    TempProgramFolder folder;
    SharedState state;
    AppWindows windows{state, f.ports, windowPorts(), folder.str(), [] {}};
    DirectStatsWriter writer{statisticsFile(folder.path())};
    StatsRecorder recorder{f.time, noSearch, writer, openStatistics(writer.file())};
    StatsWindow statsWindow{recorder, state, f.dialogs};
    StatsKeys keys{[this] { statsWindow.open(); }};
};

// The texts of the core's messages that no first run meets, made directly.
inline std::set<std::string> messageTexts() {
    ShownTexts texts;
    const auto message = [&](const std::string& what, const std::string& text) {
        texts.add("message", what, QString::fromStdString(text));
    };
    // The error number is part of the row's name, so two errors with the same wording still give
    // two rows.
    for (const int error : {EACCES, EPERM, EROFS, ENOSPC, EDQUOT, EIO}) {
        const std::system_error failure(error, std::generic_category(), "write");
        message("cannot save " + std::to_string(error),
                cannotSaveMessage(Saved::HighScores, "/games/Scores.log", failure));
        message("cannot create " + std::to_string(error), cannotCreateFolderMessage("/home/ada/merlonia", failure));
    }
    // Boxes of the core that a first run does not meet.
    FakeDialogs dialogs;
    FakeProgramEnd end;
    // With true, what is shown is left in the dialogs and read below; with false, the text comes
    // back in the result and is added directly.
    for (const int bits : {4, 8}) checkDisplay(bits, true, dialogs, end);
    message("screen 8", checkDisplay(8, false, dialogs, end).screenText);
    showMissingDirectory(dialogs, end);
    showCorruptPicture(dialogs, "pic1.bmp", "/games/images/pic1.bmp");
    MenuSession session;
    confirmStatisticsReset(session, dialogs);
    session.strPassword = "Secret";
    // Both calls below draw on this queue: what the first leaves, the second takes.
    dialogs.inputs = {"Wrong", "Secret"};
    dialogs.answers = {kAnswerNo};
    confirmStatisticsReset(session, dialogs);
    confirmStatisticsReset(session, dialogs);
    message("no information", pictureInfoFromBytes("").text);
    const TempFolder temp;
    // A folder under the file's name makes the opening fail even for root, whom file permissions
    // would not stop.
    std::filesystem::create_directory(temp.path() / "Statistics.log");
    // Set before the message is added, so that the temporary path does not reach the row.
    texts.replace(temp.str(), "<folder>");
    message("statistics in a folder", openStatistics(temp.path() / "Statistics.log").message);
    texts.boxes(dialogs);
    const auto commandLine = [&](const QStringList& arguments) {
        // Fixed folders stand in for the machine's own, so that --paths prints the same
        // everywhere.
        const CommandLineOutcome outcome = readCommandLine(arguments, [] {
            return FolderChoice{{"/games/merlonia", "/home/ada/.local/share/merlonia"}};
        });
        const std::string name = arguments.join(QLatin1Char(' ')).toStdString();
        message(name + " out", outcome.out);
        message(name + " err", outcome.err);
    };
    commandLine({"merlonia", "--help"});
    commandLine({"merlonia", "--paths"});
    commandLine({"merlonia", "--bogus"});
    commandLine({"merlonia", "extra"});
    commandLine({"merlonia", "--json"});
    commandLine({"merlonia", "--statistics"});
    Statistics stats;
    message("statistics, none", statisticsText(stats));
    stats.totals.gamesStarted = 3;
    stats.totals.gamesFinished = 2;
    // 3,725,000 ms is 3,725 s, or 1 h 2 min 5 s: hours, minutes and seconds are all non-zero.
    stats.totals.tableMs = 3'725'000;
    GameRecord game;
    game.finished = true;
    game.finalScore = 41250;
    game.rounds.push_back({RoundEnd::FifthCastle, 5, 22000, 25000});
    // The last value is absent here and present in the round above, so the report is read with
    // both forms.
    game.rounds.push_back({RoundEnd::TimeOut, 2, 9000, std::nullopt});
    stats.games.push_back(game);
    message("statistics, some", statisticsText(stats));
    return texts.rows;
}

} // namespace merlonia::testing
