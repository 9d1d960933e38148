// F1 opens the help at the topic of the window it is pressed in, always in
// the one help window, and the start menu keeps its own F1.
#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "adapters/qt/card_faces_qt.h"
#include "adapters/qt/deck_library.h"
#include "adapters/qt/preferences.h"
#include "app/app_windows.h"
#include "app/help_keys.h"
#include "core/game/game_flow.h"
#include "core/game/shared_state.h"
#include "core/menu/help_file.h"
#include "core/stats/best_search.h"
#include "core/stats/stats_file.h"
#include "core/stats/stats_recorder.h"
#include "core/stats/stats_writer.h"
#include "fakes/fake_program.h"
#include "fakes/program_folder.h"
#include "fakes/temp_folder.h"
#include "ui/about/about_window.h"
#include "ui/bestline/best_line_window.h"
#include "ui/decks/deck_chooser.h"
#include "ui/gamble/hilo_window.h"
#include "ui/game/merlon_window.h"
#include "ui/menu/help_window.h"
#include "ui/menu/menu_window.h"
#include "ui/scores/hiscore_window.h"
#include "ui/screens/message_screen.h"
#include "ui/stats/stats_window.h"
#include "ui/tour/zephtour.h"

namespace merlonia::testing {
namespace {

// A fixture builds the game's windows side by side on fake ports and temporary folders, and F1 is
// sent to them one after another. The first test joins HelpKeys to a real HelpWindow and compares
// the topic it shows with the help file from the build's assets. The second starts AppWindows and
// reads from a recording fake what the menu's F1 opened. The search below exists only because the
// statistics recorder needs one.
class NoSearch final : public BestSearch {
public:
    // Drops the request and never calls Done, so no search result reaches the recorder.
    void start(const RoundPosition&, Done) override {}
};

// Every window F1 opens a topic in, built as the program builds it.
class HelpKeysTest : public ::testing::Test {
protected:
    // Carries out deletions left by deleteLater while the fixture's members still exist; no event
    // loop runs between tests to do it.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    static void pressF1(QWidget& window) { QTest::keyClick(&window, Qt::Key_F1); }
    // getenv gives null for an unset variable, which must not reach std::string. The empty result
    // lets the test stop with its own message instead.
    static std::string assets() {
        const char* folder = std::getenv("MERLONIA_ASSETS");
        return folder ? folder : "";
    }

    // Members are built in the order they stand and destroyed in reverse, so whatever a window
    // refers to has to be declared above it. The ports therefore come first.
    FakeProgramPorts program;
    FakePorts& f = program.f;
    TempProgramFolder folder;
    SharedState state;
    GameFlow flow;
    Merlon game{state, f.ports, folder.str()};
    HiLo gamble{state, f.ports, flow, folder.str()};
    Zephhisc scores{f.ports, folder.str()};
    NoSearch search;
    // Must precede the recorder, which both keeps its records through this writer and opens the
    // file the writer names.
    DirectStatsWriter writer{statisticsFile(folder.path())};
    StatsRecorder recorder{f.time, search, writer, openStatistics(writer.file())};
    StatsWindow statistics{recorder, state, f.dialogs};
    Zephtour tour{state, f.ports, program.printer, folder.str()};
    Zephmess message{f.ports, folder.str()};
    About about{f.ports, program.registry, program.starter};
    BestLineWindow bestLine{f.ports};
    TempFolder deckFolder; // no decks in it
    // Lies inside the temporary folder, so the test neither reads nor changes a player's own
    // settings.
    Preferences preferences{QString::fromStdString(deckFolder.str() + "/merlonia.conf")};
    QtCardFaces faces;
    DeckLibrary decks{faces, preferences, {deckFolder.path()}, {"en"}};
    DeckChooser deckChooser{decks};
};

TEST_F(HelpKeysTest, EachWindowOpensTheHelpAtItsTopicInTheOneHelpWindow) {
    ASSERT_FALSE(assets().empty()) << "the test wants the build's program folder";
    HelpWindow help;
    HelpKeys keys{help, assets()};
    struct Case {
        QWidget* window;
        int topic;
        const char* title; // in the help the game ships
    };
    // Neighbouring rows differ in topic, so a press that left the help where it was would fail.
    // Topics shared by two windows, such as How to Play, stand apart in the table for that to
    // hold.
    const Case cases[] = {
        {&game, kHelpHowToPlay, "How to Play"},       {&gamble, kHelpGamble, "The Hi-Lo Gamble"},
        {&scores, kHelpHighScores, "High Scores"}, // where the name is entered
        {&statistics, kHelpStatistics, "Statistics"}, {&tour, kHelpTour, "The Picture Tour"},
        {&message, kHelpHowToPlay, "How to Play"},    {&about, kHelpContents, "Contents"},
        {&bestLine, kHelpStatistics, "Statistics"},   {&deckChooser, kHelpDecks, "Card Decks"},
    };
    // Read separately from the window, so that a topic number is also tied to the title the player
    // would see.
    const HelpFile shipped = readHelpFile(assets() + "/" + kHelpFileName);
    ASSERT_EQ(shipped.status, HelpStatus::Ok);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window->metaObject()->className());
        pressF1(*c.window);
        EXPECT_TRUE(help.isVisible());
        EXPECT_EQ(help.currentTopic(), c.topic);
        const HelpTopic* topic = shipped.find(c.topic);
        ASSERT_NE(topic, nullptr);
        EXPECT_EQ(topic->title, c.title);
    }
    // Nine presses must have reused the window made above; a second HelpWindow at top level would
    // raise the count to 2.
    int helpWindows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) helpWindows += qobject_cast<HelpWindow*>(widget) ? 1 : 0;
    EXPECT_EQ(helpWindows, 1);
    // Only F1 itself: not with a modifier, and no other key.
    help.hide();
    QTest::keyClick(&game, Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(&game, Qt::Key_F2);
    EXPECT_FALSE(help.isVisible());
}

// HelpKeys is active beside the menu here, so an F1 handled by both would leave two entries in the
// fake's list instead of one.
TEST_F(HelpKeysTest, TheStartMenusF1StillOpensTheContentsOnce) {
    HelpKeys keys{program.help, folder.str()};
    AppWindows windows{state, f.ports, program.windowPorts(), folder.str(), [] {}};
    windows.start();
    // Lets events queued by the start run before the menu is looked up and sent its key.
    QCoreApplication::processEvents();
    ASSERT_NE(windows.menu(), nullptr);
    pressF1(*windows.menu());
    ASSERT_EQ(program.help.opened.size(), 1u);
    EXPECT_EQ(program.help.opened[0].topic, kHelpContents);
    EXPECT_EQ(program.help.opened[0].file, (folder.path() / kHelpFileName).string());
}

} // namespace
} // namespace merlonia::testing
