#pragma once
// A child control that shows a retained surface: the stack picture.
#include <QWidget>
#include <functional>

class QPainter;

#include "kit/retained_surface.h"

namespace merlonia {

class SurfaceWidget : public QWidget {
public:
    // size in the game's pixels; the owner places the control.
    SurfaceWidget(QWidget* parent, QSize size, QColor background);
    RetainedSurface& surface() { return m_surface; }
    // Any mouse button; x and y in the game's pixels of this control.
    std::function<void(double x, double y)> onMousePress;
    // Drawn over the kept picture at every paint, in the game's pixels, and
    // never kept in it (the keyboard's focus ring, the hint).
    std::function<void(QPainter&)> paintOver;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    RetainedSurface m_surface;
};

} // namespace merlonia
