/*
 * Draws two pictures of one castle, standing and in ruins, from hard-coded pixel coordinates. Both
 * start as a felt-coloured canvas, get a patch of ground, and then build up masonry by passing
 * polygons to one stone painter. Work goes from back to front, so whatever is painted later covers
 * what was there. The ruin keeps the footprints and brick phases of the standing castle and adds
 * rubble from a generator with a constant seed. An image takes one active QPainter at a time, so
 * each helper either opens its own or borrows the caller's.
 */
#include "castle_art.h"

#include "art.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <vector>

namespace merlonia::assets {
namespace {

// Shapes are given in literal pixels of this grid, so changing the size crops or extends the
// pictures instead of scaling them.
constexpr int kW = 72, kH = 64;

// Weathered sandstone: light enough to stand out on the dark felt.
const QRgb kOutline = 0xff2e2b26;
const QRgb kStone = 0xffbdb5a2;
const QRgb kLight = 0xffe2dccb;
const QRgb kShade = 0xff8c8574;
const QRgb kMortar = 0xffa19a88;

// Paints one solid part of masonry: outlined, lit from the left, with a
// brick pattern. Working from a mask lets every shape, straight or broken,
// get the same look.
void paintStone(QImage& canvas, const QPolygon& shape, int brickPhase = 0) {
    QImage mask(kW, kH, QImage::Format_Grayscale8);
    // A new QImage holds uninitialised memory, so the mask must be cleared before the shape is
    // drawn.
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(shape);
    }
    // Points beyond the canvas count as outside the shape, so masonry touching the picture's
    // border still gets an outline there.
    auto in = [&](int x, int y) { return x >= 0 && y >= 0 && x < kW && y < kH && mask.constScanLine(y)[x] != 0; };
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            if (!in(x, y)) continue;
            QRgb c = kStone;
            // The order of these tests settles overlaps: the outline wins, then the light second
            // pixel from the left or top, then the two-pixel shade on the right. Brickwork fills
            // only what remains.
            if (!in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1)) c = kOutline;
            else if (!in(x - 2, y) || !in(x, y - 2)) c = kLight;
            else if (!in(x + 2, y) || !in(x + 3, y)) c = kShade;
            else {
                // Courses are four pixels high and joints six apart, shifted by three in odd rows.
                // With phase 0, y 40 is a mortar line, y 41 lies in row 10 with joints at x 36 and
                // 42, and y 45 lies in row 11 with joints at 33 and 39.
                const int row = (y + brickPhase) / 4;
                const bool mortarRow = (y + brickPhase) % 4 == 0;
                const bool joint = (x + (row % 2) * 3) % 6 == 0;
                if (mortarRow || joint) c = kMortar;
            }
            canvas.setPixel(x, y, c);
        }
    }
}

// A rectangle with merlons along its top: w wide, the merlons m wide.
QPolygon battlemented(int x0, int x1, int top, int bottom, int merlonH, const std::vector<int>& gapsAt, int gap) {
    // Traces the outline from the bottom left, over the top and down the right side. gapsAt holds
    // the left edge of each gap and must ascend within x0..x1, or the outline crosses itself. For
    // the keep, gaps at 30 and 38, each 4 wide, leave merlons at 26-30, 34-38 and 42-46, rising
    // from y 12 to y 8.
    QPolygon poly;
    poly << QPoint(x0, bottom) << QPoint(x0, top - merlonH);
    for (int g : gapsAt) {
        poly << QPoint(g, top - merlonH) << QPoint(g, top) << QPoint(g + gap, top) << QPoint(g + gap, top - merlonH);
    }
    poly << QPoint(x1, top - merlonH) << QPoint(x1, bottom);
    return poly;
}

// Both ellipses are centred below the canvas, so only their upper parts show, as a low mound. It
// goes down before the masonry, which then stands in front of it.
void paintGround(QImage& canvas) {
    QPainter p(&canvas);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x12, 0x6e, 0x2a));
    p.drawEllipse(QPoint(36, 67), 40, 10);
    p.setBrush(QColor(0x17, 0x7d, 0x31));
    p.drawEllipse(QPoint(30, 68), 26, 7);
}

// Writes pixels directly with no clipping, so both columns and all h rows must lie inside the
// canvas.
void slit(QImage& canvas, int x, int y, int h) {
    for (int i = 0; i < h; ++i) {
        canvas.setPixel(x, y + i, 0xff1c1a17);
        canvas.setPixel(x + 1, y + i, 0xff1c1a17);
    }
}

// Uses the caller's painter and leaves its pen and brush changed. The pole ends at y 8, the top of
// the keep's middle merlon.
void paintPennant(QPainter& p) {
    p.setPen(QColor(0x3a, 0x2a, 0x1a));
    p.drawLine(35, 0, 35, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd6, 0x28, 0x28));
    p.drawPolygon(QPolygon(
        {QPoint(36, 0), QPoint(42, 1), QPoint(47, 1), QPoint(43, 3), QPoint(47, 5), QPoint(42, 5), QPoint(36, 6)}));
    p.setBrush(QColor(0xff, 0x6b, 0x5a));
    p.drawRect(36, 1, 5, 1);
}

