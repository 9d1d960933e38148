/*
 * Shows a retained drawing as a widget of fixed size. Paints copy the exposed region from the
 * surface and then let paintOver draw on top; presses go to onMousePress in widget coordinates.
 * Both callbacks may be unset.
 */
#include "game/surface_widget.h"

#include <QMouseEvent>
#include <QPainter>

namespace merlonia {

SurfaceWidget::SurfaceWidget(QWidget* parent, QSize size, QColor background)
    : QWidget(parent), m_surface(this, size, background) {
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    m_surface.paintOn(painter, event->region());
    if (paintOver) paintOver(painter);
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
    if (onMousePress) onMousePress(event->position().x(), event->position().y());
    event->accept();
}

} // namespace merlonia
