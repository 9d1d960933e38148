/*
 * Paints the kept picture first and paintOver's drawing on top, and passes mouse presses on in the
 * game's pixels; either callback may be unset.
 */
#include "kit/surface_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "kit/window_scale.h"

namespace merlonia {

SurfaceWidget::SurfaceWidget(QWidget* parent, QSize size, QColor background)
    : QWidget(parent), m_surface(this, size, background) {
    resize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    m_surface.paintOn(painter, event->region());
    if (!paintOver) return;
    // Only after paintOn, which applies the scale itself; at scale 1.5, x = 10 in paintOver lands
    // at 15.
    painter.scale(m_surface.scale(), m_surface.scale());
    paintOver(painter);
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = toUnits(this, event->position());
    if (onMousePress) onMousePress(at.x(), at.y());
    event->accept();
}

} // namespace merlonia
