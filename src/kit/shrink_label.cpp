#include "kit/shrink_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

namespace merlonia {

namespace {
// Narrower letters first, which keep their height; then smaller ones.
constexpr int kNarrowestStretch = 75;
constexpr int kStretchStep = 5;
constexpr int kSmallestPixels = 6;
constexpr double kSmallestPoints = 4.5;
constexpr double kPointStep = 0.25;
} // namespace

QFont ShrinkToFitLabel::fittedFont() const {
    const_cast<ShrinkToFitLabel*>(this)->ensurePolished(); // a style sheet may set the font
    QFont font = this->font();
    const double room = contentsRect().width() - 2 * margin();
    const auto fits = [&] { return QFontMetricsF(font, this).horizontalAdvance(text()) <= room; };
    for (int stretch = QFont::Unstretched - kStretchStep; !fits() && stretch >= kNarrowestStretch;
         stretch -= kStretchStep)
        font.setStretch(stretch);
    // A style sheet gives sizes in pixels, a QFont usually in points.
    if (font.pixelSize() > 0) {
        while (!fits() && font.pixelSize() > kSmallestPixels) font.setPixelSize(font.pixelSize() - 1);
    } else {
        while (!fits() && font.pointSizeF() - kPointStep >= kSmallestPoints)
            font.setPointSizeF(font.pointSizeF() - kPointStep);
    }
    return font;
}

void ShrinkToFitLabel::paintEvent(QPaintEvent* event) {
    const QFont fitted = fittedFont();
    if (fitted == font() || textFormat() != Qt::PlainText) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(fitted);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(), text(),
                          foregroundRole());
}

} // namespace merlonia
