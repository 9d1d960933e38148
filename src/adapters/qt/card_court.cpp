#include <QPainter>

#include "adapters/qt/card_art.h"

namespace merlonia::card_art {

namespace {

// The upper half of a court figure in frame coordinates (43 x 70, centre
// (21.5, 35)); the lower half is the same turned half round.
void drawFigureHalf(QPainter& painter, int rank, int suit) {
    const QColor robe = suit % 2 == 0 ? kRed : kBlue;
    const QColor trim = suit % 2 == 0 ? kBlue : kRed;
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
    body.moveTo(9, 25);
    body.quadTo(21.5, 19, 34, 25);
    body.lineTo(40, 44);
    body.lineTo(3, 44);
    body.closeSubpath();
    painter.drawPath(body);
    painter.setBrush(trim);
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
        painter.setPen(QPen(kEdge, 4.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(arm);
        painter.setPen(QPen(trim, 3.4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(arm);
    }
    painter.setPen(outline);
    painter.setBrush(kSkin);
    painter.drawEllipse(QPointF(35.5, 30), 2.2, 2.2);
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
    if (rank != King) painter.drawLine(QPointF(20.5, 18), QPointF(22.5, 18));

    // Headgear: crowns for King and Queen, a feathered cap for the Jack.
    painter.setPen(outline);
    painter.setBrush(kGold);
    if (rank == King) {
        painter.drawPolygon(QPolygonF({{15.5, 10}, {15, 3}, {18.5, 6}, {21.5, 1}, {24.5, 6}, {28, 3}, {27.5, 10}}));
        painter.setBrush(kRed);
        painter.drawEllipse(QPointF(21.5, 7.5), 1.1, 1.1);
    } else if (rank == Queen) {
        painter.drawPolygon(
            QPolygonF({{16.5, 9.5}, {16.5, 5.5}, {19, 7}, {21.5, 4}, {24, 7}, {26.5, 5.5}, {26.5, 9.5}}));
        painter.setBrush(kGold);
        for (const QPointF& ball : {QPointF(16.5, 5), QPointF(21.5, 3.4), QPointF(26.5, 5)})
            painter.drawEllipse(ball, 1.0, 1.0);
    } else {
        painter.setBrush(trim);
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

} // namespace

void drawCourt(QPainter& painter, int rank, int suit) {
    const QRectF frame(13.5, 12.5, 44.0, 71.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 250, 235));
    painter.drawRect(frame);
    // The halves meet on a slanting line through the centre, which turning
    // half round maps onto itself.
    const QPolygonF upper({frame.topLeft(), frame.topRight(), QPointF(frame.right(), frame.center().y() - 6),
                           QPointF(frame.left(), frame.center().y() + 6)});
    for (int half = 0; half < 2; ++half) {
        painter.save();
        if (half == 1) {
            painter.translate(frame.center());
            painter.rotate(180);
            painter.translate(-frame.center());
        }
        QPainterPath clip;
        clip.addPolygon(upper);
        painter.setClipPath(clip);
        painter.translate(frame.topLeft());
        drawFigureHalf(painter, rank, suit);
        painter.restore();
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(suitColour(suit), 0.8));
    painter.drawLine(upper[3], upper[2]);
    painter.setPen(QPen(kBlue, 1.0));
    painter.drawRect(frame);
}

} // namespace merlonia::card_art
