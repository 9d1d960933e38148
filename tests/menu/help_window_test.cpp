// The help window: a topic, the way to every other topic, and a clear word
// when the file is not there.
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "fakes/program_folder.h"
#include "menu/help_window.h"

namespace merlonia::testing {
namespace {

TEST(HelpWindow, OpensAtTheTopicAndFollowsLinksBackAndToTheContents) {
    TempProgramFolder folder(0);
    // A line "@topic 2 Rules" opens a topic by number and title, the lines below it are its text,
    // and each "@see" names another topic by number. The markup and the blank line in topic 2 are
    // there to show that its text is displayed as written.
    folder.writeText(folder.path() / "Photavo.hlp", "MERLONIA HELP\n@topic 1 Contents\nPick one.\n@see 2\n@see 3\n"
                                                    "@topic 2 Rules\nTake <b>cards</b>.\n\nQuickly.\n@see 3\n"
                                                    "@topic 3 Keys\nF1.\n");
    HelpWindow window;
    window.openHelp((folder.path() / "Photavo.hlp").string(), 2);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.LbTitle->text().toStdString(), "Rules");
    EXPECT_EQ(window.TxtTopic->toPlainText().toStdString(), "Take <b>cards</b>.\n\nQuickly.");
    EXPECT_EQ(window.TopicList->count(), 3);
    ASSERT_EQ(window.SeeList->count(), 1);
    // The file gives this link only as the number 3; the list shows the title of that topic.
    EXPECT_EQ(window.SeeList->item(0)->text().toStdString(), "Keys");

    // Emitting the list's signal directly stands in for a mouse click on the item.
    emit window.SeeList->itemClicked(window.SeeList->item(0));
    EXPECT_EQ(window.currentTopic(), 3);
    // Going to the contents is a step that Back can undo, like following a link. The topics
    // visited are 2, 3, 1, so two presses of Back lead to 3 and then 2, where the window opened
    // and nothing earlier remains.
    window.CmdContents->click();
    EXPECT_EQ(window.currentTopic(), 1);
    window.CmdBack->click();
    EXPECT_EQ(window.currentTopic(), 3);
    window.CmdBack->click();
    EXPECT_EQ(window.currentTopic(), 2);
    EXPECT_FALSE(window.CmdBack->isEnabled());

    // A topic the file does not have opens the contents.
    window.openHelp((folder.path() / "Photavo.hlp").string(), 9);
    EXPECT_EQ(window.currentTopic(), 1);
}

TEST(HelpWindow, AMissingOrDamagedFileIsSaidPlainly) {
    TempProgramFolder folder(0);
    HelpWindow window;
    const std::string path = (folder.path() / "Photavo.hlp").string();
    // Nothing has been written to the folder yet, so this call meets a missing file. The later one
    // finds a file with no topics in it and must end with the same message.
    window.openHelp(path, 1);
    EXPECT_EQ(window.LbTitle->text().toStdString(), "The help file Photavo.hlp could not be opened.");
    EXPECT_EQ(window.TopicList->count(), 0);

    folder.writeText(path, "not a help file");
    window.openHelp(path, 1);
    EXPECT_EQ(window.LbTitle->text().toStdString(), "The help file Photavo.hlp could not be opened.");
}

} // namespace
} // namespace merlonia::testing
