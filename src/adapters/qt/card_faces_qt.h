#pragma once
// Our own card faces, painted with QPainter. Every picture is painted once per
// size in device pixels (at a fractional pixel ratio a card takes one pixel
// more or less by where it lies) and kept, because the game redraws a whole
// tableau after each move and painting pips and court figures that often
// would show; the surface then copies it, never resamples it.
#include "ports/card_faces.h"

#include <QImage>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace merlonia {

class SvgDeck;

class QtCardFaces final : public CardFaces {
public:
    std::int32_t cdtInit(std::int32_t& width, std::int32_t& height) override;
    void cdtDraw(RetainedSurface& surface, std::int32_t x, std::int32_t y, std::int32_t card, std::int32_t mode,
                 std::uint32_t colour) override;
    void cdtTerm() override;
    CardArea faceArea(std::int32_t card) override;

    // How many card pictures are painted and kept.
    std::size_t cachedPictures() const { return m_cache.size(); }

    // Draws from an installed deck from now on, or again from our own art
    // (null); a card the deck cannot draw comes from our own art.
    void setDeck(std::shared_ptr<SvgDeck> deck);
    const SvgDeck* deck() const { return m_deck.get(); }

private:
    // mode, card, colour (backs only) and the size in device pixels: the
    // same pixels whatever factor and screen asked for them.
    using Key = std::tuple<std::int32_t, std::int32_t, std::uint32_t, int, int>;
    const QImage& picture(std::int32_t card, std::int32_t mode, std::uint32_t colour, QSize pixels);
    void forgetOldSizes(QSize pixels);

    // A table at one factor takes up to four sizes (a card one pixel wider
    // or taller by where it lies); sizes further from the newest than that
    // are forgotten, and never more than these are kept.
    static constexpr std::size_t kSizesKept = 6;
    std::map<Key, QImage> m_cache;
    std::vector<std::pair<int, int>> m_sizes; // the oldest first
    std::shared_ptr<SvgDeck> m_deck;
    std::array<std::optional<CardArea>, 52> m_areas; // the deck's faces, measured
};

} // namespace merlonia
