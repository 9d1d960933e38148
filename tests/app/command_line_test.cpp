// The command line: what each option prints and whether the game starts.
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "ui/game/game_choices.h"

namespace merlonia::testing {
namespace {

// Argument lists go through readCommandLine together with a callback that supplies the folders,
// and the outcome it returns is compared field by field. The first test walks a table of cases,
// checking whether the game runs, the exit code, and the text for each of the two outputs. The
// second looks at firstGame, the game that the options pick for the start. No process is started,
// so the whole exchange stays within function calls.
TEST(CommandLine, AnswersItsOptionsAndRefusesWhatItDoesNotKnow) {
    struct Case {
        QStringList arguments;
        bool run;
        int exitCode;
        std::string out, err; // expected to be found in the output
    };
    // Exit code 0 covers both a start and an answered option; every refusal carries 2 and writes
    // to err alone. The number limit is tested from above here: 4294967296 is one more than 32
    // bits hold.
    const Case cases[] = {
        {{}, true, 0, "", ""},
        {{"-platform", "offscreen", "-style", "Fusion", "-reverse"}, true, 0, "", ""},
        {{"--version"}, false, 0, "merlonia 4.1.1\n", ""},
        {{"-v"}, false, 0, "merlonia 4.1.1\n", ""},
        {{"--help"}, false, 0, "Usage: merlonia [options]", ""},
        {{"-h"}, false, 0, "--paths", ""},
        {{"--paths"},
         false,
         0,
         "Data folder: /usr/share/merlonia\n"
         "Player files (Scores.log, Inf.log, Statistics.log): /home/ada/.local/share/merlonia\n",
         ""},
        {{"--bogus"}, false, 2, "", "merlonia: Unknown option 'bogus'.\nTry 'merlonia --help' for the options.\n"},
        {{"scores.log"}, false, 2, "", "merlonia: Unexpected argument 'scores.log'."},
        // An argument of 120 kB is quoted by its start and its length.
        {{"--" + QString(120000, 'x')},
         false,
         2,
         "",
         "merlonia: Unknown option '" + std::string(60, 'x') +
             "... (120000 characters)'.\nTry 'merlonia --help' for the options.\n"},
        {{QString(120000, 'y')}, false, 2, "", "merlonia: Unexpected argument '" + std::string(60, 'y') + "... ("},
        {{"--json"}, false, 2, "", "merlonia: --json goes with --statistics."},
        {{"--game", "12345"}, true, 0, "", ""},
        {{"--daily"}, true, 0, "", ""},
        {{"--game", "twelve"}, false, 2, "", "merlonia: \"twelve\" is not a game number."},
        {{"--game=-3"}, false, 2, "", "merlonia: A game number cannot be negative."},
        {{"--game", "0"}, false, 2, "", "merlonia: There is no game 0."},
        {{"--game", "4294967296"}, false, 2, "", "merlonia: \"4294967296\" is too large."},
        {{"--game"}, false, 2, "", "merlonia: Missing value after '--game'."},
        {{"--game", "7", "--daily"}, false, 2, "", "merlonia: --game and --daily cannot go together."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // Counted afresh for each case, since the callback below adds to it through its reference
        // capture.
        int asked = 0;
        const auto folders = [&] {
            ++asked;
            FolderChoice choice;
            choice.folders = DataFolders("/usr/share/merlonia", "/home/ada/.local/share/merlonia");
            return choice;
        };
        // The program's own path goes in front, so the table's rows hold just what a player would
        // type after it.
        const CommandLineOutcome outcome = readCommandLine(QStringList{"/usr/games/merlonia"} + c.arguments, folders);
        EXPECT_EQ(outcome.run, c.run);
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_NE(outcome.out.find(c.out), std::string::npos) << outcome.out;
        EXPECT_NE(outcome.err.find(c.err), std::string::npos) << outcome.err;
        // An empty expected text is found at position 0 of any string, so the searches above would
        // let unexpected output through. Comparing emptiness closes that gap.
        EXPECT_EQ(outcome.out.empty(), c.out.empty()) << outcome.out;
        EXPECT_EQ(outcome.err.empty(), c.err.empty()) << outcome.err;
        // Holds even for the 120,000-character option: 26 characters of lead-in, 60 quoted, 26 for
        // the length note and 39 for the hint line make 151.
        EXPECT_LT(outcome.err.size(), 200u);
        // Only --paths looks at the disk at all.
        EXPECT_EQ(asked, c.arguments == QStringList{"--paths"} ? 1 : 0);
    }
}

TEST(CommandLine, GameAndDailyChooseTheFirstGame) {
    const auto folders = [] { return FolderChoice{}; };
    // The largest 32-bit number is accepted, and the spaces around it do no harm.
    const CommandLineOutcome chosen = readCommandLine({"merlonia", "--game", " 4294967295 "}, folders);
    ASSERT_TRUE(chosen.firstGame);
    EXPECT_EQ(*chosen.firstGame, (GameChoice{.number = 4294967295U, .kind = GameKind::Chosen, .day = {}}));
    const CommandLineOutcome daily = readCommandLine({"merlonia", "--daily"}, folders);
    EXPECT_EQ(daily.firstGame, dailyGame(localToday()));
    EXPECT_FALSE(readCommandLine({"merlonia"}, folders).firstGame);
    const CommandLineOutcome practice = readCommandLine({"merlonia", "--game", "5", "--practice"}, folders);
    EXPECT_EQ(practice.firstGame, (GameChoice{.number = 5, .kind = GameKind::Practice, .day = {}}));
    // Without --game the number isn't fixed by the arguments, so only the kind and the lower bound
    // of 1 can be checked.
    const CommandLineOutcome fresh = readCommandLine({"merlonia", "--practice"}, folders);
    ASSERT_TRUE(fresh.firstGame);
    EXPECT_EQ(fresh.firstGame->kind, GameKind::Practice);
    EXPECT_GE(fresh.firstGame->number, 1U);
}

} // namespace
} // namespace merlonia::testing
