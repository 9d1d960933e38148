/*
 * Boils a batch of solved deals down to counts, averages and solve times, and prints that summary
 * as one JSON object or one plain sentence.
 */
#include "core/solver/solve_summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/game/number_format.h"

namespace merlonia {

SolveSummary summarise(const std::vector<SolvedDeal>& deals) {
    SolveSummary summary;
    summary.deals = static_cast<int>(deals.size());
    // The median, the last element and the divisions below need at least one deal, so an empty
    // batch keeps its zeros.
    if (deals.empty()) return summary;
    std::vector<double> times;
    double bestSum = 0;
    int cleared = 0;
    for (const SolvedDeal& d : deals) {
        times.push_back(d.ms);
        bestSum += d.best;
        cleared += d.clearable ? 1 : 0;
        summary.proven += d.proven ? 1 : 0;
    }
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    // An even count has no middle element, so the two around the middle are averaged: 2, 4, 6 and
    // 10 ms give 5.
    summary.medianMs = n % 2 != 0 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    // Ranks count from 1 and indexes from 0: for 250 deals 247.5 rounds up to rank 248, which is
    // times[247].
    const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(n)));
    summary.p99Ms = times[std::max<std::size_t>(rank, 1) - 1];
    summary.maxMs = times.back();
    summary.meanBest = bestSum / static_cast<double>(n);
    summary.clearedShare = static_cast<double>(cleared) / static_cast<double>(n);
    return summary;
}

std::string summaryJson(const SolveSummary& s) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "{\"deals\": %d, \"proven\": %d, \"cleared\": %.4f, \"mean_best\": %.1f, \"median_ms\": %.3f, "
                  "\"p99_ms\": %.3f, \"max_ms\": %.3f}",
                  s.deals, s.proven, s.clearedShare, s.meanBest, s.medianMs, s.p99Ms, s.maxMs);
    return text;
}

std::string summaryText(const SolveSummary& s) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "%d deals, %d proven best: %.1f%% can be cleared, mean best %s, solve time median %.2f ms, "
                  "99th percentile %.2f ms, longest %.2f ms",
                  s.deals, s.proven, 100 * s.clearedShare, formatGroupedZero(std::round(s.meanBest)).c_str(),
                  s.medianMs, s.p99Ms, s.maxMs);
    return text;
}

} // namespace merlonia
