// An installed copy: the windows read the data from one folder and keep the
// password and the scores in another, and never write the data folder.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "fakes/fake_program.h"
#include "fakes/find_control.h"
#include "fakes/flow_wait.h"
#include "fakes/program_folder.h"
#include "ui/game/merlon_window.h"
#include "ui/menu/menu_window.h"

namespace merlonia::testing {
namespace {

namespace fs = std::filesystem;

// Every entry below folder with its size: what "unchanged" means here.
std::vector<std::pair<std::string, std::uintmax_t>> listing(const fs::path& folder) {
    std::vector<std::pair<std::string, std::uintmax_t>> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        entries.emplace_back(entry.path().string(), entry.is_regular_file() ? entry.file_size() : 0);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

TEST(SeparateFolders, AGameKeepsItsFilesInTheUserFolderAndLeavesTheDataAlone) {
    FakeProgramPorts program;
    FakePorts& f = program.f;
    TempProgramFolder data; // no name.log: an installed copy gets no new one
    TempFolder user;
    SharedState state;
    const auto before = listing(data.path());
    AppWindows windows{state, f.ports, program.windowPorts(), DataFolders(data.str(), user.str()), [] {}};

    f.dialogs.answers = {kAnswerYes};
    f.dialogs.inputs = {"Secret"};
    windows.start();
    f.time.waitUntil([&] { return control<QPushButton>(windows.menu(), "CmdStart")->isVisible(); });
    EXPECT_FALSE(control<QPushButton>(windows.menu(), "CmdHighScore")->isEnabled())
        << "no scores in the user folder yet";
    control<QPushButton>(windows.menu(), "CmdStart")->click();
    Merlon& game = *windows.game();
    f.time.waitUntil([&] { return state.intCardsDealt == 1; });
    for (int round = 0; round < 2; ++round) {
        game.cmdtakescore_Click();
        f.time.waitUntil([&] { return waitsForPlayer(game.flow()); });
    }
    Zephhisc* screen = hiScoreScreen();
    ASSERT_NE(screen, nullptr);
    QTest::keyClicks(control<QLineEdit>(screen, "TxbHighScore"), "ada");
    QTest::keyClick(control<QLineEdit>(screen, "TxbHighScore"), Qt::Key_Return);
    f.time.advance(10);

    EXPECT_EQ(user.read("Inf.log").substr(18, 10), "Secret    ");
    EXPECT_EQ(user.read("Scores.log").substr(0, 18), "2500  0 ADA       ");
    EXPECT_EQ(listing(data.path()), before);
    EXPECT_FALSE(fs::exists(data.path() / "name.log"));
    for (const auto& box : f.dialogs.boxes) EXPECT_NE(box.text.rfind("Merlonia cannot", 0), 0u) << box.text;
}

} // namespace
} // namespace merlonia::testing
