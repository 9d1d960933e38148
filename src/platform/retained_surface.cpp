/*
 * Holds the drawing in an image sized in device pixels but addressed in logical ones. refresh()
 * only asks the owner to repaint; the pixels reach the screen when the owner's paint event calls
 * paintOn().
 */
#include "platform/retained_surface.h"

#include <QPainter>
#include <QWidget>

namespace merlonia {

RetainedSurface::RetainedSurface(QWidget* owner, QSize logicalSize, QColor background)
    : m_owner(owner), m_size(logicalSize), m_background(background) {
    const qreal ratio = owner ? owner->devicePixelRatioF() : 1.0;
    // At ratio 1.5 a 100 x 50 surface gets 150 x 75 pixels.
    m_image = QImage(logicalSize * ratio, QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(ratio);
    clear();
}

// Changes no pixels; the new background appears at the next clear().
void RetainedSurface::setBackground(QColor colour, const QImage& tile) {
    m_background = colour;
    m_tile = tile;
}

void RetainedSurface::clear() {
    m_image.fill(m_background);
    if (!m_tile.isNull()) {
        QPainter painter(&m_image);
        painter.fillRect(QRect(QPoint(0, 0), m_size), QBrush(m_tile));
    }
}

void RetainedSurface::refresh() {
    if (m_owner) m_owner->repaint();
}

void RetainedSurface::paintOn(QPainter& painter) const { painter.drawImage(QPoint(0, 0), m_image); }

} // namespace merlonia
