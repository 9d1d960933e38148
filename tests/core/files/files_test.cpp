/*
 * Exercises the file layer on real files in a temporary folder: name lookup, fixed-length records,
 * whole-file saves, bounded reads, leftover temporaries, folder locks, text conversion and picture
 * lists. The fixture writes files, reads them back and lists the folder, so a test can check
 * contents, modes and leftovers together. Refusals are checked through the text of the exception,
 * caught by a small helper. Several checks depend on links, owners and modes, so they look at the
 * file system directly and not just at what a call returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/files.h"
#include "fakes/temp_folder.h"

namespace merlonia {
namespace {

class FilesTest : public ::testing::Test {
protected:
    void touch(const std::string& name, const std::string& content = "") { folder.write(name, content); }
    // Only the last part of the path is used, so this reads files at the top of the folder; those
    // in a subfolder are read through folder.read.
    std::string slurp(const fs::path& p) { return folder.read(p.filename().string()); }
    static unsigned modeOf(const fs::path& p) {
        struct stat st {};
        // lstat reports on a link itself instead of following it, and a missing file gives 0.
        return ::lstat(p.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
    }
    // Every entry of the folder: a save leaves no temporary behind.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    testing::TempFolder folder;
    // Initialised from folder, which therefore has to be declared first.
    fs::path dir = folder.path();
};

// The message of what a call throws; empty when it throws nothing.
template <typename F>
std::string failure(F&& call) {
    // Only system_error and what derives from it is caught, FileError included; an exception of
    // another kind leaves the helper and fails the test.
    try {
        call();
    } catch (const std::system_error& error) {
        return error.what();
    }
    return {};
}

TEST_F(FilesTest, FindsFilesWithoutRegardToLetterCase) {
    touch("scores.log", "x");
    EXPECT_EQ(findFile(dir, "Scores.log"), dir / "scores.log");
    // With no match the name comes back as it was asked for, so the caller can use it to create
    // the file.
    EXPECT_EQ(findFile(dir, "Inf.log"), dir / "Inf.log");
}

TEST_F(FilesTest, RecordAccessCreatesAMissingFileAndFillsPastTheEnd) {
    const auto file = dir / "rec.log";
    // Records count from 1. Reading from a missing file creates it empty and returns a full record
    // of fill bytes, without writing those bytes to disk.
    EXPECT_EQ(readRecord(file, 48, 1), std::string(48, '\0'));
    EXPECT_EQ(fileLength(file), 0u);
    replaceFile(file, std::string(48, 'a') + "bb");
    // The file has 50 bytes and record 2 starts at byte 48, so 2 bytes are read and 46 filled in.
    // Record 3 would start at byte 96, past the end, and is all fill.
    EXPECT_EQ(readRecord(file, 48, 2), "bb" + std::string(46, '\0'));
    EXPECT_EQ(readRecord(file, 48, 2, CreateMode::Shared, ' '), "bb" + std::string(46, ' '));
    EXPECT_EQ(readRecord(file, 48, 3), std::string(48, '\0'));
    EXPECT_THROW(readRecord(dir / "none.log", 4, 1, CreateMode::None), FileError);
    EXPECT_FALSE(fs::exists(dir / "none.log"));
}

TEST_F(FilesTest, ASaveKeepsTheModeAndLeavesNoTemporary) {
    const auto shared = dir / "Scores.log";
    replaceFile(shared, "new");
    // The mask can only be read by setting it, so it is set and put back at once. With a mask of
    // 022 a new file gets 0666 & ~022 = 0644.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    EXPECT_EQ(modeOf(shared), 0666u & ~mask);
    ::chmod(shared.c_str(), 0640);
    replaceFile(shared, "newer");
    EXPECT_EQ(modeOf(shared), 0640u);
    EXPECT_EQ(slurp(shared), "newer");

    // The password file is private whatever it was before.
    const auto secret = dir / "Inf.log";
    touch("Inf.log", "old");
    ::chmod(secret.c_str(), 0644);
    // An ordinary save keeps the mode the file had, as with 0640 above; OwnerOnly sets 0600 even
    // over an existing 0644.
    replaceFile(secret, "pw", CreateMode::OwnerOnly);
    EXPECT_EQ(modeOf(secret), 0600u);
    replaceFile(dir / "New.log", "pw", CreateMode::OwnerOnly);
    EXPECT_EQ(modeOf(dir / "New.log"), 0600u);
    EXPECT_EQ(entries(), (std::vector<std::string>{"Inf.log", "New.log", "Scores.log"}));
}

TEST_F(FilesTest, APlantedLinkAtTheOldTemporaryNameIsNeverFollowed) {
    touch("victim", "keep me");
    ::chmod((dir / "victim").c_str(), 0644);
    // Both names lead to the victim file. If a save opened a fixed temporary name, it would
    // overwrite the victim, and an owner-only save could also change its mode.
    for (const char* name : {"Scores.log.tmp", "Inf.log.tmp"}) fs::create_symlink(dir / "victim", dir / name);
    replaceFile(dir / "Scores.log", "table");
    replaceFile(dir / "Inf.log", "pw", CreateMode::OwnerOnly);
    EXPECT_EQ(slurp(dir / "victim"), "keep me");
    EXPECT_EQ(modeOf(dir / "victim"), 0644u);
    EXPECT_EQ(slurp(dir / "Scores.log"), "table");
}

TEST_F(FilesTest, ALinkIsWrittenThroughOnlyWhenItAndItsTargetAreTheUsers) {
    fs::create_directories(dir / "elsewhere");
    folder.write("elsewhere/real.log", "old", 0640);
    fs::create_symlink(dir / "elsewhere" / "real.log", dir / "Scores.log");
    replaceFile(dir / "Scores.log", "new");
    // The save changes the target and leaves the link in place; replacing the link by a plain file
    // would cut the player's own arrangement.
    EXPECT_TRUE(fs::is_symlink(dir / "Scores.log"));
    EXPECT_EQ(folder.read("elsewhere/real.log"), "new");
    EXPECT_EQ(modeOf(dir / "elsewhere" / "real.log"), 0640u);

    // A dangling link is not created through, by a save or by record access.
    fs::create_symlink(dir / "elsewhere" / "gone.log", dir / "Inf.log");
    EXPECT_NE(failure([&] { replaceFile(dir / "Inf.log", "pw", CreateMode::OwnerOnly); }).find("does not exist"),
              std::string::npos);
    EXPECT_THROW(readRecord(dir / "Inf.log", 48, 1, CreateMode::OwnerOnly), FileError);
    EXPECT_FALSE(fs::exists(dir / "elsewhere" / "gone.log"));

    // A link, or a target, of another user is refused.
    folder.write("elsewhere/theirs.log", "theirs");
    ASSERT_EQ(::chown((dir / "elsewhere" / "theirs.log").c_str(), 65534, 65534) == 0, ::geteuid() == 0);
    fs::create_symlink(dir / "elsewhere" / "theirs.log", dir / "Other.log");
    const std::string message = failure([&] { replaceFile(dir / "Other.log", "mine"); });
    EXPECT_NE(message.find("Other.log"), std::string::npos) << message;
    EXPECT_NE(message.find("not yours"), std::string::npos) << message;
    EXPECT_EQ(folder.read("elsewhere/theirs.log"), "theirs");
    // The reverse case: the target is the user's own and only the link changes owner, which is
    // enough to refuse the save.
    fs::create_symlink(dir / "elsewhere" / "real.log", dir / "Planted.log");
    if (::geteuid() == 0) {
        ASSERT_EQ(::lchown((dir / "Planted.log").c_str(), 65534, 65534), 0);
        EXPECT_THROW(replaceFile(dir / "Planted.log", "x"), FileError);
        EXPECT_EQ(folder.read("elsewhere/real.log"), "new");
    }
    // Just real.log and theirs.log are there, so neither a temporary file nor the dangling link's
    // target was left in the target folder.
    EXPECT_EQ(std::count_if(fs::directory_iterator(dir / "elsewhere"), {}, [](const auto&) { return true; }), 2);
}

TEST_F(FilesTest, OnlyRegularFilesAreReadOrWrittenAndEachRefusalNamesTheFile) {
    fs::create_directories(dir / "Scores.log");
    ASSERT_EQ(::mkfifo((dir / "Inf.log").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "Photavo.hlp");
    struct Case {
        const char* name;
        const char* kind;
    };
    for (const Case& c :
         {Case{"Scores.log", "a folder"}, Case{"Inf.log", "a named pipe"}, Case{"Photavo.hlp", "a device"}}) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / c.name;
        // Neither the pipe (no writer) nor the device (no end) may hold the game up.
        for (const std::string& message :
             {failure([&] { readFileBounded(file, 100); }), failure([&] { readRecord(file, 48, 1); }),
              failure([&] { replaceFile(file, "x"); })}) {
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.kind), std::string::npos) << message;
        }
    }
    // The refused save must not have put a regular file in the pipe's place.
    EXPECT_TRUE(fs::is_fifo(dir / "Inf.log"));
}

TEST_F(FilesTest, AReaderTakesNoMoreThanItsCap) {
    touch("big.hlp", std::string(101, 'x'));
    // The cap is inclusive: 101 bytes pass a cap of 101 and are refused at 100, unless the caller
    // asks for a cut, which returns the first 100. A missing file is no error and gives nullopt.
    EXPECT_EQ(readFileBounded(dir / "big.hlp", 101), std::string(101, 'x'));
    const std::string message = failure([&] { readFileBounded(dir / "big.hlp", 100); });
    EXPECT_NE(message.find("big.hlp is larger than the 100 bytes"), std::string::npos) << message;
    EXPECT_EQ(readFileBounded(dir / "big.hlp", 100, CreateMode::None, OverLimit::Cut), std::string(100, 'x'));
    EXPECT_EQ(readFileBounded(dir / "none", 100), std::nullopt);
    // One byte over 1,048,576; the message gives this cap in megabytes.
    touch("huge", std::string(1024 * 1024 + 1, 'x'));
    EXPECT_NE(failure([&] { readFileBounded(dir / "huge", 1024 * 1024); }).find("larger than the 1 MB"),
              std::string::npos);
}

TEST_F(FilesTest, StaleTemporariesOfOursGoAtStartAndNothingElseDoes) {
    for (const char* name : {"Scores.log.tmp", "Inf.log.tmp", "Inf.log.tmp-Ab12Cd", "scores.log.TMP-zzzzzz",
                             "Inf.log.tmp-short", "Inf.log", "Other.log.tmp", "Inf.log.tmp-Ab12Cd-x"}) {
        touch(name, "secret");
    }
    touch("victim", "keep");
    fs::create_symlink(dir / "victim", dir / "Scores.log.tmp-linked");
    // A leftover is a listed name followed by .tmp, alone or with a dash and six characters, in
    // any letter case. The endings short, with five characters, and Ab12Cd-x, with eight, do not
    // fit. The ending linked does, but that entry is a link and stays, as does its target.
    removeStaleTemporaries(dir, {"Scores.log", "Inf.log"});
    EXPECT_EQ(entries(), (std::vector<std::string>{"Inf.log", "Inf.log.tmp-Ab12Cd-x", "Inf.log.tmp-short",
                                                   "Other.log.tmp", "Scores.log.tmp-linked", "victim"}));
}

TEST_F(FilesTest, APrivateFileOfOursIsTightenedAndKeepCopyReplacesTheOldCopy) {
    folder.write("Inf.log", "pw", 0644);
    restrictToOwner(dir / "Inf.log");
    EXPECT_EQ(modeOf(dir / "Inf.log"), 0600u);
    restrictToOwner(dir / "missing"); // nothing to do, nothing thrown

    touch("Scores.log", "first");
    // The original stays where it is, and the second call overwrites the first copy instead of
    // adding another.
    keepCopy(dir / "Scores.log", dir / "Scores.log.bad");
    replaceFile(dir / "Scores.log", "second");
    keepCopy(dir / "Scores.log", dir / "Scores.log.bad");
    EXPECT_EQ(folder.read("Scores.log.bad"), "second");
    EXPECT_EQ(entries(), (std::vector<std::string>{"Inf.log", "Scores.log", "Scores.log.bad"}));
}

TEST_F(FilesTest, AFolderLockIsHeldByOneOpenerAtATime) {
    {
        FolderLock first(dir);
        EXPECT_TRUE(first.held());
        // A step under the lock that takes it again has it at once.
        EXPECT_TRUE(FolderLock(dir, LockWait::None).held());
        // The inner lock ended with its statement; it must not have released the outer one.
        EXPECT_TRUE(first.held());
    }
    // A folder that cannot be opened gives a lock that is not held but not busy either, so a
    // caller can tell this from another holder.
    EXPECT_FALSE(FolderLock(dir / "missing").held());
    EXPECT_FALSE(FolderLock(dir / "missing", LockWait::None).busy());

    // Another process's lock: the window's thread is told so at once.
    const int other = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    // flock belongs to the open file description, so a separate open conflicts with FolderLock
    // even within one process. Closing it releases the lock.
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    const FolderLock tried(dir, LockWait::None);
    EXPECT_FALSE(tried.held());
    EXPECT_TRUE(tried.busy());
    ::close(other);
    EXPECT_TRUE(FolderLock(dir, LockWait::None).held());
}

TEST(Latin1Test, RoundTripsAndReplacesWhatItCannotHold) {
    EXPECT_EQ(utf8ToLatin1("Caf\xC3\xA9"), "Caf\xE9");
    EXPECT_EQ(latin1ToUtf8("Caf\xE9"), "Caf\xC3\xA9");
    // The euro sign takes three bytes in UTF-8 but becomes a single question mark, one for each
    // character and not for each byte.
    EXPECT_EQ(utf8ToLatin1("\xE2\x82\xAC!"), "?!"); // the euro sign
    EXPECT_EQ(utf8ToLatin1("a\xC3"), "a?");         // cut sequence
    EXPECT_EQ(padField("ABCDEFGHIJKL", 10), "ABCDEFGHIJ");
    EXPECT_EQ(padField("AB", 4), "AB  ");
    // In the first text the zero byte is last and protects the space before it. In the next one
    // the space comes after the zero byte and is removed, while the zero byte stays.
    EXPECT_EQ(trimSpaces(std::string("  a b \0", 7)), std::string("a b \0", 5)); // a zero byte stops the trim
    EXPECT_EQ(trimSpaces(std::string(" x\0 ", 4)), std::string("x\0", 2));
}

TEST_F(FilesTest, PictureListMatchesExtensionsIgnoringCaseAndSortsByName) {
    for (const char* name : {"b.GIF", "a.jpg", "C.bmp", "notes.txt", ".hidden.jpg", "d.jpeg", "e.log", "A.jpg"})
        touch(name);
    fs::create_directories(dir / "folder.jpg");
    const auto list = listPictures(dir);
    ASSERT_TRUE(list.has_value());
    // Order ignores case, so b.GIF comes before C.bmp, and the two names that differ only in case
    // are both kept, capital first. Hidden files, the .jpeg ending and a folder named like a
    // picture are left out.
    EXPECT_EQ(*list, (std::vector<std::string>{"A.jpg", "a.jpg", "b.GIF", "C.bmp"}));
    // A folder that cannot be listed gives no list at all, which differs from an empty one.
    EXPECT_FALSE(listPictures(dir / "missing").has_value());
}

} // namespace
} // namespace merlonia
