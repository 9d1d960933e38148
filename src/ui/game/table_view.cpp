#include "ui/game/table_view.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/files/files.h"
#include "core/game/game_number.h"
#include "core/game/shared_state.h"
#include "core/table/keyboard_play.h"
#include "kit/game_font.h"
#include "kit/surface_widget.h"
#include "kit/window_scale.h"
#include "ports/card_faces.h"
#include "ports/pictures.h"
#include "ports/ports.h"
#include "ports/time_port.h"
#include "ui/game/castle_row.h"
#include "ui/game/table_accessible.h"

namespace merlonia {

namespace {

constexpr int kRefusalShownMs = 300;
QString practiceText() {
    return QCoreApplication::translate("Merlon", "Practice: no round clock, Ctrl+Z takes a press back");
}

} // namespace

TableView::TableView(QWidget& window, QWidget& stackParent, CastleRow& castles, SharedState& state, Ports& ports,
                     std::string programFolder)
    : m_state(state), m_ports(ports), m_programFolder(std::move(programFolder)), m_table(state.table),
      m_surface(&window, QSize(kMerlonWidth, kMerlonHeight), kTableGreen), m_window(window), m_castles(castles) {
    m_stack = new SurfaceWidget(&stackParent, kStackPictureSize, kPanelGrey);
    m_stack->setObjectName(QStringLiteral("PicStack"));
    placeInUnits(m_stack, QRect(QPoint(256, 4), m_stack->surface().logicalSize()));
    m_stack->onMousePress = [this](double x, double y) {
        if (onStackPress) onStackPress(x, y);
    };
    m_stack->paintOver = [this](QPainter& painter) { paintRings(painter, true); };
    m_refusalShown = m_ports.time.makeTimer(kRefusalShownMs, [this] {
        m_refusalShown->stop();
        const RingAreas before = ringAreas();
        m_refusal.reset();
        repaintRings(before);
    });
}

TableView::~TableView() = default;

RetainedSurface& TableView::stackSurface() { return m_stack->surface(); }

QRect TableView::placeOnScreen(int place) const {
    const auto p = static_cast<std::size_t>(place);
    const QWidget* owner = place == kStackPlace ? static_cast<const QWidget*>(m_stack) : &m_window;
    const QRect card = toScreen(owner, QRect(m_table.lngPosX[p], m_table.lngPosY[p], kCardWidth, kCardHeight));
    return {owner->mapToGlobal(card.topLeft()), card.size()};
}

void TableView::paint(QPainter& painter, const QRegion& area) {
    m_surface.paintOn(painter, area);
    painter.translate(m_surface.origin());
    painter.scale(m_surface.scale(), m_surface.scale());
    paintPracticeMark(painter);
    paintRings(painter, false);
}

void TableView::paintPracticeMark(QPainter& painter) const {
    if (m_state.game.kind != GameKind::Practice) return;
    // On the green between the bottom row and the panel, where nothing of
    // the game is drawn: no card or control moves for it.
    QFont font = gameFont(FontRole::Text);
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 160));
    painter.drawText(kPracticeMark, Qt::AlignLeft | Qt::AlignVCenter, practiceText());
}

void TableView::showPracticeMark() {
    m_window.update(m_surface.toOwner(kPracticeMark));
    // A screen reader tells the same as the mark.
    m_window.setAccessibleDescription(m_state.game.kind == GameKind::Practice ? practiceText() : QString());
}

void TableView::rescale(double factor, QPoint origin) {
    // Nothing to draw again unless the factor or the screen's ratio changed
    // (a window moved to a screen of another ratio, then resized).
    const bool tableRemade = m_surface.setScale(factor, origin);
    const bool stackRemade = m_stack->surface().setScale(factor);
    if (!tableRemade && !stackRemade) return;
    // New, empty pictures at the new size: drawn again from the table as it
    // stands, without a word to the game's own variables.
    if (m_dealt) {
        m_surface.clear();
        drawTableCards();
        drawStackPicture();
        // The window paints all of itself at its new size: once, with the
        // new pictures, not once more for each of them.
        m_stack->surface().settleForNextPaint();
        m_surface.settleForNextPaint();
    }
    m_window.update();
    m_stack->update();
}

