// Reading the store and deciding which system information tool to start.
#include <gtest/gtest.h>

#include "core/about/sysinfo.h"
#include "fakes/fake_about_ports.h"
#include "fakes/fake_ports.h"
#include "fakes/temp_folder.h"

namespace merlonia::testing {
namespace {

// Checks how GetKeyValue turns raw registry bytes into text and how StartSysInfo picks a program
// from two keys. The first key holds the tool's full path; only if reading it fails is the second
// key asked for a folder in which to look for the program. The fake registry records opens,
// queries and closes, and the fake starter records the paths tried, so order and clean-up are
// tested along with the result. A search that finds nothing, or a program that does not start,
// must end in one message box.
const std::string kKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// Whatever happened, every open tried is followed by a close, and no key stays open.
void expectEveryKeyClosed(const FakeRegistry& registry) {
    // Counts opens tried, not opens that worked: an open that fails must be followed by a close as
    // well.
    EXPECT_EQ(registry.closed.size(), registry.openedPaths.size());
    EXPECT_TRUE(registry.openKeys().empty());
}

// One stored value and what reading it must give. With present false the key exists but the value
// does not, which is a different failure from a missing key.
struct ValueCase {
    const char* name;
    bool present;
    std::uint32_t type;
    std::string bytes;
    bool result;
    std::string keyVal; // starts as "kept"
};

class GetKeyValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(GetKeyValueTest, ReadsTheValueAndClosesTheKey) {
    const ValueCase& c = GetParam();
    FakeRegistry registry;
    // Indexing creates the key with no values, so opening it succeeds even in the case without a
    // value.
    registry.keys[kKey];
    if (c.present) registry.setValue(kKey, "PATH", c.type, c.bytes);
    // Neither empty nor a possible result, so a text left alone can be told from one that was
    // cleared.
    std::string keyVal = "kept";
    EXPECT_EQ(GetKeyValue(registry, kHKeyLocalMachine, kKey, "PATH", keyVal), c.result);
    EXPECT_EQ(keyVal, c.keyVal);
    EXPECT_EQ(registry.accessRights, std::vector<std::uint32_t>{0x2003Fu});
    // One query with the full buffer size, and no second try with a larger buffer when the value
    // does not fit.
    EXPECT_EQ(registry.querySizes, std::vector<std::uint32_t>{1024u});
    expectEveryKeyClosed(registry);
}

// Lowest byte first, as the registry stores a number: 0x1A2B becomes 2B 1A 00 00.
std::string le32(std::uint32_t v) {
    std::string bytes;
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xFFu);
    return bytes;
}

// The limit lies at 1024 bytes with the closing zero: 1023 letters and a zero fit, 1024 letters
// and a zero do not, and the text is cleared. Numbers become "&h" and capital hex digits without
// leading zeros. Texts with zeros inside are given with their length, since a string built from a
// bare literal would end at the first zero.
INSTANTIATE_TEST_SUITE_P(
    Values, GetKeyValueTest,
    ::testing::Values(
        ValueCase{"TextWithClosingZero", true, 1, std::string("C:\\msinfo.exe\0", 14), true, "C:\\msinfo.exe"},
        ValueCase{"TextWithoutClosingZero", true, 1, "C:\\msinfo.exe", true, "C:\\msinfo.exe"},
        // Only the byte at the returned size is looked at, not the first zero.
        ValueCase{"InnerZeroKept", true, 1, std::string("ab\0cd\0", 6), true, std::string("ab\0cd", 5)},
        ValueCase{"EmptyText", true, 1, std::string(), true, ""},
        ValueCase{"LongestTextThatFits", true, 1, std::string(1023, 'x') + '\0', true, std::string(1023, 'x')},
        ValueCase{"TextLongerThanTheBuffer", true, 1, std::string(1024, 'x') + '\0', false, ""},
        ValueCase{"Number", true, 4, le32(0x1A2B), true, "&h1A2B"},
        ValueCase{"NumberZero", true, 4, le32(0), true, "&h0"},
        ValueCase{"NumberAllBits", true, 4, le32(0xFFFFFFFFu), true, "&hFFFFFFFF"},
        ValueCase{"NumberWithHighByteSet", true, 4, le32(0x80000001u), true, "&h80000001"},
        ValueCase{"OtherTypeLeavesTheTextAlone", true, 3, "\x01\x02", true, "kept"},
        ValueCase{"MissingValue", false, 0, "", false, ""}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(GetKeyValue, AMissingKeyFailsAndStillClosesTheHandle) {
    FakeRegistry registry;
    std::string keyVal = "kept";
    EXPECT_FALSE(GetKeyValue(registry, kHKeyLocalMachine, kKey, "PATH", keyVal));
    EXPECT_EQ(keyVal, "");
    // Nothing may be queried through a handle that was never opened, though the close still
    // happens.
    EXPECT_TRUE(registry.querySizes.empty());
    EXPECT_EQ(registry.closed.size(), 1u);
}

// The registry starts without keys and the temporary folder without files, so each test sets up
// just the sources it wants found.
class StartSysInfoTest : public ::testing::Test {
protected:
    void run() { StartSysInfo(registry, starter, dialogs); }
    void expectUnavailableBox() {
        // An ASSERT in a helper leaves only the helper, not the test, but that is enough to
        // protect the indexing below.
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].text, "System Information Is Unavailable At This Time");
        EXPECT_EQ(dialogs.boxes[0].buttons, Buttons::Ok);
        EXPECT_EQ(dialogs.boxes[0].icon, Icon::None);
        EXPECT_EQ(dialogs.boxes[0].title, "Merlonia");
    }

    FakeRegistry registry;
    FakeProgramStarter starter;
    FakeDialogs dialogs;
    TempFolder folder;
};

TEST_F(StartSysInfoTest, TheFirstKeyStartsItsPathUntested) {
    // This path does not exist, and a working second key is set up beside it. The path must still
    // be handed over as it is, without a look at the disk or at the folder key.
    registry.setText(kKey, "PATH", "/nowhere/sysinfo-tool");
    registry.setText(kLocationKey, "MSINFO", folder.str());
    folder.write("MSINFO32.EXE");
    run();
    EXPECT_EQ(starter.tried, std::vector<std::string>{"/nowhere/sysinfo-tool"});
    EXPECT_EQ(registry.openedPaths, std::vector<std::string>{kKey}) << "the folder key is not needed";
    EXPECT_TRUE(dialogs.boxes.empty());
    expectEveryKeyClosed(registry);
}

TEST_F(StartSysInfoTest, TheFolderOfTheSecondKeyStartsTheProgramInIt) {
    registry.setText(kLocationKey, "MSINFO", folder.str());
    folder.write("MSINFO32.EXE");
    run();
    // The folder value is joined to the program name with a slash. The first key was never created
    // here, so its failed open is what leads to this one.
    EXPECT_EQ(starter.tried, std::vector<std::string>{folder.str() + "/MSINFO32.EXE"});
    EXPECT_TRUE(dialogs.boxes.empty());
    expectEveryKeyClosed(registry);
}

TEST_F(StartSysInfoTest, TheProgramInTheFolderIsFoundInAnyLetterCase) {
    registry.setText(kLocationKey, "MSINFO", folder.str(), false);
    folder.write("MsInfo32.exe");
    run();
    // The starter gets the name as it is spelled on disk, because on a case-sensitive file system
    // another spelling would not open.
    EXPECT_EQ(starter.tried, std::vector<std::string>{folder.str() + "/MsInfo32.exe"});
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(StartSysInfoTest, AFolderWithoutTheProgramStartsNothing) {
    registry.setText(kLocationKey, "MSINFO", folder.str());
    // Two near misses: the right name one folder too deep, and a directory that bears the name.
    // Only a file directly in the folder counts.
    folder.write("sub/MSINFO32.EXE");                                  // elsewhere does not count
    std::filesystem::create_directory(folder.path() / "msinfo32.exe"); // nor a folder of that name
    run();
    EXPECT_TRUE(starter.tried.empty());
    expectUnavailableBox();
    expectEveryKeyClosed(registry);
}

TEST_F(StartSysInfoTest, NoKeyAtAllTellsItIsUnavailable) {
    run();
    EXPECT_TRUE(starter.tried.empty());
    // Both keys are tried, the tool's path first and the folder second, before the search gives
    // up.
    EXPECT_EQ(registry.openedPaths, (std::vector<std::string>{kKey, kLocationKey}));
    expectUnavailableBox();
    expectEveryKeyClosed(registry);
}

TEST_F(StartSysInfoTest, AToolThatDoesNotStartTellsItIsUnavailable) {
    registry.setText(kKey, "PATH", "/usr/bin/tool");
    // Makes the fake refuse the start, so the message here comes from a failed start and not from
    // a failed search.
    starter.fails = true;
    run();
    EXPECT_EQ(starter.tried, std::vector<std::string>{"/usr/bin/tool"});
    expectUnavailableBox();
}

TEST_F(StartSysInfoTest, AProgramInTheFolderThatDoesNotStartTellsItIsUnavailable) {
    registry.setText(kLocationKey, "MSINFO", folder.str());
    folder.write("MSINFO32.EXE");
    starter.fails = true;
    run();
    // One attempt only: a refused start is not repeated before the message appears.
    EXPECT_EQ(starter.tried.size(), 1u);
    expectUnavailableBox();
}

TEST_F(StartSysInfoTest, AFirstValueOfAnotherTypeStartsAnEmptyPathAndTells) {
    // GetKeyValue reports success for a type it does not convert and leaves the text alone, so the
    // first key counts as found with an empty path. That is why the usable folder set up below is
    // not tried.
    registry.setValue(kKey, "PATH", 3, "\x01\x02\x03");
    registry.setText(kLocationKey, "MSINFO", folder.str());
    folder.write("MSINFO32.EXE");
    run();
    EXPECT_EQ(starter.tried, std::vector<std::string>{""});
    expectUnavailableBox();
}

TEST_F(StartSysInfoTest, AFirstValueLongerThanTheBufferFallsBackToTheFolder) {
    // 1100 letters exceed the 1024-byte buffer, so the read fails. Unlike a value of another type,
    // this counts as not found and the second key gets its turn.
    registry.setText(kKey, "PATH", std::string(1100, 'x'));
    registry.setText(kLocationKey, "MSINFO", folder.str());
    folder.write("MSINFO32.EXE");
    run();
    EXPECT_EQ(starter.tried, std::vector<std::string>{folder.str() + "/MSINFO32.EXE"});
    EXPECT_TRUE(dialogs.boxes.empty());
}

} // namespace
} // namespace merlonia::testing
