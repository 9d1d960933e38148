// The sunny scenes: the beach, the flower field and the harbour.
#include "scene_kit.h"
#include "scenes.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace merlonia::assets {
namespace {

// Fair-weather cumulus: fbm above a threshold, shaded grey underneath.
Rgb cumulus(const Noise& noise, Rgb sky, float x, float y, float scale, float cover) {
    // Dividing y by a smaller scale makes the clouds wider than they are tall.
    const float n = noise.fbm(x / scale, y / (scale * 0.55f), 6);
    // A lower cover gives more cloud: the beach passes 0.2, the flower field 0.12. The 0.12 band
    // above it softens the edges.
    const float a = smooth(cover, cover + 0.12f, n);
    // Clear sky skips the second, equally costly noise sum.
    if (a <= 0) return sky;
    // Lit from above: a pixel with more cloud over it than under it is in shade.
    const float over = noise.fbm(x / scale, (y - scale * 0.06f) / (scale * 0.55f), 6);
    // Equal density here and above gives 0.05, the middle of the first band, so half shade
    // weighted 0.7, or 0.35. The second term darkens the thick cores.
    const float shade = smooth(-0.05f, 0.15f, over - n + 0.05f) * 0.7f + smooth(cover + 0.1f, cover + 0.3f, n) * 0.3f;
    const Rgb cloud = mix(hex(0xffffff), hex(0xa8b4c8), clamp01(shade) * 0.75f);
    return mix(sky, cloud, a);
}

} // namespace

// Shades sky, sea and sand pixel by pixel, then paints the palm over them. All seeds are fixed, so
// a given size gives the same picture on each run.
QImage paintBeach(int w, int h) {
    const Noise noise(41), waves(42);
    const float W = static_cast<float>(w), H = static_cast<float>(h);
    const float horizon = H * 0.42f;

    // The shore tilts: without the noise, a 150 pixel high image has it at row 99 on the left and
    // 91.5 on the right. It has to stay below the horizon, because the sea shading divides by the
    // distance between them.
    const Profile shoreLine(
        w, [&](float x) { return H * 0.66f + H * 0.035f * waves.fbm1(x / (W * 0.25f), 3) - x / W * H * 0.05f; });

    QImage image = shadePixels(w, h, [&](float x, float y) -> Rgb {
        if (y < horizon) {
            Rgb sky = mix(hex(0x2f7fd0), hex(0xc4e6f6), std::pow(y / horizon, 1.5f));
            const float sun = std::hypot(x - W * 0.82f, y - H * 0.1f);
            // The glow decays exponentially: at a width of 200 it adds half of its colour at the
            // centre and about 0.18 of it 16 pixels away.
            sky = sky + hex(0xfff0c0) * (0.5f * std::exp(-sun / (W * 0.08f)));
            return cumulus(noise, sky, x, y * 1.6f, W * 0.35f, 0.2f);
        }
        const float shore = shoreLine(x);
        if (y < shore) {
            // Runs from 0 at the horizon to 1 at the shore, and drives both the water colour and
            // the waves.
            const float t = (y - horizon) / (shore - horizon);
            Rgb sea = ramp({hex(0x1c5a94), hex(0x2280a8), hex(0x36b4b8), hex(0x6ad8c8)}, std::pow(t, 1.4f));
            // Lines of breaking crests, closer together near the shore.
            const float phase = std::pow(t, 0.6f) * 9 + waves.fbm(x / 35.0f, y / 8.0f, 3) * 0.8f;
            // Only the tops of the sine become crests, roughly nine cycles over the whole sea; the
            // second factor leaves the far water, below t = 0.2, without them.
            const float crest = smooth(0.82f, 0.97f, std::sin(phase * 6.283f)) * smooth(0.2f, 0.6f, t);
            sea = mix(sea, hex(0xf4fbfb), crest * (0.4f + 0.5f * smooth(0.0f, 0.5f, waves.at(x / 10, y / 4) + 0.2f)));
            const float foam = smooth(shore - 4, shore, y);
            return mix(sea, hex(0xf8fbf6), foam * 0.85f);
        }
        // The edges are given in reverse, so wetness is 1 at the shoreline and falls to 0 over 6%
        // of the height further down, 9 pixels for a height of 150.
        const float wet = smooth(shore + H * 0.06f, shore, y);
        const float grain = noise.at(x / 1.5f, y / 1.5f) * 0.04f + noise.fbm(x / 25, y / 10, 3) * 0.05f;
        Rgb sand = mix(hex(0xf0dcaa), hex(0xc9a677), wet * 0.8f);
        return sand + Rgb{grain, grain, grain * 0.8f};
    });

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Palm measures are in pixels of a 200 pixel wide image; s scales them to the real width.
    const float s = W / 200.0f;
    // The palm's trunk, bending towards the sea, ringed where old fronds fell.
    const QPointF root(W * 0.16f, H * 1.02f), bend(W * 0.12f, H * 0.5f), crown(W * 0.30f, H * 0.2f);
    // A quadratic Bezier curve from root to crown. The bend point only pulls the curve and is not
    // on it, and the root lies just below the image so the cut end stays out of sight.
    auto trunkAt = [&](float t) {
        const float u = 1 - t;
        return root * (u * u) + bend * (2 * u * t) + crown * (t * t);
    };
    // Drawn as 40 short lines because a single stroke can neither taper nor change colour. The
    // width goes from 6.5 to about 3 units, and every third piece is dark to form the rings.
    for (int i = 0; i < 40; ++i) {
        const float t = i / 40.0f;
        const QPointF a = trunkAt(t), b = trunkAt(t + 1 / 40.0f);
        const float width = (6.5f - 3.5f * t) * s;
        p.setPen(
            QPen(i % 3 == 0 ? QColor(0x5a, 0x3e, 0x24) : QColor(0x86, 0x62, 0x3c), width, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a, b);
    }
    // Fronds: curved leaves drooping from the crown in every direction.
    Rng rng(43);
    const QPointF top = trunkAt(1);
    for (int i = 0; i < 9; ++i) {
        // Nine steps of 0.72 radians span -2.9 to 2.86, almost a full turn; the random part breaks
        // up the even spacing.
        const float ang = -2.9f + i * 0.72f + rng.range(-0.15f, 0.15f);
        const float len = W * rng.range(0.17f, 0.24f);
        // The added 0.45 of the length makes the tips hang: a frond pointing straight up ends only
        // 0.1 of its length above the crown, one pointing down a full length below it.
        const QPointF tip = top + QPointF(std::cos(ang) * len, std::sin(ang) * len * 0.55f + len * 0.45f);
        const QPointF mid = top + QPointF(std::cos(ang) * len * 0.5f, std::sin(ang) * len * 0.5f - len * 0.15f);
        // Lies at right angles to the line from crown to tip and sets how far the two leaf edges
        // bulge apart.
        const QPointF n(-(tip - top).y() / len * 4 * s, (tip - top).x() / len * 4 * s);
        QPainterPath leaf;
        leaf.moveTo(top);
        leaf.quadTo(mid + n, tip);
        leaf.quadTo(mid - n, top);
        p.setPen(QPen(QColor(0x1f, 0x56, 0x22), 0.8f));
        p.setBrush(i % 2 ? QColor(0x2e, 0x7c, 0x2e) : QColor(0x3b, 0x92, 0x34));
        p.drawPath(leaf);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5a, 0x40, 0x20));
    // Drawn after the fronds, so these three dark dots cover the point where the leaves meet.
    for (const QPointF d : {QPointF(-2, 3), QPointF(2, 4), QPointF(0, 6)}) p.drawEllipse(top + d * s, 2 * s, 2 * s);
    // The palm's shadow on the sand.
    p.setBrush(QColor(0x80, 0x60, 0x40, 60));
    p.drawEllipse(QPointF(W * 0.26f, H * 0.97f), W * 0.16f, H * 0.03f);
    return image;
}

