// The stand-in configuration store and the program starter of this system.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "adapters/posix/registry_linux.h"
#include "adapters/qt/program_starter_qt.h"
#include "core/about/sysinfo.h"
#include "fakes/fake_about_ports.h"
#include "fakes/fake_ports.h"
#include "fakes/temp_folder.h"

namespace merlonia::testing {
namespace {

// Runs the Linux registry and the Qt program starter against real files and a real PATH. Scripts
// with chosen names and permissions are written to a temporary folder, PATH is pointed at them,
// and the registry is asked for the system information tool. Some tests read the value through
// GetKeyValue or the raw registry calls, others go on through StartSysInfo with a fake starter, so
// the tools found are not run. PATH and the working folder belong to the whole process and must be
// put back after each change.
constexpr const char* kScript = "#!/bin/sh\nexit 0\n";

// Runs the test with PATH set to folders of its own, as the game would see it.
class LinuxRegistryTest : public ::testing::Test {
protected:
    // getenv returns null for an unset variable, and a string cannot be built from null. The
    // optional then stays empty, which keeps "unset" apart from "set but empty".
    void SetUp() override {
        if (const char* path = std::getenv("PATH")) m_savedPath = path;
    }
    // Runs after a failed ASSERT too, so a changed PATH does not leak into later tests. A variable
    // that was unset before is removed, not left as an empty string.
    void TearDown() override {
        if (m_savedPath) ::setenv("PATH", m_savedPath->c_str(), 1);
        else ::unsetenv("PATH");
    }
    void setPath(const std::string& path) { ::setenv("PATH", path.c_str(), 1); }
    std::string bin(const char* name) const { return (folder.path() / name).string(); }

