#pragma once
// What a resizable window shows while the player is still dragging its
// frame: the picture it last drew, scaled to the largest factor that fits
// the new size and centred on the margin colour, over everything the window
// holds. Each step of a drag then costs a scaled copy, not a new drawing of
// every card, picture and text at a factor that the next step replaces; the
// window draws itself at its new factor once the size has settled.
#include <QColor>
#include <QImage>
#include <QWidget>

class QPainter;
class QRegion;

namespace merlonia {

class SizePreview final : public QWidget {
public:
    // picture: the window's content as shown, units: its size in the game's
    // pixels. Covers the whole window from the start.
    SizePreview(QWidget& window, QImage picture, QSize units, QColor margin);
    // The window has a new size: the preview takes it.
    void follow();
    // Where the content lies at the window's size, as the window will place
    // it once the size settles.
    QRect contentRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Straight into the pixels the painter paints on, when it paints on an
    // image in a layout the picture's pixels can be copied into; false when
    // it does not.
    bool copyOntoDevice(QPainter& painter, const QRect& content, const QRegion& area) const;

    QImage m_picture;
    QSize m_units;
    QColor m_margin;
};

} // namespace merlonia
