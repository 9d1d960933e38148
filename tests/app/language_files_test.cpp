// The files a game writes and reads are the same bytes whatever language the
// windows speak: a first run played in English and again in another
// language leaves Scores.log, Inf.log, name.log and Statistics.log alike.
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "adapters/qt/catalogue.h"
#include "core/game/shared_state.h"
#include "core/stats/stats_recorder.h"
#include "fakes/fake_program.h"
#include "fakes/find_control.h"
#include "fakes/flow_wait.h"
#include "fakes/program_folder.h"
#include "ui/game/merlon_window.h"
#include "ui/menu/menu_window.h"
#include "ui/stats/threaded_stats.h"

namespace merlonia::testing {
namespace {

class NoSearch final : public BestSearch {
public:
    void start(const RoundPosition&, Done) override {}
};

struct GameFiles {
    std::string scores, password, names, statistics;
    bool operator==(const GameFiles&) const = default;
};

// A first run: the password chosen, a game of two rounds taken at once, the
// gamble taken in the first, the score entered under no name.
GameFiles playFirstRun(const std::string& language) {
    installLanguage(language);
    FakeProgramPorts fakes;
    FakePorts& f = fakes.f;
    TempProgramFolder folder;
    folder.writeText(folder.path() / "name.log", "Ada@'s Picture Show" + std::string(21, ' '));
    SharedState state;
    NoSearch search;
    DirectStatsWriter writer(statisticsFile(folder.path()));
    StatsRecorder recorder(f.time, search, writer, openStatistics(writer.file()));
    {
        AppWindows windows(state, f.ports, fakes.windowPorts(), folder.str(), [] {});
        f.dialogs.answers = {kAnswerYes};
        f.dialogs.inputs = {"Geheim"};
        windows.setGameEvents(recorder);
        windows.start();
        f.time.waitUntil([&] { return control<QPushButton>(windows.menu(), "CmdStart")->isVisible(); });
        control<QPushButton>(windows.menu(), "CmdStart")->click();
        Merlon& game = *windows.game();
        f.time.waitUntil([&] { return state.intCardsDealt == 1; });
        for (int round = 0; round < 2; ++round) {
            game.cmdtakescore_Click();
            f.time.waitUntil([&] { return waitsForPlayer(game.flow()); });
        }
        Zephhisc* screen = hiScoreScreen();
        if (screen) QTest::keyClick(control<QLineEdit>(screen, "TxbHighScore"), Qt::Key_Return);
        f.time.advance(10);
        game.close();
        f.time.waitUntil([&] { return windows.menu()->isLoaded(); });
        recorder.saveNow();
    }
    // A kept game's id is drawn afresh in every run, whatever the language.
    std::string statistics = folder.read("Statistics.log");
    for (std::size_t at = statistics.find("\ngame "); at != std::string::npos;
         at = statistics.find("\ngame ", at + 1)) {
        const std::size_t id = at + 6;
        statistics.replace(id, statistics.find(' ', id) - id, "<id>");
    }
    GameFiles files{folder.read("Scores.log"), folder.read("Inf.log"), folder.read("name.log"), statistics};
    installLanguage("");
    return files;
}

TEST(LanguageFilesTest, EveryFileIsTheSameBytesInEveryLanguage) {
    const GameFiles english = playFirstRun("");
    ASSERT_FALSE(english.scores.empty());
    ASSERT_FALSE(english.password.empty());
    ASSERT_FALSE(english.statistics.empty());
    EXPECT_NE(english.scores.find("No Name"), std::string::npos) << "the name left out is the file's own";
    for (const std::string& language : shippedLanguageCodes()) {
        const GameFiles other = playFirstRun(language);
        EXPECT_EQ(other.scores, english.scores) << language;
        EXPECT_EQ(other.password, english.password) << language;
        EXPECT_EQ(other.names, english.names) << language;
        EXPECT_EQ(other.statistics, english.statistics) << language;
    }
}

} // namespace
} // namespace merlonia::testing
