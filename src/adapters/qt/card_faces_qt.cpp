#include "adapters/qt/card_faces_qt.h"

#include "adapters/qt/card_art.h"
#include "adapters/qt/svg_deck.h"
#include "kit/retained_surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace merlonia {

namespace {

constexpr int kFaces = 52;
constexpr int kFirstBack = 53;
constexpr int kLastBack = 68;
constexpr qreal kCornerRadius = 4.0;
// The card outline sits on pixel centres so that it is one crisp pixel wide.
const QRectF kOutline(0.5, 0.5, kCardWidth - 1.0, kCardHeight - 1.0);

using namespace card_art;

QString rankText(int rank) {
    static const std::array<const char*, 13> texts{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return QString::fromLatin1(texts[static_cast<std::size_t>(rank)]);
}

// The rank above a small pip, in the top-left corner; called a second time
// with the painter turned half round for the bottom-right corner.
void drawIndex(QPainter& painter, int rank, int suit) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(suitColour(suit));
    const QString text = rankText(rank);
    const QRectF box(1.5, 2.0, 11.0, 11.0);
    // "10" is wider than the index column; squeeze it rather than shrink it,
    // so it stays as tall as the other ranks.
    const qreal width = std::max(box.width(), QFontMetricsF(font).horizontalAdvance(text));
    painter.save();
    painter.translate(box.center().x(), 0);
    painter.scale(box.width() / width, 1.0);
    painter.drawText(QRectF(-width / 2, box.top(), width, box.height()), Qt::AlignCenter, text);
    painter.restore();
    drawPip(painter, suit, box.center().x(), 18.0, 7.0);
}

// Where the pips of 2 to 10 go: column (0 left, 1 middle, 2 right) and
// height between the top row (0) and the bottom row (1).
struct PipPlace {
    int column;
    qreal row;
};

// Each layout written out whole: built by appending the side columns and the
// middle ones, GCC 12 at -O3 took the appends for overflows.
std::vector<PipPlace> pipLayout(int count) {
    constexpr qreal third = 1.0 / 3;
    switch (count) {
    case 2: return {{1, 0}, {1, 1}};
    case 3: return {{1, 0}, {1, 0.5}, {1, 1}};
    case 4: return {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
    case 5: return {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}};
    case 6: return {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    case 7: return {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}, {1, 0.25}};
    case 8: return {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}, {1, 0.25}, {1, 0.75}};
    case 9: return {{0, 0}, {2, 0}, {0, third}, {2, third}, {0, 2 * third}, {2, 2 * third}, {0, 1}, {2, 1}, {1, 0.5}};
    case 10:
        return {{0, 0},         {2, 0}, {0, third}, {2, third},   {0, 2 * third},
                {2, 2 * third}, {0, 1}, {2, 1},     {1, 1.0 / 6}, {1, 5.0 / 6}};
    default: return {};
    }
}

void drawPips(QPainter& painter, int count, int suit) {
    constexpr std::array<qreal, 3> columns{22.0, 35.5, 49.0};
    constexpr qreal top = 17.0;
    constexpr qreal bottom = 79.0;
    for (const PipPlace& place : pipLayout(count)) {
        const qreal y = top + place.row * (bottom - top);
        drawPip(painter, suit, columns[static_cast<std::size_t>(place.column)], y, 12.5, place.row > 0.5);
    }
}

void drawAce(QPainter& painter, int suit) {
    const QPointF centre(kCardWidth / 2.0, kCardHeight / 2.0);
    if (suit != Spades) {
        drawPip(painter, suit, centre.x(), centre.y(), 28.0);
        return;
    }
    // The Ace of spades carries the maker's flourish: a large spade in a
    // double ring, with a white inlay.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kInk, 0.8));
    painter.drawEllipse(centre, 24.0, 27.0);
    painter.setPen(QPen(kInk, 0.5));
    painter.drawEllipse(centre, 21.5, 24.5);
    for (int i = 0; i < 4; ++i) {
        const qreal angle = M_PI / 4 + i * M_PI / 2;
        const QPointF dot(centre.x() + 22.7 * std::cos(angle), centre.y() + 25.7 * std::sin(angle));
        painter.setPen(Qt::NoPen);
        painter.setBrush(kInk);
        painter.drawEllipse(dot, 1.4, 1.4);
    }
    drawPip(painter, suit, centre.x(), centre.y(), 34.0);
    painter.save();
    painter.translate(centre.x(), centre.y() - 2.0);
    painter.scale(17.0, 17.0);
    painter.setPen(QPen(Qt::white, 0.06));
    painter.setBrush(Qt::NoBrush);
    QPainterPath inlay = spadePath().subtracted(stem());
    painter.drawPath(inlay);
    painter.restore();
}

