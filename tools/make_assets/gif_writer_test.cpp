// The GIF encoder against Qt's decoder. Pictures of at most 256 colours come
// back exactly, so any slip in the LZW code widths, clear codes or the block
// framing shows as a wrong pixel or a failed read.
#include "gif_writer.h"

#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>

namespace merlonia::assets {
namespace {

QImage roundTrip(const QImage& image) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.gif");
    EXPECT_TRUE(writeGif(image, path.toStdString()));
    QImageReader reader(path);
    const QImage back = reader.read();
    EXPECT_FALSE(back.isNull()) << reader.errorString().toStdString();
    return back.convertToFormat(QImage::Format_RGB32);
}

// colours distinct colours spread over the picture; noise makes the LZW
// table fill (and clear) quickly, runs make long strings.
QImage pattern(int w, int h, int colours, bool noisy, std::uint32_t seed) {
    QImage image(w, h, QImage::Format_RGB32);
    std::uint32_t s = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1664525u + 1013904223u;
            const int k = noisy ? static_cast<int>((s >> 8) % colours) : ((x / 7 + y / 5) % colours);
            image.setPixel(x, y, qRgb(k, (k * 37) & 255, (k * 91) & 255));
        }
    return image;
}

TEST(GifWriter, DecodesToTheSamePixels) {
    struct Case {
        int w, h, colours;
        bool noisy;
    } cases[] = {
        {1, 1, 1, false},                          // the smallest picture
        {16, 16, 1, false},                        // one colour: a single long string
        {37, 23, 256, true},                       // odd sizes, table grows past 9 and 10 bits
        {300, 200, 256, true},                     // many clear codes
        {640, 480, 200, false}, {255, 1, 2, true}, // ends near a code-width change
        {511, 1, 256, true},
    };
    for (const Case& c : cases) {
        const QImage image = pattern(c.w, c.h, c.colours, c.noisy, static_cast<std::uint32_t>(c.w * 31 + c.h));
        const QImage back = roundTrip(image);
        ASSERT_EQ(back.size(), image.size()) << c.w << "x" << c.h;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                ASSERT_EQ(back.pixel(x, y), image.pixel(x, y)) << c.w << "x" << c.h << " at " << x << "," << y;
    }
}

// Every length around each code-width boundary: the end code must be
// written as wide as the decoder then expects.
TEST(GifWriter, EveryLengthNearACodeWidthChange) {
    for (int n = 250; n <= 270; ++n)
        for (int n2 : {n, n + 256, n + 768, n + 1792, n + 3840}) {
            const QImage image = pattern(n2, 1, 256, true, static_cast<std::uint32_t>(n2));
            const QImage back = roundTrip(image);
            ASSERT_EQ(back.size(), image.size()) << n2;
            for (int x = 0; x < n2; ++x)
                ASSERT_EQ(back.pixel(x, 0), image.pixel(x, 0)) << "length " << n2 << " at " << x;
        }
}

} // namespace
} // namespace merlonia::assets
