// The mountain and forest scenes.
#include "scene_kit.h"
#include "scenes.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace merlonia::assets {

// Paints a snowy mountain range and an autumn wood, both by alternating between per-pixel passes
// and a painter. The first pass lays down sky, land and haze, the painter adds trees, and a second
// pass then rewrites pixels over them: the meadow hides the firs' feet, and the canopy and sun
// rays cover the trunks. The painter is ended before that second pass and begun again for the
// foreground, so the order of the stages matters. Skylines and the path are functions of position
// that several stages reuse, which keeps the shapes aligned.
QImage paintSnowPeaks(int w, int h) {
    const Noise noise(61), rock(62);
    const float W = static_cast<float>(w), H = static_cast<float>(h);
    // Peaks from back to front; a nearer one hides the foot of the one behind.
    struct Peak {
        // x is a fraction of the width and top a fraction of the height. slope is the fall in
        // pixels per pixel sideways, and haze is a blending weight.
        float x, top, slope, haze;
    };
    // The last two summits lie just outside the left and right borders, so only their inner flanks
    // frame the view.
    const Peak peaks[] = {{0.62f, 0.11f, 1.0f, 0.18f},
                          {0.24f, 0.21f, 0.95f, 0.08f},
                          {1.02f, 0.33f, 1.1f, 0.0f},
                          {-0.04f, 0.37f, 0.9f, 0.0f}};
    // Must match the number of entries above, since it bounds the loops over both peaks and
    // ridges.
    constexpr int kPeaks = 4;
    std::vector<Profile> ridges;
    for (int i = 0; i < kPeaks; ++i) {
        const Peak pk = peaks[i];
        // pk and i are copied because both end with this turn of the loop, while the noise and the
        // size are shared by reference.
        ridges.emplace_back(w, [&, pk, i](float x) {
            // A straight-sided tent roughened by two sizes of noise. At 1000 by 600 the first
            // summit is at (620, 66), and 100 pixels to the side the ridge is at 166 before noise.
            return H * pk.top + std::fabs(x - W * pk.x) * pk.slope +
                   H * 0.035f * noise.fbm1(x / (W * 0.05f) + i * 13, 5) +
                   H * 0.015f * noise.fbm1(x / (W * 0.012f) + 5 + i * 7, 2);
        });
    }
    const Profile farRange(
        w, [&](float x) { return H * 0.42f - H * 0.22f * std::fabs(noise.fbm1(x / (W * 0.2f) + 30, 4)); });
    const Profile meadowTop(w, [&](float x) { return H * 0.86f - H * 0.03f * noise.fbm1(x / (W * 0.3f) + 60, 3); });

    QImage image = shadePixels(w, h, [&](float x, float y) -> Rgb {
        Rgb c = ramp({hex(0x1c4a98), hex(0x4f86cc), hex(0xb4d4f0)}, std::pow(y / (H * 0.65f), 1.2f));
        const float far = farRange(x);
        if (y > far) {
            const float snow = smooth(far + H * 0.08f, far + H * 0.02f, y);
            c = mix(hex(0x8aa4c8), hex(0xe4eef8), snow * 0.8f);
        }
        // The last match wins, so the nearest peak covering the pixel is chosen; -1 leaves the
        // background as it is.
        int front = -1;
        for (int i = 0; i < kPeaks; ++i)
            if (y > ridges[i](x)) front = i;
        if (front >= 0) {
            const Peak& pk = peaks[front];
            // Light from the left: the face west of each crest is sunlit. The
            // crest line wanders as it comes down from the summit.
            const float crest = W * pk.x + (y - H * pk.top) * 0.3f + W * 0.05f * rock.fbm(y / 40.0f, pk.x * 9, 3);
            const float sunlit = smooth(crest + 2, crest - 2, x);
            const float gully = rock.ridged(x / 24.0f + front * 10, y / 40.0f, 5);
            const float detail = rock.fbm(x / 5.0f, y / 5.0f, 3);
            const float snowY = H * 0.50f + H * 0.06f * noise.fbm(x / 40.0f, 3.3f, 3);
            // Snow depends on the height above the snow line, shifted by rock shape, sun and fine
            // noise. With those shifts at zero it starts at the line and is complete 0.024 H above
            // it, 12 pixels at H = 500.
            const float amount = (snowY - y) / H * 5 + (gully - 0.55f) * 1.4f + sunlit * 0.15f + detail * 0.35f;
            const float snow = smooth(0.0f, 0.12f, amount);
            // The clamp is needed because the noise terms can push the sum past either end.
            // Without them a sunlit face gets 0.87 and a shaded one 0.12.
            const float light = clamp01(sunlit * 0.75f + (gully - 0.5f) * 0.5f + detail * 0.15f + 0.12f);
            const Rgb rockC = mix(hex(0x42404e), hex(0x8e7f70), light);
            const Rgb snowC = mix(hex(0x8ea6d2), hex(0xf6f8fc), light);
            c = mix(rockC, snowC, snow);
            // Haze thickens towards the valley, so the farthest peak goes from 0.18 at its top to
            // 0.53 at its foot.
            c = mix(c, hex(0xb4c8e4), pk.haze + 0.35f * smooth(H * 0.45f, H * 0.75f, y));
        }
        if (y > meadowTop(x)) {
            const float roll = noise.fbm(x / (W * 0.25f), y / (H * 0.05f), 4);
            c = mix(hex(0xf2f6fc), hex(0xa8bcdc), smooth(-0.2f, 0.5f, roll) * 0.6f);
        }
        return c;
    });

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(63);
    // Fir forest at the foot of the mountains, with a dusting of snow.
    for (int row = 0; row < 3; ++row) {
        const float base = H * (0.70f + 0.06f * row);
        const float size = H * (0.06f + 0.025f * row);
        const QColor colour =
            row == 0 ? QColor(0x2a, 0x44, 0x46) : (row == 1 ? QColor(0x1c, 0x36, 0x2e) : QColor(0x12, 0x2a, 0x22));
        for (float x = -5; x < W + 5; x += size * rng.range(0.12f, 0.25f)) {
            const float hgt = size * rng.range(0.7f, 1.3f);
            drawFir(p, x, base + rng.range(0, H * 0.08f), hgt, hgt * 0.42f, colour, rng);
        }
    }
    // The painter must let go of the image before the pixels are rewritten directly.
    p.end();
    // Redraw the meadow over the trees' feet.
    adjustPixels(image, [&](float x, float y, Rgb c) {
        if (y <= meadowTop(x)) return c;
        const float roll = noise.fbm(x / (W * 0.25f), y / (H * 0.05f), 4);
        const float sparkle = smooth(0.6f, 0.7f, rock.at(x / 1.3f, y / 1.3f)) * 0.08f;
        return mix(hex(0xf2f6fc), hex(0xa8bcdc), smooth(-0.2f, 0.5f, roll) * 0.6f) + Rgb{sparkle, sparkle, sparkle};
    });
    p.begin(&image);
    // Beginning again resets the painter's settings, so the hint has to be repeated.
    p.setRenderHint(QPainter::Antialiasing);
    // These firs come after the meadow pass and therefore stand on the snow in full.
    for (const float x : {W * 0.08f, W * 0.14f, W * 0.86f}) {
        const float hgt = H * rng.range(0.16f, 0.22f);
        drawFir(p, x, H * 0.95f, hgt, hgt * 0.4f, QColor(0x10, 0x28, 0x1e), rng);
    }
    return image;
}

