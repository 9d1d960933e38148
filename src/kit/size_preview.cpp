#include "kit/size_preview.h"

#include <QPaintEvent>
#include <QPainter>

#include "core/layout/scale_steps.h"
#include "kit/paint_bands.h"

namespace merlonia {

SizePreview::SizePreview(QWidget& window, QPixmap picture, QSize units, QColor margin)
    : QWidget(&window), m_picture(std::move(picture)), m_units(units), m_margin(margin) {
    // Opaque: nothing under it is painted while it shows. The player's
    // clicks and keys go where they went.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("SizePreview"));
    follow();
    raise();
    show();
}

void SizePreview::follow() {
    if (parentWidget()) setGeometry(parentWidget()->rect());
}

QRect SizePreview::contentRect() const {
    const double factor = fittingScale(width(), height(), m_units.width(), m_units.height());
    const QSize content(scaledEdge(m_units.width(), factor), scaledEdge(m_units.height(), factor));
    return {QPoint((width() - content.width()) / 2, (height() - content.height()) / 2), content};
}

void SizePreview::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect content = contentRect();
    const qreal ratio = devicePixelRatioF();
    const qreal scaleX = m_picture.width() / (content.width() * ratio);
    const qreal scaleY = m_picture.height() / (content.height() * ratio);
    for (const QRect& rect : event->region() & content) {
        inBands(rect, ratio, [&](const QRect& band) {
            const QPointF inside = band.topLeft() - content.topLeft();
            painter.drawPixmap(QRectF(band), m_picture,
                               QRectF(inside.x() * ratio * scaleX, inside.y() * ratio * scaleY,
                                      band.width() * ratio * scaleX, band.height() * ratio * scaleY));
        });
    }
    for (const QRect& rect : event->region() - content) {
        inBands(rect, ratio, [&](const QRect& band) { painter.fillRect(band, m_margin); });
    }
}

} // namespace merlonia
