/*
 * Checks how a picture is fitted into a square frame and centred there. fitPicture shrinks an
 * oversized picture in proportion and leaves a smaller one alone; centredLeft then needs the
 * fitted width, so the fit comes first.
 */
#include <gtest/gtest.h>

#include "core/pictures/picture_fit.h"

namespace merlonia {
namespace {

TEST(PictureFitTest, FramesOfTheMessageScreenTheHighScoresAndTheTour) {
    struct Case {
        double w, h, max, frameLeft, wantW, wantH, wantLeft;
        // Means resized, which here is always a shrink; a side exactly as long as the frame's
        // leaves it false.
        bool stretched;
    };
    // 754 by 400 is halved to 377 by 200. A width of 300 leaves 77 pixels, half on each side: 8 +
    // 38.5 = 46.5.
    const Case cases[] = {
        // The message screen: a 377-pixel square at left 8.
        {300, 200, 377, 8, 300, 200, 46.5, false},
        {754, 400, 377, 8, 377, 200, 8, true},
        {400, 800, 377, 8, 188.5, 377, 102.25, true},
        {377, 377, 377, 8, 377, 377, 8, false},
        // The high-score screen: 217 at left 130.
        {434, 217, 217, 130, 217, 108.5, 130, true},
        {100, 300, 217, 130, 100.0 * 217 / 300, 217, 217.0 / 2 + 130 - 100.0 * 217 / 300 / 2, true},
        {100, 80, 217, 130, 100, 80, 188.5, false},
        // The tour: 378, never enlarged.
        {600, 400, 378, 0, 378, 252, 0, true},
        {200, 500, 378, 0, 151.2, 378, 113.4, true},
        {378, 300, 378, 0, 378, 300, 0, false},
        {100, 80, 378, 0, 100, 80, 139, false},
        // Wider than tall and then still too tall cannot happen; both too big:
        {1000, 900, 377, 8, 377, 377 / (1000.0 / 900), 8, true},
    };
    for (const auto& c : cases) {
        const FittedPicture fit = fitPicture(c.w, c.h, c.max);
        EXPECT_NEAR(fit.width, c.wantW, 1e-9) << c.w << "x" << c.h;
        EXPECT_NEAR(fit.height, c.wantH, 1e-9) << c.w << "x" << c.h;
        EXPECT_EQ(fit.stretched, c.stretched) << c.w << "x" << c.h;
        EXPECT_NEAR(centredLeft(c.frameLeft, c.max, fit.width), c.wantLeft, 1e-9) << c.w << "x" << c.h;
    }
    EXPECT_NEAR(fitPicture(100, 300, 217).width, 72.33, 0.01);
    EXPECT_NEAR(centredLeft(130, 217, fitPicture(100, 300, 217).width), 202.2, 0.15);
}

// With both sides 0 a ratio of the two would be 0/0, so the size has to come back as 0.
TEST(PictureFitTest, AnEmptyPictureStaysEmpty) {
    const FittedPicture fit = fitPicture(0, 0, 377);
    EXPECT_EQ(fit.width, 0);
    EXPECT_FALSE(fit.stretched);
}

} // namespace
} // namespace merlonia