// Shades the landscape first, then adds flowers and grass with the painter, from far to near.
QImage paintFlowerField(int w, int h) {
    const Noise noise(51), land(52);
    const float W = static_cast<float>(w), H = static_cast<float>(h);
    const float horizon = H * 0.45f;

    const Profile hillTops(w, [&](float x) { return horizon - H * 0.05f - H * 0.06f * land.fbm1(x / (W * 0.3f), 4); });
    // The absolute value lets the tree line only rise from its base, giving rounded crowns with
    // sharp gaps. The offset of 20 reads another stretch of the noise than the hills do.
    const Profile treeTops(
        w, [&](float x) { return horizon - H * 0.02f - H * 0.02f * std::fabs(land.fbm1(x / 7.0f + 20, 3)) * 3; });

    QImage image = shadePixels(w, h, [&](float x, float y) -> Rgb {
        Rgb sky = mix(hex(0x3a80d8), hex(0xd2e8f6), std::pow(y / horizon, 1.2f));
        // Clouds are left out below the horizon, where the meadow covers the sky anyway.
        Rgb c = y < horizon ? cumulus(noise, sky, x, y, W * 0.22f, 0.12f) : sky;
        const float hills = hillTops(x);
        // From here each later test paints over the earlier result, so hills, trees and meadow
        // must stay in this order.
        if (y > hills) c = mix(hex(0x7a9ab8), hex(0x8aa8a8), smooth(hills, horizon, y));
        const float treeLine = treeTops(x);
        if (y > treeLine) c = mix(hex(0x2c4a2a), hex(0x3a5c30), land.at(x / 3, y / 3) * 0.5f + 0.5f);
        if (y > horizon) {
            // The meadow: texture stretched with distance, greener and darker near us.
            const float t = (y - horizon) / (H - horizon);
            // Imitates perspective: the value drops from 20 at the horizon to about 0.95 at the
            // bottom edge, so texture rows crowd together far away.
            const float depth = 1.0f / (0.05f + t);
            const float g = land.fbm(x / W * 8 * (0.3f + t), depth * 0.8f, 5);
            c = mix(hex(0x9ab84e), hex(0x4a8a2a), smooth(0, 1, t));
            c = c * (0.9f + 0.25f * g);
            // Drifts of colour in the distance where flowers are too small to see.
            const float drift = smooth(0.1f, 0.4f, noise.fbm(x / 60.0f, depth * 1.5f, 3));
            const float dots = smooth(0.2f, 0.6f, land.at(x * 1.3f, y * 2.1f)) * (1 - t);
            const Rgb bloom = noise.at(x / 40.0f + 3, depth * 2) > 0 ? hex(0xe0302a) : hex(0xf2d030);
            c = mix(c, bloom, clamp01(dots * (0.3f + drift)));
        }
        return c;
    });

    // kind is 0 to 3 and indexes both colour tables below; 0 is the poppy.
    struct Flower {
        float x, y, size;
        int kind;
    };
    Rng rng(53);
    std::vector<Flower> flowers;
    for (int i = 0; i < 3200; ++i) {
        // The power below 1 shifts flowers slightly towards the viewer: a draw of 0.5 becomes
        // about 0.55.
        const float t = std::pow(rng.uniform(), 0.85f);
        const float y = horizon + 2 + t * (H - horizon);
        const float x = rng.uniform() * W;
        // Poppies grow in drifts; daisies and buttercups everywhere.
        const float drift = noise.fbm(x / 60.0f, 1.0f / (0.05f + t) * 1.5f, 3);
        // The drift uses the same noise and scaling as the distant colour in the shading, so
        // poppies gather in the same places. A drift of 0.2 gives them a 55% chance; otherwise the
        // three other kinds are equally likely.
        int kind = rng.uniform() < 0.35f + drift ? 0 : 1 + static_cast<int>(rng.uniform() * 3);
        // Size grows with the square of nearness: at a width of 480 and a middle random factor, it
        // is about 2 halfway down and 6.4 at the bottom edge.
        flowers.push_back({x, y, 0.6f + t * t * W * 0.012f * rng.range(0.7f, 1.3f), kind});
    }
    // Far flowers come first, so nearer ones overlap them.
    std::sort(flowers.begin(), flowers.end(), [](const Flower& a, const Flower& b) { return a.y < b.y; });
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor petals[4] = {QColor(0xd8, 0x22, 0x28), QColor(0xf6, 0xd2, 0x2a), QColor(0xfb, 0xfb, 0xf4),
                              QColor(0x8c, 0x5c, 0xd0)};
    const QColor centres[4] = {QColor(0x2a, 0x10, 0x10), QColor(0xd0, 0x90, 0x10), QColor(0xf0, 0xc0, 0x20),
                               QColor(0xf0, 0xe0, 0x80)};
    for (const Flower& f : flowers) {
        // Small flowers get no stem. Sizes above 2.5 and up to 3 have a stem but are still drawn
        // as a single dot.
        if (f.size > 2.5f) {
            p.setPen(QPen(QColor(0x2e, 0x6a, 0x22), std::max(0.8f, f.size * 0.15f)));
            p.drawLine(QPointF(f.x, f.y), QPointF(f.x + f.size * 0.2f, f.y + f.size * 2.2f));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(petals[f.kind]);
        if (f.size > 3.0f) {
            for (int k = 0; k < 5; ++k) {
                // 1.2566 is a fifth of a full turn in radians. Adding the position turns each
                // flower differently without using up a random value.
                const float a = k * 1.2566f + f.x;
                p.drawEllipse(QPointF(f.x + std::cos(a) * f.size * 0.5f, f.y + std::sin(a) * f.size * 0.35f),
                              f.size * 0.45f, f.size * 0.35f);
            }
            // The centre comes last, on top of the inner ends of the petals.
            p.setBrush(centres[f.kind]);
            p.drawEllipse(QPointF(f.x, f.y), f.size * 0.25f, f.size * 0.2f);
        } else {
            p.drawEllipse(QPointF(f.x, f.y), f.size * 0.6f, f.size * 0.45f);
        }
    }
    // Tall grass in front, swaying.
    for (int i = 0; i < 260; ++i) {
        const float x = rng.uniform() * W;
        const float len = H * rng.range(0.05f, 0.14f);
        QPainterPath blade;
        // Blades start 2 pixels below the image so their lower ends do not show.
        blade.moveTo(x, H + 2);
        blade.quadTo(x + rng.range(-4, 4), H - len * 0.5f, x + rng.range(-12, 12), H - len);
        p.setPen(QPen(rng.uniform() < 0.5f ? QColor(0x2a, 0x6a, 0x1e) : QColor(0x4a, 0x8c, 0x2a), rng.range(1, 2.5f)));
        // Without this, the brush left from the last flower would fill the area under each curved
        // blade.
        p.setBrush(Qt::NoBrush);
        p.drawPath(blade);
    }
    return image;
}

} // namespace merlonia::assets
