#pragma once
// How large the game's windows are drawn. The game lays everything out in its
// own pixels; a window at factor 2 is the same window twice as large. These
// choose the factor and turn the game's pixels into the screen's and back,
// so that layout, drawing and hit-testing agree to the pixel.
#include <array>

namespace merlonia {

// The factors a player steps through with the keys.
inline constexpr std::array<double, 6> kScaleSteps{1.0, 1.25, 1.5, 2.0, 2.5, 3.0};
// The range a resized game window may take: never smaller than the game was
// made, and not so large that a picture would take more memory than a photo.
inline constexpr double kSmallestScale = 1.0;
inline constexpr double kLargestScale = 8.0;
// The share of the screen's width and height the game window takes at most
// at start.
inline constexpr double kStartShare = 0.75;

// The factor at start: the largest step at which a window of width x height
// fits in `share` of an area's width and of its height; the smallest step when
// none does.
double startScale(int areaWidth, int areaHeight, int width, int height, double share = kStartShare);

// The largest factor at which width x height, made scaledEdge's size, fits
// in the area whole, at least kSmallestScale and at most kLargestScale, in
// hundredths.
double fittingScale(int areaWidth, int areaHeight, int width, int height);

// The next step above current that is at most `largest`, or current when
// there is none; the next step below current, or current.
double scaleUp(double current, double largest);
double scaleDown(double current);

// A factor kept in hundredths, within the range.
double roundedScale(double factor);

// Where the game's pixel edge `units` falls on the screen: rounded to the
// nearest pixel, so that edges shared by neighbours stay shared.
int scaledEdge(int units, double factor);
// The game's pixel that screen pixel `pixel` lies in: the one whose scaled
// edges hold it (a fractional position counts in the pixel it falls in).
int unitAt(double pixel, double factor);

} // namespace merlonia
