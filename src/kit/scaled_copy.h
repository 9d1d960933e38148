#pragma once
// A picture stretched onto part of another with no blending and no
// filtering: each target pixel takes the source pixel under its centre.
// During a drag the window shows its last picture at a scale within a few
// hundredths of one, where a row of the target is the source row with a
// pixel left out (or taken twice) every few dozen; copied as runs of
// pixels, that costs a fraction of Qt's pixel-by-pixel scaling loop.
#include <QImage>
#include <QRect>

namespace merlonia {

// Whether copyScaled can write source's pixels into target as they stand:
// both 32 bits a pixel in one layout, the source opaque.
bool canCopyScaled(const QImage& source, const QImage& target);

// Writes source, stretched to fill into (in target's pixels), to the pixels
// of target inside area, and to no other. Needs canCopyScaled.
void copyScaled(const QImage& source, QImage& target, const QRect& into, const QRect& area);

} // namespace merlonia
