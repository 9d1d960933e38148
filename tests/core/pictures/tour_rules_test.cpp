// Stepping through the picture list, the information files and where a
// picture goes on the screen.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core/pictures/picture_tour.h"
#include "fakes/temp_folder.h"

namespace merlonia {
namespace {

// The index counts from 0. A current index past the end is brought back into the list by the next
// step alone: with 5 of 3, next gives 0, while previous just subtracts one and gives 4, which is
// still outside. Whoever uses the result of previousPicture as an index must allow for that and
// for -1.
TEST(PictureSteps, WrapAroundBothEnds) {
    struct Case {
        int current, count, next, previous;
    };
    for (const Case& c : {Case{0, 3, 1, 2}, Case{1, 3, 2, 0}, Case{2, 3, 0, 1}, Case{0, 1, 0, 0},
                          // A list that shrank since the last opening.
                          Case{5, 3, 0, 4},
                          // An empty list: Previous leaves -1, which the next step turns into 0.
                          Case{0, 0, 0, -1}, Case{-1, 0, 0, -1},
                          // Past what 16 bits hold.
                          Case{32767, 40000, 32768, 32766}, Case{39999, 40000, 0, 39998}, Case{0, 40000, 1, 39999}}) {
        EXPECT_EQ(nextPicture(c.current, c.count), c.next) << c.current << " of " << c.count;
        EXPECT_EQ(previousPicture(c.current, c.count), c.previous) << c.current << " of " << c.count;
    }
}

// Names that share the part before their first dot share one information file: my.photo.jpg and
// my.gif both lead to my.log. The name keeps its case, the new ending is lower case.
TEST(InfoFileName, RunsUpToTheFirstDot) {
    EXPECT_EQ(infoFileName("beach.jpg"), "beach.log");
    EXPECT_EQ(infoFileName("my.photo.jpg"), "my.log");
    EXPECT_EQ(infoFileName("TOWER.GIF"), "TOWER.log");
}

class InfoFileTest : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& name, const std::string& bytes) { return folder.write(name, bytes); }
    merlonia::testing::TempFolder folder;
    // Declared after folder because its initialiser calls folder.path(); members are built in the
    // order they are declared.
    std::filesystem::path dir = folder.path();
};

TEST_F(InfoFileTest, MissingEmptyAndLongFiles) {
    const PictureInfo none = readPictureInfo(dir / "none.log");
    EXPECT_FALSE(none.visible);
    EXPECT_EQ(none.text, "");
    EXPECT_FALSE(std::filesystem::exists(dir / "none.log")) << "reading must not create the file";

    const PictureInfo empty = readPictureInfo(write("empty.log", ""));
    EXPECT_TRUE(empty.visible);
    EXPECT_EQ(empty.text, "No information available");

    // 1500 bytes with a line break and a Latin-1 letter inside the first 1000.
    const std::string head = "Caf\xE9\r\nline two ";
    // The head takes 15 of the 1000 bytes, so 985 x follow and the 500 y lie past the limit. The
    // limit counts bytes of the file, not of the result: é is one byte there and two in UTF-8, so
    // the text comes out 1001 bytes long.
    std::string bytes = head + std::string(1000 - head.size(), 'x');
    bytes += std::string(500, 'y');
    const PictureInfo longer = readPictureInfo(write("long.log", bytes));
    EXPECT_TRUE(longer.visible);
    EXPECT_EQ(longer.text, "Caf\xC3\xA9\r\nline two " + std::string(1000 - head.size(), 'x'));

    const PictureInfo shorter = readPictureInfo(write("short.log", "A harbour at dusk."));
    EXPECT_EQ(shorter.text, "A harbour at dusk.") << "no zero bytes of the record's padding";
}

// Opening a pipe for reading blocks until somebody writes to it, and /dev/zero never ends, so the
// kind of file has to be found out before any read.
TEST_F(InfoFileTest, APipeOrADeviceShowsWhyInsteadOfHangingTheTour) {
    ASSERT_EQ(::mkfifo((dir / "pipe.log").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.log");
    for (const char* name : {"pipe.log", "zero.log"}) {
        const PictureInfo info = readPictureInfo(dir / name);
        EXPECT_TRUE(info.visible);
        EXPECT_NE(info.text.find((dir / name).string()), std::string::npos) << info.text;
        EXPECT_NE(info.text.find("not a file"), std::string::npos) << info.text;
    }
}

// Pictures larger than 378 on either side shrink by the factor of the longer side: 600 x 400 is
// scaled by 378/600 = 0.63 to 378 x 252. One that fits, even exactly, keeps its size and is not
// marked stretched.
TEST(PicturePlacement, FitsIntoTheSquareAndCentres) {
    struct Case {
        double w, h, fittedW, fittedH;
        bool stretched;
    };
    for (const Case& c :
         {Case{600, 400, 378, 252, true}, Case{200, 500, 151.2, 378, true}, Case{378, 300, 378, 300, false},
          Case{100, 80, 100, 80, false}, Case{800, 900, 336, 378, true}}) {
        const PicturePlace place = placePicture(c.w, c.h, 1000, 700);
        EXPECT_NEAR(place.width, c.fittedW, 1e-9) << c.w << " x " << c.h;
        EXPECT_NEAR(place.height, c.fittedH, 1e-9) << c.w << " x " << c.h;
        EXPECT_EQ(place.stretched, c.stretched) << c.w << " x " << c.h;
        // The centre is the same for every size; only left and top move. For 378 x 252 they are
        // 461 and 238.
        EXPECT_NEAR(place.left + place.width / 2, 650, 1e-9);
        EXPECT_NEAR(place.top + place.height / 2, 364, 1e-9);
    }
}

} // namespace
} // namespace merlonia
