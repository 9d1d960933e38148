// How long the solver takes to prove the best round of a fresh deal, over
// the 1,000 numbered deals 1 to 1,000, one after another on one core.
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>

#include "core/solver/numbered_deal.h"
#include "core/solver/round_solver.h"
#include "core/solver/solve_summary.h"

namespace {

// Each deal is timed by itself inside the single benchmark pass, because percentiles and the
// maximum need one figure per deal, which the library's total cannot give.
void BM_SolveThousandDeals(benchmark::State& run) {
    merlonia::RoundSolver solver;
    merlonia::SolveSummary summary;
    for (auto _ : run) {
        std::vector<merlonia::SolvedDeal> solved;
        for (std::uint64_t number = 1; number <= 1000; ++number) {
            const auto deal = merlonia::dealtPosition(merlonia::dealNumbered(number));
            // Started only once the deal is built, so took covers solve() alone; the benchmark's
            // own time also includes dealing and summarising.
            const auto began = std::chrono::steady_clock::now();
            const merlonia::SolveResult result = solver.solve(deal);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
            solved.push_back({result.best, result.proven, result.clearable, took.count()});
        }
        summary = merlonia::summarise(solved);
    }
    // Plain counters, reported as they stand: they describe the last pass, which Iterations(1)
    // makes the only one.
    run.counters["median_ms"] = summary.medianMs;
    run.counters["p99_ms"] = summary.p99Ms;
    run.counters["max_ms"] = summary.maxMs;
    run.counters["proven"] = summary.proven;
    run.counters["cleared_share"] = summary.clearedShare;
    run.counters["mean_best"] = summary.meanBest;
    std::printf("%s\n", merlonia::summaryText(summary).c_str());
}
// Fixed at one pass, since the library would otherwise choose how often to repeat all 1,000
// solves.
BENCHMARK(BM_SolveThousandDeals)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
