// Picture files reach the decoder by the bytes of their names: a name the file
// system holds is never turned into Unicode and back on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "adapters/qt/pictures.h"
#include "fakes/program_folder.h"

namespace merlonia::testing {
namespace {

TEST(PictureNames, ANameThatIsNotUtf8StillLoads) {
    TempProgramFolder folder(0);
    folder.writePicture(folder.images() / "plain.gif", 30, 20);
    // Latin-1 "Café" and a stray continuation byte: neither is valid UTF-8.
    for (const std::string& name : {std::string("Caf\xE9.gif"), std::string("\x80\xFF.gif")}) {
        SCOPED_TRACE(name);
        const auto path = folder.images() / name;
        std::filesystem::copy_file(folder.images() / "plain.gif", path);
        const Picture picture = loadPicture(path.string());
        EXPECT_EQ(picture.status, PictureStatus::Ok);
        EXPECT_EQ(picture.width(), 30);
        EXPECT_EQ(picture.height(), 20);
    }
}

TEST(PictureNames, APipeOrADeviceNamedLikeAPictureIsAMissingFileAndDoesNotHang) {
    TempProgramFolder folder(0);
    const auto pipe = folder.images() / "pipe.gif";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder.images() / "zero.jpg");
    EXPECT_EQ(loadPicture(pipe.string()).status, PictureStatus::MissingFile);
    EXPECT_EQ(loadPicture((folder.images() / "zero.jpg").string()).status, PictureStatus::MissingFile);
}

} // namespace
} // namespace merlonia::testing
