/*
 * Checks the counts, averages and percentiles that summarise draws from a batch of solved deals,
 * down to one deal and none.
 */
#include <gtest/gtest.h>

#include "core/solver/solve_summary.h"

namespace merlonia {
namespace {

TEST(SolveSummaryTest, MedianAndNinetyNinthPercentileByNearestRank) {
    std::vector<SolvedDeal> deals;
    // Solve times 100, 99, ... 1 ms; every third deal can be cleared.
    for (int i = 100; i >= 1; --i) deals.push_back({i * 10, i % 2 == 0, i % 3 == 0, static_cast<double>(i)});
    const SolveSummary s = summarise(deals);
    EXPECT_EQ(s.deals, 100);
    EXPECT_EQ(s.proven, 50);
    // The times come in falling order; the middle two, 50 and 51, are averaged.
    EXPECT_DOUBLE_EQ(s.medianMs, 50.5);
    EXPECT_DOUBLE_EQ(s.p99Ms, 99);
    EXPECT_DOUBLE_EQ(s.maxMs, 100);
    EXPECT_DOUBLE_EQ(s.meanBest, 505);
    EXPECT_DOUBLE_EQ(s.clearedShare, 0.33);

    deals.resize(1);
    EXPECT_DOUBLE_EQ(summarise(deals).p99Ms, 100);
    EXPECT_EQ(summarise({}).deals, 0);
}

} // namespace
} // namespace merlonia
