/*
 * Provides the shared drawing steps that work on finished pixels or through a painter. For water,
 * a scene draws its objects on a transparent layer, then has that layer blended onto the canvas
 * twice, upright above the waterline and mirrored below it. Trees and stars take the caller's
 * random generator and advance it, so the order of calls decides how a scene looks.
 */
#include "scene_kit.h"

#include <QPainterPath>
#include <cmath>

namespace merlonia::assets {

// Colour and alpha are stored separately, not premultiplied, which the blending in
// composeWithReflection relies on. The fill is needed because a new QImage holds undefined pixels.
QImage newLayer(const QImage& canvas) {
    QImage layer(canvas.size(), QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    return layer;
}

// The layer must have at least the canvas's size, as both are read with the same coordinates.
// Layer content below the waterline is not drawn; only its rows above are used, once upright and
// once mirrored.
void composeWithReflection(QImage& canvas, const QImage& layer, int waterline, const Noise& noise, float opacity,
                           Rgb waterTint) {
    const int w = canvas.width(), h = canvas.height();
    auto blendAt = [&](int x, int y, QRgb src, float alpha) {
        QRgb* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        const Rgb under = fromQRgb(line[x]);
        line[x] = toQRgb(mix(under, fromQRgb(src), alpha));
    };
    for (int y = 0; y < std::min(h, waterline); ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (qAlpha(src[x]) > 0) blendAt(x, y, src[x], qAlpha(src[x]) / 255.0f);
    }
    for (int y = std::max(0, waterline); y < h; ++y) {
        const float depth = static_cast<float>(y - waterline);
        // Ripples stretch the further they are from the mirror line.
        const float wobble = noise.at(y * 0.35f, 3.7f) * (1.0f + depth * 0.03f);
        // Mirrors the row: with the waterline at 200, canvas row 210 has depth 10 and reads layer
        // row 189, give or take the noise. Row 200 itself reads row 199.
        const int sy = waterline - 1 - static_cast<int>(depth + noise.at(y * 0.9f, 8.1f) * 0.8f);
        // Deep water would mirror rows above the top of the layer, where there is nothing to read.
        if (sy < 0) continue;
        const QRgb* src = reinterpret_cast<const QRgb*>(layer.constScanLine(sy));
        for (int x = 0; x < w; ++x) {
            // The sideways shift is the same for a whole row; clamping repeats the edge column
            // instead of reading outside the layer.
            const int sx = std::clamp(x + static_cast<int>(std::lround(wobble * 1.5f)), 0, w - 1);
            const int a = qAlpha(src[sx]);
            if (a == 0) continue;
            const float streak = 0.85f + 0.15f * noise.at(x * 0.02f, y * 0.6f);
            const QRgb tinted = toQRgb(mix(fromQRgb(src[sx]), waterTint, 0.35f) * streak);
            // The reflection fades with depth, down to 40% of its strength at 0.6 of the canvas
            // height below the waterline.
            blendAt(x, y, tinted, a / 255.0f * opacity * (1.0f - smooth(0, h * 0.6f, depth) * 0.6f));
        }
    }
}

// Traces one closed outline with six tiers a side. Each side draws its own random widths, so the
// tree is not symmetrical, and each call uses twelve random values. The painter keeps the changed
// pen and brush afterwards.
void drawFir(QPainter& p, float x, float baseY, float height, float width, const QColor& colour, Rng& rng) {
    QPainterPath path;
    const int tiers = 6;
    path.moveTo(x, baseY - height);
    // Down the right side tier by tier, then back up the left.
    for (int i = 1; i <= tiers; ++i) {
        const float t = static_cast<float>(i) / tiers;
        // Tiers end at 92% of the height, leaving the rest as bare trunk: for height 100 and baseY
        // 300, the tip is at 200 and the lowest tier at 292.
        const float y = baseY - height + height * 0.92f * t;
        const float half = width * 0.5f * (0.25f + 0.75f * t) * rng.range(0.85f, 1.1f);
        path.lineTo(x + half, y);
        // Steps back in to 45% of the half width and slightly up, which makes the branch tips
        // droop.
        path.lineTo(x + half * 0.45f, y - height * 0.04f);
    }
    path.lineTo(x + width * 0.06f, baseY);
    path.lineTo(x - width * 0.06f, baseY);
    // Runs upwards, so the inner notch comes before the tip, the reverse of the right side; the
    // same order would make the outline cross itself.
    for (int i = tiers; i >= 1; --i) {
        const float t = static_cast<float>(i) / tiers;
        const float y = baseY - height + height * 0.92f * t;
        const float half = width * 0.5f * (0.25f + 0.75f * t) * rng.range(0.85f, 1.1f);
        path.lineTo(x - half * 0.45f, y - height * 0.04f);
        path.lineTo(x - half, y);
    }
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

// Each star takes exactly four random values, so raising count keeps the earlier stars where they
// were.
void drawStars(QImage& image, Rng& rng, int count, float maxY, float brightness) {
    const int w = image.width();
    for (int i = 0; i < count; ++i) {
        const int x = static_cast<int>(rng.uniform() * w);
        const float fy = rng.uniform();
        const int y = static_cast<int>(fy * fy * maxY); // denser high up, away from the horizon glow
        // Cubing makes most stars faint: a draw of 0.5 gives 0.125. The last factor dims them by
        // up to 60% towards maxY.
        const float b = std::pow(rng.uniform(), 3.0f) * brightness * (1.0f - 0.6f * y / maxY);
        const float hue = rng.uniform();
        // About a fifth are bluish and a tenth warm; the rest are white.
        const Rgb tint = hue < 0.2f ? Rgb{0.8f, 0.88f, 1.0f} : (hue > 0.9f ? Rgb{1.0f, 0.9f, 0.75f} : Rgb{1, 1, 1});
        auto add = [&](int px, int py, float k) {
            // Needed for the glow, whose neighbours can lie outside the image, and for a maxY
            // beyond its height.
            if (px < 0 || py < 0 || px >= w || py >= image.height()) return;
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(py));
            line[px] = toQRgb(fromQRgb(line[px]) + tint * k);
        };
        add(x, y, 0.2f * brightness + b);
        if (b > 0.45f) {
            add(x - 1, y, b * 0.35f);
            add(x + 1, y, b * 0.35f);
            add(x, y - 1, b * 0.35f);
            add(x, y + 1, b * 0.35f);
        }
    }
}

} // namespace merlonia::assets
