#pragma once
// A drawing surface that keeps what is drawn on it: an off-screen image the
// owner widget copies to the screen. Drawing shows only after refresh(), and
// the picture survives being covered by other windows without any repaint code
// of the game. All coordinates are the game's pixels; the image is kept at the
// owner's device pixel ratio times the window's scale factor, so cards are
// drawn sharp at the size they are shown.
//
// The game clears its table and draws every card again after each move. The
// surface remembers what it was given to draw since the last clear, and when
// the same pictures come again in the same order it paints, and shows, only
// where the new drawing differs from the old: a taken card, a card turned up.
#include <QColor>
#include <QImage>
#include <QRegion>
#include <QSize>
#include <vector>

class QPainter;
class QWidget;

namespace merlonia {

class RetainedSurface {
public:
    RetainedSurface(QWidget* owner, QSize logicalSize, QColor background);

    // The picture as drawn so far. Whoever paints on it directly makes the
    // surface forget what it remembered, so its next redraw is a whole one.
    QImage& image();
    bool isNull() const { return m_image.isNull(); }
    // The image's pixels per game pixel.
    qreal devicePixelRatio() const { return m_image.devicePixelRatio(); }
    QSize logicalSize() const { return m_size; }
    QColor background() const { return m_background; }

    // Shows the surface at factor times its size, its top-left corner at
    // origin of the owner. A new factor (or a new pixel ratio of the owner's
    // screen) starts an empty picture, which the owner draws again; true
    // then.
    bool setScale(double factor, QPoint origin = QPoint());
    double scale() const { return m_factor; }
    QPoint origin() const { return m_origin; }
    // Where a rectangle of the surface lies on the owner, whole pixels that
    // cover it.
    QRect toOwner(const QRect& place) const;
    // The image's pixels a rectangle of game pixels takes: a picture of
    // exactly this size is copied there pixel for pixel, not resampled.
    QSize pixelSize(const QRect& place) const { return toPixels(place).size(); }

    // Draws `picture` into `place` (logical pixels; the picture carries its
    // own device pixel ratio), or fills `place` with a colour.
    void drawImage(const QRect& place, const QImage& picture);
    void fillRect(const QRect& place, QColor colour);

    // Removes every drawing; the background shows again.
    void clear();
    // Shows what was drawn, at once: the changed part of the owner is
    // repainted, nothing else.
    void refresh();
    // Puts what was drawn on the picture for the owner's next paint, for an
    // owner that repaints all of itself anyway (a new size): no paint of its
    // own.
    void settleForNextPaint();
    // For the owner's paintEvent: the part of it in `area` (the event's
    // region in the owner's coordinates; empty for all of it). Where the owner
    // is larger than the surface, the background colour.
    void paintOn(QPainter& painter, const QRegion& area = QRegion());

    // What the next refresh() repaints (for tests and benchmarks).
    QRegion pendingRepaint();

private:
    struct Drawing {
        QRect place;
        qint64 picture = 0; // the picture's cache key; 0 for a fill
        QImage image;
        QColor colour;
        bool operator==(const Drawing& other) const {
            return place == other.place && picture == other.picture && colour == other.colour;
        }
    };
    void makeImage();
    // The image's pixels that a rectangle of game pixels covers: edges
    // rounded, so that neighbours share theirs.
    QRect toPixels(const QRect& place) const;
    // The image's own pixels to paint on, without its pixel ratio: drawn
    // on in whole pixels, a picture of the right size is a plain copy.
    QImage pixelView();
    void paint(QPainter& painter, const Drawing& drawing) const;
    void paintBackground(QPainter& painter, const QRegion& area) const;
    void add(Drawing drawing);
    // Puts what was drawn since a clear() on the image, where it differs.
    void settle();
    QRegion changedArea(const std::vector<Drawing>& before, const std::vector<Drawing>& after) const;

    QWidget* m_owner;
    QSize m_size;
    double m_factor = 1.0;
    qreal m_screenRatio = 1.0;
    QPoint m_origin;
    QColor m_background;
    QImage m_image;
    std::vector<Drawing> m_shown;   // what the image holds over its background, in order
    std::vector<Drawing> m_pending; // drawn since a clear(), not on the image yet
    bool m_cleared = false;         // a clear() is waiting for settle()
    bool m_remembered = true;       // m_shown describes the image exactly
    QRegion m_dirty;                // changed since the last refresh()
};

} // namespace merlonia
