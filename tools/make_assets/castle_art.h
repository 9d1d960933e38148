#pragma once
// The two castle pictures of the card table: standing, and cleared.
#include <QImage>

namespace merlonia::assets {

// The table's felt colour: the castles' background blends into it.
constexpr QRgb kTableGreen = 0xff0b5d1e;

QImage drawCastle();        // 72 x 64: towers, battlements, gate, pennant
QImage drawCastleCleared(); // 72 x 64: the same castle in ruins under a victory flag

} // namespace merlonia::assets
