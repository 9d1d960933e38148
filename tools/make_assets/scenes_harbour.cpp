// The harbour: a town on a green hillside, its quay, boats and lighthouse,
// all mirrored in the calm morning water.
#include "scene_kit.h"
#include "scenes.h"

#include <QPainterPath>
#include <cmath>

namespace merlonia::assets {
namespace {

// Builds a harbour view by stacking layers that are each mirrored in the water. Sky and bare water
// are shaded per pixel first; the hillside, town, quay and lighthouse are then painted on a
// separate layer and merged together with their reflection along the quay line. The boats follow
// one at a time, each on a layer of its own because each has its own mirror line, and the gulls go
// straight onto the result without a reflection. One random generator runs through trees, houses,
// boats and gulls, so an extra draw anywhere changes everything after it.
void drawHouse(QPainter& p, float x, float base, float wdt, float hgt, const QColor& wall, const QColor& roof,
               Rng& rng) {
    p.setPen(Qt::NoPen);
    // The right quarter of the house is its side wall, darkened to look shaded; the front takes
    // the other three quarters.
    p.setBrush(wall.darker(125));
    p.drawRect(QRectF(x + wdt * 0.75f, base - hgt, wdt * 0.25f, hgt));
    p.setBrush(wall);
    p.drawRect(QRectF(x, base - hgt, wdt * 0.75f, hgt));
    p.setBrush(roof);
    // The peak sits over the middle of the front, at 0.375 of the width. The darker triangle drawn
    // next covers the right part, turning it into the shaded slope.
    p.drawPolygon(QPolygonF({QPointF(x - 1, base - hgt), QPointF(x + wdt * 0.375f, base - hgt - wdt * 0.45f),
                             QPointF(x + wdt + 1, base - hgt), QPointF(x + wdt * 0.75f, base - hgt)}));
    p.setBrush(roof.darker(130));
    p.drawPolygon(QPolygonF({QPointF(x + wdt * 0.375f, base - hgt - wdt * 0.45f), QPointF(x + wdt + 1, base - hgt),
                             QPointF(x + wdt * 0.75f, base - hgt)}));
    // The colour is drawn once per house, so all its windows match.
    p.setBrush(rng.uniform() < 0.5f ? QColor(0x3a, 0x44, 0x55) : QColor(0x4a, 0x6a, 0x5a));
    // The floor of 1.5 pixels keeps windows visible on small houses, where 0.12 of the width would
    // be less.
    const float win = std::max(1.5f, wdt * 0.12f);
    // The loop stops 1.5 window widths above the ground, leaving room for a window 1.3 widths
    // tall. A house 20 wide and 20 high gets two rows of three, and the last column still ends on
    // the front wall.
    for (float wy = base - hgt * 0.75f; wy < base - win * 1.5f; wy += hgt * 0.35f)
        for (float wx = x + wdt * 0.12f; wx < x + wdt * 0.65f; wx += wdt * 0.25f)
            p.drawRect(QRectF(wx, wy, win, win * 1.3f));
}

void drawBoat(QPainter& p, float x, float waterline, float len, const QColor& hull, bool sail, Rng& rng) {
    // The hull is measured from the waterline: for a length of 100, hh is 18, the deck lies 18
    // above the water and the keel about 3 below.
    const float hh = len * 0.18f;
    QPainterPath body;
    body.moveTo(x - len / 2, waterline - hh);
    body.lineTo(x + len / 2 + len * 0.06f, waterline - hh * 1.25f);
    body.quadTo(x + len * 0.42f, waterline + hh * 0.2f, x + len * 0.3f, waterline + hh * 0.15f);
    body.lineTo(x - len * 0.42f, waterline + hh * 0.15f);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(hull);
    p.drawPath(body);
    p.setBrush(QColor(0xf4, 0xf0, 0xe6));
    p.drawRect(QRectF(x - len / 2, waterline - hh, len * 1.04f, hh * 0.18f));
    p.setBrush(QColor(0xe8, 0xe4, 0xda));
    p.drawRect(QRectF(x - len * 0.2f, waterline - hh * 1.9f, len * 0.28f, hh * 0.9f));
    p.setBrush(QColor(0x46, 0x5a, 0x70));
    p.drawRect(QRectF(x - len * 0.16f, waterline - hh * 1.7f, len * 0.08f, hh * 0.35f));
    // Drawn whether or not there is a sail, so switching a sail on or off leaves the later random
    // numbers unchanged.
    const float mast = len * rng.range(0.9f, 1.2f);
    p.setPen(QPen(QColor(0x5a, 0x4a, 0x3a), std::max(1.0f, len * 0.02f)));
    p.drawLine(QPointF(x + len * 0.1f, waterline - hh), QPointF(x + len * 0.1f, waterline - hh - mast));
    if (sail) {
        // The mast's pen has to be cleared, or the sail would get an outline.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf8, 0xf4, 0xe8));
        p.drawPolygon(
            QPolygonF({QPointF(x + len * 0.12f, waterline - hh - mast), QPointF(x + len * 0.12f, waterline - hh * 1.3f),
                       QPointF(x + len * 0.55f, waterline - hh * 1.3f)}));
    }
}

} // namespace

QImage paintHarbour(int w, int h) {
    const Noise noise(71), land(72), water(73);
    const float W = static_cast<float>(w), H = static_cast<float>(h);
    // A whole number, because it is a row index as well as the line about which the town is
    // mirrored.
    const int quay = static_cast<int>(H * 0.56f);

    QImage image = shadePixels(w, h, [&](float x, float y) -> Rgb {
        Rgb sky = mix(hex(0x7ab4e4), hex(0xf2e6d0), std::pow(clamp01(y / quay), 1.3f));
        const float cl =
            smooth(0.05f, 0.5f, noise.fbm(x / (W * 0.3f), y / (H * 0.06f), 5)) * (1 - smooth(0.25f, 0.45f, y / H));
        sky = mix(sky, hex(0xfffaf2), cl * 0.8f);
        if (y >= quay) {
            // Calm water: slow swells of light and shade.
            const float d = (y - quay) / (H - quay);
            const float swell = water.fbm(x / 80.0f, (y - quay) * (y - quay) / 60.0f, 4);
            // The square root makes the water darken quickly near the quay and slowly further
            // down: a quarter of the way down, half the change is done.
            return mix(hex(0x6a9ab4), hex(0x2a5a78), std::sqrt(d)) * (0.95f + 0.12f * swell);
        }
        return sky;
    });

    // The hillside, the town, the quay and the lighthouse go on one layer so
    // that the water can mirror them.
    QImage layer = newLayer(image);
    const Profile hillTop(w, [&](float x) {
        return H * 0.26f - H * 0.09f * land.fbm1(x / (W * 0.3f), 4) + H * 0.14f * smooth(W * 0.55f, W, x);
    });
    // The hillside stops at the quay row, so no land is painted where the water lies.
    for (int y = 0; y < quay; ++y) {
        // The cast treats each pixel as one 32-bit value, so the layer must have such a format.
        QRgb* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const float top = hillTop(static_cast<float>(x));
            // Pixels above the hill are left as the new layer had them, so that no land colour
            // lands on the sky.
            if (y < top) continue;
            const float g = land.fbm(x / 14.0f, y / 14.0f, 4);
            Rgb c = mix(hex(0x7aa85a), hex(0x3e6e3a), smooth(top, top + H * 0.22f, static_cast<float>(y)));
            c = mix(c, hex(0x9ab4b8), 0.25f * (1 - smooth(top, top + H * 0.12f, static_cast<float>(y))));
            // Sets the alpha bits to opaque whatever the colour conversion returns.
            line[x] = toQRgb(c * (0.88f + 0.25f * g)) | 0xff000000;
        }
    }
    Rng rng(74);
    {
        // The block ends the painter's life before the layer is merged below.
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        // Round trees dotted up the slope.
        for (int i = 0; i < 70; ++i) {
            const float x = rng.uniform() * W;
            const float y = hillTop(x) + rng.range(2, H * 0.12f);
            const float r = W * rng.range(0.006f, 0.012f);
            lp.setPen(Qt::NoPen);
            lp.setBrush(QColor(0x2e, 0x5a, 0x2c));
            // The darker disc is shifted down and to the right, so it shows as the shaded side of
            // the crown.
            lp.drawEllipse(QPointF(x + r * 0.3f, y + r * 0.2f), r, r);
            lp.setBrush(QColor(0x4a, 0x80, 0x3a));
            lp.drawEllipse(QPointF(x, y), r * 0.8f, r * 0.8f);
        }
        // Rows of houses climbing from the quay, the back rows smaller.
        const QColor walls[] = {QColor(0xf2, 0xe4, 0xc0), QColor(0xe0, 0x8a, 0x5a), QColor(0xf6, 0xf2, 0xea),
                                QColor(0x8a, 0xb4, 0xd0), QColor(0xe8, 0xc0, 0x50), QColor(0xd0, 0x6a, 0x6a)};
        const QColor roofs[] = {QColor(0xa8, 0x3c, 0x2a), QColor(0x7a, 0x3a, 0x30), QColor(0x5a, 0x5a, 0x66)};
        // The back row comes first so that nearer roofs overlap it. With W = 1000 the houses grow
        // from 22 pixels wide in row 3 to 34 in row 0.
        for (int row = 3; row >= 0; --row) {
            const float base = quay - H * 0.035f - row * H * 0.055f;
            const float size = W * (0.034f - row * 0.004f);
            // The random start staggers the rows. A step is at least one house width, so
            // neighbouring walls do not overlap, and the higher rows stop further left.
            for (float x = -size * 0.5f + rng.range(0, size); x < W * (0.72f - row * 0.05f);
                 x += size * rng.range(1.0f, 1.35f)) {
                const float hgt = size * rng.range(0.8f, 1.3f);
                drawHouse(lp, x, base + rng.range(-1, 1), size, hgt, walls[rng.next() % 6], roofs[rng.next() % 3], rng);
            }
        }
        // A church tower above the roofs.
        const float cx = W * 0.34f, cb = quay - H * 0.2f;
        lp.setBrush(QColor(0xf0, 0xea, 0xdc));
        lp.drawRect(QRectF(cx, cb - H * 0.16f, W * 0.022f, H * 0.16f));
        lp.setBrush(QColor(0x4a, 0x6a, 0x5a));
        lp.drawPolygon(QPolygonF({QPointF(cx - 1, cb - H * 0.16f), QPointF(cx + W * 0.011f, cb - H * 0.26f),
                                  QPointF(cx + W * 0.022f + 1, cb - H * 0.16f)}));
        // The stone quay along the water.
        lp.setBrush(QColor(0x9a, 0x92, 0x84));
        lp.drawRect(QRectF(0, quay - H * 0.035f, W * 0.8f, H * 0.035f));
        lp.setBrush(QColor(0x7a, 0x72, 0x66));
        lp.drawRect(QRectF(0, quay - H * 0.012f, W * 0.8f, H * 0.012f));
        // The pier running out to the lighthouse.
        lp.setBrush(QColor(0x8a, 0x84, 0x78));
        // Starts at 0.78 W, slightly inside the quay's end at 0.8 W, so the two join without a
        // gap.
        lp.drawRect(QRectF(W * 0.78f, quay - H * 0.025f, W * 0.16f, H * 0.025f));
        const float lx = W * 0.9f, lw = W * 0.028f, lh = H * 0.22f, lb = quay - H * 0.025f;
        // Red and white bands are stacked from the bottom up. The width shrinks to 70 percent at
        // the top, and each band's upper edge is the next one's lower edge, so the sides stay
        // straight.
        for (int band = 0; band < 5; ++band) {
            lp.setBrush(band % 2 ? QColor(0xf6, 0xf4, 0xee) : QColor(0xc8, 0x2a, 0x2a));
            const float t0 = band / 5.0f, t1 = (band + 1) / 5.0f;
            lp.drawPolygon(QPolygonF({QPointF(lx - lw * (1 - 0.3f * t0) / 2, lb - lh * t0),
                                      QPointF(lx + lw * (1 - 0.3f * t0) / 2, lb - lh * t0),
                                      QPointF(lx + lw * (1 - 0.3f * t1) / 2, lb - lh * t1),
                                      QPointF(lx - lw * (1 - 0.3f * t1) / 2, lb - lh * t1)}));
        }
        // The lantern is layered: a dark box, a smaller lit pane inside it, then the red cap
        // resting on its top.
        lp.setBrush(QColor(0x30, 0x30, 0x34));
        lp.drawRect(QRectF(lx - lw * 0.45f, lb - lh - H * 0.03f, lw * 0.9f, H * 0.03f));
        lp.setBrush(QColor(0xff, 0xe8, 0x90));
        lp.drawRect(QRectF(lx - lw * 0.3f, lb - lh - H * 0.026f, lw * 0.6f, H * 0.022f));
        lp.setBrush(QColor(0xc8, 0x2a, 0x2a));
        lp.drawPolygon(QPolygonF({QPointF(lx - lw * 0.5f, lb - lh - H * 0.03f), QPointF(lx, lb - lh - H * 0.055f),
                                  QPointF(lx + lw * 0.5f, lb - lh - H * 0.03f)}));
    }
    composeWithReflection(image, layer, quay, water, 0.75f, hex(0x2a5a78));

