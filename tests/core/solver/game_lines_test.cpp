/*
 * The solver's printed lines for a numbered game are fed back into the checker, which plays them
 * press by press and must reach the same gains. A second test gives the checker short handwritten
 * lists. Its answer has three parts: a text with one line per round, whether all presses were
 * legal, and a problem with the input as a whole.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/solver/game_lines.h"
#include "core/solver/numbered_deal.h"

namespace merlonia {
namespace {

TEST(GameLinesTest, TheBestLinesOfAGameCheckAsTheyArePrinted) {
    RoundSolver solver;
    const std::string printed = gameLinesText(42, 0, 2, solver);
    EXPECT_EQ(printed.rfind("Game 42:\nRound 1: best ", 0), 0u) << printed;
    std::istringstream in(printed);
    const ChecksText checks = checkPressLists(42, 0, in);
    EXPECT_TRUE(checks.allLegal) << checks.text;
    EXPECT_TRUE(checks.problem.empty());
    // Each round gains what its heading says is best.
    const auto figureAfter = [](const std::string& text, const std::string& from) {
        // The figure ends at a comma, but the search starts three characters in, so that the comma
        // in 1,200 is passed over. A missing heading gives an empty string, which the loop below
        // reports.
        const auto at = text.find(from);
        return at == std::string::npos
                   ? std::string()
                   : text.substr(at + from.size(), text.find(',', at + from.size() + 3) - at - from.size());
    };
    for (int r = 0; r < kRoundsInGame; ++r) {
        const std::string best = figureAfter(printed, roundLabel(r) + ": best ");
        EXPECT_FALSE(best.empty());
        EXPECT_EQ(figureAfter(checks.text, roundLabel(r) + ": gains "), best) << checks.text;
    }
}

TEST(GameLinesTest, ChecksHandWrittenListsPressByPress) {
    // Game 42's Round 1 shows 8♣ on the table's bottom row and 9♣ in the pile.
    struct Case {
        const char* input;
        const char* text;
        bool legal;
    };
    // Each list stands for the next round unless a heading names one. Comments, blank lines and
    // unknown headings use up no round. Presses count from 1, so 9c after take-score is press 3.
    const Case cases[] = {
        {"8c take-score\n", "Round 1: gains 100, ended by Take Score\n", true},
        {"# a comment\n8\u2663 # the eight\n", "Round 1: gains 100 so far; the round is not over\n", true},
        {"8c take-score 9c\n", "Round 1: press 3, 9c, comes after the end of the round\n", false},
        {"9c\n", "Round 1: press 1, 9c, is not a card on the table, \"stack\" or \"take-score\"\n", false},
        {"Bonus Round:\nstack take-score\n", "Bonus Round: gains -100, ended by Take Score\n", true},
        {"Notes: skipped\n\nstack\nstack\n",
         "Round 1: gains -100 so far; the round is not over\nRound 2: gains -100 so far; the round is not over\n",
         true},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.input);
        const ChecksText checks = checkPressLists(42, 0, in);
        EXPECT_EQ(checks.text, c.text) << c.input;
        EXPECT_EQ(checks.allLegal, c.legal) << c.input;
    }
    // Starting at round index 2, the second list has no round left to belong to.
    std::istringstream tooMany("stack\nstack\n");
    EXPECT_FALSE(checkPressLists(42, 2, tooMany).problem.empty());
}

} // namespace
} // namespace merlonia
