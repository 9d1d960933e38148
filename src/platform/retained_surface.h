#pragma once
// A drawing surface that keeps what is drawn on it: an off-screen image the
// owner widget copies to the screen. Drawing shows only after refresh(), and
// the picture survives being covered by other windows without any repaint code
// of the game. The image is kept at the owner's device pixel ratio, so cards
// are sharp on HiDPI screens while all coordinates stay logical pixels.
#include <QColor>
#include <QImage>
#include <QSize>

class QPainter;
class QWidget;

namespace merlonia {

class RetainedSurface {
public:
    RetainedSurface(QWidget* owner, QSize logicalSize, QColor background);

    QImage& image() { return m_image; }
    const QImage& image() const { return m_image; }
    QSize logicalSize() const { return m_size; }

    // What clear() shows: a colour, or a picture tiled over it.
    void setBackground(QColor colour, const QImage& tile = QImage());
    // Removes every drawing; the background shows again.
    void clear();
    // Shows what was drawn, at once.
    void refresh();
    // For the owner's paintEvent.
    void paintOn(QPainter& painter) const;

private:
    QWidget* m_owner;
    QSize m_size;
    QColor m_background;
    QImage m_tile;
    QImage m_image;
};

} // namespace merlonia
