// The evening and night scenes.
#include "scene_kit.h"
#include "scenes.h"

#include <QPainterPath>
#include <cmath>

namespace merlonia::assets {

// Paints three dusk and night landscapes, each from a width and a height to a finished QImage. A
// scene first sets up its noise fields, skylines and colours in proportion to the size, then works
// out one colour per pixel, laying sky, hills and ground over each other from back to front. A
// painter then adds the sharper shapes on top, again from back to front, so the order of the steps
// decides what hides what. The scenes share no state; each has its own fixed seeds for noise and
// random draws.
QImage paintSunsetLake(int w, int h) {
    const Noise noise(11), ridges(12), water(13);
    const float W = static_cast<float>(w), H = static_cast<float>(h);
    const float horizon = H * 0.60f;
    const float sunX = W * 0.60f, sunY = H * 0.225f, sunR = H * 0.05f;
    const Rgb skyStops[] = {hex(0x1b1845), hex(0x4f2a6c), hex(0xb5416a), hex(0xee7f3e), hex(0xffcf78), hex(0xffe6a8)};
    // A profile gives the y of a skyline for a given x. Because y grows downwards, subtracting
    // from the horizon raises the land.
    const Profile far(w, [&](float x) {
        return horizon - H * 0.25f - H * 0.10f * ridges.fbm1(x / (W * 0.22f), 5) -
               H * 0.05f * std::sin(x / W * 3.1f + 0.5f);
    });
    // The max stops this ridge from dipping: where the noise falls below -0.3 it levels out at
    // 0.07 H above the waterline, so a strip of shore remains there.
    const Profile near(w, [&](float x) {
        return horizon - H * 0.07f - H * 0.09f * std::max(0.0f, ridges.fbm1(x / (W * 0.13f) + 40, 5) + 0.3f);
    });
    // Spiky firs along the shore at the edges of the lake.
    const Profile trees(w, [&](float x) {
        // The weight is zero across the open middle and rises towards both borders. With W = 1000,
        // the lake is clear of trees from x = 350 to x = 800.
        const float edge = std::max(smooth(W * 0.35f, 0.0f, x), smooth(W * 0.8f, W, x));
        const float spikes = std::fabs(std::sin(x * 0.35f + noise.at1(x * 0.05f) * 3)) * 0.7f + 0.3f;
        // Where there are no trees the top is put one pixel below the waterline, so the test
        // against it in the function above the lake finds nothing to paint.
        return edge < 0.02f ? horizon + 1
                            : horizon - edge * H * (0.05f + 0.05f * spikes) * (0.7f + 0.6f * noise.at1(x * 0.02f + 9));
    });
    // The last term lifts the left end of the bank, where the reeds are drawn later. With H = 500
    // and no noise, the bank is 40 pixels high at x = 0 and 25 pixels from 0.6 W onwards.
    const Profile bank(w, [&](float x) {
        return H - H * 0.05f - H * 0.04f * noise.fbm1(x / (W * 0.1f) + 70, 4) - H * 0.03f * smooth(W * 0.6f, 0, x);
    });

    // Everything above the waterline as a function, so the lake can mirror it exactly.
    auto above = [&](float x, float y) -> Rgb {
        // The gradient is used up at 0.42 H, and the clamp holds its last colour from there down
        // to the horizon at 0.60 H.
        const float t = y / (H * 0.42f);
        Rgb c = ramp(skyStops, std::pow(clamp01(t), 1.2f));
        // Stretching y by 1.3 makes this distance elliptical, so both the disc and its glow come
        // out wider than tall. With sunR = 20 the disc reaches 20 pixels sideways but only about
        // 15 up and down.
        const float d = std::hypot(x - sunX, (y - sunY) * 1.3f);
        c = c + hex(0xffb060) * (0.55f * std::exp(-d / (H * 0.25f)) + 0.4f * std::exp(-d / (H * 0.06f)));
        // Thin streaks of cloud, lit from below near the sun.
        const float band = smooth(0.05f, 0.2f, t) * (1 - smooth(0.6f, 0.85f, t));
        // Dividing x by a far larger length than y pulls the noise out into flat streaks. The band
        // keeps them away from the very top and from the brightest sky near the horizon.
        const float cl = smooth(0.05f, 0.45f, noise.fbm(x / (W * 0.3f), y / (H * 0.035f), 5)) * band;
        const Rgb lit = mix(hex(0x6a3468), hex(0xffa070), std::exp(-d / (W * 0.35f)));
        c = mix(c, lit, cl * 0.8f);
        // The last two pixels of the radius are blended, which keeps the edge of the disc from
        // looking jagged.
        if (d < sunR) c = mix(c, hex(0xfff4c8), smooth(sunR, sunR - 2.0f, d));
        // Far range, hazy violet; the near range darker, rim-lit by the sun.
        const float farTop = far(x);
        if (y > farTop) c = mix(hex(0x7a4682), hex(0xc26a78), smooth(farTop, horizon, y) * 0.6f);
        const float nearTop = near(x);
        if (y > nearTop) {
            c = mix(hex(0x3a2145), hex(0x51305a), smooth(nearTop, horizon, y));
            // The rim light is three pixels deep below the crest and fades with sideways distance
            // from the sun.
            c = c + hex(0xff8050) *
                        (0.35f * (1 - smooth(nearTop, nearTop + 3, y)) * std::exp(-std::fabs(x - sunX) / (W * 0.3f)));
        }
        // The trees are tested last so that their flat silhouette covers both ranges.
        if (y > trees(x)) c = hex(0x1c1024);
        return c;
    };

    QImage image = shadePixels(w, h, [&](float x, float y) -> Rgb {
        if (y < horizon) return above(x, y);
        const float d = y - horizon;
        const float wob = water.fbm(x / 60.0f, d * d / 90.0f + d * 0.3f, 3);
        // A pixel d below the waterline looks up the scene about d above it. With no ripple, d = 0
        // reads horizon - 1 and d = 100 reads horizon - 101; the noise shifts that row slightly.
        const float sy = horizon - 1 - d * (1.0f + 0.02f * wob) - wob * 1.5f;
        // The sideways shift grows with depth, so the mirror image breaks up more towards the
        // viewer. The max keeps the looked-up row from going above the top of the picture.
        Rgb c = above(x + wob * (2 + d * 0.1f), std::max(0.0f, sy));
        c = mix(c, hex(0x1c1c40), 0.25f + 0.35f * smooth(0, H - horizon, d));
        // Glitter on the sun's path across the water.
        const float path = std::exp(-std::pow((x - sunX) / (sunR * 1.2f + d * 0.5f), 2.0f));
        const float spark = smooth(0.15f, 0.5f, water.at(x / 4.0f, d / 1.2f));
        c = c + hex(0xffd090) * (path * spark * 0.7f * (1 - 0.5f * smooth(0, H - horizon, d)));
        // A dark grassy bank across the bottom.
        if (y > bank(x)) c = mix(hex(0x140a18), hex(0x24142a), noise.at(x / 3, y / 3) * 0.5f + 0.5f);
        return c;
    });

    // Reeds on the bank.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(14);
    for (int i = 0; i < 90; ++i) {
        const float x = rng.uniform() * W * 0.45f;
        const float base = H - rng.uniform() * H * 0.05f;
        // Reeds start within the left 0.45 W, so this last factor runs from 1 down to 0.55 and
        // they shorten towards the open water.
        const float len = H * rng.range(0.05f, 0.16f) * (1 - x / W);
        QPainterPath reed;
        reed.moveTo(x, base);
        reed.quadTo(x + rng.range(-3, 6), base - len * 0.6f, x + rng.range(2, 12), base - len);
        p.setPen(QPen(QColor(0x1a, 0x0e, 0x1e), rng.range(1.0f, 2.2f)));
        p.drawPath(reed);
        // About one reed in seven gets a thick, round-ended head near its top. The thick pen does
        // not carry over, because the next reed sets its own.
        if (rng.uniform() < 0.15f) {
            p.setPen(QPen(QColor(0x2a, 0x14, 0x18), 3.5f, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x + 2, base - len * 0.75f), QPointF(x + 3, base - len * 0.6f));
        }
    }
    return image;
}

// Shades sky, hills and the castle's hill per pixel, then adds stars, firs, castle, windows, road
// and moon in that order. The hill profile is used twice, to shade the slope and to plant the firs
// on it.
QImage paintCastleAtDusk(int w, int h) {
    const Noise noise(21), hills(22);
    const float W = static_cast<float>(w), H = static_cast<float>(h);
    const float horizon = H * 0.64f;
    const Rgb skyStops[] = {hex(0x121a44), hex(0x2e3473), hex(0x7a4f8c), hex(0xd9806e), hex(0xf6c27c)};
    const float hillTopX = W * 0.56f;
    // Castle measures are offsets from cx and base in units of s. At W = 1160, s is 2 and the
    // curtain wall is 280 pixels wide.
    const float s = W / 580.0f;   // castle scale
    const float base = H * 0.47f; // the hill's flat top, where the castle stands
    // The added 30 and 60 read separate stretches of the same noise, so the three ridges do not
    // repeat one another.
    const Profile layerTops[3] = {
        Profile(w, [&](float x) { return H * 0.60f - H * 0.10f * hills.fbm1(x / (W * 0.2f), 4); }),
        Profile(w, [&](float x) { return H * 0.68f - H * 0.12f * hills.fbm1(x / (W * 0.2f) + 30, 4); }),
        Profile(w, [&](float x) { return H * 0.80f - H * 0.10f * hills.fbm1(x / (W * 0.2f) + 60, 4); }),
    };
    // The castle's hill: a plateau under the walls, slopes falling away.
    const Profile hillTop(w, [&](float x) {
        // dx stays 0 within 88 s of the centre and then grows along the slope. The outermost roofs
        // reach 87.6 s, so the castle just fits on the plateau; a wider one needs a larger value
        // here.
        const float dx = std::max(0.0f, std::fabs(x - hillTopX) - 88 * s) / (W * 0.22f);
        return base + H * 0.20f * dx * dx + H * 0.10f * dx + H * 0.01f * hills.fbm1(x / 30.0f + 90, 3);
    });

    QImage image = shadePixels(w, h, [&](float x, float y) -> Rgb {
        Rgb c = ramp(skyStops, std::pow(clamp01(y / horizon), 1.6f));
        // Vertical distance counts double, which flattens the afterglow along the horizon on the
        // left.
        const float glow = std::exp(-std::hypot((x - W * 0.2f) / W, (y - horizon) / H * 2) * 4);
        c = c + hex(0xffa060) * (glow * 0.35f);
        const float cl = smooth(0.1f, 0.5f, noise.fbm(x / (W * 0.25f), y / (H * 0.05f), 5)) *
                         smooth(0.2f, 0.4f, y / horizon) * (1 - smooth(0.6f, 0.85f, y / horizon));
        c = mix(c, mix(hex(0x5a3c6e), hex(0xf0a080), glow * 1.5f), cl * 0.7f);
        // Layered hills, each darker and nearer, with mist settling between them.
        const Rgb colours[3] = {hex(0x5b4a7a), hex(0x3a3160), hex(0x251f44)};
        for (int i = 0; i < 3; ++i) {
            const float top = layerTops[i](x);
            if (y > top) {
                // The product is a float before it meets (3 - i) / 3, so the weights are 0.25,
                // 0.17 and 0.08. Put in brackets of its own, that fraction would be an integer
                // division and give 0 for the two nearer layers.
                c = mix(colours[i], hex(0xc08090), 0.25f * (1 - smooth(top, top + H * 0.08f, y)) * (3 - i) / 3);
                const float mist = smooth(0.0f, 0.6f, noise.fbm(x / (W * 0.15f), y / (H * 0.03f) + i * 7, 4) + 0.2f);
                // The mist weakens from layer to layer, 0.3 then 0.15, and the nearest layer gets
                // none.
                c = mix(c, hex(0xb488a8), mist * 0.3f * smooth(top, top + H * 0.15f, y) * (2 - i) / 2);
            }
        }
        const float hill = hillTop(x);
        if (y > hill) {
            const float shade = noise.fbm(x / 30.0f, y / 30.0f, 4) * 0.5f + 0.5f;
            c = mix(hex(0x1a162e), hex(0x2a2040), shade);
            // A six pixel rim along the hilltop, stronger on the left where the afterglow is.
            c = c + hex(0xa05050) * (0.3f * (1 - smooth(hill, hill + 6, y)) * smooth(W * 0.9f, W * 0.2f, x));
        }
        return c;
    });
    Rng stars(23);
    // The stars go in before any painting, so that firs, towers and moon cover them.
    drawStars(image, stars, 160, H * 0.3f, 0.5f);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor dark(0x12, 0x0f, 0x22);
    const float cx = hillTopX;
    // Firs clinging to the slopes below the walls.
    Rng firs(24);
    for (int i = 0; i < 40; ++i) {
        // The distance starts at 95 s, outside the plateau, so the firs are planted on the slopes
        // on either side and not in front of the walls.
        const float x = cx + (firs.uniform() < 0.5f ? -1 : 1) * firs.range(95 * s, W * 0.4f);
        const float size = H * firs.range(0.04f, 0.08f);
        drawFir(p, x, hillTop(x) + firs.range(2, H * 0.05f), size, size * 0.45f, QColor(0x14, 0x11, 0x26), firs);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    // Draws with the brush and pen set just above. The body runs 6 s below base so that uneven
    // ground shows no gap under it. A roofed tower gets a spire of 1.6 times its width; an open
    // one gets three merlons, the last ending flush with the right wall.
    auto tower = [&](float x, float wdt, float top, bool roof) {
        p.drawRect(QRectF(x - wdt / 2, top, wdt, base - top + 6 * s));
        if (roof) {
            p.drawPolygon(QPolygonF(
                {QPointF(x - wdt * 0.65f, top + 1), QPointF(x, top - wdt * 1.6f), QPointF(x + wdt * 0.65f, top + 1)}));
        } else {
            for (int m = 0; m < 3; ++m)
                p.drawRect(QRectF(x - wdt / 2 + m * wdt * 0.4f, top - 5 * s, wdt * 0.2f, 5 * s));
        }
    };
    p.drawRect(QRectF(cx - 70 * s, base - 38 * s, 140 * s, 44 * s)); // curtain wall
    // Fourteen merlons at a pitch of 10.4 s span the 140 s wall: the last starts at 135.2 s and
    // ends at 140.2 s.
    for (int m = 0; m < 14; ++m) p.drawRect(QRectF(cx - 70 * s + m * 10.4f * s, base - 44 * s, 5 * s, 7 * s));
    tower(cx - 72 * s, 24 * s, base - 70 * s, true);
    tower(cx + 72 * s, 24 * s, base - 66 * s, true);
    tower(cx - 18 * s, 34 * s, base - 100 * s, false);
    tower(cx + 22 * s, 20 * s, base - 128 * s, true);
    // A pennant streaming in the evening wind.
    p.setPen(QPen(dark, 1.5f * s));
    // The pole stands on the spire of the tallest tower: 128 s of wall plus 1.6 * 20 s of roof
    // gives 160 s. It must move if that tower changes.
    p.drawLine(QPointF(cx + 22 * s, base - 160 * s), QPointF(cx + 22 * s, base - 190 * s));
    p.setPen(Qt::NoPen);
    QPainterPath flag;
    flag.moveTo(cx + 22 * s, base - 190 * s);
    flag.quadTo(cx + 32 * s, base - 192 * s, cx + 44 * s, base - 185 * s);
    flag.quadTo(cx + 32 * s, base - 184 * s, cx + 22 * s, base - 181 * s);
    p.drawPath(flag);
    // Warm lights in a few windows, each with a little halo.
    const QPointF windows[] = {{-72, -52}, {72, -48}, {-18, -80}, {-24, -60}, {-12, -60},
                               {22, -108}, {22, -90}, {-40, -20}, {45, -22}};
    for (const QPointF& wpos : windows) {
        const QPointF c(cx + wpos.x() * s, base + wpos.y() * s);
        // The gradient fades to nothing at the same radius as the ellipse that shows it, so the
        // halo has no visible edge.
        QRadialGradient halo(c, 9 * s);
        halo.setColorAt(0, QColor(255, 190, 90, 120));
        halo.setColorAt(1, QColor(255, 190, 90, 0));
        p.setBrush(halo);
        p.drawEllipse(c, 9 * s, 9 * s);
        p.setBrush(QColor(0xff, 0xd0, 0x70));
        p.drawRoundedRect(QRectF(c.x() - 2 * s, c.y() - 3.5f * s, 4 * s, 7 * s), 1.5f * s, 1.5f * s);
    }
    // A winding path up the hill, lit faintly by the last light.
    QPainterPath road;
    // Starting below the picture lets the road run off the bottom edge instead of ending in a
    // round cap.
    road.moveTo(cx - 10 * s, H + 5);
    road.cubicTo(cx - 160 * s, H * 0.86f, cx + 110 * s, H * 0.70f, cx - 2 * s, base + 6 * s);
    p.setBrush(Qt::NoBrush);
    // The same curve is stroked twice, 7 s wide and then 3 s wide, which leaves a darker verge of
    // 2 s on each side.
    p.setPen(QPen(QColor(0x3a, 0x30, 0x4e), 7 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(road);
    p.setPen(QPen(QColor(0x5a, 0x46, 0x62), 3 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(road);
    // A crescent moon low in the west.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xf0, 0xc8));
    const QPointF moon(W * 0.18f, H * 0.16f);
    QPainterPath crescent;
    crescent.addEllipse(moon, 16 * s, 16 * s);
    QPainterPath bite;
    bite.addEllipse(moon + QPointF(7 * s, -4 * s), 15 * s, 15 * s);
    // Cutting one circle from another leaves the real sky inside the crescent, where a dark disc
    // painted over it would show. The cut is shifted up and to the right, so the lit side faces
    // the afterglow.
    p.drawPath(crescent.subtracted(bite));
    return image;
}

// Shades sky, Milky Way and moon per pixel, then adds the stars, and last the rows of firs that
// cover the ground.
QImage paintNightForest(int w, int h) {
    const Noise noise(31), dust(32);
    const float W = static_cast<float>(w), H = static_cast<float>(h);
    const float horizon = H * 0.80f;
    const Rgb skyStops[] = {hex(0x020310), hex(0x081033), hex(0x14275a), hex(0x2a4a78)};
    const float moonX = W * 0.68f, moonY = H * 0.17f, moonR = W * 0.075f;

    QImage image = shadePixels(w, h, [&](float x, float y) -> Rgb {
        Rgb c = ramp(skyStops, std::pow(clamp01(y / horizon), 1.4f));
        // The Milky Way: a diagonal glow, patchy, cut by dark dust lanes.
        const float along = (x * 0.5f + y * 0.866f) / H, across = (x * 0.866f - y * 0.5f + H * 0.1f) / W;
        const float band = std::exp(-std::pow((across - 0.05f) / 0.22f, 2.0f));
        const float cloud = smooth(-0.3f, 0.6f, noise.fbm(along * 6, across * 6, 6));
        const float lane = smooth(0.0f, 0.4f, dust.fbm(along * 9, across * 14, 5));
        // A dust lane takes away at most 70 percent of the glow, so some light remains inside it.
        c = c + hex(0x8a92c0) * (band * cloud * (1 - 0.7f * lane) * 0.35f);
        const float d = std::hypot(x - moonX, y - moonY);
        c = c + hex(0x9ab0e0) * (0.35f * std::exp(-d / (W * 0.18f)) + 0.3f * std::exp(-d / (W * 0.05f)));
        if (d < moonR) {
            // Measuring in moon radii keeps the dark patches the same relative size when the
            // picture is scaled.
            const float mare =
                smooth(0.0f, 0.4f, noise.fbm((x - moonX) / moonR * 1.6f + 5, (y - moonY) / moonR * 1.6f, 4));
            // The test d < moonR keeps the value under the root positive. The face dims from full
            // brightness at the centre to 0.75 at the edge; at 0.6 of the radius it is 0.95.
            const float limb = std::sqrt(1 - std::pow(d / moonR, 2.0f));
            const Rgb face = mix(hex(0xf8f4e0), hex(0xc8c4b4), mare) * (0.75f + 0.25f * limb);
            c = mix(c, face, smooth(moonR, moonR - 1.2f, d));
        }
        return c;
    });
    Rng starRng(33);
    // The number follows the area, so the density stays the same at other sizes: 900 by 600 gives
    // 3000.
    drawStars(image, starRng, static_cast<int>(W * H / 180), horizon, 1.0f);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(34);
    // Three rows of firs: the far ones catch some moonlight.
    const QColor rows[3] = {QColor(0x12, 0x1f, 0x38), QColor(0x08, 0x10, 0x1e), QColor(0x02, 0x04, 0x08)};
    // The rows run from far to near so that each covers the one behind. With H = 500 their
    // baselines are at 400, 425 and 450 and their sizes are 50, 80 and 110.
    for (int row = 0; row < 3; ++row) {
        const float baseY = horizon + H * 0.05f * row;
        const float size = H * (0.10f + 0.06f * row);
        for (float x = -10; x < W + 10; x += size * rng.range(0.18f, 0.35f))
            drawFir(p, x, baseY + rng.range(0, H * 0.03f), size * rng.range(0.7f, 1.3f), size * 0.45f, rows[row], rng);
        p.setBrush(rows[row]);
        // Fills everything below the baseline in the row's own colour. The firs stand at or below
        // that line, so their feet merge into solid ground.
        p.drawRect(QRectF(0, baseY, W, H - baseY));
    }
    return image;
}

} // namespace merlonia::assets