// Shades glade and ground, paints the trunks from far to near, lays canopy and rays over them, and
// finishes with falling leaves.
QImage paintAutumnForest(int w, int h) {
    const Noise noise(81), leaves(82), bark(83);
    const float W = static_cast<float>(w), H = static_cast<float>(h);
    const float ground = H * 0.58f;
    const float gx = W * 0.56f, gy = H * 0.36f; // where the low sun breaks through
    const Rgb litter[] = {hex(0x6a2a14), hex(0xb8461c), hex(0xe0801e), hex(0xf0b838), hex(0x8a5a2a)};
    // Half the path's width at a given row, meant for rows from ground downwards. With W = 1000 it
    // grows from 20 pixels at the far end to 340 at the bottom edge.
    auto pathHalf = [&](float y) { return W * 0.02f + (y - ground) / (H - ground) * W * 0.32f; };
    auto pathCentre = [&](float y) {
        return gx + (y - ground) / (H - ground) * (-W * 0.08f) + W * 0.03f * std::sin(y / 25.0f);
    };

    QImage image = shadePixels(w, h, [&](float x, float y) -> Rgb {
        const float d = std::hypot((x - gx) / W, (y - gy) / H);
        Rgb c = mix(hex(0xfbe8b4), hex(0xb87a40), smooth(0.0f, 0.6f, d));
        // Distant trees' foliage, soft with haze.
        const float far = leaves.fbm(x / 30.0f, y / 30.0f, 5) + 0.35f - y / H * 0.6f;
        c = mix(c, mix(hex(0xe0a060), hex(0xc87a40), leaves.at(x / 9, y / 9) * 0.5f + 0.5f),
                smooth(0.0f, 0.25f, far) * 0.6f);
        if (y > ground) {
            const float t = (y - ground) / (H - ground);
            // The leaf pattern grows from 1.5 to 6.5 pixels towards the viewer, and halving it
            // vertically makes the leaves lie flat.
            const float scale = 1.5f + t * 5;
            const float n = noise.fbm(x / scale, y / (scale * 0.5f), 3) * 0.5f + 0.5f;
            Rgb leaf = ramp(litter, n);
            const float onPath = smooth(pathHalf(y), pathHalf(y) * 0.8f, std::fabs(x - pathCentre(y)));
            const Rgb earth = mix(hex(0x9a6838), hex(0x6a4424), noise.at(x / 4, y / 2) * 0.5f + 0.5f);
            // On the path earth shows through except where the noise is high, leaving scattered
            // leaves; off the path the litter is unbroken.
            leaf = mix(leaf, mix(earth, leaf, smooth(0.5f, 0.7f, n)), onPath);
            // The litter starts at 60 percent and is solid after 0.15 of the way down, which
            // softens the line where ground meets background.
            c = mix(mix(c, leaf, 0.6f), leaf, smooth(0.0f, 0.15f, t));
        }
        return c;
    });

    // Trunks, far to near: the far ones pale with haze, the near ones dark with bark.
    struct Trunk {
        // x is in pixels; depth runs from 0 for the farthest trunk to 1 for the nearest.
        float x, depth;
    };
    Rng rng(84);
    std::vector<Trunk> trunks;
    for (int i = 0; i < 22; ++i) {
        // The power favours distant trunks: a draw of 0.5 becomes a depth of about 0.35.
        const float depth = std::pow(rng.uniform(), 1.5f);
        const float base = ground + depth * (H - ground) * 0.9f;
        float x = rng.uniform() * W;
        // Keeps trunks off the path by moving them to 1.2 half-widths from its centre. With the
        // centre at 560 and a half-width of 100, a trunk at 600 moves to 680.
        if (std::fabs(x - pathCentre(base)) < pathHalf(base) * 1.1f)
            x = x < pathCentre(base) ? pathCentre(base) - pathHalf(base) * 1.2f
                                     : pathCentre(base) + pathHalf(base) * 1.2f;
        trunks.push_back({x, depth});
    }
    std::sort(trunks.begin(), trunks.end(), [](const Trunk& a, const Trunk& b) { return a.depth < b.depth; });
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (const Trunk& t : trunks) {
        // Repeats the formula used when the trunk was placed; if the two differ, trunks may end up
        // standing on the path.
        const float base = ground + t.depth * (H - ground) * 0.9f;
        // Squaring the depth keeps most trunks slim. With W = 1000 the width is 12 at depth 0, 32
        // at 0.5 and 92 at 1.
        const float wdt = W * (0.012f + 0.08f * t.depth * t.depth);
        const Rgb dark = mix(hex(0xc09a70), hex(0x3a2818), smooth(0.0f, 0.5f, t.depth));
        QLinearGradient grad(t.x - wdt / 2, 0, t.x + wdt / 2, 0);
        grad.setColorAt(0.0, qcolor(dark * 0.8f));
        grad.setColorAt(0.35, qcolor(mix(dark, hex(0xf0c080), 0.25f)));
        grad.setColorAt(1.0, qcolor(dark * 0.6f));
        p.setBrush(grad);
        QPainterPath trunk;
        trunk.moveTo(t.x - wdt * 0.62f, base);
        // The trunks run up to the top edge, where the canopy pass later covers much of them.
        trunk.lineTo(t.x - wdt * 0.45f, 0);
        trunk.lineTo(t.x + wdt * 0.45f, 0);
        trunk.lineTo(t.x + wdt * 0.62f, base);
        trunk.closeSubpath();
        p.drawPath(trunk);
        // Thin trunks are skipped, since one-pixel furrows would crowd them.
        if (wdt > 8) {
            // Furrows of bark.
            p.setPen(QPen(qcolor(dark * 0.75f), 1));
            // The limit of 0.31 leaves room for rounding, so the fourth furrow at 0.3 is not lost.
            for (float bx = -0.3f; bx <= 0.31f; bx += 0.2f)
                for (float by = 0; by < base; by += wdt * 0.7f)
                    p.drawLine(QPointF(t.x + bx * wdt + bark.at(by, bx * 10) * 2, by),
                               QPointF(t.x + bx * wdt + bark.at(by + 9, bx * 10) * 2, by + wdt * 0.5f));
            // Without this the next trunk would be outlined with the furrow pen.
            p.setPen(Qt::NoPen);
        }
    }
    p.end();

    // Leaves close overhead, glowing where the sun shines through; then rays.
    adjustPixels(image, [&](float x, float y, Rgb c) {
        // The canopy thins downwards: the fixed part of this sum is 0.45 at the top and reaches
        // zero at about 0.35 H.
        const float cover = leaves.fbm(x / 22.0f + 40, y / 22.0f, 6) + 0.45f - y / H * 1.3f;
        const float a = smooth(0.0f, 0.12f, cover);
        if (a > 0) {
            const float hue = leaves.fbm(x / 60.0f, y / 60.0f + 20, 3) * 0.5f + 0.5f;
            Rgb leaf = ramp({hex(0x8a1e10), hex(0xc8401a), hex(0xe88a20), hex(0xf4c232)}, hue);
            const float sun = std::exp(-std::hypot(x - gx, y - gy) / (W * 0.35f));
            leaf = mix(leaf * (0.6f + 0.4f * smooth(0.1f, 0.4f, cover)), hex(0xffe070), sun * 0.5f);
            c = mix(c, leaf, a);
        }
        const float ang = std::atan2(y - gy, x - gx);
        // The noise depends only on the angle around the sun, so brightness is constant along a
        // ray apart from the fading. The fourth power leaves just the strongest values, making the
        // rays narrow.
        const float rays = std::pow(clamp01(noise.at1(ang * 9 + 3) * 0.5f + 0.5f), 4.0f) * 0.35f;
        // Rays appear only below the sun, where the angle lies between 0 and pi, so the jump of
        // atan2 at pi does not show.
        const float reach = y > gy ? std::exp(-std::hypot(x - gx, y - gy) / (H * 0.4f)) : 0.0f;
        return c + hex(0xfff0b0) * (rays * reach);
    });

    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 24; ++i) {
        // Leaves still drifting down.
        const QPointF c(rng.uniform() * W, rng.uniform() * H * 0.8f);
        p.setBrush(qcolor(ramp(litter, rng.range(0.3f, 0.9f))));
        // Each leaf is drawn at the origin after moving and turning the painter; without the
        // restore, these changes would add up from leaf to leaf.
        p.save();
        p.translate(c);
        p.rotate(rng.range(0, 180));
        p.drawEllipse(QPointF(0, 0), W * 0.012f, W * 0.006f);
        p.restore();
    }
    return image;
}

} // namespace merlonia::assets
