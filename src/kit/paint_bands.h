#pragma once
// Qt's raster painter hands every fill or blend of 96 lines or more to its
// thread pool, in bands of 64 lines; for a card or a window of this size the
// wake-ups cost several times what they save. Painting in bands of 64 lines
// ourselves keeps it on this thread.
#include <QRect>
#include <algorithm>

namespace merlonia {

inline constexpr int kBandLines = 64;

// area in pixels of the device painted on; ratio its pixels per unit of
// area, so that each band is at most kBandLines of the device's lines.
template <typename PaintBand>
void inBands(const QRect& area, double ratio, PaintBand paintBand) {
    const int band = std::max(1, static_cast<int>(kBandLines / ratio));
    for (int top = area.top(); top <= area.bottom(); top += band)
        paintBand(QRect(area.left(), top, area.width(), std::min(band, area.bottom() + 1 - top)));
}

} // namespace merlonia
