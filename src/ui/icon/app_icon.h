#pragma once
// Merlonia's icon: a castle on a card, drawn once as a list of plain shapes
// so that the installed SVG, the PNG sizes of the icon theme and the
// window's own icon are one and the same picture.
#include <QIcon>
#include <QImage>
#include <string>
#include <vector>

namespace merlonia {

// The sizes of the icon theme's PNGs, in pixels.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The icon as an SVG document on a 256 x 256 canvas.
std::string iconSvg();

// The icon painted at size x size pixels, transparent around the card.
QImage iconImage(int size);

// The picture at one of kIconSizes as the build stored it in the windows'
// library (tools/make_icon); null where it is not stored.
QImage storedIconImage(int size);

// The window icon: the picture at every size of the icon theme, made when a
// window asks for it: stored, or drawn at a size that is not.
QIcon windowIcon();

} // namespace merlonia
