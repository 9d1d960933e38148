#include "core/layout/scale_steps.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace merlonia {
namespace {

// The game window in the game's own pixels.
constexpr int kGameWidth = 642;
constexpr int kGameHeight = 462;

TEST(ScaleSteps, TheStartFactorIsTheLargestStepThatFitsInThreeQuartersOfTheScreen) {
    struct Case {
        int width, height;
        double factor;
    };
    const Case cases[] = {
        {800, 600, 1.0},    // three quarters of 600 is less than the game's 462
        {640, 480, 1.0},    // smaller than the game: still the game's own size
        {1024, 768, 1.0},   // 1.25 would take 803 of 768 columns
        {1280, 1024, 1.25}, // 1.5 would take 963 of 960 columns
        {1920, 1080, 1.5},  // the height holds 1.75
        {1920, 1040, 1.5},  // the same screen less a panel
        {2560, 1440, 2.0},
        {2560, 2048, 2.5}, // 3 would take 1926 of 1920 columns
        {3840, 2160, 3.0}, // the largest step, though 3.5 would fit
        {7680, 4320, 3.0},
        // Exactly three quarters fits; a column less does not.
        {1712, 1232, 2.0},
        {1711, 1232, 1.5},
        {0, 0, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(startScale(c.width, c.height, kGameWidth, kGameHeight), c.factor) << c.width << "x" << c.height;
    EXPECT_EQ(startScale(1920, 1080, 0, kGameHeight), 1.0);
}

TEST(ScaleSteps, TheFittingFactorIsRoundedDownToHundredthsWithinTheRange) {
    struct Case {
        int areaWidth, areaHeight, width, height;
        double factor;
    };
    const Case cases[] = {
        {642, 462, kGameWidth, kGameHeight, 1.0},
        {1000, 1000, kGameWidth, kGameHeight, 1.55}, // 1.5576 by the width
        {1284, 924, kGameWidth, kGameHeight, 2.0},   // exactly twice
        {1283, 924, kGameWidth, kGameHeight, 1.99},  // a column short: down, never up to 2
        {2000, 693, kGameWidth, kGameHeight, 1.5},   // the height decides
        {500, 400, kGameWidth, kGameHeight, 1.0},    // smaller than the game
        {20000, 20000, kGameWidth, kGameHeight, 8.0},
        // The game window made at 1.13 is 725 x 522, a hair under 1.13 times
        // the game: its own size gives 1.13 back.
        {725, 522, kGameWidth, kGameHeight, 1.13},
        {724, 522, kGameWidth, kGameHeight, 1.12},
        // 115 / 100 is a hair under 1.15 in binary: still 1.15.
        {115, 115, 100, 100, 1.15},
        {642, 462, 0, kGameHeight, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(fittingScale(c.areaWidth, c.areaHeight, c.width, c.height), c.factor)
            << c.areaWidth << "x" << c.areaHeight;
    // Every factor a window can take: made that size, it shows that factor.
    for (int hundredths = 100; hundredths <= 800; ++hundredths) {
        const double factor = roundedScale(hundredths / 100.0);
        EXPECT_EQ(
            fittingScale(scaledEdge(kGameWidth, factor), scaledEdge(kGameHeight, factor), kGameWidth, kGameHeight),
            factor);
    }
}

TEST(ScaleSteps, KeysStepThroughTheStepsUpToWhatTheScreenHolds) {
    struct Case {
        double current, largest, up, down;
    };
    const Case cases[] = {
        {1.0, 3.0, 1.25, 1.0}, // nothing below the smallest
        {1.25, 3.0, 1.5, 1.0},
        {1.5, 1.5, 1.5, 1.25}, // the screen holds no more
        {2.0, 2.49, 2.0, 1.5}, // 2.5 would not fit
        {2.5, 3.0, 3.0, 2.0},
        {3.0, 8.0, 3.0, 2.5}, // nothing above the largest step
        {1.0, 1.0, 1.0, 1.0}, // a screen too small for any step
        // A factor a resize left between steps goes to the next step each way.
        {1.7, 3.0, 2.0, 1.5},
        {1.55, 1.7, 1.55, 1.5},
        {4.0, 8.0, 4.0, 3.0},
        // Read back from a window's size, a step is never exact.
        {1.499, 3.0, 2.0, 1.25},
        {2.004, 3.0, 2.5, 1.5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scaleUp(c.current, c.largest), c.up) << c.current << " up to " << c.largest;
        EXPECT_EQ(scaleDown(c.current), c.down) << c.current;
    }
}

TEST(ScaleSteps, AFactorIsKeptInHundredthsWithinTheRange) {
    EXPECT_DOUBLE_EQ(roundedScale(1.554), 1.55);
    EXPECT_DOUBLE_EQ(roundedScale(1.556), 1.56);
    EXPECT_EQ(roundedScale(0.5), kSmallestScale);
    EXPECT_EQ(roundedScale(12.0), kLargestScale);
    EXPECT_EQ(roundedScale(std::nan("")), kSmallestScale);
    EXPECT_EQ(roundedScale(std::numeric_limits<double>::infinity()), kSmallestScale);
}

TEST(ScaleSteps, EveryScreenPixelLiesInTheGamePixelWhoseScaledEdgesHoldIt) {
    // The keys' steps, and every factor a resize can give up to three times.
    std::vector<double> factors(kScaleSteps.begin(), kScaleSteps.end());
    for (int hundredths = 100; hundredths <= 300; ++hundredths) factors.push_back(roundedScale(hundredths / 100.0));
    factors.push_back(roundedScale(kLargestScale));
    for (const double factor : factors) {
        int wrong = 0;
        // Negative pixels too: the margin round a letterboxed table.
        for (int pixel = -200; pixel < 3000 && wrong < 3; ++pixel) {
            const int unit = unitAt(pixel, factor);
            const bool inside = scaledEdge(unit, factor) <= pixel && pixel < scaledEdge(unit + 1, factor);
            // A fractional position counts in the pixel it falls in.
            const bool same = unitAt(pixel + 0.75, factor) == unit;
            if (inside && same) continue;
            ++wrong;
            ADD_FAILURE() << "factor " << factor << ": pixel " << pixel << " in unit " << unit << ", whose edges are "
                          << scaledEdge(unit, factor) << " and " << scaledEdge(unit + 1, factor);
        }
    }
}

} // namespace
} // namespace merlonia
