// What a window shows during a drag: its last picture stretched by a copy
// of runs of pixels, straight into the pixels being painted.
#include <QImage>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>

#include "kit/scaled_copy.h"
#include "kit/size_preview.h"

namespace merlonia {
namespace {

constexpr QRgb kUntouched = 0xff123456;

// Each pixel its own value, so that a pixel taken from the wrong place shows.
QImage numbered(QSize size, QImage::Format format = QImage::Format_RGB32) {
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, 0xff000000u | unsigned(y) << 12 | unsigned(x));
    return image;
}

// The source pixel under the centre of target pixel (x, y) of into.
QRgb underCentre(const QImage& source, const QRectF& into, double x, double y) {
    const int sx = static_cast<int>(std::floor((x + 0.5 - into.left()) * source.width() / into.width()));
    const int sy = static_cast<int>(std::floor((y + 0.5 - into.top()) * source.height() / into.height()));
    return source.pixel(sx, sy);
}

struct CopyCase {
    const char* name;
    QSize source;
    QSize target;
    QRect into;
    QRect area;
};

class CopyScaledTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyScaledTest, EachPixelInsideTheAreaTakesTheSourcePixelUnderItsCentreAndNoOtherChanges) {
    const CopyCase& c = GetParam();
    const QImage source = numbered(c.source);
    QImage target(c.target, QImage::Format_RGB32);
    target.fill(kUntouched);
    copyScaled(source, target, c.into, c.area);
    const QRect painted = c.into & c.area & target.rect();
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            const QRgb want = painted.contains(x, y) ? underCentre(source, c.into, x, y) : kUntouched;
            ASSERT_EQ(target.pixel(x, y), want) << "at " << x << "," << y;
        }
    }
}

const CopyCase kCopyCases[] = {
    // The drag's own case: within a few hundredths of the picture.
    CopyCase{"ShrunkALittle", {200, 150}, {200, 150}, {3, 2, 184, 138}, {0, 0, 200, 150}},
    CopyCase{"GrownALittle", {184, 138}, {210, 160}, {1, 4, 200, 150}, {0, 0, 210, 160}},
    CopyCase{"SameSize", {50, 40}, {70, 50}, {7, 5, 50, 40}, {0, 0, 70, 50}},
    CopyCase{"Halved", {100, 80}, {60, 50}, {0, 0, 50, 40}, {0, 0, 60, 50}},
    CopyCase{"Doubled", {50, 40}, {100, 80}, {0, 0, 100, 80}, {0, 0, 100, 80}},
    // A piece of a paint event's region, at odd places.
    CopyCase{"PartOfIt", {200, 150}, {200, 150}, {0, 0, 190, 140}, {13, 7, 61, 33}},
    // Narrower than the pixels moved at a time, and ending at the
    // source's last column.
    CopyCase{"Narrow", {9, 6}, {12, 8}, {2, 1, 7, 5}, {0, 0, 12, 8}},
    // Partly off the target.
    CopyCase{"PastTheEdges", {120, 90}, {120, 90}, {-10, -5, 140, 100}, {-3, -3, 200, 200}},
    CopyCase{"OutsideTheArea", {50, 40}, {60, 50}, {0, 0, 50, 40}, {55, 45, 5, 5}},
};

INSTANTIATE_TEST_SUITE_P(Stretches, CopyScaledTest, ::testing::ValuesIn(kCopyCases),
                         [](const ::testing::TestParamInfo<CopyCase>& param) { return std::string(param.param.name); });

TEST(CopyScaledTest, OnlyOpaqueOrLikePixelsOfThirtyTwoBitsAreCopied) {
    struct Case {
        QImage::Format source;
        QImage::Format target;
        bool copies;
    };
    const Case cases[] = {
        {QImage::Format_RGB32, QImage::Format_RGB32, true},
        {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, true},
        {QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32_Premultiplied, true},
        // Translucent pixels on an opaque target would need blending.
        {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32, false},
        {QImage::Format_ARGB32, QImage::Format_ARGB32, false},
        {QImage::Format_RGB32, QImage::Format_RGB16, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.source << " onto " << c.target);
        const QImage source = numbered({4, 4}, c.source);
        QImage target(4, 4, c.target);
        EXPECT_EQ(canCopyScaled(source, target), c.copies);
        target.fill(kUntouched);
        const QImage before = target;
        copyScaled(source, target, target.rect(), target.rect());
        if (!c.copies) {
            EXPECT_EQ(target, before) << "left alone";
        }
    }
    QImage target(4, 4, QImage::Format_RGB32);
    EXPECT_FALSE(canCopyScaled(QImage(), target));
}

// The preview as the window system paints it: into an image, at an offset
// and a pixel ratio.
TEST(SizePreviewTest, DrawsThePictureStretchedOverTheContentAndTheMarginAround) {
    struct Case {
        QPoint offset;
        qreal ratio;
    };
    const QSize units(30, 20);
    const QColor margin(10, 20, 30);
    for (const Case& c : {Case{{0, 0}, 1.0}, Case{{5, 3}, 1.0}, Case{{4, 2}, 2.0}}) {
        SCOPED_TRACE(::testing::Message() << "offset " << c.offset.x() << "," << c.offset.y() << " ratio " << c.ratio);
        QWidget window;
        window.resize(77, 45);
        const QImage picture = numbered(units * 2);
        auto* preview = new SizePreview(window, picture, units, margin);
        const QRect content = preview->contentRect();
        ASSERT_FALSE(content.isEmpty());
        ASSERT_NE(content.size(), window.size()) << "a margin to see";
        QImage shown((window.size() + QSize(c.offset.x(), c.offset.y()) + QSize(3, 3)) * c.ratio, QImage::Format_RGB32);
        shown.setDevicePixelRatio(c.ratio);
        shown.fill(kUntouched);
        window.render(&shown, c.offset);
        const QRectF into(QPointF(content.topLeft() + c.offset) * c.ratio, QSizeF(content.size()) * c.ratio);
        const QRect windowPixels(c.offset * c.ratio, window.size() * c.ratio);
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                QRgb want = kUntouched;
                if (into.contains(x + 0.5, y + 0.5)) want = underCentre(picture, into, x, y);
                else if (windowPixels.contains(x, y)) want = margin.rgb();
                ASSERT_EQ(shown.pixel(x, y), want) << "at " << x << "," << y;
            }
        }
    }
}

} // namespace
} // namespace merlonia
