#pragma once
// Decoding a picture file (JPEG, GIF or Windows bitmap) with Qt's readers:
// what the pictures port's adapter does, and what the printer, which draws
// the tour's picture itself, calls directly.
#include <QSize>
#include <string>

#include "kit/picture_image.h"

namespace merlonia {

// At its natural size.
Picture loadPicture(const std::string& path);

// Decoded at the size it will be shown: shrunk, proportions kept, into a
// square of maxSide pixels, never enlarged. A photo far larger than any
// window costs a fraction of its full decoding that way (JPEG decodes at the
// smaller size directly) and is shown even when its full size would be over
// the toolkit's decoding limit. width() and height() are still its natural
// size, which is what the game's own fitting works with.
Picture loadPicture(const std::string& path, int maxSide);

// The size a picture of `natural` size is shown at in a square of maxSide.
QSize shownSize(QSize natural, int maxSide);

} // namespace merlonia
