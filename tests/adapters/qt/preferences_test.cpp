// The settings file is a player's file like the others: read only when it is
// a regular file of the player's, and a value that makes no sense is no
// value.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "adapters/qt/preferences.h"
#include "fakes/temp_folder.h"

namespace merlonia::testing {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
protected:
    TempFolder folder;
    fs::path file = folder.path() / "merlonia.conf";
    QString name() const { return QString::fromStdString(file.string()); }
};

TEST_F(PreferencesTest, AScaleThatIsNoFactorOfTheGameCountsAsNone) {
    struct Case {
        const char* stored;
        std::optional<double> read;
    };
    const Case cases[] = {
        {"1.5", 1.5},          {"3", 3.0},          {"nan", std::nullopt}, {"inf", std::nullopt},
        {"-2", std::nullopt},  {"0", std::nullopt}, {"0.5", std::nullopt}, {"1e300", std::nullopt},
        {"big", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        folder.write("merlonia.conf", std::string("[window]\nscale=") + c.stored + "\n");
        EXPECT_EQ(Preferences(name()).scale(), c.read);
    }
}

TEST_F(PreferencesTest, AChoiceIsKeptForTheNextRun) {
    {
        Preferences preferences(name());
        EXPECT_TRUE(preferences.problem().empty());
        preferences.setSoundOn(false);
        preferences.setScale(2.0);
    }
    Preferences next(name());
    EXPECT_FALSE(next.soundOn());
    EXPECT_EQ(next.scale(), 2.0);
}

// Anything but a regular file of the player's in the settings' place is left
// as it is: the game starts, says which file it left alone, and keeps the
// player's choices for this run only.
TEST_F(PreferencesTest, ASettingsFileThatIsNoFileOfThePlayersIsLeftAlone) {
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* said;
    };
    const Case cases[] = {
        {"a named pipe", [&] { ::mkfifo(file.c_str(), 0600); }, "is a named pipe"},
        {"a folder", [&] { fs::create_directory(file); }, "is a folder"},
        {"a dangling link", [&] { fs::create_symlink(folder.path() / "gone", file); }, "does not exist"},
        {"far too large", [&] { folder.write("merlonia.conf", "[sound]\non=false\n" + std::string(100000, '#')); },
         "is larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(file);
        c.make();
        const auto kind = fs::symlink_status(file).type();
        const std::string bytes = kind == fs::file_type::regular ? folder.read("merlonia.conf") : "";
        Preferences preferences(name()); // a pipe must not hang here
        EXPECT_NE(preferences.problem().find(file.string()), std::string::npos) << preferences.problem();
        EXPECT_NE(preferences.problem().find(c.said), std::string::npos) << preferences.problem();
        EXPECT_TRUE(preferences.soundOn());
        preferences.setSoundOn(false);
        EXPECT_FALSE(preferences.soundOn()) << "kept for this run";
        EXPECT_EQ(fs::symlink_status(file).type(), kind) << "nothing written in its place";
        if (kind == fs::file_type::regular) {
            EXPECT_EQ(folder.read("merlonia.conf"), bytes);
        }
    }
}

TEST_F(PreferencesTest, ASettingsFileOfAnotherUserIsLeftAlone) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    folder.write("merlonia.conf", "[sound]\non=false\n");
    ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    Preferences preferences(name());
    EXPECT_NE(preferences.problem().find("belongs to another user"), std::string::npos) << preferences.problem();
    EXPECT_TRUE(preferences.soundOn());
}

} // namespace
} // namespace merlonia::testing