void paintGate(QImage& canvas) {
    QPainter p(&canvas);
    // The arch's voussoirs, then the doors inside.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kOutline));
    p.drawRect(29, 45, 14, 14);
    p.drawEllipse(QPoint(36, 45), 7, 7);
    // The door repeats the arch two pixels smaller on the sides and top, which leaves the dark
    // surround visible as a rim.
    p.setBrush(QColor(0x6e, 0x45, 0x27));
    p.drawRect(31, 45, 10, 13);
    p.drawEllipse(QPoint(36, 45), 5, 5);
    p.setPen(QColor(0x4a, 0x2c, 0x17));
    for (int x = 33; x <= 39; x += 2) p.drawLine(x, 42, x, 57);
    p.setPen(QColor(0x2a, 0x2a, 0x2e));
    p.drawLine(31, 47, 40, 47);
    p.drawLine(31, 54, 40, 54);
    // The two handles come last because they sit on the plank lines at x 35 and 37.
    p.setPen(QColor(0xd8, 0xb0, 0x40));
    p.drawPoint(35, 51);
    p.drawPoint(37, 51);
}

} // namespace

QImage drawCastle() {
    QImage canvas(kW, kH, QImage::Format_RGB32);
    canvas.fill(kTableGreen);
    paintGround(canvas);

    // The curtain wall hides the foot of the keep, and the towers hide the ends of the wall.
    // Differing brick phases keep the mortar lines of neighbouring parts from running into each
    // other.
    paintStone(canvas, battlemented(26, 46, 12, 50, 4, {30, 38}, 4), 1);              // keep
    paintStone(canvas, battlemented(13, 59, 31, 59, 4, {16, 22, 28, 40, 46, 52}, 3)); // curtain wall
    paintStone(canvas, battlemented(3, 19, 17, 59, 4, {6, 13}, 3), 2);                // left tower
    paintStone(canvas, battlemented(53, 69, 17, 59, 4, {56, 63}, 3), 2);              // right tower
    // Corbels under the towers' parapets.
    for (int x : {4, 8, 12, 16, 54, 58, 62, 66}) canvas.setPixel(x, 18, kOutline);
    for (int x = 4; x < 18; ++x) canvas.setPixel(x, 19, kShade);
    for (int x = 54; x < 68; ++x) canvas.setPixel(x, 19, kShade);

    slit(canvas, 10, 25, 5);
    slit(canvas, 60, 25, 5);
    slit(canvas, 10, 39, 5);
    slit(canvas, 60, 39, 5);
    slit(canvas, 22, 38, 4);
    slit(canvas, 49, 38, 4);

    QPainter p(&canvas);
    // A lit window in the keep: someone is home.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kOutline));
    p.drawRect(33, 17, 6, 8);
    p.setBrush(QColor(0xff, 0xd9, 0x5a));
    p.drawRect(34, 19, 4, 5);
    // This short row above the main pane rounds the top of the window.
    p.drawRect(35, 18, 2, 1);
    p.setBrush(QColor(0xff, 0xf2, 0xb0));
    p.drawRect(34, 19, 1, 3);
    paintPennant(p);
    // The painter must release the canvas here, because paintGate opens its own on the same image.
    p.end();
    paintGate(canvas);
    return canvas;
}

