// Which folder the game reads its data from and which it keeps its files in.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/data_folders.h"
#include "fakes/temp_folder.h"

namespace merlonia::testing {
namespace {

namespace fs = std::filesystem;

// Builds program, data and user folders under a temporary root and checks which folder is chosen
// for reading and which for the player's files. The choice itself is tested with a given answer to
// whether a folder may be written, so real permissions play no part in it. Later tests use real
// modes, owners and links to check how the user's folder is made, when a folder or link is
// refused, and how a player's files follow when their folder changes. Some of these need root, one
// needs an ordinary user, and they skip themselves otherwise.
mode_t modeOf(const fs::path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    // The mask drops the file type and keeps the permission, set-id and sticky bits, so results
    // compare directly with values such as 0700.
    return st.st_mode & 07777;
}

// A portable copy (the executable beside its data), an installed copy
// (bin/ and share/merlonia/) and the user's folder, side by side.
class DataFoldersTest : public ::testing::Test {
protected:
    // The paths below are computed from root, so it must be declared before them.
    TempFolder root;
    fs::path portable = root.path() / "portable";
    fs::path bin = root.path() / "usr/bin";
    fs::path installed = root.path() / "usr/share/merlonia";
    fs::path user = root.path() / "home/.local/share/merlonia";

    // The marker file is in lower case in one copy and in upper case in the other; both must be
    // recognised.
    void SetUp() override {
        root.write("portable/castle.bmp", "BM");
        root.write("usr/bin/merlonia", "");
        root.write("usr/share/merlonia/CASTLE.BMP", "BM");
    }
    // The first argument is the folder the program is in, not the executable's own path. The
    // writable answer is the same for whichever folder is asked about.
    FolderChoice choose(const fs::path& exe, bool writable) {
        return chooseFolders(exe, {installed}, user, [=](const fs::path&) { return writable; });
    }
};

TEST_F(DataFoldersTest, EachCopyReadsItsDataAndKeepsItsFilesWhereItMay) {
    struct Case {
        const char* name;
        fs::path exe;
        bool writable;
        fs::path data, files;
        bool portable, userFolder;
    };
    // Being allowed to write is enough to keep files beside a portable copy, but not in an
    // installed one: root could write there, and the files still go to the user's folder. A
    // program folder that is itself the installed data folder does not count as portable.
    const Case cases[] = {
        {"portable, ours", portable, true, portable, portable, true, false},
        {"portable, not ours", portable, false, portable, user, true, true},
        {"installed", bin, false, installed, user, false, true},
        {"installed, run by root", bin, true, installed, user, false, true},
        {"executable inside the installed data folder", installed, true, installed, user, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FolderChoice choice = choose(c.exe, c.writable);
        EXPECT_EQ(choice.folders.data, c.data.string());
        EXPECT_EQ(choice.folders.writable, c.files.string());
        EXPECT_EQ(choice.portable, c.portable);
        EXPECT_EQ(choice.userFolder, c.userFolder);
    }
}

// A damaged copy is still the copy it was, whichever of its files is gone;
// only a folder with none of them left is no copy of the game.
TEST_F(DataFoldersTest, APortableCopyWithFilesMissingStaysPortable) {
    struct Case {
        const char* left; // the one file left in the program's folder
        bool portable;
    };
    // One remaining file is enough, whether picture, help text, score table or password file. The
    // settings file is not, so a folder with just that and the program falls back to the installed
    // data.
    const Case cases[] = {
        {"CASTLE2.BMP", true}, {"images/a.jpg", true}, {"Photavo.hlp", true},
        {"Scores.log", true},  {"inf.log", true},      {"merlonia.conf", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        const fs::path copy = root.path() / "copy";
        // The copy is rebuilt for each case; a file left from the case before would make it
        // portable by itself.
        fs::remove_all(copy);
        root.write("copy/merlonia", "");
        root.write((fs::path("copy") / c.left).string(), "x");
        const FolderChoice choice = choose(copy, true);
        EXPECT_EQ(choice.portable, c.portable);
        EXPECT_EQ(choice.folders.data, (c.portable ? copy : installed).string());
        EXPECT_EQ(choice.folders.writable, (c.portable ? copy : user).string());
    }
}

// Even with its picture gone the installed folder is named as the data folder, so the caller
// always has a definite path here rather than an empty one.
TEST_F(DataFoldersTest, WithNoDataAnywhereTheInstalledPlaceIsStillTheDataFolder) {
    fs::remove(installed / "CASTLE.BMP");
    const FolderChoice choice = choose(bin, true);
    EXPECT_EQ(choice.folders.data, installed.string());
    EXPECT_EQ(choice.folders.writable, user.string());
    EXPECT_FALSE(fs::exists(user)) << "choosing writes nothing";
}

TEST_F(DataFoldersTest, TheUserFolderIsMadePrivateAndAnExistingOneLeftAsItIs) {
    makePrivateFolder(user);
    // The walk goes up from merlonia through share and .local to home, as all four were created by
    // the call and each must be private, not just the last.
    for (fs::path p = user; p != root.path(); p = p.parent_path()) {
        EXPECT_EQ(modeOf(p), 0700u) << p;
    }
    ::chmod(user.c_str(), 0750);
    // The folder now exists, so a mode the user has chosen, here 0750, is not forced back to 0700.
    makePrivateFolder(user);
    EXPECT_EQ(modeOf(user), 0750u);

    // A regular file where the folder should be cannot be turned into one, and the caller learns
    // of it through an exception.
    root.write("blocked/merlonia", "a file in the way");
    EXPECT_THROW(makePrivateFolder(root.path() / "blocked/merlonia"), std::system_error);
}

TEST_F(DataFoldersTest, AUserFolderThatIsAnotherUsersLinkIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a link to another user needs root";
    constexpr uid_t kOther = 65534;
    fs::create_directories(root.path() / "ours");
    fs::create_directories(root.path() / "theirs");
    ASSERT_EQ(::chown((root.path() / "theirs").c_str(), kOther, kOther), 0);
    struct Case {
        const char* name;
        fs::path target;
        bool linkTheirs;
        bool refused;
    };
    // Link and target are judged separately: either one belonging to someone else is enough to
    // refuse, and so is a target that does not exist.
    const Case cases[] = {
        {"our link to our folder", root.path() / "ours", false, false},
        {"their link to our folder", root.path() / "ours", true, true},
        {"our link to their folder", root.path() / "theirs", false, true},
        {"a dangling link", root.path() / "gone", false, true},
    };
    EXPECT_EQ(foreignFolderLinkText(root.path() / "ours"), "") << "a folder, no link";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path link = root.path() / "merlonia";
        // This removes the link left by the previous case, not the folder it points to.
        fs::remove(link);
        fs::create_directory_symlink(c.target, link);
        if (c.linkTheirs) {
            // lchown changes the owner of the link itself; chown would follow it and change the
            // target.
            ASSERT_EQ(::lchown(link.c_str(), kOther, kOther), 0);
        }
        const std::string text = foreignFolderLinkText(link);
        EXPECT_EQ(!text.empty(), c.refused) << text;
        if (c.refused) {
            EXPECT_NE(text.find(link.string()), std::string::npos) << text;
        }
    }
}

// The player's files go where they did before only while they may; when
// they move, the choice says from where, for the files to go along.
TEST_F(DataFoldersTest, APlayerFolderThatMovesSaysWhereItWas) {
    const fs::path apart = root.path() / "home/.local/state/merlonia";
    // The game installed under the user's own data folder: the user's data
    // folder is the installed one.
    const fs::path homeBin = root.path() / "home/.local/bin";
    const fs::path homeData = root.path() / "home/.local/share/merlonia";
    // Hides the fixture's choose: here the user's data folder varies, the one under home is also
    // an installed place, and apart is passed as a further folder for the player's files.
    const auto choose = [&](const fs::path& exe, const fs::path& userData, bool writable) {
        return chooseFolders(
            exe, {homeData, installed}, userData, [=](const fs::path&) { return writable; }, apart);
    };
    struct Case {
        const char* name;
        fs::path exe, userData;
        bool writable;
        fs::path files, movedFrom;
    };
    root.write("home/.local/bin/merlonia", "");
    root.write("home/.local/share/merlonia/castle.bmp", "BM");
    const fs::path xdg = root.path() / "xdg/merlonia"; // XDG_DATA_HOME set elsewhere
    // movedFrom is set only where the files would once have been kept somewhere else. A portable
    // copy that may no longer be written names itself. When the user's data folder is the
    // installed one, the files go to apart and that data folder is named.
    const Case cases[] = {
        {"portable, ours", portable, xdg, true, portable, ""},
        {"portable, no longer ours", portable, xdg, false, xdg, portable},
        {"installed", bin, xdg, false, xdg, ""},
        {"installed in the user's data folder", homeBin, homeData, false, apart, homeData},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FolderChoice choice = choose(c.exe, c.userData, c.writable);
        EXPECT_EQ(choice.folders.writable, c.files.string());
        EXPECT_EQ(choice.movedFrom, c.movedFrom.string());
    }
}

TEST_F(DataFoldersTest, APlayersOwnFilesGoAlongOnceAndWhatCannotIsNamed) {
    const fs::path from = root.path() / "old";
    const fs::path to = root.path() / "new";
    // A password record of 18 + 10 + 20 = 48 bytes, readable by its owner alone; both the bytes
    // and the 0600 mode must survive the copy.
    root.write("old/Inf.log", std::string(18, '\0') + "SECRET    " + std::string(20, '\0'), 0600);
    root.write("old/Statistics.log", "Merlonia statistics 1\n");
    fs::create_symlink("Scores.log", from / "Scores.log"); // a link that loops
    fs::create_directories(to);

    const std::string told = takePlayerFilesAlong(from, to);
    EXPECT_EQ(root.read("new/Inf.log"), root.read("old/Inf.log"));
    EXPECT_EQ(modeOf(to / "Inf.log"), 0600u);
    EXPECT_EQ(root.read("new/Statistics.log"), "Merlonia statistics 1\n");
    // symlink_status looks at the name itself, so a copied link would be noticed even though it
    // leads nowhere.
    EXPECT_FALSE(fs::exists(fs::symlink_status(to / "Scores.log")));
    // The text must name both folders, the files that went along and the one that could not.
    for (const std::string& said : {from.string(), to.string(), std::string("Inf.log, Statistics.log went along"),
                                    (from / "Scores.log").string()})
        EXPECT_NE(told.find(said), std::string::npos) << said << " in " << told;
    EXPECT_EQ(told.find("written"), std::string::npos) << told;
    // Said once: the new folder now holds the player's files.
    EXPECT_EQ(takePlayerFilesAlong(from, to), "");
    // A source folder that does not exist gives no text and no exception.
    EXPECT_EQ(takePlayerFilesAlong(root.path() / "nothing here", root.path() / "elsewhere"), "");
}

TEST_F(DataFoldersTest, AFolderOfAnotherUserIsNotThePlayersHoweverOpen) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
    constexpr uid_t kOther = 65534;
    ASSERT_EQ(::chown(portable.c_str(), kOther, kOther), 0);
    ASSERT_EQ(::chmod(portable.c_str(), 0777), 0);
    // Mode 0777 would let anyone write, so it is the owner that decides here. Given back to the
    // user below with its mode unchanged, the same folder is accepted.
    EXPECT_FALSE(mayKeepFilesIn(portable));
    EXPECT_NE(foreignFolderLinkText(portable).find(portable.string()), std::string::npos);
    ASSERT_EQ(::chown(portable.c_str(), ::geteuid(), ::getegid()), 0);
    EXPECT_TRUE(mayKeepFilesIn(portable));
    EXPECT_EQ(foreignFolderLinkText(portable), "");
}

TEST_F(DataFoldersTest, AFolderIsOursWhenWeMayWriteItAndItsFiles) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write anything; the installed-game test covers a real user";
    EXPECT_TRUE(mayKeepFilesIn(portable));
    root.write("portable/Inf.log", std::string(48, '\0'), 0600);
    EXPECT_TRUE(mayKeepFilesIn(portable));
    ::chmod((portable / "Inf.log").c_str(), 0400); // another user's, as far as we are concerned
    // The folder can still be written, but one player file in it cannot, and that is enough to say
    // no.
    EXPECT_FALSE(mayKeepFilesIn(portable));
    ::chmod((portable / "Inf.log").c_str(), 0600);
    ::chmod(portable.c_str(), 0555);
    // Here the file is writable again and the folder is not. Its mode is restored afterwards
    // because entries cannot be removed from a 0555 folder.
    EXPECT_FALSE(mayKeepFilesIn(portable));
    ::chmod(portable.c_str(), 0755);
}

} // namespace
} // namespace merlonia::testing
