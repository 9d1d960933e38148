#pragma once
// What a run of solved deals comes to: the figures the solver's tool and
// its benchmark both print.
#include <cstdint>
#include <string>
#include <vector>

namespace merlonia {

struct SolvedDeal {
    std::int32_t best = 0;
    bool proven = false;
    bool clearable = false;
    double ms = 0; // time to solve
};

struct SolveSummary {
    int deals = 0;
    int proven = 0;
    double clearedShare = 0; // deals whose five castles can all be cleared
    double meanBest = 0;
    double medianMs = 0;
    double p99Ms = 0; // nearest rank
    double maxMs = 0;
};

SolveSummary summarise(const std::vector<SolvedDeal>& deals);

// {"deals": 1000, "proven": 1000, "cleared": 0.8, "mean_best": ..., "median_ms": ..., ...}
std::string summaryJson(const SolveSummary& summary);
std::string summaryText(const SolveSummary& summary);

} // namespace merlonia
