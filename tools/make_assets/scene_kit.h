#pragma once
// Building blocks the landscape painters share: per-pixel shading, water
// reflections, trees and stars.
#include "art.h"

#include <QColor>
#include <QImage>
#include <QPainter>

namespace merlonia::assets {

// Fills every pixel from shade(x, y) -> Rgb.
template <typename Shade>
QImage shadePixels(int w, int h, Shade shade) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) line[x] = toQRgb(shade(static_cast<float>(x), static_cast<float>(y)));
    }
    return image;
}

// Changes every pixel through adjust(x, y, Rgb) -> Rgb.
template <typename Adjust>
void adjustPixels(QImage& image, Adjust adjust) {
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = toQRgb(adjust(static_cast<float>(x), static_cast<float>(y), fromQRgb(line[x])));
    }
}

inline QColor qcolor(Rgb c) { return QColor::fromRgb(toQRgb(c)); }

// A transparent layer the size of canvas, to draw something that also
// appears mirrored in water.
QImage newLayer(const QImage& canvas);

// Draws layer onto canvas, and below waterline its mirror image, rippled,
// dimmed and tinted towards the water colour.
void composeWithReflection(QImage& canvas, const QImage& layer, int waterline, const Noise& noise, float opacity,
                           Rgb waterTint);

// A fir tree silhouette standing on (x, baseY): tiers of drooping branches.
void drawFir(QPainter& p, float x, float baseY, float height, float width, const QColor& colour, Rng& rng);

// Scattered stars above maxY, most faint, a few bright with a soft glow.
void drawStars(QImage& image, Rng& rng, int count, float maxY, float brightness);

} // namespace merlonia::assets
