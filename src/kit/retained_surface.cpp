#include "kit/retained_surface.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "core/layout/scale_steps.h"
#include "kit/paint_bands.h"

namespace merlonia {

namespace {
// A surface drawn on again and again without a clear (the stack picture)
// stops remembering: its history would only grow.
constexpr std::size_t kMostRemembered = 512;
// How far ahead the old drawing is searched for a picture of the new one.
constexpr std::size_t kLookAhead = 64;
} // namespace

RetainedSurface::RetainedSurface(QWidget* owner, QSize logicalSize, QColor background)
    : m_owner(owner), m_size(logicalSize), m_screenRatio(owner ? owner->devicePixelRatioF() : 1.0),
      m_background(background) {
    makeImage();
}

void RetainedSurface::makeImage() {
    const qreal ratio = m_screenRatio * m_factor;
    // Opaque, as the screen is: copying it to the window is then a plain copy,
    // not a blend of every pixel.
    m_image = QImage(scaledEdge(m_size.width(), ratio), scaledEdge(m_size.height(), ratio), QImage::Format_RGB32);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(m_background);
    // An empty picture is described exactly by an empty history.
    m_shown.clear();
    m_pending.clear();
    m_cleared = false;
    m_remembered = true;
    m_dirty = QRect(QPoint(0, 0), m_size);
}

bool RetainedSurface::setScale(double factor, QPoint origin) {
    m_origin = origin;
    const qreal screenRatio = m_owner ? m_owner->devicePixelRatioF() : m_screenRatio;
    if (factor == m_factor && screenRatio == m_screenRatio) return false;
    m_factor = factor;
    m_screenRatio = screenRatio;
    makeImage();
    return true;
}

QRect RetainedSurface::toPixels(const QRect& place) const {
    const qreal ratio = m_image.devicePixelRatio();
    const int left = scaledEdge(place.left(), ratio);
    const int top = scaledEdge(place.top(), ratio);
    return {left, top, scaledEdge(place.left() + place.width(), ratio) - left,
            scaledEdge(place.top() + place.height(), ratio) - top};
}

QImage RetainedSurface::pixelView() {
    return {m_image.bits(), m_image.width(), m_image.height(), m_image.bytesPerLine(), m_image.format()};
}

QRect RetainedSurface::toOwner(const QRect& place) const {
    const QRect pixels = toPixels(place);
    const auto down = [this](int pixel) { return static_cast<int>(std::floor(pixel / m_screenRatio)); };
    const auto up = [this](int pixel) { return static_cast<int>(std::ceil(pixel / m_screenRatio)); };
    return QRect(QPoint(down(pixels.left()), down(pixels.top())),
                 QPoint(up(pixels.left() + pixels.width()) - 1, up(pixels.top() + pixels.height()) - 1))
        .translated(m_origin);
}

QImage& RetainedSurface::image() {
    settle();
    m_remembered = false;
    m_shown.clear();
    return m_image;
}

void RetainedSurface::clear() {
    m_cleared = true;
    m_pending.clear();
}

void RetainedSurface::drawImage(const QRect& place, const QImage& picture) {
    if (picture.isNull()) return;
    add({place, picture.cacheKey(), picture, QColor()});
}

void RetainedSurface::fillRect(const QRect& place, QColor colour) { add({place, 0, QImage(), colour}); }

void RetainedSurface::add(Drawing drawing) {
    if (m_cleared) {
        m_pending.push_back(std::move(drawing));
        return;
    }
    {
        QImage pixels = pixelView();
        QPainter painter(&pixels);
        paint(painter, drawing);
    }
    m_dirty += drawing.place;
    if (!m_remembered) return;
    if (m_shown.size() >= kMostRemembered) {
        m_remembered = false;
        m_shown.clear();
        return;
    }
    m_shown.push_back(std::move(drawing));
}

void RetainedSurface::paint(QPainter& painter, const Drawing& drawing) const {
    // Worked out in the image's own pixels, whatever the factor: a card's
    // edges fall on whole pixels and the picture is copied, not resampled.
    const QRect pixels = toPixels(drawing.place);
    if (pixels.isEmpty()) return;
    if (drawing.picture == 0) {
        inBands(pixels, 1.0, [&](const QRect& band) { painter.fillRect(band, drawing.colour); });
        return;
    }
    // A picture made for another size is resampled; one of this size is
    // copied pixel for pixel.
    const qreal scaleX = drawing.image.width() / static_cast<qreal>(pixels.width());
    const qreal scaleY = drawing.image.height() / static_cast<qreal>(pixels.height());
    inBands(pixels, 1.0, [&](const QRect& band) {
        const QRectF source((band.left() - pixels.left()) * scaleX, (band.top() - pixels.top()) * scaleY,
                            band.width() * scaleX, band.height() * scaleY);
        painter.drawImage(QRectF(band), drawing.image, source);
    });
}

void RetainedSurface::paintBackground(QPainter& painter, const QRegion& area) const {
    for (const QRect& rect : area) {
        inBands(toPixels(rect), 1.0, [&](const QRect& band) { painter.fillRect(band, m_background); });
    }
}

// Where two drawings differ: the places of every picture that is not in both,
// in the same order. Everywhere else the same pictures lie on each other in
// the same order over the same background, so the pixels are the same.
QRegion RetainedSurface::changedArea(const std::vector<Drawing>& before, const std::vector<Drawing>& after) const {
    QRegion changed;
    std::size_t old = 0;
    for (const Drawing& drawing : after) {
        std::size_t found = old;
        const std::size_t end = std::min(before.size(), old + kLookAhead);
        while (found < end && !(before[found] == drawing)) ++found;
        if (found == end) {
            changed += drawing.place;
            continue;
        }
        for (; old < found; ++old) changed += before[old].place;
        ++old;
    }
    for (; old < before.size(); ++old) changed += before[old].place;
    return changed & QRect(QPoint(0, 0), m_size);
}

void RetainedSurface::settle() {
    if (!m_cleared) return;
    m_cleared = false;
    const QRect whole(QPoint(0, 0), m_size);
    const QRegion changed = m_remembered ? changedArea(m_shown, m_pending) : QRegion(whole);
    if (!changed.isEmpty()) {
        QImage pixels = pixelView();
        QPainter painter(&pixels);
        paintBackground(painter, changed);
        QRegion clip;
        for (const QRect& rect : changed) clip += toPixels(rect);
        painter.setClipRegion(clip);
        const QRect bounds = changed.boundingRect();
        for (const Drawing& drawing : m_pending) {
            if (drawing.place.intersects(bounds)) paint(painter, drawing);
        }
        m_dirty += changed;
    }
    m_shown = std::move(m_pending);
    m_pending.clear();
    m_remembered = m_shown.size() <= kMostRemembered;
    if (!m_remembered) m_shown.clear();
}

QRegion RetainedSurface::pendingRepaint() {
    settle();
    return m_dirty;
}

void RetainedSurface::settleForNextPaint() {
    settle();
    m_dirty = QRegion();
}

void RetainedSurface::refresh() {
    settle();
    if (m_dirty.isEmpty()) return;
    if (m_owner) {
        QRegion shown;
        for (const QRect& rect : m_dirty) shown += toOwner(rect);
        // Under a control that paints all of itself nothing of the surface
        // shows: the score panel and everything on it stay as they are.
        for (QObject* object : m_owner->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && child->isVisible() &&
                (child->autoFillBackground() || child->testAttribute(Qt::WA_OpaquePaintEvent)))
                shown -= child->geometry();
        }
        if (!shown.isEmpty()) m_owner->repaint(shown);
    }
    m_dirty = QRegion();
}

void RetainedSurface::paintOn(QPainter& painter, const QRegion& area) {
    settle();
    const qreal ratio = m_screenRatio;
    const QRect content(m_origin, QSize(static_cast<int>(std::floor(m_image.width() / ratio)),
                                        static_cast<int>(std::floor(m_image.height() / ratio))));
    const QRegion wanted = area.isEmpty() ? QRegion(content) : area;
    // Rectangle by rectangle: a clip of many rectangles would make the
    // painter test every pixel against it.
    for (const QRect& rect : wanted& content) {
        inBands(rect, ratio, [&](const QRect& band) {
            const QPointF inside = QPointF(band.topLeft() - m_origin) * ratio;
            painter.drawImage(band, m_image, QRectF(inside, QSizeF(band.size()) * ratio));
        });
    }
    // A window larger than its content (the game window, resized) shows
    // the background round it.
    for (const QRect& rect : wanted - content) painter.fillRect(rect, m_background);
}

} // namespace merlonia
