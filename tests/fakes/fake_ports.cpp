/*
 * Stands in for the card drawing: the start-up call reports the fixed card size and a result the
 * test can set, and each draw is logged before a rectangle is painted on the surface's image.
 */
#include "fakes/fake_ports.h"

#include <QColor>
#include <QPainter>
#include <filesystem>

#include "kit/retained_surface.h"

namespace merlonia::testing {

std::int32_t FakeCardFaces::cdtInit(std::int32_t& width, std::int32_t& height) {
    ++inits;
    width = kCardWidth;
    height = kCardHeight;
    return initResult;
}

void FakeCardFaces::cdtDraw(RetainedSurface& surface, std::int32_t x, std::int32_t y, std::int32_t card,
                            std::int32_t mode, std::uint32_t colour) {
    draws.push_back({x, y, card, mode, colour, &surface});
    QPainter painter(&surface.image());
    // Outside face mode the colour is unpacked with red in the lowest byte, so 0x0000FF paints
    // pure red; face mode ignores it and paints white.
    QColor fill = mode == kModeFace ? QColor(255, 255, 255)
                                    : QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                                             static_cast<int>((colour >> 16) & 0xFF));
    painter.fillRect(QRectF(x + area.x, y + area.y, area.width, area.height), fill);
}

} // namespace merlonia::testing
