// merlonia-solve: deals numbered tables with the game's own shuffle and
// prints the best round of each, then what they come to.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/game/number_format.h"
#include "core/solver/numbered_deal.h"
#include "core/solver/round_solver.h"
#include "core/solver/solve_summary.h"

namespace {

constexpr const char* kUsage = "usage: merlonia-solve --seed S [--deals N] [--json] [--speed V]\n"
                               "\n"
                               "Deals N tables (default 1) and prints the best round of each: the points it\n"
                               "gains, whether all five castles can be cleared, and its presses (a place\n"
                               "0-25 for a table card, 51 for a stack turn, -1 for Take Score).\n"
                               "Deal i is dealt by the game's shuffle from a 64-bit Mersenne Twister\n"
                               "(std::mt19937_64) started at S + i, each draw its top 53 bits over 2^53.\n"
                               "The end-of-round bonus counts the speed bonus V (default 1200).\n"
                               "--json prints one JSON object per deal and a last {\"summary\": ...} line.\n";

template <typename T>
bool parseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

int usageError(const std::string& message) {
    std::fprintf(stderr, "merlonia-solve: %s\n\n%s", message.c_str(), kUsage);
    return 2;
}

std::string pressText(int press, bool json) {
    if (json) return std::to_string(press);
    if (press == merlonia::kPressStack) return "stack";
    if (press == merlonia::kPressTakeScore) return "take-score";
    return std::to_string(press);
}

std::string joined(const std::vector<int>& values, bool json, const char* separator) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i != 0) text += separator;
        text += pressText(values[i], json);
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t start = 0;
    bool haveStart = false;
    long deals = 1;
    bool json = false;
    int speed = merlonia::kAssumedSpeedBonus;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--json") {
            json = true;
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
            if (v == nullptr || !parseNumber(v, speed) || speed < 0 || speed > 32767)
                return usageError("--speed needs a whole number from 0 to 32767");
        } else {
            return usageError("unknown argument " + std::string(arg));
        }
    }
    if (!haveStart) return usageError("--seed is required");

    merlonia::RoundSolver solver;
    std::vector<merlonia::SolvedDeal> solved;
    for (long i = 0; i < deals; ++i) {
        const auto deck = merlonia::dealNumbered(start + static_cast<std::uint64_t>(i));
        const auto position = merlonia::dealtPosition(deck, static_cast<std::int16_t>(speed));
        const auto began = std::chrono::steady_clock::now();
        const merlonia::SolveResult result = solver.solve(position);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
        solved.push_back({result.best, result.proven, result.clearable, ms});
        if (json) {
            const std::vector<int> cards(deck.begin(), deck.end());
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
