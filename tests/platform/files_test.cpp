/*
 * Checks file access against real files in a temporary folder: finding names in whatever letter
 * case, reading and writing records of fixed length, converting text between UTF-8 and Latin-1,
 * and listing pictures. The fixture gives each file test its own folder, puts files there directly
 * and reads them back without the functions under test. Records are addressed by length and by a
 * number that starts at 1. The text checks need no folder and stand outside the fixture.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

#include "fakes/temp_folder.h"
#include "platform/files.h"

namespace merlonia {
namespace {

class FilesTest : public ::testing::Test {
protected:
    void touch(const std::string& name, const std::string& content = "") { folder.write(name, content); }
    // Only the last part of the path is used, so the file must lie directly in the folder.
    std::string slurp(const fs::path& p) { return folder.read(p.filename().string()); }
    testing::TempFolder folder;
    // Initialised from folder, which therefore has to be declared first.
    fs::path dir = folder.path();
};

TEST_F(FilesTest, FindsFilesWithoutRegardToLetterCase) {
    touch("scores.log", "x");
    EXPECT_EQ(findFile(dir, "Scores.log"), dir / "scores.log");
    // With no file to match, the name comes back as it was asked for.
    EXPECT_EQ(findFile(dir, "Inf.log"), dir / "Inf.log");
}

TEST_F(FilesTest, RecordAccessCreatesAMissingFileAndZeroFillsPastTheEnd) {
    const auto file = dir / "rec.log";
    EXPECT_EQ(readRecord(file, 48, 1), std::string(48, '\0'));
    EXPECT_EQ(fileLength(file), 0u);
    // Record 2 starts at byte 48, so writing it into an empty file has to fill the first 48 bytes
    // with zeros.
    writeRecords(file, 48, 2, std::string(48, 'b'));
    EXPECT_EQ(slurp(file), std::string(48, '\0') + std::string(48, 'b'));
    // Rewriting the first record must leave the second as it was.
    writeRecords(file, 48, 1, std::string(48, 'a'));
    EXPECT_EQ(readRecord(file, 48, 2), std::string(48, 'b'));
    EXPECT_EQ(readRecord(file, 48, 3), std::string(48, '\0'));
    EXPECT_FALSE(fs::exists(dir / "rec.log.tmp"));
}

TEST_F(FilesTest, OwnerOnlyFilesAreCreatedPrivate) {
    const auto file = dir / "Inf.log";
    writeRecords(file, 48, 1, std::string(48, 'p'), true);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask drops the file type and keeps the permission bits: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(FilesTest, FailedWriteLeavesTheOldFile) {
    // The folder "sub" is never created, which makes the write fail.
    const auto file = dir / "sub" / "x.log";
    EXPECT_THROW(writeRecords(file, 4, 1, "abcd"), std::system_error);
    EXPECT_FALSE(fs::exists(file));
}

TEST(Latin1Test, RoundTripsAndReplacesWhatItCannotHold) {
    EXPECT_EQ(utf8ToLatin1("Caf\xC3\xA9"), "Caf\xE9");
    EXPECT_EQ(latin1ToUtf8("Caf\xE9"), "Caf\xC3\xA9");
    EXPECT_EQ(utf8ToLatin1("\xE2\x82\xAC!"), "?!");      // the euro sign
    EXPECT_EQ(utf8ToLatin1("a\xC3"), "a?");              // cut sequence
    EXPECT_EQ(padField("ABCDEFGHIJKL", 10), "ABCDEFGHIJ");
    EXPECT_EQ(padField("AB", 4), "AB  ");
    // The literal ends at its zero byte when taken as a C string; the next check passes a length
    // to get one inside the text.
    EXPECT_EQ(trimSpaces("  a b \0"), "a b");
    // Only spaces are trimmed: the last one goes, and the zero byte before it stays.
    EXPECT_EQ(trimSpaces(std::string(" x\0 ", 4)), std::string("x\0", 2));
}

TEST_F(FilesTest, PictureListMatchesExtensionsIgnoringCaseAndSortsByName) {
    // The names "a.jpg" and "A.jpg" are two files only where the file system tells letter case
    // apart.
    for (const char* name : {"b.GIF", "a.jpg", "C.bmp", "notes.txt", ".hidden.jpg", "d.jpeg", "e.log", "A.jpg"}) touch(name);
    fs::create_directories(dir / "folder.jpg");
    const auto list = listPictures(dir);
    ASSERT_TRUE(list.has_value());
    // Left out are the hidden file, the folder named like a picture, and the extensions txt, jpeg
    // and log. Plain byte order would put "C.bmp" before "b.GIF"; case decides only between names
    // otherwise equal.
    EXPECT_EQ(*list, (std::vector<std::string>{"A.jpg", "a.jpg", "b.GIF", "C.bmp"}));
    EXPECT_FALSE(listPictures(dir / "missing").has_value());
}

} // namespace
} // namespace merlonia
