/*
 * Stretches one stored picture over the parent window at whatever size that window has. The
 * constructor covers the window and shows the widget; afterwards follow() takes over a new size,
 * and each paint works out the content's place afresh, so no scale is kept that could go stale.
 * Painting first tries to write straight into the painter's image, falls back to the painter in
 * bands, and fills the margins last either way.
 */
#include "kit/size_preview.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "core/layout/scale_steps.h"
#include "kit/paint_bands.h"
#include "kit/scaled_copy.h"

namespace merlonia {

SizePreview::SizePreview(QWidget& window, QImage picture, QSize units, QColor margin)
    : QWidget(&window), m_picture(std::move(picture)), m_units(units), m_margin(margin) {
    // The window painted every pixel of its picture; as opaque pixels they
    // are copied, not blended, at each step.
    if (m_picture.format() != QImage::Format_RGB32) m_picture.convertTo(QImage::Format_RGB32);
    // Opaque: nothing under it is painted while it shows. The player's
    // clicks and keys go where they went.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("SizePreview"));
    // Sized and raised before it is shown, so that its first paint already covers the window and
    // its other children.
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

bool SizePreview::copyOntoDevice(QPainter& painter, const QRect& content, const QRegion& area) const {
    QPaintEngine* engine = painter.paintEngine();
    // copyScaled writes to memory behind the painter's back and would ignore a clip, so a clipped
    // painter is refused.
    if (!engine || engine->type() != QPaintEngine::Raster || painter.hasClipping()) return false;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image) return false;
    auto& pixels = *static_cast<QImage*>(device);
    if (!canCopyScaled(m_picture, pixels)) return false;
    // Whole device pixels only: a fractional ratio or offset would leave
    // the edges of each rectangle to blending.
    const QTransform toDevice = painter.deviceTransform();
    const auto whole = [](qreal value) { return value == std::floor(value); };
    // Rotation, shear and mirroring are refused too: copyScaled only knows upright rectangles.
    if (toDevice.type() > QTransform::TxScale || !whole(toDevice.m11()) || !whole(toDevice.m22()) ||
        !whole(toDevice.dx()) || !whole(toDevice.dy()) || toDevice.m11() <= 0 || toDevice.m22() <= 0)
        return false;
    // The whole content is mapped, not each piece, so all pieces sample one grid and meet without
    // seams.
    const QRect into = toDevice.mapRect(content);
    for (const QRect& rect : area) copyScaled(m_picture, pixels, into, toDevice.mapRect(rect));
    return true;
}

void SizePreview::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect content = contentRect();
    const QRegion pictured = event->region() & content;
    const qreal ratio = devicePixelRatioF();
    if (!copyOntoDevice(painter, content, pictured)) {
        // Picture pixels per device pixel: a picture 1000 wide on content 400 wide at ratio 2
        // gives 1.25, so a band 100 units in starts at source pixel 250.
        const qreal scaleX = m_picture.width() / (content.width() * ratio);
        const qreal scaleY = m_picture.height() / (content.height() * ratio);
        for (const QRect& rect : pictured) {
            inBands(rect, ratio, [&](const QRect& band) {
                const QPointF inside = band.topLeft() - content.topLeft();
                painter.drawImage(QRectF(band), m_picture,
                                  QRectF(inside.x() * ratio * scaleX, inside.y() * ratio * scaleY,
                                         band.width() * ratio * scaleX, band.height() * ratio * scaleY));
            });
        }
    }
    // The widget is declared opaque, so the margins must be painted here as well.
    for (const QRect& rect : event->region() - content) {
        inBands(rect, ratio, [&](const QRect& band) { painter.fillRect(band, m_margin); });
    }
}

} // namespace merlonia
