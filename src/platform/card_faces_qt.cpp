/*
 * Paints playing cards with vector shapes and copies them onto a surface. cdtDraw() either wipes a
 * card's place with a colour or asks picture() for the finished card, which is painted on first
 * use by drawFace() or drawBack() and then kept in m_cache until cdtTerm(). The drawing helpers
 * work in card coordinates at scale 1; the image's device pixel ratio turns these into real
 * pixels, so one set of numbers serves every screen density. Helpers that move or turn the painter
 * save and restore it, so their callers can go on in their own coordinates.
 */
#include "platform/card_faces_qt.h"

#include "platform/retained_surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace merlonia {

namespace {

// Faces are cards 0 to 51 and backs 53 to 68; 52 lies between the ranges and is neither.
constexpr int kFaces = 52;
constexpr int kFirstBack = 53;
constexpr int kLastBack = 68;
constexpr qreal kCornerRadius = 4.0;
// The card outline sits on pixel centres so that it is one crisp pixel wide.
const QRectF kOutline(0.5, 0.5, kCardWidth - 1.0, kCardHeight - 1.0);

// The order is part of the card numbering (card % 4), and suitPath() and the robe colours in
// drawFigureHalf() depend on it too.
enum Suit { Clubs, Diamonds, Hearts, Spades };
// Ranks count from 0, so a number card shows rank + 1 pips: rank 6 is a seven.
enum Rank { Ace = 0, Jack = 10, Queen = 11, King = 12 };

const QColor kInk(26, 26, 26);
const QColor kRed(200, 16, 46);
const QColor kBlue(36, 68, 160);
const QColor kGold(240, 180, 40);
const QColor kSkin(248, 214, 176);
const QColor kEdge(40, 40, 40);

QColor suitColour(int suit) { return suit == Diamonds || suit == Hearts ? kRed : kInk; }

// Suit symbols as paths in a unit box centred on the origin, so that every
// symbol is the same shape at every size and on every machine, with no font.
QPainterPath heartPath() {
    QPainterPath p;
    // y grows downwards. The outline starts at the bottom tip, climbs the left lobe to the notch
    // at -0.28 and returns down the right lobe with the same numbers mirrored.
    p.moveTo(0, 0.48);
    p.cubicTo(-0.15, 0.30, -0.5, 0.06, -0.5, -0.2);
    p.cubicTo(-0.5, -0.40, -0.36, -0.5, -0.25, -0.5);
    p.cubicTo(-0.10, -0.5, -0.02, -0.40, 0, -0.28);
    p.cubicTo(0.02, -0.40, 0.10, -0.5, 0.25, -0.5);
    p.cubicTo(0.36, -0.5, 0.5, -0.40, 0.5, -0.2);
    p.cubicTo(0.5, 0.06, 0.15, 0.30, 0, 0.48);
    return p;
}

QPainterPath diamondPath() {
    QPainterPath p;
    p.moveTo(0, -0.5);
    // Each control point lies nearer the centre than the straight edge would, which bows the four
    // sides inwards.
    p.quadTo(0.14, -0.18, 0.38, 0);
    p.quadTo(0.14, 0.18, 0, 0.5);
    p.quadTo(-0.14, 0.18, -0.38, 0);
    p.quadTo(-0.14, -0.18, 0, -0.5);
    return p;
}

QPainterPath stem() {
    QPainterPath p;
    // The stem begins at 0.12, inside the body it is joined to, so that no gap opens between them.
    p.moveTo(-0.035, 0.12);
    p.lineTo(0.035, 0.12);
    p.quadTo(0.05, 0.40, 0.2, 0.5);
    p.lineTo(-0.2, 0.5);
    p.quadTo(-0.05, 0.40, -0.035, 0.12);
    return p;
}

QPainterPath spadePath() {
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.cubicTo(0.16, -0.30, 0.5, -0.10, 0.5, 0.12);
    p.cubicTo(0.5, 0.30, 0.37, 0.38, 0.25, 0.38);
    p.cubicTo(0.12, 0.38, 0.04, 0.30, 0.02, 0.22);
    p.lineTo(-0.02, 0.22);
    p.cubicTo(-0.04, 0.30, -0.12, 0.38, -0.25, 0.38);
    p.cubicTo(-0.37, 0.38, -0.5, 0.30, -0.5, 0.12);
    p.cubicTo(-0.5, -0.10, -0.16, -0.30, 0, -0.5);
    // Merged into one outline: with the path's default odd-even fill, two overlapping parts merely
    // added together would leave a hole where they overlap.
    return p.united(stem());
}

QPainterPath clubPath() {
    QPainterPath p;
    p.addEllipse(QPointF(0, -0.26), 0.22, 0.22);
    p.addEllipse(QPointF(-0.27, 0.1), 0.22, 0.22);
    p.addEllipse(QPointF(0.27, 0.1), 0.22, 0.22);
    // The leaves do not touch: the top one is 0.45 from each of the others, centre to centre,
    // while two radii make 0.44. This circle reaches into all three, and down to 0.14, where it
    // meets the stem.
    QPainterPath middle;
    middle.addEllipse(QPointF(0, 0.02), 0.12, 0.12);
    return p.united(middle).united(stem()).simplified();
}

const QPainterPath& suitPath(int suit) {
    // Built once, at the first pip drawn, in the order of Suit.
    static const std::array<QPainterPath, 4> paths{clubPath(), diamondPath(), heartPath(),
                                                   spadePath()};
    return paths[static_cast<std::size_t>(suit)];
}

// A pip of the given width centred on (x, y), upside down in the lower half
// of the card as on a printed deck.
void drawPip(QPainter& painter, int suit, qreal x, qreal y, qreal size, bool flipped = false) {
    painter.save();
    // The path is scaled first, then turned, then moved, the reverse of the order written here; so
    // the turn is about the pip's own centre.
    painter.translate(x, y);
    if (flipped) painter.rotate(180);
    painter.scale(size, size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(suitColour(suit));
    painter.drawPath(suitPath(suit));
    painter.restore();
}

QString rankText(int rank) {
    static const std::array<const char*, 13> texts{"A", "2", "3", "4", "5", "6", "7",
                                                   "8", "9", "10", "J", "Q", "K"};
    return QString::fromLatin1(texts[static_cast<std::size_t>(rank)]);
}

// The rank above a small pip, in the top-left corner; called a second time
// with the painter turned half round for the bottom-right corner.
void drawIndex(QPainter& painter, int rank, int suit) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // The families are tried in order; the style hint above asks for some sans serif when neither
    // is installed.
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
    // The origin moves to the middle of the column so that the squeeze below is even on both
    // sides. A text 13.2 wide is scaled by 11 / 13.2, about 0.83; one of 11 or less keeps its
    // shape.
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

std::vector<PipPlace> pipLayout(int count) {
    const std::vector<PipPlace> sides3{{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    const std::vector<PipPlace> sides4{{0, 0},       {2, 0},       {0, 1.0 / 3}, {2, 1.0 / 3},
                                       {0, 2.0 / 3}, {2, 2.0 / 3}, {0, 1},       {2, 1}};
    std::vector<PipPlace> places;
    auto add = [&places](const std::vector<PipPlace>& more) {
        places.insert(places.end(), more.begin(), more.end());
    };
    // Seven to ten start from the side columns of six or eight and add middle pips. A seven has
    // one at 0.25, halfway between the upper two rows; a ten has them at 1/6 and 5/6, halfway
    // between the outer pairs of rows. A count outside 2 to 10 gives no pips.
    switch (count) {
    case 2: add({{1, 0}, {1, 1}}); break;
    case 3: add({{1, 0}, {1, 0.5}, {1, 1}}); break;
    case 4: add({{0, 0}, {2, 0}, {0, 1}, {2, 1}}); break;
    case 5: add({{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}}); break;
    case 6: add(sides3); break;
    case 7: add(sides3); add({{1, 0.25}}); break;
    case 8: add(sides3); add({{1, 0.25}, {1, 0.75}}); break;
    case 9: add(sides4); add({{1, 0.5}}); break;
    case 10: add(sides4); add({{1, 1.0 / 6}, {1, 5.0 / 6}}); break;
    default: break;
    }
    return places;
}

void drawPips(QPainter& painter, int count, int suit) {
    constexpr std::array<qreal, 3> columns{22.0, 35.5, 49.0};
    constexpr qreal top = 17.0;
    constexpr qreal bottom = 79.0;
    for (const PipPlace& place : pipLayout(count)) {
        // Rows run from 17 to 79: row 0.5 falls at 48, and row 1/3 at about 37.7. Pips in the
        // middle row stay upright, since only rows beyond 0.5 are flipped.
        const qreal y = top + place.row * (bottom - top);
        drawPip(painter, suit, columns[static_cast<std::size_t>(place.column)], y, 12.5,
                place.row > 0.5);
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
        // The dots sit on the diagonals at 45, 135, 225 and 315 degrees. Their radii, 22.7 and
        // 25.7, run about midway between the two rings.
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
    // The pen is scaled with the painter: 0.06 times 17 gives a line about one pixel wide. A width
    // of 1 here would be 17 pixels.
    painter.setPen(QPen(Qt::white, 0.06));
    painter.setBrush(Qt::NoBrush);
    QPainterPath inlay = spadePath().subtracted(stem());
    painter.drawPath(inlay);
    painter.restore();
}

// The upper half of a court figure in frame coordinates (43 x 70, centre
// (21.5, 35)); the lower half is the same turned half round.
void drawFigureHalf(QPainter& painter, int rank, int suit) {
    // Clubs and hearts are even and wear red with blue trim; diamonds and spades wear blue with
    // red.
    const QColor robe = suit % 2 == 0 ? kRed : kBlue;
    const QColor trim = suit % 2 == 0 ? kBlue : kRed;
    // Parts are painted from back to front, each covering what came before. Steps that change the
    // pen must set this one again before the next outlined shape.
    const QPen outline(kEdge, 0.6);
    painter.setPen(outline);

    // Held item on the right, behind the body.
    if (rank == King) { // sword
        painter.setPen(QPen(kEdge, 0.6));
        painter.setBrush(QColor(220, 220, 230));
        painter.drawPolygon(QPolygonF({{35.5, 4}, {37, 6}, {37, 30}, {34, 30}, {34, 6}}));
        painter.setBrush(kGold);
        painter.drawRect(QRectF(31.5, 30, 8, 2));
    } else if (rank == Jack) { // halberd
        painter.setPen(QPen(kEdge, 1.2));
        painter.drawLine(QPointF(36, 3), QPointF(36, 40));
        painter.setPen(outline);
        painter.setBrush(QColor(220, 220, 230));
        painter.drawPolygon(QPolygonF({{36, 5}, {41, 3}, {40, 10}, {36, 9}}));
    }

    // Body: robe, a gold front band edged in the trim colour, a collar.
    painter.setPen(outline);
    painter.setBrush(robe);
    QPainterPath body;
    // The robe runs down to 44, past the clip edge set by drawCourt(), which lies between 29.5 and
    // 41.5 in these coordinates; so the two halves meet without a gap.
    body.moveTo(9, 25);
    body.quadTo(21.5, 19, 34, 25);
    body.lineTo(40, 44);
    body.lineTo(3, 44);
    body.closeSubpath();
    painter.drawPath(body);
    painter.setBrush(trim);
    // The trim is wider than the gold band painted over it, by 2 on each side at the top and 2.5
    // at the bottom, and what stays visible is the edging.
    painter.drawPolygon(QPolygonF({{17, 22}, {26, 22}, {28, 44}, {15, 44}}));
    painter.setBrush(kGold);
    painter.drawPolygon(QPolygonF({{19, 22}, {24, 22}, {25.5, 44}, {17.5, 44}}));
    for (qreal y = 27; y < 44; y += 5) {
        painter.setBrush(trim);
        painter.drawEllipse(QPointF(21.5, y), 1.1, 1.1);
    }
    painter.setBrush(kGold);
    painter.drawEllipse(QRectF(13, 20, 17, 5));

    // Hair behind the head: long for the Queen, curls for the Jack.
    const QColor hair = rank == King ? QColor(235, 235, 235) : QColor(230, 170, 40);
    painter.setBrush(hair);
    if (rank == Queen) {
        painter.drawRoundedRect(QRectF(14.5, 8, 14, 16), 5, 5);
    } else if (rank == Jack) {
        painter.drawEllipse(QRectF(15, 10, 4, 8));
        painter.drawEllipse(QRectF(24, 10, 4, 8));
    }

    // Sleeves down to the hands: the right hand holds the item, the left a
    // suit symbol.
    for (const QLineF& arm : {QLineF(12, 26, 11.5, 33), QLineF(31, 26, 35.5, 30)}) {
        // Each sleeve is a thick dark line with a thinner coloured one on top, which leaves an
        // outline of 0.6 on either side.
        painter.setPen(QPen(kEdge, 4.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(arm);
        painter.setPen(QPen(trim, 3.4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(arm);
    }
    painter.setPen(outline);
    painter.setBrush(kSkin);
    painter.drawEllipse(QPointF(35.5, 30), 2.2, 2.2);
    // The symbol comes before the left hand, so that the hand overlaps its lower corner and seems
    // to hold it.
    drawPip(painter, suit, 8.5, 30.0, 7.0);
    painter.setPen(outline);
    painter.setBrush(kSkin);
    painter.drawEllipse(QPointF(11.5, 33), 2.0, 2.0);

    // Head and face.
    painter.setBrush(kSkin);
    painter.drawEllipse(QPointF(21.5, 14.5), 5.0, 6.0);
    if (rank == King) { // beard
        painter.setBrush(hair);
        QPainterPath beard;
        beard.moveTo(16.6, 15);
        beard.quadTo(17.5, 19, 21.5, 24);
        beard.quadTo(25.5, 19, 26.4, 15);
        beard.quadTo(21.5, 18.5, 16.6, 15);
        painter.drawPath(beard);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kEdge);
    painter.drawEllipse(QPointF(19.6, 13.8), 0.7, 0.7);
    painter.drawEllipse(QPointF(23.4, 13.8), 0.7, 0.7);
    painter.setPen(QPen(kRed, 0.7));
    // The King goes without a mouth, as the line would fall across his beard.
    if (rank != King) painter.drawLine(QPointF(20.5, 18), QPointF(22.5, 18));

    // Headgear: crowns for King and Queen, a feathered cap for the Jack.
    painter.setPen(outline);
    painter.setBrush(kGold);
    if (rank == King) {
        painter.drawPolygon(QPolygonF(
            {{15.5, 10}, {15, 3}, {18.5, 6}, {21.5, 1}, {24.5, 6}, {28, 3}, {27.5, 10}}));
        painter.setBrush(kRed);
        painter.drawEllipse(QPointF(21.5, 7.5), 1.1, 1.1);
    } else if (rank == Queen) {
        painter.drawPolygon(QPolygonF(
            {{16.5, 9.5}, {16.5, 5.5}, {19, 7}, {21.5, 4}, {24, 7}, {26.5, 5.5}, {26.5, 9.5}}));
        painter.setBrush(kGold);
        for (const QPointF& ball : {QPointF(16.5, 5), QPointF(21.5, 3.4), QPointF(26.5, 5)})
            painter.drawEllipse(ball, 1.0, 1.0);
    } else {
        painter.setBrush(trim);
        // Angles are in sixteenths of a degree, so this is the upper half of the ellipse. Its flat
        // edge at y = 9 is hidden by the gold band, which covers 8 to 9.8.
        painter.drawChord(QRectF(14.5, 3.5, 14, 11), 0, 180 * 16);
        painter.setBrush(kGold);
        painter.drawRect(QRectF(14.5, 8, 14, 1.8));
        painter.setBrush(Qt::white);
        QPainterPath feather;
        feather.moveTo(26, 7);
        feather.quadTo(32, 1, 33, 6);
        feather.quadTo(30, 5, 26, 7);
        painter.drawPath(feather);
    }
}

void drawCourt(QPainter& painter, int rank, int suit) {
    const QRectF frame(13.5, 12.5, 44.0, 71.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 250, 235));
    painter.drawRect(frame);
    // The halves meet on a slanting line through the centre, which turning
    // half round maps onto itself.
    const QPolygonF upper({frame.topLeft(), frame.topRight(),
                           QPointF(frame.right(), frame.center().y() - 6),
                           QPointF(frame.left(), frame.center().y() + 6)});
    for (int half = 0; half < 2; ++half) {
        painter.save();
        if (half == 1) {
            // The second pass turns the painter about the frame's centre before the clip is set,
            // so the clip turns along with the figure. Set earlier, it would keep the upper half
            // in both passes.
            painter.translate(frame.center());
            painter.rotate(180);
            painter.translate(-frame.center());
        }
        QPainterPath clip;
        clip.addPolygon(upper);
        painter.setClipPath(clip);
        // Only now does the origin move to the frame's corner: the clip is in card coordinates,
        // the figure in frame coordinates.
        painter.translate(frame.topLeft());
        drawFigureHalf(painter, rank, suit);
        painter.restore();
    }
    // The dividing line and the frame come last, to cover the seam and the cut edges of the
    // figures.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(suitColour(suit), 0.8));
    painter.drawLine(upper[3], upper[2]);
    painter.setPen(QPen(kBlue, 1.0));
    painter.drawRect(frame);
}

void drawFace(QPainter& painter, int card) {
    // The four suits of a rank follow one another: card 0 is the Ace of clubs, and card 41 gives
    // rank 10 and suit 1, the Jack of diamonds.
    const int rank = card / 4;
    const int suit = card % 4;
    painter.setPen(QPen(kEdge, 1.0));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(kOutline, kCornerRadius, kCornerRadius);

    if (rank == Ace)
        drawAce(painter, suit);
    else if (rank >= Jack)
        drawCourt(painter, rank, suit);
    else
        drawPips(painter, rank + 1, suit);

    for (int corner = 0; corner < 2; ++corner) {
        painter.save();
        if (corner == 1) {
            // Moving to the far corner and turning half round sends (x, y) to (width - x, height -
            // y), so the same index lands upside down at the bottom right.
            painter.translate(kCardWidth, kCardHeight);
            painter.rotate(180);
        }
        drawIndex(painter, rank, suit);
        painter.restore();
    }
}

// A white-edged panel in the chosen colour with a lattice and a medallion: the
// ground stays the chosen colour so that the player's choice reads at a glance.
void drawBack(QPainter& painter, int design, QColor ground) {
    painter.setPen(QPen(kEdge, 1.0));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(kOutline, kCornerRadius, kCornerRadius);

    const QRectF panel(4, 4, kCardWidth - 8.0, kCardHeight - 8.0);
    // Lightness runs from 0 to 255. A light ground gets lines darkened by a factor of 1.5, a dark
    // one lines brightened by 1.8.
    const bool lightGround = ground.lightness() > 100;
    const QColor line = lightGround ? ground.darker(150) : ground.lighter(180);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    painter.drawRoundedRect(panel, 2.5, 2.5);

    painter.save();
    painter.setClipRect(panel.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(line, 0.8));
    // The design number decides only the lattice spacing, by being even or odd: 54 gives 8, 53
    // gives 6.
    const qreal step = design % 2 == 0 ? 8.0 : 6.0;
    // The slanting lines begin one card height to the left, since those starting at 0 would leave
    // a corner of the panel empty. The clip cuts off what runs over.
    for (qreal d = -kCardHeight; d < kCardWidth + kCardHeight; d += step) {
        painter.drawLine(QPointF(d, 0), QPointF(d + kCardHeight, kCardHeight));
        painter.drawLine(QPointF(d, kCardHeight), QPointF(d + kCardHeight, 0));
    }
    painter.restore();

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(line, 1.0));
    painter.drawRoundedRect(panel.adjusted(2, 2, -2, -2), 2, 2);

    // Small diamonds in the panel's corners frame the lattice.
    painter.setPen(Qt::NoPen);
    painter.setBrush(lightGround ? line : QColor(Qt::white));
    const QRectF corners = panel.adjusted(6, 6, -6, -6);
    for (const QPointF& corner :
         {corners.topLeft(), corners.topRight(), corners.bottomLeft(), corners.bottomRight()}) {
        painter.drawPolygon(QPolygonF({corner + QPointF(0, -3), corner + QPointF(2.2, 0),
                                       corner + QPointF(0, 3), corner + QPointF(-2.2, 0)}));
    }

    // Medallion: a ringed oval with a four-petalled rosette.
    const QPointF centre = panel.center();
    painter.setPen(QPen(line, 1.2));
    // Filled with the ground colour to blank out the lattice behind the rosette.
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
        // A petal spans 1 to 12 from the centre, so the sideways ones still fit inside the white
        // ring, 12.5 wide there. The dot drawn afterwards covers their inner ends.
        painter.drawEllipse(QRectF(-3.0, -12.0, 6.0, 11.0));
        painter.restore();
    }
    painter.setBrush(line);
    painter.drawEllipse(centre, 2.5, 2.5);
}

QColor toQColor(std::uint32_t colour) {
    // Red is in the lowest byte: 0x00204060 gives red 96, green 64 and blue 32. The top byte is
    // ignored.
    return QColor(static_cast<int>(colour & 0xff), static_cast<int>((colour >> 8) & 0xff),
                  static_cast<int>((colour >> 16) & 0xff));
}

bool isFace(std::int32_t card, std::int32_t mode) {
    return mode == kModeFace && card >= 0 && card < kFaces;
}

bool isBack(std::int32_t card, std::int32_t mode) {
    return mode == kModeBack && card >= kFirstBack && card <= kLastBack;
}

} // namespace

std::int32_t QtCardFaces::cdtInit(std::int32_t& width, std::int32_t& height) {
    width = kCardWidth;
    height = kCardHeight;
    return 1;
}

void QtCardFaces::cdtDraw(RetainedSurface& surface, std::int32_t x, std::int32_t y,
                          std::int32_t card, std::int32_t mode, std::uint32_t colour) {
    QImage& target = surface.image();
    if (target.isNull()) return;
    const QRect place(x, y, kCardWidth, kCardHeight);
    // A wipe is handled before the card number is checked, so it works with any number.
    if (mode == kModeWipe) {
        QPainter painter(&target);
        painter.fillRect(place, toQColor(colour));
        return;
    }
    // A number that does not suit its mode, such as a face number in back mode, draws nothing.
    // picture() counts on this check, for it treats every mode but the face one as a back.
    if (!isFace(card, mode) && !isBack(card, mode)) return;
    // The picture is asked for at the target's own pixel ratio, so that a dense screen gets a card
    // painted for it, not a small one enlarged.
    const QImage& image = picture(card, mode, colour, target.devicePixelRatio());
    QPainter painter(&target);
    painter.drawImage(place, image);
}

// Drawing may go on afterwards: picture() then paints each card afresh.
void QtCardFaces::cdtTerm() { m_cache.clear(); }

const QImage& QtCardFaces::picture(std::int32_t card, std::int32_t mode, std::uint32_t colour,
                                   qreal ratio) {
    // A face ignores the colour, so its key holds 0 and one picture serves whatever colour is
    // passed. The ratio is kept in whole hundredths, 1.25 as 125, which lets nearly equal ratios
    // share a picture.
    const Key key{mode, card, mode == kModeBack ? colour : 0u,
                  static_cast<int>(std::lround(ratio * 100))};
    auto found = m_cache.find(key);
    if (found != m_cache.end()) return found->second;

    // Rounded up so that no part of the card is cut off: a side of 71 at ratio 1.25 needs 88.75
    // pixels and gets 89.
    QImage image(QSize(static_cast<int>(std::ceil(kCardWidth * ratio)),
                       static_cast<int>(std::ceil(kCardHeight * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // Transparent corners: the table shows through outside the rounding.
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block because it must finish with the image before the
        // image is moved into the cache.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        if (mode == kModeFace)
            drawFace(painter, card);
        else
            drawBack(painter, card, toQColor(colour));
    }
    return m_cache.emplace(key, std::move(image)).first->second;
}

} // namespace merlonia