namespace {

// The rings' strokes: the hint's just outside its card (inside the stack
// picture's edge), the focus ring outside the hint.
struct RingShape {
    qreal width;
    qreal outset;
};
constexpr RingShape kHintRing{4, 2};
constexpr RingShape kHintRingOnStack{4, -2};
// The focus ring lies just inside its card, over the card's own edge: the
// neighbours overlap a card by a pixel, and their rank index starts right
// there. The hint lies outside, so both show on the same card.
constexpr RingShape kFocusRingShape{2.5, -1.25};
constexpr RingShape kRefusalRing{3.5, -1.75};
constexpr qreal kRingRadius = 4;
// Room, in the owner's pixels, for the smoothing of a stroke's edges.
constexpr qreal kRingSlack = 0.5;

// The owner's pixels a ring's stroke may touch, round the card at `card`
// (the surface's pixels): a frame as wide as the stroke, whole pixels that
// cover it, and at each corner the rounding's reach inwards.
QRegion ringBand(const RetainedSurface& surface, const QRectF& card, RingShape ring) {
    const qreal factor = surface.scale();
    const QRectF shown(QPointF(surface.origin()) + card.topLeft() * factor, card.size() * factor);
    const auto grown = [&](qreal units) {
        const qreal by = units * factor + kRingSlack;
        return shown.adjusted(-by, -by, by, by);
    };
    const QRect outer = grown(ring.outset + ring.width / 2).toAlignedRect();
    const QRectF in = grown(ring.outset - ring.width / 2 - 2 * kRingSlack / factor);
    const QRect inner(
        QPoint(static_cast<int>(std::ceil(in.left())), static_cast<int>(std::ceil(in.top()))),
        QPoint(static_cast<int>(std::floor(in.right())) - 1, static_cast<int>(std::floor(in.bottom())) - 1));
    if (!inner.isValid()) return QRegion(outer);
    QRegion band = QRegion(outer) - inner;
    const int corner = static_cast<int>(std::ceil(kRingRadius * factor + ring.width * factor));
    for (const QPoint at : {outer.topLeft(), QPoint(outer.right() + 1 - corner, outer.top()),
                            QPoint(outer.left(), outer.bottom() + 1 - corner),
                            QPoint(outer.right() + 1 - corner, outer.bottom() + 1 - corner)})
        band += QRect(at, QSize(corner, corner));
    return band;
}

void strokeRing(QPainter& painter, const QRectF& card, Cue cue, RingShape ring) {
    QPainterPath outline;
    outline.addRoundedRect(card.adjusted(-ring.outset, -ring.outset, ring.outset, ring.outset), kRingRadius,
                           kRingRadius);
    strokeCue(painter, outline, cue, ring.width);
}

} // namespace

void strokeHintRing(QPainter& painter, const QRectF& card, Cue cue, bool onStack) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    strokeRing(painter, card, cue, onStack ? kHintRingOnStack : kHintRing);
    painter.restore();
}

void drawStackCards(CardFaces& cards, RetainedSurface& surface, QPoint at, const TableState& table, int back) {
    for (int p = kFirstPilePlace; p <= kLastPilePlace; ++p)
        cards.cdtDraw(surface, at.x() + pileBackX(p), at.y(), back, kModeBack, kLightCyan);
    // Each turn of the stack wiped the card where it lay and drew the next
    // one two pixels to the left.
    const int stackX = table.lngPosX[kStackPlace];
    for (int x = kStackCardX; x > stackX; x -= 2) cards.cdtDraw(surface, at.x() + x, at.y(), 0, kModeWipe, kLightGrey);
    cards.cdtDraw(surface, at.x() + stackX, at.y() + table.lngPosY[kStackPlace], table.intStackCard, kModeFace, 0);
}

