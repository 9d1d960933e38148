#include "adapters/qt/card_art.h"

#include <QPainter>
#include <array>

namespace merlonia::card_art {

QColor suitColour(int suit) { return suit == Diamonds || suit == Hearts ? kRed : kInk; }

// Suit symbols as paths in a unit box centred on the origin, so that every
// symbol is the same shape at every size and on every machine, with no font.
QPainterPath heartPath() {
    QPainterPath p;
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
    p.quadTo(0.14, -0.18, 0.38, 0);
    p.quadTo(0.14, 0.18, 0, 0.5);
    p.quadTo(-0.14, 0.18, -0.38, 0);
    p.quadTo(-0.14, -0.18, 0, -0.5);
    return p;
}

QPainterPath stem() {
    QPainterPath p;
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
    return p.united(stem());
}

QPainterPath clubPath() {
    QPainterPath p;
    p.addEllipse(QPointF(0, -0.26), 0.22, 0.22);
    p.addEllipse(QPointF(-0.27, 0.1), 0.22, 0.22);
    p.addEllipse(QPointF(0.27, 0.1), 0.22, 0.22);
    QPainterPath middle;
    middle.addEllipse(QPointF(0, 0.02), 0.12, 0.12);
    return p.united(middle).united(stem()).simplified();
}

const QPainterPath& suitPath(int suit) {
    static const std::array<QPainterPath, 4> paths{clubPath(), diamondPath(), heartPath(), spadePath()};
    return paths[static_cast<std::size_t>(suit)];
}

// A pip of the given width centred on (x, y), upside down in the lower half
// of the card as on a printed deck.
void drawPip(QPainter& painter, int suit, qreal x, qreal y, qreal size, bool flipped) {
    painter.save();
    painter.translate(x, y);
    if (flipped) painter.rotate(180);
    painter.scale(size, size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(suitColour(suit));
    painter.drawPath(suitPath(suit));
    painter.restore();
}

} // namespace merlonia::card_art
