/*
 * Draws cards, backs and wipes through QtCardFaces onto off-screen tables and judges the result
 * pixel by pixel. A drawing test takes a felt-coloured surface from tableAt at some device pixel
 * ratio, draws on it, and then compares cut-outs from cardArea or the box of changed pixels from
 * changedArea. cdtDraw is given logical positions while images are read in device pixels, so
 * expected rectangles are scaled by the ratio first. Where one renderer serves several tables, the
 * pictures it has kept take part in the result, and cachedPictures counts them.
 */
#include "adapters/qt/card_faces_qt.h"
#include "kit/retained_surface.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace merlonia {
namespace {

const QSize kTable(200, 150);
// Opaque, so premultiplied storage keeps its values and a corner pixel can be compared with it
// exactly.
const QColor kFelt(0, 100, 0);
// Clear of the edges: a 71 x 96 card here covers x 20 to 90 and y 30 to 125, which leaves felt all
// round to betray paint outside the card.
const QPoint kAt(20, 30);

// A table surface at any device pixel ratio, without a widget to take it from.
RetainedSurface tableAt(qreal ratio) {
    RetainedSurface surface(nullptr, kTable, kFelt);
    QImage image(kTable * ratio, QImage::Format_ARGB32_Premultiplied);
    // The buffer is enlarged and then marked with its ratio: at 2.0 it has 400 x 300 device pixels
    // for 200 x 150 logical units. Without the mark a painter would take each device pixel for a
    // whole unit.
    image.setDevicePixelRatio(ratio);
    image.fill(kFelt);
    surface.image() = image;
    return surface;
}

// The device pixels that differ between two images of the same size.
QRect changedArea(const QImage& before, const QImage& after) {
    // Starts null and grows by union, so the result is the bounding box of the changes and stays
    // null when the images match. Unchanged pixels inside the box do not show in it.
    QRect area;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) area |= QRect(x, y, 1, 1);
    return area;
}

// Cuts out the card lying at kAt, and only there. QImage::copy counts in device pixels, so at
// ratio 2 the cut starts at (40, 60) and measures 142 x 192.
QImage cardArea(RetainedSurface& surface) {
    const qreal ratio = surface.image().devicePixelRatio();
    return surface.image().copy(QRect(kAt * ratio, QSize(kCardWidth, kCardHeight) * ratio));
}

TEST(CardFacesTest, InitReportsTheCardSizeEveryTime) {
    QtCardFaces faces;
    for (int call = 0; call < 2; ++call) {
        // Zeroed anew in each round, so the second call must write the size itself and cannot pass
        // on what the first one left.
        std::int32_t width = 0;
        std::int32_t height = 0;
        EXPECT_NE(faces.cdtInit(width, height), 0);
        EXPECT_EQ(width, 71);
        EXPECT_EQ(height, 96);
    }
}

TEST(CardFacesTest, EveryFaceLooksDifferent) {
    QtCardFaces faces;
    std::vector<QImage> pictures;
    for (int card = 0; card < 52; ++card) {
        RetainedSurface table = tableAt(1.0);
        faces.cdtDraw(table, kAt.x(), kAt.y(), card, kModeFace, 0);
        pictures.push_back(cardArea(table));
    }
    // With b starting above a, each pair is compared once and no picture with itself: 52 * 51 / 2
    // = 1326 comparisons.
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b) EXPECT_NE(pictures[a], pictures[b]) << a << " vs " << b;
}

// Court figures wear red in every suit, so only the pip cards tell the suit
// colour by their ink alone.
TEST(CardFacesTest, HeartsAndDiamondsAreRedClubsAndSpadesAreNot) {
    QtCardFaces faces;
    // The first 40 numbers are ten ranks of four suits, the suit being the remainder by 4: card 5
    // gives 1 and must show red, card 7 gives 3 and must not. The court cards are 40 to 51.
    for (int card = 0; card < 40; ++card) {
        RetainedSurface table = tableAt(1.0);
        faces.cdtDraw(table, kAt.x(), kAt.y(), card, kModeFace, 0);
        const QImage picture = cardArea(table);
        bool red = false;
        for (int y = 0; y < picture.height() && !red; ++y)
            for (int x = 0; x < picture.width() && !red; ++x) {
                const QColor c = picture.pixelColor(x, y);
                // Strong red with little green and blue: white paper fails on green, black ink and
                // the felt fail on red. One such pixel is enough and ends both loops.
                red = c.red() > 150 && c.green() < 80 && c.blue() < 80;
            }
        const int suit = card % 4;
        EXPECT_EQ(red, suit == 1 || suit == 2) << "card " << card;
    }
}