void TableView::paintRings(QPainter& painter, bool stack) const {
    const auto ringAround = [&](int place, Cue cue, RingShape ring) {
        strokeRing(painter, cardPlace(place), cue, ring);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (int place : m_hint.places) {
        if (place == kPressTakeScore || (place == kStackPlace) != stack) continue;
        ringAround(place, hintCue(m_hint.kind), stack ? kHintRingOnStack : kHintRing);
    }
    if (m_ring && (*m_ring == kStackPlace) == stack) ringAround(*m_ring, Cue::Focus, kFocusRingShape);
    if (m_refusal && (*m_refusal == kStackPlace) == stack) ringAround(*m_refusal, Cue::Refusal, kRefusalRing);
    painter.restore();
}

void TableView::showRefusal(int place) {
    // A press on the empty table or a covered card is no card to outline.
    if (!isPressable(m_table, place)) return;
    const RingAreas before = ringAreas();
    m_refusal = place;
    if (place == kStackPlace) {
        speak(QCoreApplication::translate("Merlon", "Refused: the stack"));
    } else {
        speak(QCoreApplication::translate("Merlon", "Refused: %1 does not fit on %2")
                  .arg(placeName(place), QString::fromStdString(cardName(m_table.intStackCard))));
    }
    // A second refusal shows for its own full time.
    m_refusalShown->stop();
    m_refusalShown->start();
    repaintRings(before);
}

QRectF faceShown(CardFaces& cards, int card, QPoint at) {
    const CardArea area = cards.faceArea(card);
    return {at.x() + area.x, at.y() + area.y, area.width, area.height};
}

QRectF TableView::cardPlace(int place) const {
    const auto p = static_cast<std::size_t>(place);
    const int card = place == kStackPlace ? m_table.intStackCard : m_state.intDeck[p];
    return faceShown(m_ports.cards, card, QPoint(m_table.lngPosX[p], m_table.lngPosY[p]));
}

TableView::RingAreas TableView::ringAreas() {
    RingAreas areas;
    const auto add = [&](int place, RingShape onTable, RingShape onStack) {
        if (place == kStackPlace) areas.stack += ringBand(m_stack->surface(), cardPlace(place), onStack);
        else areas.table += ringBand(m_surface, cardPlace(place), onTable);
    };
    for (int place : m_hint.places) {
        if (place != kPressTakeScore) add(place, kHintRing, kHintRingOnStack);
    }
    if (m_ring) add(*m_ring, kFocusRingShape, kFocusRingShape);
    if (m_refusal) add(*m_refusal, kRefusalRing, kRefusalRing);
    return areas;
}

void TableView::repaintRings(const RingAreas& before) {
    // The rings are not part of the kept picture: where they were and where
    // they are is painted again, and nothing else.
    const RingAreas after = ringAreas();
    if (const QRegion table = before.table + after.table; !table.isEmpty()) m_window.update(table);
    if (const QRegion stack = before.stack + after.stack; !stack.isEmpty()) m_stack->update(stack);
}

void TableView::setFocusRing(std::optional<int> place) {
    const RingAreas before = ringAreas();
    m_ring = place;
    if (m_ring) m_ring = settledFocus(m_table, *m_ring);
    repaintRings(before);
}

void TableView::settleRing() {
    if (!m_ring && !m_refusal && m_hint.kind == HintKind::None) return;
    const RingAreas before = ringAreas();
    // A refused card taken meanwhile leaves no outline round its empty place.
    if (m_refusal && !isPressable(m_table, *m_refusal)) m_refusal.reset();
    if (m_ring) m_ring = settledFocus(m_table, *m_ring);
    repaintRings(before);
}

void TableView::setHint(const HintOutline& hint) {
    const RingAreas before = ringAreas();
    m_hint = hint;
    if (hint.kind != HintKind::None) {
        QStringList names;
        for (int place : hint.places) names << placeName(place);
        const QString kind =
            hint.kind == HintKind::ClearsAll  ? QCoreApplication::translate("Merlon", "clears all five castles")
            : hint.kind == HintKind::BestLine ? QCoreApplication::translate("Merlon", "best line")
                                              : QCoreApplication::translate("Merlon", "cards that fit");
        speak(QCoreApplication::translate("Merlon", "Hint, %1: %2").arg(kind, names.join(QStringLiteral(", "))));
    }
    const bool takeScore = std::find(hint.places.begin(), hint.places.end(), kPressTakeScore) != hint.places.end();
    if (onTakeScoreOutline) onTakeScoreOutline(takeScore ? std::optional<Cue>(hintCue(hint.kind)) : std::nullopt);
    repaintRings(before);
}

QString TableView::placeName(int place) const {
    if (place == kPressTakeScore) return QCoreApplication::translate("Merlon", "Take Score");
    if (place == kStackPlace) return QCoreApplication::translate("Merlon", "turn the stack");
    return QString::fromStdString(cardName(m_state.intDeck[static_cast<std::size_t>(place)]));
}

void TableView::speak(const QString& text) const {
    if (onSpoken) onSpoken(text);
}

void TableView::drawFace(RetainedSurface& surface, int x, int y, int card) {
    m_ports.cards.cdtDraw(surface, x, y, card, kModeFace, 0);
}

void TableView::drawBack(RetainedSurface& surface, int x, int y) {
    m_ports.cards.cdtDraw(surface, x, y, m_state.varCardBack, kModeBack, kLightCyan);
}

void TableView::drawWipe(RetainedSurface& surface, int x, int y) {
    m_ports.cards.cdtDraw(surface, x, y, 0, kModeWipe, kLightGrey);
}

void TableView::setStackTooltip(int pileCount) { m_stack->setToolTip(QString::fromStdString(pileTooltip(pileCount))); }

void TableView::subNewCards() {
    m_dealt = true;
    // The deal marks the cards dealt and fills the pile; the game's number
    // says which cards.
    dealGameRound(m_state, m_table);
    setStackTooltip(m_table.pileCount());

    const std::string castle = findFile(fs::path(m_programFolder), "castle.bmp").string();
    for (int k = 0; k < 5; ++k) m_castles.setPictureFrom(k, m_ports.pictures, castle);
    m_surface.clear();
    for (int p = 0; p < 20; ++p) {
        drawBack(m_surface, placeX(p), placeY(p));
    }
    for (int p = 20; p < kTablePlaces; ++p) {
        m_state.intCard = m_state.intDeck[static_cast<std::size_t>(p)];
        drawFace(m_surface, placeX(p), placeY(p), m_state.intCard);
    }
    // The stack picture is not cleared: the new pile covers the old drawing.
    RetainedSurface& stack = m_stack->surface();
    for (int p = kFirstPilePlace; p <= kLastPilePlace; ++p) drawBack(stack, pileBackX(p), 0);
    drawFace(stack, kStackCardX, 0, m_table.intStackCard);
    m_castles.name(m_table, m_dealt);
    settleRing();
    m_surface.refresh();
    stack.refresh();
    showPracticeMark();
}

void TableView::drawStackPicture() {
    drawStackCards(m_ports.cards, m_stack->surface(), QPoint(), m_table, m_state.varCardBack);
}

void TableView::drawAgain() {
    if (!m_dealt) return;
    drawStackPicture();
    setStackTooltip(m_table.pileCount());
    subRedrawCards();
}

void TableView::subRedrawCards() {
    m_surface.clear();
    // intCard ends on the last face-up card, as the game's own loop leaves
    // it; a redraw for a new size (drawTableCards alone) leaves it be.
    for (std::size_t p = 0; p < kTablePlaces; ++p) {
        if (m_table.intCardState[p] == kFaceUp) m_state.intCard = m_state.intDeck[p];
    }
    drawTableCards();
    m_castles.name(m_table, m_dealt);
    settleRing();
    m_surface.refresh();
    m_stack->surface().refresh();
}

void TableView::drawTableCards() {
    for (std::size_t p = 0; p < static_cast<std::size_t>(kTablePlaces); ++p) {
        switch (m_table.intCardState[p]) {
        case kFaceDown: drawBack(m_surface, m_table.lngPosX[p], m_table.lngPosY[p]); break;
        case kFaceUp: drawFace(m_surface, m_table.lngPosX[p], m_table.lngPosY[p], m_state.intDeck[p]); break;
        default: break;
        }
    }
}

} // namespace merlonia