    TempFolder folder;
    // Built before the test body calls setPath, yet it finds the tools there: PATH is read when a
    // value is asked for, not when the object is made.
    LinuxRegistry registry;

private:
    std::optional<std::string> m_savedPath;
};

TEST_F(LinuxRegistryTest, TheFirstKeyNamesTheBestToolOnThePath) {
    folder.write("a/xfce4-taskmanager", kScript, 0755);
    folder.write("a/hardinfo", kScript, 0644); // not executable: skipped
    folder.write("b/gnome-system-monitor", kScript, 0755);
    folder.write("c/gnome-system-monitor", kScript, 0755);
    // The leading colon makes an empty entry and "relative" is not absolute, so the search really
    // starts at a.
    setPath(":relative:" + bin("a") + ":" + bin("b") + ":" + bin("c"));

    std::string path;
    ASSERT_TRUE(GetKeyValue(registry, kHKeyLocalMachine, kSysInfoKey, "PATH", path));
    // Folder a comes first and holds an executable xfce4-taskmanager, but gnome-system-monitor
    // ranks higher as a tool. Of its two copies, b's wins because b stands before c.
    EXPECT_EQ(path, bin("b") + "/gnome-system-monitor") << "the tool order first, then the folders'";
    // The second key does not exist here.
    std::string folderValue = "kept";
    EXPECT_FALSE(GetKeyValue(registry, kHKeyLocalMachine, kSysInfoLocationKey, "MSINFO", folderValue));
    // A failed read clears the text, so the old "kept" must be gone.
    EXPECT_EQ(folderValue, "");

    FakeProgramStarter starter;
    FakeDialogs dialogs;
    StartSysInfo(registry, starter, dialogs);
    EXPECT_EQ(starter.tried, std::vector<std::string>{bin("b") + "/gnome-system-monitor"});
    EXPECT_TRUE(dialogs.boxes.empty());
}

// Restores the folder the process runs in.
class WorkingFolder {
public:
    // The old folder is saved in the initializer list, before the body changes it.
    explicit WorkingFolder(const std::filesystem::path& folder) : m_saved(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    // Uses the overload with an error code because an exception leaving a destructor would end the
    // program.
    ~WorkingFolder() {
        std::error_code ec;
        std::filesystem::current_path(m_saved, ec);
    }
    // A copy would restore the folder a second time, perhaps after someone else had changed it.
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path m_saved;
};

TEST_F(LinuxRegistryTest, EmptyAndRelativeEntriesAreSkippedEvenWhenTheyHoldABetterTool) {
    // From the game's folder, "" and "rel" would find hardinfo, the first
    // choice; an absolute entry holds only the fourth.
    folder.write("hardinfo", kScript, 0755);
    folder.write("rel/hardinfo", kScript, 0755);
    folder.write("abs/plasma-systemmonitor", kScript, 0755);
    // A local of the test body, so it is destroyed before the fixture's members: the process has
    // left the temporary folder by the time that object goes.
    const WorkingFolder here(folder.path());
    // Proves that the relative tool can be reached and run from here. Otherwise the test would
    // pass merely because nothing was found.
    ASSERT_EQ(::access("rel/hardinfo", X_OK), 0);
    setPath(":rel:" + bin("abs"));
    std::string path;
    ASSERT_TRUE(GetKeyValue(registry, kHKeyLocalMachine, kSysInfoKey, "PATH", path));
    EXPECT_EQ(path, bin("abs") + "/plasma-systemmonitor");
    // The colon at the end makes an empty entry, so no absolute folder is left and the read must
    // fail.
    setPath("rel:");
    EXPECT_FALSE(GetKeyValue(registry, kHKeyLocalMachine, kSysInfoKey, "PATH", path));
}

TEST_F(LinuxRegistryTest, WithoutAnyToolTheBoxTellsItIsUnavailable) {
    // Executable and on the PATH, but not one of the tools looked for, so it must not be offered.
    folder.write("a/top", kScript, 0755);
    setPath(bin("a"));
    FakeProgramStarter starter;
    FakeDialogs dialogs;
    StartSysInfo(registry, starter, dialogs);
    EXPECT_TRUE(starter.tried.empty());
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "System Information Is Unavailable At This Time");
}

TEST_F(LinuxRegistryTest, ATextValueComesWithItsClosingZeroAndMustFit) {
    folder.write("a/hardinfo", kScript, 0755);
    const std::string tool = bin("a") + "/hardinfo";
    // Given its folders directly, so this test does not touch PATH.
    LinuxRegistry explicitPath(bin("a"));
    RegistryKey key = 0;
    ASSERT_EQ(explicitPath.regOpenKeyEx(kHKeyLocalMachine, "software\\microsoft\\shared tools\\msinfo", 0,
                                        kKeyAccessRights, key),
              kRegSuccess)
        << "names do not depend on letter case";
    // One byte too short on purpose: the text alone would fit, but its closing zero would not.
    std::string buffer(tool.size(), '#');
    std::uint32_t type = 0;
    std::uint32_t size = static_cast<std::uint32_t>(buffer.size());
    EXPECT_EQ(explicitPath.regQueryValueEx(key, "PATH", type, buffer.data(), size), kRegMoreData);
    // The size goes in as the room available and comes back as the room needed, closing zero
    // included. The buffer must stay untouched on this failure, which the '#' filling shows.
    EXPECT_EQ(size, tool.size() + 1);
    EXPECT_EQ(buffer, std::string(tool.size(), '#'));
    buffer.assign(kKeyValueBufferSize, '#');
    // Has to be set again, because the failed call above overwrote it.
    size = kKeyValueBufferSize;
    ASSERT_EQ(explicitPath.regQueryValueEx(key, "PATH", type, buffer.data(), size), kRegSuccess);
    EXPECT_EQ(type, kRegTypeText);
    EXPECT_EQ(buffer.substr(0, size), tool + '\0');
    EXPECT_EQ(explicitPath.regCloseKey(key), kRegSuccess);
    // The same key name that opened before, under another root, so only the root can be the reason
    // for the refusal.
    EXPECT_NE(explicitPath.regOpenKeyEx(0x80000001u, kSysInfoKey, 0, kKeyAccessRights, key), kRegSuccess)
        << "only below HKEY_LOCAL_MACHINE";
}

TEST(QtProgramStarter, StartsAnExecutableAndReportsWhatCannotStart) {
    TempFolder folder;
    // Exists but has no execute permission, so it tests a different failure from the missing file
    // below.
    const std::string plain = folder.write("plain", kScript, 0644);
    QtProgramStarter starter;
    // A program that ends at once, so that nothing is left running.
    EXPECT_TRUE(starter.startProgram("/bin/true"));
    EXPECT_FALSE(starter.startProgram(""));
    EXPECT_FALSE(starter.startProgram(plain));
    EXPECT_FALSE(starter.startProgram(folder.str() + "/missing"));
}

} // namespace
} // namespace merlonia::testing
