/*
 * Writes small picture files and checks the sizes at which loadPicture and PicturePrefetch hand
 * them back. A limit bounds the longer side of the decoded pixels, while the natural size is
 * reported unchanged. The prefetch tests ask for files ahead, then load them, also after they have
 * been replaced or removed, and expect what is on disk at that moment.
 */
#include "adapters/qt/picture_prefetch.h"
#include "adapters/qt/pictures.h"

#include <QImage>
#include <gtest/gtest.h>

#include "fakes/temp_folder.h"

namespace merlonia::testing {
namespace {

std::string writePicture(const TempFolder& folder, const std::string& name, QSize size, const char* format) {
    const std::string path = (folder.path() / name).string();
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(30, 140, 220));
    image.save(QString::fromStdString(path), format);
    return path;
}

TEST(Pictures, AreDecodedAtTheSizeTheyAreShownAtAndKeepTheirNaturalSize) {
    TempFolder folder;
    // The longer side comes down to 378 and the other follows, rounded: 200 x 500 gives 200 * 378
    // / 500 = 151.2, so 151. Pictures already within the limit are not enlarged.
    const struct {
        QSize natural;
        const char* format;
        QSize shown;
    } cases[] = {
        {{600, 400}, "JPG", {378, 252}}, {{200, 500}, "BMP", {151, 378}}, {{2000, 40}, "PNG", {378, 8}},
        {{378, 300}, "JPG", {378, 300}}, {{100, 80}, "BMP", {100, 80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.natural.width() << "x" << c.natural.height() << " " << c.format);
        const std::string path = writePicture(folder, "p." + std::string(c.format), c.natural, c.format);
        const Picture picture = loadPicture(path, 378);
        ASSERT_EQ(picture.status, PictureStatus::Ok);
        EXPECT_EQ(naturalSize(picture), c.natural);
        EXPECT_EQ(pixelsOf(picture).size(), c.shown);
        EXPECT_EQ(pixelsOf(loadPicture(path)).size(), c.natural);
    }
}

TEST(PicturePrefetch, GivesWhatLoadingGivesAndNeverAStaleFile) {
    TempFolder folder;
    const std::string a = writePicture(folder, "a.jpg", {800, 600}, "JPG");
    const std::string b = writePicture(folder, "b.bmp", {90, 70}, "BMP");
    const std::string broken = folder.write("c.gif", "GIF89a and no more");
    PicturePrefetch prefetch;
    prefetch.prefetch({a, b, broken}, 378);
    EXPECT_EQ(pixelsOf(prefetch.load(a, 378)).size(), QSize(378, 284));
    EXPECT_EQ(naturalSize(prefetch.load(b, 378)), QSize(90, 70));
    EXPECT_EQ(prefetch.load(broken, 378).status, PictureStatus::CannotDecode);
    // Another size than the one prefetched is decoded for itself.
    EXPECT_EQ(pixelsOf(prefetch.load(a, 100)).size(), QSize(100, 75));

    prefetch.prefetch({a, b}, 378);
    // Lets the prefetch finish with the old files, so that the loads below have outdated results
    // to turn down.
    prefetch.wait();
    writePicture(folder, "a.jpg", {300, 600}, "JPG"); // replaced meanwhile
    std::filesystem::remove(b);
    EXPECT_EQ(naturalSize(prefetch.load(a, 378)), QSize(300, 600));
    EXPECT_EQ(prefetch.load(b, 378).status, PictureStatus::MissingFile);
}

} // namespace
} // namespace merlonia::testing
