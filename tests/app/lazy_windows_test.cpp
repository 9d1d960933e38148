// The windows the start menu does not show are made at their first opening,
// with what the program gave them, and shown again from then on.
#include <QApplication>
#include <gtest/gtest.h>
#include <vector>

#include "app/lazy_windows.h"
#include "core/game/shared_state.h"
#include "core/solver/game_lines.h"
#include "core/stats/best_search.h"
#include "core/stats/stats_file.h"
#include "core/stats/stats_recorder.h"
#include "core/stats/stats_writer.h"
#include "fakes/fake_ports.h"
#include "fakes/program_folder.h"
#include "ui/bestline/best_line_window.h"
#include "ui/menu/help_window.h"
#include "ui/stats/stats_window.h"

namespace merlonia::testing {
namespace {

class CountedSearch final : public BestSearch {
public:
    void start(const RoundPosition&, Done) override { ++asked; }
    int asked = 0;
};

TEST(LazyWindows, EachIsMadeAtItsFirstOpeningWithWhatItNeedsAndKept) {
    FakePorts f;
    TempProgramFolder folder;
    SharedState state;

    // A round whose line is not known: the window searches with the search given.
    CountedSearch search;
    LazyBestLine bestLine(f.ports, search);
    EXPECT_EQ(bestLine.window(), nullptr);
    KeptRound round;
    round.deal = dealOfRound(42, 0);
    bestLine.open(round, 0);
    BestLineWindow* const made = bestLine.window();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->isVisible());
    EXPECT_EQ(search.asked, 1);
    bestLine.open(round, 0);
    EXPECT_EQ(bestLine.window(), made);

    CountedSearch noSearch;
    DirectStatsWriter writer{statisticsFile(folder.path())};
    StatsRecorder recorder{f.time, noSearch, writer, openStatistics(writer.file())};
    std::vector<int> bestLinesShown;
    LazyStats stats(recorder, state, f.dialogs, [&](const KeptRound&, int index) { bestLinesShown.push_back(index); });
    EXPECT_EQ(stats.window(), nullptr);
    stats.open();
    ASSERT_NE(stats.window(), nullptr);
    EXPECT_TRUE(stats.window()->isVisible());
    ASSERT_TRUE(stats.window()->onShowBestLine);
    stats.window()->onShowBestLine(round, 1);
    EXPECT_EQ(bestLinesShown, std::vector<int>{1});

    LazyHelp help;
    EXPECT_EQ(help.window(), nullptr);
    help.openHelp((folder.path() / "missing.hlp").string(), 0);
    ASSERT_NE(help.window(), nullptr);
    EXPECT_TRUE(help.window()->isVisible());
}

} // namespace
} // namespace merlonia::testing