// One renderer across ratios, so a picture kept for one ratio must not be
// reused at another.
TEST(CardFacesTest, CardsCoverTheirRectangleButNotTheRoundedCorners) {
    QtCardFaces faces;
    const struct {
        int card;
        std::int32_t mode;
        qreal ratio;
    } cases[] = {{0, kModeFace, 1.0}, {49, kModeFace, 1.0}, {54, kModeBack, 1.0},
                 {0, kModeFace, 2.0}, {49, kModeFace, 2.0}, {54, kModeBack, 2.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "card " << c.card << " at ratio " << c.ratio);
        RetainedSurface table = tableAt(c.ratio);
        // The copy shares its pixels with the table until the draw writes to them; the table's
        // image then detaches and this one keeps the bare felt.
        const QImage before = table.image();
        faces.cdtDraw(table, kAt.x(), kAt.y(), c.card, c.mode, kLightCyan);
        const QImage& after = table.image();

        // At ratio 2 that is 142 x 192 device pixels: painted sharp, not scaled up.
        const QRect device(kAt * c.ratio, QSize(kCardWidth, kCardHeight) * c.ratio);
        // The box can equal the full rectangle although the corners keep their felt, because the
        // straight part of each side reaches the outermost pixels.
        EXPECT_EQ(changedArea(before, after), device);
        for (const QPoint& corner : {device.topLeft(), device.topRight(), device.bottomLeft(), device.bottomRight()})
            EXPECT_EQ(after.pixelColor(corner), kFelt) << corner.x() << "," << corner.y();
    }
}

// The footprint alone would not show a ratio-1 picture stretched to twice its
// size: compare against a fresh renderer and against that stretched picture.
TEST(CardFacesTest, HiDpiCardsArePaintedAtTheSurfaceRatio) {
    for (const auto& [card, mode] : {std::pair{48, kModeFace}, std::pair{54, kModeBack}}) {
        SCOPED_TRACE(testing::Message() << "card " << card);
        QtCardFaces faces;
        RetainedSurface plain = tableAt(1.0);
        faces.cdtDraw(plain, kAt.x(), kAt.y(), card, mode, kLightCyan);
        // Drawn second with the same renderer, so a picture kept from the ratio-1 draw is there to
        // be picked by mistake.
        RetainedSurface sharp = tableAt(2.0);
        faces.cdtDraw(sharp, kAt.x(), kAt.y(), card, mode, kLightCyan);

        QtCardFaces fresh;
        RetainedSurface reference = tableAt(2.0);
        fresh.cdtDraw(reference, kAt.x(), kAt.y(), card, mode, kLightCyan);

        EXPECT_EQ(cardArea(sharp), cardArea(reference));
        EXPECT_NE(cardArea(sharp), cardArea(plain).scaled(cardArea(sharp).size()));
    }
}

// At 1.25 a card takes 88 or 89 device pixels across by where it lies; it
// is painted for those pixels, not resampled from a picture of the other
// width, so its outline is the same on both sides.
TEST(CardFacesTest, AtAFractionalRatioEachCardIsPaintedForItsOwnPixels) {
    QtCardFaces faces;
    std::map<int, int> widths;
    // A card is 71 * 1.25 = 88.75 pixels wide. These four positions start at 0, 1.25, 2.5 and
    // 3.75, which covers the fractions this ratio can give; x 4 would start on a whole pixel
    // again.
    for (int x = 0; x < 4; ++x) {
        SCOPED_TRACE(testing::Message() << "at x " << x);
        RetainedSurface table = tableAt(1.25);
        const QImage before = table.image();
        const QRect place(x, kAt.y(), kCardWidth, kCardHeight);
        faces.cdtDraw(table, place.x(), place.y(), 54, kModeBack, kLightCyan);
        const QImage& after = table.image();
        const QRect pixels = changedArea(before, after);
        EXPECT_EQ(pixels.size(), table.pixelSize(place));
        ++widths[pixels.width()];
        const int middle = pixels.center().y();
        // The middle row is clear of the rounded corners: the first pixel must equal the last, and
        // the second the last but one.
        EXPECT_EQ(after.pixel(pixels.left(), middle), after.pixel(pixels.right(), middle));
        EXPECT_EQ(after.pixel(pixels.left() + 1, middle), after.pixel(pixels.right() - 1, middle));
    }
    EXPECT_EQ(widths.size(), 2u) << "both widths occur";
    EXPECT_EQ(faces.cachedPictures(), 2u) << "one picture for each width";
}