QImage drawCastleCleared() {
    QImage canvas(kW, kH, QImage::Format_RGB32);
    canvas.fill(kTableGreen);
    paintGround(canvas);

    // Broken stumps of the keep, the towers and the wall with its gate gone.
    paintStone(canvas,
               QPolygon({QPoint(26, 50), QPoint(26, 27), QPoint(28, 24), QPoint(30, 27), QPoint(33, 22), QPoint(35, 26),
                         QPoint(38, 25), QPoint(41, 29), QPoint(44, 28), QPoint(46, 31), QPoint(46, 50)}),
               1);
    // The wall is now two pieces, ending at x 31 and starting again at x 41, so the breach lies
    // where the gate stood.
    paintStone(canvas, QPolygon({QPoint(13, 59), QPoint(13, 37), QPoint(17, 36), QPoint(20, 39), QPoint(24, 38),
                                 QPoint(27, 43), QPoint(30, 47), QPoint(31, 59)}));
    paintStone(canvas, QPolygon({QPoint(41, 59), QPoint(42, 48), QPoint(45, 42), QPoint(48, 41), QPoint(52, 38),
                                 QPoint(56, 40), QPoint(59, 39), QPoint(59, 59)}));
    paintStone(canvas,
               QPolygon({QPoint(3, 59), QPoint(3, 30), QPoint(6, 28), QPoint(8, 31), QPoint(11, 26), QPoint(14, 30),
                         QPoint(17, 29), QPoint(19, 33), QPoint(19, 59)}),
               2);
    paintStone(canvas,
               QPolygon({QPoint(53, 59), QPoint(53, 36), QPoint(57, 38), QPoint(60, 35), QPoint(63, 40), QPoint(67, 42),
                         QPoint(69, 46), QPoint(69, 59)}),
               2);
    slit(canvas, 10, 39, 5);
    slit(canvas, 60, 46, 5);
    // Dark openings where the keep's floors fell in.
    for (int y = 31; y < 38; ++y)
        for (int x = 33; x < 38; ++x) canvas.setPixel(x, y, 0xff1c1a17);

    // Rubble: tumbled blocks heaped in the breach and at the towers' feet,
    // the nearer (lower) ones drawn last so they lie in front.
    struct Block {
        int x, y, w, h;
    };
    // A solid mound closes the foot of the breach and gives the loose blocks something to lie on.
    paintStone(canvas,
               QPolygon({QPoint(23, 60), QPoint(26, 56), QPoint(29, 54), QPoint(32, 51), QPoint(35, 50), QPoint(38, 51),
                         QPoint(42, 53), QPoint(45, 56), QPoint(49, 60)}),
               2);
    std::vector<Block> blocks;
    // Each block takes five draws in a fixed sequence: heap, offset, height, width, block height.
    // Adding or reordering a draw changes the blocks that follow.
    Rng rng(1234);
    for (int i = 0; i < 45; ++i) {
        const float heap = rng.uniform();
        // About 55% of the blocks go to the breach at x 36, 23% to the left tower and the rest to
        // the right one.
        const int cx = heap < 0.55f ? 36 : (heap < 0.78f ? 13 : 59);
        const float spread = heap < 0.55f ? 12.0f : 8.0f;
        const float dx = rng.range(-spread, spread);
        const float peak = heap < 0.55f ? 11.0f : 5.0f;
        // The possible height falls linearly from the heap's centre to its rim, and the square
        // root favours places near the surface. In the breach, dx 6 and a draw of 0.25 give 0.5 *
        // 11 * 0.5 = 2.75, cut to 2, so the block's top is at y 58.
        const int up = static_cast<int>((1.0f - std::fabs(dx) / spread) * peak * std::sqrt(rng.uniform()));
        blocks.push_back({cx + static_cast<int>(dx), 60 - up, 3 + static_cast<int>(rng.uniform() * 3),
                          3 + static_cast<int>(rng.uniform() * 2)});
    }
    std::sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) { return a.y < b.y; });
    for (const Block& bl : blocks)
        for (int yy = bl.y; yy < bl.y + bl.h && yy < kH; ++yy)
            for (int xx = bl.x; xx < bl.x + bl.w && xx < kW; ++xx) {
                // The dark right and bottom edges win over the light left and top ones, so a 3 x 3
                // block has a single plain stone pixel in its middle.
                const bool edge = yy == bl.y + bl.h - 1 || xx == bl.x + bl.w - 1;
                const bool top = yy == bl.y || xx == bl.x;
                canvas.setPixel(xx, yy, edge ? kOutline : (top ? kLight : kStone));
            }

    // The victory flag planted on the rubble, gold and waving.
    QPainter p(&canvas);
    // The pole follows the rubble so that no block covers it, and its lighter left column matches
    // the light on the masonry.
    p.setPen(QColor(0x3a, 0x2a, 0x1a));
    p.drawLine(35, 4, 35, 54);
    p.setPen(QColor(0x8a, 0x6a, 0x40));
    p.drawLine(34, 5, 34, 53);
    p.setPen(QColor(0xff, 0xe0, 0x70));
    p.drawPoint(35, 3);
    p.drawPoint(34, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb8, 0x86, 0x10));
    p.drawPolygon(QPolygon({QPoint(36, 5), QPoint(42, 4), QPoint(48, 6), QPoint(55, 4), QPoint(55, 16), QPoint(48, 18),
                            QPoint(42, 16), QPoint(36, 17)}));
    // The bright cloth is drawn slightly inside the darker shape, which remains as a border.
    p.setBrush(QColor(0xff, 0xcf, 0x33));
    p.drawPolygon(QPolygon({QPoint(36, 6), QPoint(42, 5), QPoint(48, 7), QPoint(54, 5), QPoint(54, 15), QPoint(48, 17),
                            QPoint(42, 15), QPoint(36, 16)}));
    // A red star on the banner.
    p.setBrush(QColor(0xc8, 0x20, 0x20));
    p.drawPolygon(QPolygon({QPoint(45, 7), QPoint(46, 10), QPoint(49, 10), QPoint(47, 12), QPoint(48, 15),
                            QPoint(45, 13), QPoint(42, 15), QPoint(43, 12), QPoint(41, 10), QPoint(44, 10)}));
    return canvas;
}

} // namespace merlonia::assets
