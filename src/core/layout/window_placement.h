#pragma once
// Where a window opens: in the middle of the screen, measured from the
// screen's own corner, so that a screen that does not start at 0,0 (a second
// monitor, a panel along the top) gets the window on it too.

namespace merlonia {

struct ScreenArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct WindowSpot {
    int left = 0;
    int top = 0;
};

// The top-left corner for a window of width x height: the free width halved
// and moved right by rightTwips, the free height divided by topDivisor (2 for
// the middle, more to stand higher). Whole pixels, rounded down.
WindowSpot centredSpot(const ScreenArea& screen, int width, int height, int rightTwips = 0, double topDivisor = 2.0);

} // namespace merlonia
