#pragma once
// Our own card faces, painted with QPainter. Every picture is painted once per
// pixel ratio (the screen's times the window's factor) and kept, because the
// game redraws a whole tableau after each move and painting pips and court
// figures that often would show.
#include "ports/card_faces.h"

#include <QImage>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace merlonia {

class QtCardFaces final : public CardFaces {
public:
    std::int32_t cdtInit(std::int32_t& width, std::int32_t& height) override;
    void cdtDraw(RetainedSurface& surface, std::int32_t x, std::int32_t y, std::int32_t card, std::int32_t mode,
                 std::uint32_t colour) override;
    void cdtTerm() override;

    // How many card pictures are painted and kept.
    std::size_t cachedPictures() const { return m_cache.size(); }

private:
    // mode, card, colour (backs only) and device pixel ratio in hundredths.
    using Key = std::tuple<std::int32_t, std::int32_t, std::uint32_t, int>;
    const QImage& picture(std::int32_t card, std::int32_t mode, std::uint32_t colour, qreal ratio);
    void forgetOldRatios(int ratio);

    static constexpr std::size_t kRatiosKept = 3;
    std::map<Key, QImage> m_cache;
    std::vector<int> m_ratios;
};

} // namespace merlonia
