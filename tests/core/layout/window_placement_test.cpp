#include "core/layout/window_placement.h"

#include <gtest/gtest.h>

namespace merlonia {
namespace {

struct PlacementCase {
    ScreenArea screen;
    int width;
    int height;
    int rightTwips;
    double topDivisor;
    int left;
    int top;
};

TEST(CentredSpot, CentresOnTheScreenFromItsOwnCorner) {
    const PlacementCase cases[] = {
        {{0, 0, 1280, 1024}, 400, 300, 0, 2.0, 440, 362},
        // An odd free width: whole pixels, rounded down.
        {{0, 0, 1280, 1024}, 401, 301, 0, 2.0, 439, 361},
        // The message and high-score screens: 20 twips, a pixel and a third, right.
        {{0, 0, 1280, 1024}, 400, 300, 20, 2.0, 441, 362},
        {{0, 0, 1280, 1024}, 401, 300, 20, 2.0, 440, 362},
        // The gamble stands higher: the free height over 2.5.
        {{0, 0, 1280, 1024}, 400, 299, 0, 2.5, 440, 290},
        // A screen that does not start at the origin, as a second monitor.
        {{1280, 24, 1920, 1056}, 400, 300, 20, 2.0, 1280 + 761, 24 + 378},
        // A window larger than the screen keeps its corner off the screen's.
        {{0, 0, 800, 600}, 1000, 700, 0, 2.0, -100, -50},
    };
    for (const PlacementCase& c : cases) {
        const WindowSpot spot = centredSpot(c.screen, c.width, c.height, c.rightTwips, c.topDivisor);
        EXPECT_EQ(spot.left, c.left) << c.screen.left << " " << c.width;
        EXPECT_EQ(spot.top, c.top) << c.screen.top << " " << c.height;
    }
}

} // namespace
} // namespace merlonia
