/*
 * Checks a surface that keeps its last drawing and repaints only where the next one differs. A
 * drawing is always given whole, from clear() through its fills and pictures; refresh() then
 * brings it to the owner, and pendingRepaint() tells beforehand which region that will be. The
 * tests compare this region with the places that changed, and the image with one drawn afresh.
 * They also cover painting on the image from outside, a fractional pixel ratio and the paint
 * events a real owner gets.
 */
#include "kit/retained_surface.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace merlonia {
namespace {

const QSize kSize(200, 120);
const QColor kFelt(0, 128, 0);

// A card-like picture: opaque, with a see-through corner so that what lies
// under it matters.
QImage picture(QColor colour) {
    QImage image(40, 50, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    // With the middle card of the table at (30, 25), this corner covers pixels 30 to 35 by 25 to
    // 30, which lie on the card at (10, 10). Repainting one card alone would lose what shows
    // through there.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return image;
}

struct Step {
    int picture; // index into the pictures, or -1 for a grey fill
    QPoint at;
};

// Replays a whole drawing in order, later steps covering earlier ones. It leaves refresh() to the
// caller, so a test can look at the pending region first.
void draw(RetainedSurface& surface, const std::vector<QImage>& pictures, const std::vector<Step>& steps) {
    surface.clear();
    for (const Step& step : steps) {
        const QRect place(step.at, QSize(40, 50));
        if (step.picture < 0) surface.fillRect(place, QColor(192, 192, 192));
        else surface.drawImage(place, pictures[static_cast<std::size_t>(step.picture)]);
    }
}

// A redraw shows exactly what a fresh surface shows for the same drawing,
// and repaints no more than the places of the pictures that changed.
TEST(RetainedSurface, ARedrawPaintsOnlyWhatChangedAndEndsAsAFreshDrawing) {
    const std::vector<QImage> pictures{picture(Qt::red), picture(Qt::blue), picture(Qt::yellow)};
    // Overlapping like the rows of a castle.
    const std::vector<Step> table{{0, {10, 10}}, {1, {30, 25}}, {2, {50, 40}}, {0, {120, 10}}};
    // mostRepainted is an upper limit, not the exact region: swapping two overlapping cards alters
    // only their overlap, yet both places may be repainted.
    const struct {
        const char* what;
        std::vector<Step> next;
        QRegion mostRepainted;
    } cases[] = {
        {"the same again", table, QRegion()},
        {"the middle card taken", {{0, {10, 10}}, {2, {50, 40}}, {0, {120, 10}}}, QRect(30, 25, 40, 50)},
        {"a card turned", {{0, {10, 10}}, {2, {30, 25}}, {2, {50, 40}}, {0, {120, 10}}}, QRect(30, 25, 40, 50)},
        {"the last card gone", {{0, {10, 10}}, {1, {30, 25}}, {2, {50, 40}}}, QRect(120, 10, 40, 50)},
        {"a wipe added",
         {{0, {10, 10}}, {1, {30, 25}}, {2, {50, 40}}, {0, {120, 10}}, {-1, {150, 60}}},
         QRect(150, 60, 40, 50)},
        {"two cards swapped in order",
         {{0, {10, 10}}, {2, {50, 40}}, {1, {30, 25}}, {0, {120, 10}}},
         QRegion(QRect(30, 25, 40, 50)) + QRect(50, 40, 40, 50)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RetainedSurface surface(nullptr, kSize, kFelt);
        draw(surface, pictures, table);
        // Settles the first drawing, so that the region pending after the second holds just the
        // difference between the two.
        surface.refresh();
        draw(surface, pictures, c.next);
        const QRegion repainted = surface.pendingRepaint();
        // Nothing may be repainted outside the limit, and the next check demands some repaint
        // exactly when a change is expected. A region that is too small shows up in the image
        // comparison below.
        EXPECT_TRUE((repainted - c.mostRepainted).isEmpty());
        EXPECT_EQ(repainted.isEmpty(), c.mostRepainted.isEmpty());

        RetainedSurface fresh(nullptr, kSize, kFelt);
        draw(fresh, pictures, c.next);
        EXPECT_EQ(surface.image(), fresh.image());
    }
}

TEST(RetainedSurface, PaintingOnTheImageDirectlyMakesTheNextRedrawWhole) {
    const std::vector<QImage> pictures{picture(Qt::red)};
    RetainedSurface surface(nullptr, kSize, kFelt);
    draw(surface, pictures, {{0, {10, 10}}});
    surface.refresh();
    {
        // The inner block ends this painter before the surface is drawn on again, as an image
        // takes one active painter at a time.
        QPainter painter(&surface.image());
        painter.fillRect(QRect(100, 60, 10, 10), Qt::white);
    }
    // The same drawing again would normally need no repaint. Here the white square lies outside
    // every step, so only a whole redraw removes it; the pixel at (105, 65) is inside that square.
    draw(surface, pictures, {{0, {10, 10}}});
    EXPECT_EQ(surface.pendingRepaint(), QRegion(QRect(QPoint(0, 0), kSize)));
    EXPECT_EQ(surface.image().pixelColor(105, 65), kFelt);
}

TEST(RetainedSurface, APictureOfThePlacesOwnPixelsIsCopiedPixelForPixel) {
    // At 1.25 the place's edges fall between the game's pixels; a picture
    // made for its pixels must not be resampled on the way.
    RetainedSurface surface(nullptr, kSize, kFelt);
    QImage image(kSize * 1.25, QImage::Format_RGB32);
    image.setDevicePixelRatio(1.25);
    image.fill(kFelt);
    surface.image() = image;
    const QRect place(3, 7, 40, 50);
    // The surface is asked for the size because it cannot be had by scaling alone: a height of 50
    // gives 62.5 pixels, and the edges at 7 and 57 fall on 8.75 and 71.25.
    const QSize pixels = surface.pixelSize(place);
    QImage stripes(pixels, QImage::Format_ARGB32_Premultiplied);
    // Blue and yellow alternate from pixel to pixel, so any smoothing or shift by one pixel
    // changes the colours.
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) stripes.setPixel(x, y, (x + y) % 2 ? 0xff0000ffu : 0xffffff00u);
    surface.drawImage(place, stripes);
    const QImage& shown = surface.image();
    const QPoint at(4, 9); // 3 and 7 at 1.25, rounded
    int wrong = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) wrong += shown.pixel(at + QPoint(x, y)) != stripes.pixel(x, y);
    EXPECT_EQ(wrong, 0);
}

// An owner that notes the region of each paint event, which shows what refresh() really asks the
// window to repaint.
class PaintCounter : public QWidget {
public:
    PaintCounter() : surface(this, kSize, kFelt) { setFixedSize(kSize); }
    RetainedSurface surface;
    std::vector<QRegion> painted;

protected:
    void paintEvent(QPaintEvent* event) override {
        painted.push_back(event->region());
        QPainter painter(this);
        surface.paintOn(painter);
    }
};

TEST(RetainedSurface, RefreshRepaintsTheOwnerOnlyWhereTheDrawingChanged) {
    const std::vector<QImage> pictures{picture(Qt::red), picture(Qt::blue)};
    PaintCounter owner;
    owner.show();
    // Lets the window's first full paint happen now, so that it is not mistaken later for the work
    // of a refresh.
    QApplication::processEvents();
    draw(owner.surface, pictures, {{0, {10, 10}}, {1, {100, 10}}});
    owner.surface.refresh();
    owner.painted.clear();

    draw(owner.surface, pictures, {{0, {10, 10}}});
    // No events are processed between this call and the check, so the paint must have happened by
    // the time refresh() returns. Only the place of the card taken away is painted; the card at
    // (10, 10) is left alone.
    owner.surface.refresh();
    ASSERT_EQ(owner.painted.size(), 1u);
    EXPECT_EQ(owner.painted[0], QRegion(QRect(100, 10, 40, 50)));

    draw(owner.surface, pictures, {{0, {10, 10}}});
    owner.surface.refresh();
    EXPECT_EQ(owner.painted.size(), 1u); // nothing changed, nothing painted
}

} // namespace
} // namespace merlonia
