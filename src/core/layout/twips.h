#pragma once
// The game lays its windows out in twips, fifteen to a pixel on the screens it
// was made for; every window converts with this one figure.

namespace merlonia {

inline constexpr int kTwipsPerPixel = 15;

// Whole pixels, as the layout's twips fall on the pixel grid (rounded down).
constexpr int twipsToPixels(int twips) { return twips / kTwipsPerPixel; }

} // namespace merlonia
