// merlonia-solve: deals numbered tables with the game's own shuffle and
// prints the best round of each, then what they come to; or the best lines
// of a numbered game, or the check of a player's press lists through the
// game's rules.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/game/number_format.h"
#include "core/solver/game_lines.h"
#include "core/solver/numbered_deal.h"
#include "core/solver/round_solver.h"
#include "core/solver/solve_summary.h"

namespace {

// The ranges and defaults quoted here are plain text: the checks and error messages in main()
// repeat them, so a changed limit has to be changed in each place.
constexpr const char* kUsage =
    "usage: merlonia-solve --game N [--round R] [--json]\n"
    "       merlonia-solve --check --game N [--round R] < presses\n"
    "       merlonia-solve --seed S [--deals N] [--json] [--speed V]\n"
    "\n"
    "--game N prints, for each round of game number N (1 to 4294967295, the\n"
    "number the game shows), the best gain the round's deal allows and the\n"
    "presses that make it, with the speed bonus a round starts with (1,200).\n"
    "A press is the card taken from the table, its rank A 2 ... 10 J Q K and\n"
    "its suit \u2663 \u2666 \u2665 \u2660 (\"7\u2663\", \"10\u2665\"), \"stack\" for turning the stack, or\n"
    "\"take-score\" for Take Score. The best-line view names them the same way.\n"
    "Round 1, Round 2 and the Bonus Round are deals 3N, 3N+1 and 3N+2; --round R\n"
    "(1, 2 or 3) prints one of them.\n"
    "\n"
    "--check reads press lists from standard input, one a line, for Round 1, 2\n"
    "and the Bonus Round in turn (from --round R on), plays each through the\n"
    "game's rules and prints the points it gains or its first illegal press.\n"
    "Suits may also be written c d h s and a ten as T. A line \"Round 2:\" makes\n"
    "the next list Round 2's; other lines with a colon are skipped and # starts\n"
    "a comment, so the output of --game N can be checked as it stands.\n"
    "It exits with 1 when a press is illegal.\n"
    "\n"
    "--seed S deals N tables (default 1) and prints the best round of each: the\n"
    "points it gains, whether all five castles can be cleared, and its presses\n"
    "(a place 0-25 for a table card, 51 for a stack turn, -1 for Take Score).\n"
    "Deal i is dealt by the game's shuffle from a 64-bit Mersenne Twister\n"
    "(std::mt19937_64) started at S + i, each draw its top 53 bits over 2^53.\n"
    "The end-of-round bonus counts the speed bonus V (default 1200).\n"
    "--json prints one JSON object per deal or round (with --seed a last\n"
    "{\"summary\": ...} line).\n"
    "\n"
    "A bad number or option prints a line on standard error and exits with 2.\n";

// The whole text must be the number: "12x" parses as 12 but stops at the x, so ptr differs from
// end and the result is false. An empty text, a leading space or plus sign, and a value too large
// for T fail too. After a false result out may already have been changed, as with "12x", so
// callers must not go on with it.
template <typename T>
bool parseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Returns the exit code so that main() can report and leave in one statement. The message goes to
// standard error, which keeps it out of the results or JSON on standard output.
int usageError(const std::string& message) {
    std::fprintf(stderr, "merlonia-solve: %s (--help lists the options)\n", message.c_str());
    return 2;
}

// JSON keeps every press a number, so a reader of the output meets one type in the list; the plain
// text puts words in place of the two codes that are not table places.
std::string pressText(int press, bool json) {
    if (json) return std::to_string(press);
    if (press == merlonia::kPressStack) return "stack";
    if (press == merlonia::kPressTakeScore) return "take-score";
    return std::to_string(press);
}

// The deck's card numbers pass through here as well as presses. They are joined with json set,
// since otherwise a card whose number equals a press code would be printed as a word.
std::string joined(const std::vector<int>& values, bool json, const char* separator) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i != 0) text += separator;
        text += pressText(values[i], json);
    }
    return text;
}

} // namespace