void drawFace(QPainter& painter, int card) {
    const int rank = card / 4;
    const int suit = card % 4;
    painter.setPen(QPen(kEdge, 1.0));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(kOutline, kCornerRadius, kCornerRadius);

    if (rank == Ace) drawAce(painter, suit);
    else if (rank >= Jack) drawCourt(painter, rank, suit);
    else drawPips(painter, rank + 1, suit);

    for (int corner = 0; corner < 2; ++corner) {
        painter.save();
        if (corner == 1) {
            painter.translate(kCardWidth, kCardHeight);
            painter.rotate(180);
        }
        drawIndex(painter, rank, suit);
        painter.restore();
    }
}

// The part of a line inside a rectangle, if any (Liang and Barsky's cut).
std::optional<QLineF> cutTo(const QLineF& line, const QRectF& box) {
    qreal from = 0;
    qreal to = 1;
    const qreal dx = line.dx();
    const qreal dy = line.dy();
    const std::array<std::pair<qreal, qreal>, 4> sides{{{-dx, line.x1() - box.left()},
                                                        {dx, box.right() - line.x1()},
                                                        {-dy, line.y1() - box.top()},
                                                        {dy, box.bottom() - line.y1()}}};
    for (const auto& [towards, room] : sides) {
        if (towards == 0) {
            if (room < 0) return std::nullopt;
            continue;
        }
        const qreal t = room / towards;
        if (towards < 0) from = std::max(from, t);
        else to = std::min(to, t);
        if (from > to) return std::nullopt;
    }
    return QLineF(line.pointAt(from), line.pointAt(to));
}

// A white-edged panel in the chosen colour with a lattice and a medallion: the
// ground stays the chosen colour so that the player's choice reads at a glance.
void drawBack(QPainter& painter, int design, QColor ground) {
    painter.setPen(QPen(kEdge, 1.0));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(kOutline, kCornerRadius, kCornerRadius);

    const QRectF panel(4, 4, kCardWidth - 8.0, kCardHeight - 8.0);
    const bool lightGround = ground.lightness() > 100;
    const QColor line = lightGround ? ground.darker(150) : ground.lighter(180);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    painter.drawRoundedRect(panel, 2.5, 2.5);

    painter.save();
    const QRectF clip = panel.adjusted(1, 1, -1, -1);
    painter.setClipRect(clip);
    painter.setPen(QPen(line, 0.8));
    // Each line is stroked only where it can show, cut a little outside the
    // clip so that the clip still makes its ends: stroking the parts beyond
    // the card took most of the time of painting a back at a large factor.
    const QRectF reach = clip.adjusted(-2, -2, 2, 2);
    const qreal step = design % 2 == 0 ? 8.0 : 6.0;
    for (qreal d = -kCardHeight; d < kCardWidth + kCardHeight; d += step) {
        for (const QLineF& whole :
             {QLineF(d, 0, d + kCardHeight, kCardHeight), QLineF(d, kCardHeight, d + kCardHeight, 0)}) {
            if (const std::optional<QLineF> shown = cutTo(whole, reach)) painter.drawLine(*shown);
        }
    }
    painter.restore();

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(line, 1.0));
    painter.drawRoundedRect(panel.adjusted(2, 2, -2, -2), 2, 2);

    // Small diamonds in the panel's corners frame the lattice.
    painter.setPen(Qt::NoPen);
    painter.setBrush(lightGround ? line : QColor(Qt::white));
    const QRectF corners = panel.adjusted(6, 6, -6, -6);
    for (const QPointF& corner : {corners.topLeft(), corners.topRight(), corners.bottomLeft(), corners.bottomRight()}) {
        painter.drawPolygon(QPolygonF(
            {corner + QPointF(0, -3), corner + QPointF(2.2, 0), corner + QPointF(0, 3), corner + QPointF(-2.2, 0)}));
    }

    // Medallion: a ringed oval with a four-petalled rosette.
    const QPointF centre = panel.center();
    painter.setPen(QPen(line, 1.2));
    painter.setBrush(ground);
    painter.drawEllipse(centre, 15.0, 20.0);
    painter.setPen(QPen(Qt::white, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 12.5, 17.5);
    painter.setPen(QPen(line, 0.8));
    painter.setBrush(Qt::white);
    for (int i = 0; i < 4; ++i) {
        painter.save();
        painter.translate(centre);
        painter.rotate(i * 90);
        painter.drawEllipse(QRectF(-3.0, -12.0, 6.0, 11.0));
        painter.restore();
    }
    painter.setBrush(line);
    painter.drawEllipse(centre, 2.5, 2.5);
}

QColor toQColor(std::uint32_t colour) {
    return QColor(static_cast<int>(colour & 0xff), static_cast<int>((colour >> 8) & 0xff),
                  static_cast<int>((colour >> 16) & 0xff));
}

