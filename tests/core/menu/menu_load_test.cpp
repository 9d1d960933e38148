// What the start menu works out when it loads: the screen, name.log and the
// help text.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>

#include "core/menu/menu_load.h"
#include "core/menu/menu_test_support.h"

namespace merlonia::testing {
namespace {

// A row pairs the two inputs of checkDisplay, colour depth and first or later load, with the
// results it must give. An empty title list means that no dialog may appear, and an empty
// screenText means that the text stays unset.
struct DisplayCase {
    int bits;
    bool firstLoad;
    // Checked twice, in the returned result and in the fake program end, so that the two cannot
    // disagree.
    bool ended;
    std::vector<std::string> titles;
    std::string screenText;
};

// 4 bits must end the program on a later load as well, while the advice at 8 bits depends on
// firstLoad: the same depth gives one dialog on the first load and none afterwards.
TEST(MenuDisplayCheck, TooFewColoursEndTheProgramAndEightBitsGetAdviceOnTheFirstLoad) {
    const std::vector<DisplayCase> cases{
        {4, true, true, {"Screen Setting"}, ""},
        {4, false, true, {"Screen Setting"}, ""},
        {8, true, false, {"Merlonia Screen Setting"}, "Screen Setting: 8 bit color (256 colors)"},
        {8, false, false, {}, "Screen Setting: 8 bit color (256 colors)"},
        {16, true, false, {}, "Screen Setting: 16 bit color"},
        {24, true, false, {}, "Screen Setting: 24 bit color"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bits) + (c.firstLoad ? " bits, first load" : " bits, later load"));
        // Fresh fakes for each row, because dialogs.shown is compared whole and would otherwise
        // still hold the titles of earlier rows.
        FakeDialogs dialogs;
        FakeProgramEnd end;
        const DisplayCheck result = checkDisplay(c.bits, c.firstLoad, dialogs, end);
        EXPECT_EQ(result.programEnded, c.ended);
        EXPECT_EQ(end.ended(), c.ended);
        EXPECT_EQ(dialogs.shown, c.titles);
        EXPECT_EQ(result.screenText, c.screenText);
        for (const Icon icon : dialogs.icons) EXPECT_EQ(icon, Icon::Information);
    }
}

TEST(MenuDisplayCheck, TheMessagesKeepOneLineEach) {
    FakeDialogs dialogs;
    FakeProgramEnd end;
    // Both calls share one FakeDialogs, so texts[0] comes from the 1-bit call and texts[1] from
    // the 8-bit call. The end of the program is faked, which lets the second call run after the
    // first has ended it.
    checkDisplay(1, true, dialogs, end);
    checkDisplay(8, true, dialogs, end);
    EXPECT_EQ(dialogs.texts[0], "Merlonia cannot run in 16 color mode.\rChange your screen setting to at least\r256 "
                                "colors. If your graphic card does not\rsupport at least 256 colors, you need "
                                "to\rupgrade to a better graphic card.");
    EXPECT_EQ(dialogs.texts[1], "Your display is currently set to\r256 colors. If your graphic card\rsupports any "
                                "settings higher than\rthe current one we recommend to\rchange it. Since Merlonia "
                                "uses\r24-bit image files you will enjoy the\rhighest viewing quality only if "
                                "your\rdisplay is set to 24-bit color.");
}

struct NameCase {
    const char* what;
    std::optional<std::string> file; // name.log's bytes; nullopt: no file
    std::string firstName, showTitle;
    bool invalidArgument;
};

// The title is the name joined to what follows the first @, both trimmed: "  Ann@  's Pictures"
// gives "Ann" and "Ann's Pictures". Later @ signs stay in the title. Without an @ the previous
// name is kept and put before the whole text.
TEST(MenuNameLog, TheNameEndsAtTheFirstAtSign) {
    // Fills the text up to 40 characters with spaces, which must not turn up at the end of the
    // expected titles. A text longer than 40 would be cut.
    const auto padded = [](std::string text) {
        text.resize(40, ' ');
        return text;
    };
    const std::vector<NameCase> cases{
        {"one @", padded("Mara@'s Picture Show"), "Mara", "Mara's Picture Show", false},
        {"several @", padded("Jo@'s @home@ show"), "Jo", "Jo's @home@ show", false},
        {"spaces around", padded("  Ann@  's Pictures"), "Ann", "Ann's Pictures", false},
        {"short file, zero bytes after it", std::string("Li@'s Show"), "Li", "Li's Show", false},
        {"no @", padded("Pictures of Mara"), "Old", "OldPictures of Mara", true},
        {"empty file", std::string(), "Old", "Old", true},
        {"no file", std::nullopt, "Old", "Old", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        // An empty string still writes a file of zero bytes; nullopt leaves the folder without
        // one. The two rows reach the same error from different starting points.
        if (c.file) folder.write("name.log", *c.file);
        FakeDialogs dialogs;
        MenuSession state;
        // A name from an earlier load, so that a name left alone can be told from one that was
        // cleared.
        state.strFirstName = "Old";
        readShowNames(folder.path(), state, dialogs);
        EXPECT_EQ(state.strFirstName, c.firstName);
        EXPECT_EQ(state.strShowTitle, c.showTitle);
        if (c.invalidArgument) {
            EXPECT_EQ(dialogs.shown, std::vector<std::string>{"Merlonia"});
            EXPECT_EQ(dialogs.texts, std::vector<std::string>{"Invalid procedure call or argument"});
            EXPECT_EQ(dialogs.icons, std::vector<Icon>{Icon::None});
        } else {
            EXPECT_TRUE(dialogs.shown.empty());
        }
        EXPECT_TRUE(folder.exists("name.log")) << "record access creates a missing file";
        if (!c.file) {
            EXPECT_EQ(folder.read("name.log"), "");
        }
    }
}

// The byte E9 is é in Latin-1 and must arrive as the two UTF-8 bytes C3 A9. The upper-case file
// name also checks that name.log is found whatever its letter case.
TEST(MenuNameLog, LatinOneBytesBecomeText) {
    TempFolder folder;
    folder.write("NAME.LOG", "Jos\xE9@'s Bilder");
    FakeDialogs dialogs;
    MenuSession state;
    readShowNames(folder.path(), state, dialogs);
    EXPECT_EQ(state.strFirstName, "Jos\xC3\xA9");
    EXPECT_EQ(state.strShowTitle, "Jos\xC3\xA9's Bilder");
}

// Opening a named pipe for reading normally blocks until a writer appears, and this test has no
// writer, so a plain open would hang here. The pipe is reported first, then the usual error for a
// name that could not be read.
TEST(MenuNameLog, APipeInItsPlaceIsReportedByNameAndDoesNotHangTheMenu) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder.path() / "name.log").c_str(), 0600), 0);
    FakeDialogs dialogs;
    MenuSession state;
    readShowNames(folder.path(), state, dialogs);
    // An assertion that stops the test, since the lines below index both texts.
    ASSERT_EQ(dialogs.texts.size(), 2u);
    EXPECT_EQ(dialogs.texts[0], "The file " + (folder.path() / "name.log").string() +
                                    " is a named pipe, not a file, so Merlonia cannot use it.");
    EXPECT_EQ(dialogs.texts[1], "Invalid procedure call or argument");
}

TEST(MenuHelpText, NamesThePersonTwice) {
    MenuSession state;
    state.strFirstName = "Mara";
    EXPECT_EQ(menuHelpText(state),
              "Click on the 'Start Game' button to start Merlonia. If you would like to erase the high scores or "
              "change your password, click on the 'Password' button. To watch Mara's pictures click on the 'Mara' "
              "button.");
}

} // namespace
} // namespace merlonia::testing