// A new factor's sizes replace the last factor's: the cache holds one
// table's pictures, however many factors a drag passed through.
TEST(CardFacesTest, OnlyThePicturesOfTheFactorInUseAreKept) {
    QtCardFaces faces;
    // Twelve draws, ending on a factor used before. Were the pictures of the other factors kept
    // too, the count would be nine instead of three.
    for (const qreal ratio : {2.0, 3.0, 1.25, 2.0}) {
        RetainedSurface table = tableAt(ratio);
        for (const int card : {0, 12, 51}) faces.cdtDraw(table, kAt.x(), kAt.y(), card, kModeFace, 0);
    }
    EXPECT_EQ(faces.cachedPictures(), 3u);
}

TEST(CardFacesTest, WipeFillsExactlyTheCardRectangle) {
    QtCardFaces faces;
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(testing::Message() << "ratio " << ratio);
        RetainedSurface table = tableAt(ratio);
        // A card lies there first, so the wipe has to cover its picture as well as the corners
        // where felt still shows.
        faces.cdtDraw(table, kAt.x(), kAt.y(), 51, kModeFace, 0);
        const QImage before = table.image();
        faces.cdtDraw(table, kAt.x(), kAt.y(), 51, kModeWipe, kLightGrey);
        const QImage& after = table.image();

        const QRect device(kAt * ratio, QSize(kCardWidth, kCardHeight) * ratio);
        int wrong = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                const QColor expected = device.contains(x, y) ? QColor(192, 192, 192) : before.pixelColor(x, y);
                if (after.pixelColor(x, y) != expected) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(CardFacesTest, BackGroundIsTheChosenColour) {
    QtCardFaces faces;
    const struct {
        // Design 54 comes twice in different colours with one renderer, so a kept picture must not
        // be reused for another ground.
        int design;
        QColor ground;
    } cases[] = {{54, QColor(0, 255, 255)}, {54, QColor(128, 0, 0)}, {60, QColor(255, 255, 0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "design " << c.design << " in " << c.ground.name().toStdString());
        RetainedSurface table = tableAt(1.0);
        faces.cdtDraw(table, kAt.x(), kAt.y(), c.design, kModeBack,
                      rgbColour(c.ground.red(), c.ground.green(), c.ground.blue()));
        const QImage picture = cardArea(table);
        std::map<QRgb, int> counts;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y)];
        // The ground is taken to be the commonest pixel value; outlines, pattern and the felt in
        // the corners must each stay rarer.
        auto most = counts.begin();
        for (auto it = counts.begin(); it != counts.end(); ++it)
            if (it->second > most->second) most = it;
        EXPECT_EQ(QColor(most->first), c.ground);
    }
}

TEST(CardFacesTest, UnknownModesAndCardsDrawNothing) {
    QtCardFaces faces;
    // The first six rows pair a mode with a card it does not take, such as 52, one past the last
    // face, or 54, a back asked for as a face. The last five pair a drawable card with a mode that
    // draws nothing.
    const struct {
        int card;
        std::int32_t mode;
    } cases[] = {{-1, kModeFace}, {52, kModeFace}, {54, kModeFace}, {0, kModeBack}, {52, kModeBack}, {69, kModeBack},
                 {0, 2},          {54, 3},         {0, 7},          {0, 9},         {0, -1}};
    for (const auto& c : cases) {
        RetainedSurface table = tableAt(1.0);
        const QImage before = table.image();
        faces.cdtDraw(table, kAt.x(), kAt.y(), c.card, c.mode, kLightGrey);
        EXPECT_EQ(table.image(), before) << "card " << c.card << " mode " << c.mode;
    }
}

TEST(CardFacesTest, DrawsTheSameAfterTermAndAgainstTheTableEdge) {
    QtCardFaces faces;
    RetainedSurface first = tableAt(1.0);
    // No cdtInit comes first, here or in the other drawing tests: drawing does not depend on it.
    faces.cdtDraw(first, kAt.x(), kAt.y(), 44, kModeFace, 0);
    faces.cdtTerm();
    EXPECT_EQ(faces.cachedPictures(), 1u); // kept for the next game window
    RetainedSurface again = tableAt(1.0);
    faces.cdtDraw(again, kAt.x(), kAt.y(), 44, kModeFace, 0);
    EXPECT_EQ(first.image(), again.image());

    // Half off the table: clipped, not a crash.
    faces.cdtDraw(again, -40, kTable.height() - 50, 44, kModeFace, 0);
    // Starts at (170, -60), so 30 columns and the lowest 36 rows of the back lie on the table.
    faces.cdtDraw(again, kTable.width() - 30, -60, 54, kModeBack, kLightCyan);
    faces.cdtDraw(again, kTable.width() - 30, kTable.height() - 30, 0, kModeWipe, kLightGrey);
}

} // namespace
} // namespace merlonia