bool isFace(std::int32_t card, std::int32_t mode) { return mode == kModeFace && card >= 0 && card < kFaces; }

bool isBack(std::int32_t card, std::int32_t mode) {
    return mode == kModeBack && card >= kFirstBack && card <= kLastBack;
}

} // namespace

std::int32_t QtCardFaces::cdtInit(std::int32_t& width, std::int32_t& height) {
    width = kCardWidth;
    height = kCardHeight;
    return 1;
}

void QtCardFaces::cdtDraw(RetainedSurface& surface, std::int32_t x, std::int32_t y, std::int32_t card,
                          std::int32_t mode, std::uint32_t colour) {
    if (surface.isNull()) return;
    const QRect place(x, y, kCardWidth, kCardHeight);
    if (mode == kModeWipe) {
        surface.fillRect(place, toQColor(colour));
        return;
    }
    if (!isFace(card, mode) && !isBack(card, mode)) return;
    surface.drawImage(place, picture(card, mode, colour, surface.pixelSize(place)));
}

CardArea QtCardFaces::faceArea(std::int32_t card) {
    if (!m_deck || !isFace(card, kModeFace)) return {};
    // Asked for at every paint of an outline, and a large deck takes a
    // millisecond to measure a card: each is measured once.
    std::optional<CardArea>& area = m_areas[static_cast<std::size_t>(card)];
    if (!area) {
        // A face the deck cannot draw is our own, all of the box.
        const std::optional<QRectF> shown = m_deck->placeIn(QSizeF(kCardWidth, kCardHeight), card);
        area = shown ? CardArea{shown->x(), shown->y(), shown->width(), shown->height()} : CardArea{};
    }
    return *area;
}

void QtCardFaces::setDeck(std::shared_ptr<SvgDeck> deck) {
    m_deck = std::move(deck);
    if (m_deck) m_deck->showAnew();
    m_areas = {};
    m_cache.clear();
    m_sizes.clear();
}

// The pictures are kept for the life of the program: the game ends the
// library whenever its window closes, and painting every face again at the
// next game would cost more than the few megabytes they take.
void QtCardFaces::cdtTerm() {}

// A new factor asks for new sizes, and the sizes of the last one are not
// asked for again until the factor comes back: only the sizes of the factor
// in use are kept (a card a pixel wider or taller by where it lies), so the
// cache holds what one table needs, at most.
void QtCardFaces::forgetOldSizes(QSize pixels) {
    const std::pair<int, int> size{pixels.width(), pixels.height()};
    if (std::find(m_sizes.begin(), m_sizes.end(), size) != m_sizes.end()) return;
    const auto farFrom = [size](std::pair<int, int> other) {
        return std::abs(other.first - size.first) > 1 || std::abs(other.second - size.second) > 1;
    };
    std::vector<std::pair<int, int>> forgotten;
    std::erase_if(m_sizes, [&](std::pair<int, int> other) {
        if (!farFrom(other)) return false;
        forgotten.push_back(other);
        return true;
    });
    m_sizes.push_back(size);
    if (m_sizes.size() > kSizesKept) {
        forgotten.push_back(m_sizes.front());
        m_sizes.erase(m_sizes.begin());
    }
    if (forgotten.empty()) return;
    std::erase_if(m_cache, [&forgotten](const auto& entry) {
        const std::pair<int, int> at{std::get<3>(entry.first), std::get<4>(entry.first)};
        return std::find(forgotten.begin(), forgotten.end(), at) != forgotten.end();
    });
}

const QImage& QtCardFaces::picture(std::int32_t card, std::int32_t mode, std::uint32_t colour, QSize pixels) {
    const Key key{mode, card, mode == kModeBack ? colour : 0u, pixels.width(), pixels.height()};
    auto found = m_cache.find(key);
    if (found != m_cache.end()) return found->second;
    forgetOldSizes(pixels);

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // Transparent corners: the table shows through outside the rounding.
    image.fill(Qt::transparent);
    if (m_deck && m_deck->paint(image, mode == kModeFace ? card : -1))
        return m_cache.emplace(key, std::move(image)).first->second;
    {
        // The card's 71 x 96 pixels stretched over exactly these pixels: a
        // hair wider or taller than the ratio says where the card's edges
        // round that way.
        QPainter painter(&image);
        painter.scale(pixels.width() / static_cast<qreal>(kCardWidth),
                      pixels.height() / static_cast<qreal>(kCardHeight));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        if (mode == kModeFace) drawFace(painter, card);
        else drawBack(painter, card, toQColor(colour));
    }
    return m_cache.emplace(key, std::move(image)).first->second;
}

} // namespace merlonia
