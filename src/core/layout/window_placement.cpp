/*
 * Computes a window's opening corner, staying in doubles until the last step.
 */
#include "core/layout/window_placement.h"

#include <cmath>

#include "core/layout/twips.h"

namespace merlonia {

WindowSpot centredSpot(const ScreenArea& screen, int width, int height, int rightTwips, double topDivisor) {
    const double left = (screen.width - width) / 2.0 + static_cast<double>(rightTwips) / kTwipsPerPixel;
    const double top = (screen.height - height) / topDivisor;
    // floor also rounds negative offsets down, for a window larger than its screen: -2.5 becomes
    // -3.
    return {screen.left + static_cast<int>(std::floor(left)), screen.top + static_cast<int>(std::floor(top))};
}

} // namespace merlonia