// Reads every option before acting on any but help, then runs one of three modes: checking press
// lists, printing a numbered game's lines, or solving a run of seeded deals. The exit code is 0 on
// success, 1 when a checked press is illegal and 2 for bad usage.
int main(int argc, char** argv) {
    std::uint64_t start = 0;
    // Seed 0 is valid, so a separate flag records that one was given. Game and round need none:
    // their accepted values start at 1, which leaves 0 to mean "not given".
    bool haveStart = false;
    long deals = 1;
    bool json = false;
    int speed = merlonia::kAssumedSpeedBonus;
    std::uint64_t game = 0;
    int round = 0; // 1-3; 0: every round
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read it again as an
        // option. It gives null at the end of the list, and each caller tests for that before
        // parsing, because a string_view cannot be made from a null pointer.
        const auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--json") {
            json = true;
        } else if (arg == "--check") {
            check = true;
        } else if (arg == "--game") {
            const char* v = value();
            if (v == nullptr || !parseNumber(v, game) || game < 1 || game > merlonia::kLargestGameNumber)
                return usageError("--game needs a whole number from 1 to 4294967295");
        } else if (arg == "--round") {
            const char* v = value();
            if (v == nullptr || !parseNumber(v, round) || round < 1 || round > merlonia::kRoundsInGame)
                return usageError("--round needs 1, 2 or 3 (the Bonus Round)");
        } else if (arg == "--seed") {
            const char* v = value();
            if (v == nullptr || !parseNumber(v, start))
                return usageError("--seed needs a whole number from 0 to 2^64-1");
            haveStart = true;
        } else if (arg == "--deals") {
            const char* v = value();
            if (v == nullptr || !parseNumber(v, deals) || deals < 1 || deals > 100000000)
                return usageError("--deals needs a whole number from 1 to 100000000");
        } else if (arg == "--speed") {
            const char* v = value();
            // The upper limit is the largest std::int16_t, so the cast made when a deal is set up
            // loses nothing.
            if (v == nullptr || !parseNumber(v, speed) || speed < 0 || speed > 32767)
                return usageError("--speed needs a whole number from 0 to 32767");
        } else {
            return usageError("unknown argument " + std::string(arg));
        }
    }
    // Combinations are checked after the loop, so the options may come in any order.
    if (game != 0 && haveStart) return usageError("--game and --seed do not go together");
    if (check && game == 0) return usageError("--check needs --game N");
    if (round != 0 && game == 0) return usageError("--round goes with --game N");
    if (game != 0) {
        // Rounds count from 1 on the command line and from 0 here: --round 2 makes first and last
        // both 1, while no --round covers 0 to kRoundsInGame - 1.
        const int first = round == 0 ? 0 : round - 1;
        if (check) {
            const merlonia::ChecksText checks = merlonia::checkPressLists(game, first, std::cin);
            std::fputs(checks.text.c_str(), stdout);
            // The text is printed before this test, so results gathered ahead of a problem are
            // still shown. A problem with the input gives 2 even if an illegal press was found as
            // well.
            if (!checks.problem.empty()) return usageError(checks.problem);
            return checks.allLegal ? 0 : 1;
        }
        const int last = round == 0 ? merlonia::kRoundsInGame - 1 : first;
        merlonia::RoundSolver solver;
        const std::string text = json ? merlonia::gameLinesJson(game, first, last, solver)
                                      : merlonia::gameLinesText(game, first, last, solver);
        std::fputs(text.c_str(), stdout);
        return 0;
    }
    if (!haveStart) return usageError("--game or --seed is required");

    merlonia::RoundSolver solver;
    std::vector<merlonia::SolvedDeal> solved;
    for (long i = 0; i < deals; ++i) {
        // The sum is unsigned, so a seed near the top of the range wraps round: after 2^64-1 the
        // next deal is number 0.
        const auto deck = merlonia::dealNumbered(start + static_cast<std::uint64_t>(i));
        const auto position = merlonia::dealtPosition(deck, static_cast<std::int16_t>(speed));
        // The clock is read just around solve(), so dealing and printing do not count towards ms.
        const auto began = std::chrono::steady_clock::now();
        const merlonia::SolveResult result = solver.solve(position);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
        // The values are matched to SolvedDeal's members by position, so their order here has to
        // follow the struct. The press line is not kept, just what the summary needs.
        solved.push_back({result.best, result.proven, result.clearable, ms});
        if (json) {
            const std::vector<int> cards(deck.begin(), deck.end());
            // "seed" is the starting number on every line, not the deal's own: with --seed 100
            // --deals 3 the last line has seed 100 and index 2, and its table was dealt from 102.
            std::printf("{\"seed\": %llu, \"index\": %ld, \"deal\": [%s], \"best\": %d, \"cleared\": %s, "
                        "\"proven\": %s, \"ms\": %.3f, \"line\": [%s]}\n",
                        static_cast<unsigned long long>(start), i, joined(cards, true, ", ").c_str(), result.best,
                        result.clearable ? "true" : "false", result.proven ? "true" : "false", ms,
                        joined(result.line, true, ", ").c_str());
        } else {
            std::printf("deal %ld: best %s, %s, %s, %.2f ms\n  line: %s\n", i,
                        merlonia::formatGroupedZero(result.best).c_str(),
                        result.clearable ? "all five castles can be cleared" : "the five castles cannot all be cleared",
                        result.proven ? "proven best" : "best found", ms, joined(result.line, false, " ").c_str());
        }
    }
    const auto summary = merlonia::summarise(solved);
    if (json) std::printf("{\"summary\": %s}\n", merlonia::summaryJson(summary).c_str());
    else std::printf("%s\n", merlonia::summaryText(summary).c_str());
    return 0;
}