    // Boats at their moorings, each mirrored below its own waterline.
    const struct {
        float x, y, len;
        QColor hull;
        bool sail;
    } boats[] = {
        {0.18f, 0.62f, 0.09f, QColor(0x2a, 0x4a, 0x8a), false}, {0.42f, 0.60f, 0.07f, QColor(0xc8, 0x34, 0x2a), true},
        {0.60f, 0.66f, 0.11f, QColor(0xf2, 0xf0, 0xe8), true},  {0.30f, 0.78f, 0.16f, QColor(0x1e, 0x6a, 0x5a), false},
        {0.76f, 0.86f, 0.20f, QColor(0xd8, 0x8a, 0x20), true},
    };
    for (const auto& b : boats) {
        QImage boatLayer = newLayer(image);
        QPainter bp(&boatLayer);
        bp.setRenderHint(QPainter::Antialiasing);
        drawBoat(bp, W * b.x, H * b.y, W * b.len, b.hull, b.sail, rng);
        // The painter is finished before the layer it draws on is read by the merge.
        bp.end();
        // The mirror line lies just under the keel. For the last boat at 1000 by 600 it is row
        // 522, while the hull reaches down to about 521.4; a higher line would cut into the hull.
        composeWithReflection(image, boatLayer, static_cast<int>(H * b.y + W * b.len * 0.03f), water, 0.6f,
                              hex(0x2a5a78));
    }
    // Gulls.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x48, 0x58), 1.3f));
    for (int i = 0; i < 5; ++i) {
        const QPointF c(W * rng.range(0.45f, 0.8f), H * rng.range(0.08f, 0.22f));
        const float span = W * rng.range(0.008f, 0.014f);
        QPainterPath gull;
        // Each wing is a curve arching above the body, and the two mirror each other about c.
        gull.moveTo(c - QPointF(span, span * 0.3f));
        gull.quadTo(c - QPointF(span * 0.5f, span * 0.6f), c);
        gull.quadTo(c + QPointF(span * 0.5f, -span * 0.6f), c + QPointF(span, -span * 0.3f));
        p.setBrush(Qt::NoBrush);
        p.drawPath(gull);
    }
    return image;
}

} // namespace merlonia::assets
