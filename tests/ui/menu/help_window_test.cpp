// The help window: a topic, the way to every other topic, and a clear word
// when the file is not there.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "fakes/find_control.h"
#include "fakes/program_folder.h"
#include "fakes/shown_text.h"
#include "ui/menu/help_window.h"

namespace merlonia::testing {
namespace {

TEST(HelpWindow, OpensAtTheTopicAndFollowsLinksBackAndToTheContents) {
    TempProgramFolder folder(0);
    // The topics form a short chain: Contents links to Rules and Keys, Rules to Keys, and Keys to
    // nothing. Opened at topic 2, the window therefore has exactly one link to show. The tags and
    // the blank line in the text of Rules check that a topic appears letter for letter.
    folder.writeText(folder.path() / "Photavo.hlp", "MERLONIA HELP\n@topic 1 Contents\nPick one.\n@see 2\n@see 3\n"
                                                    "@topic 2 Rules\nTake <b>cards</b>.\n\nQuickly.\n@see 3\n"
                                                    "@topic 3 Keys\nF1.\n");
    HelpWindow window;
    auto* topics = control<QListWidget>(&window, "TopicList");
    auto* links = control<QListWidget>(&window, "SeeList");
    window.openHelp((folder.path() / "Photavo.hlp").string(), 2);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(shownText(&window, "LbTitle"), "Rules");
    EXPECT_EQ(shownText(&window, "TxtTopic"), "Take <b>cards</b>.\n\nQuickly.");
    EXPECT_EQ(topics->count(), 3);
    ASSERT_EQ(links->count(), 1);
    EXPECT_EQ(links->item(0)->text().toStdString(), "Keys");

    // Emitting the signal by hand runs what a click on the row would run, without needing the
    // row's place on the screen.
    emit links->itemClicked(links->item(0));
    EXPECT_EQ(window.currentTopic(), 3);
    control<QPushButton>(&window, "CmdContents")->click();
    EXPECT_EQ(window.currentTopic(), 1);
    // The topics visited so far are 2, 3 and 1, since going to the contents is a step like any
    // other. The first Back returns to 3 and the second to 2, where nothing is left to go back to
    // and the button is disabled.
    control<QPushButton>(&window, "CmdBack")->click();
    EXPECT_EQ(window.currentTopic(), 3);
    control<QPushButton>(&window, "CmdBack")->click();
    EXPECT_EQ(window.currentTopic(), 2);
    EXPECT_FALSE(control<QPushButton>(&window, "CmdBack")->isEnabled());

    // A topic the file does not have opens the contents.
    window.openHelp((folder.path() / "Photavo.hlp").string(), 9);
    EXPECT_EQ(window.currentTopic(), 1);

    // Escape closes it, from the list of topics as from anywhere.
    QTest::keyClick(topics, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

// The game's own help file, as the build lays it out.
std::string gameHelpFile() {
    // getenv gives null when the variable is not set, and a path must not be built from null. The
    // empty string returned instead tells the caller that there is no file to test with.
    const char* assets = std::getenv("MERLONIA_ASSETS");
    return assets ? (std::filesystem::path(assets) / "Photavo.hlp").string() : std::string();
}

TEST(HelpWindow, TheContentsListTheTopicsUnderItsTextAndEveryListShowsAllItsRows) {
    const std::string file = gameHelpFile();
    // GTEST_SKIP leaves the test at once, so a run without the built assets counts as skipped and
    // not as failed.
    if (file.empty() || !std::filesystem::exists(file)) GTEST_SKIP() << "no built help file";
    HelpWindow window;
    auto* topics = control<QListWidget>(&window, "TopicList");
    auto* links = control<QListWidget>(&window, "SeeList");
    auto* text = control<QLabel>(&window, "TxtTopic");
    auto* seeAlso = control<QLabel>(&window, "LbSeeAlso");
    window.openHelp(file, 1);
    // No event loop runs here, so events still posted, layout requests among them, are delivered
    // by hand before the geometry is read.
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(shownText(&window, "LbTitle"), "Contents");
    ASSERT_TRUE(text->text().endsWith("Choose a topic:"));
    EXPECT_FALSE(seeAlso->isVisible()) << "the text itself asks for the topic";
    // The one row of difference is the contents topic itself, which the topic list holds but which
    // does not link to itself.
    EXPECT_EQ(links->count(), topics->count() - 1);
    EXPECT_TRUE(links->isVisible());
    // Right under the text, each row in view without scrolling the list.
    EXPECT_LT(links->y() - (text->y() + text->height()), 24);
    // Compares the sum of the rows' heights with the viewport, and also asks that the scroll bar
    // has no range. An empty list passes too, with rows at 0, so the number of rows has to be
    // checked separately.
    const auto allRowsShown = [](QListWidget* list) {
        int rows = 0;
        for (int row = 0; row < list->count(); ++row) rows += list->sizeHintForRow(row);
        return list->viewport()->height() >= rows && list->verticalScrollBar()->maximum() == 0;
    };
    EXPECT_TRUE(allRowsShown(links));
    EXPECT_TRUE(allRowsShown(topics));
    // The size hint of the list's only column is the width of its widest row.
    EXPECT_GE(topics->viewport()->width(), topics->sizeHintForColumn(0)) << "the longest title is not cut";

    // The same list is filled again, from the long list of the contents down to two rows, and must
    // fit its new rows too.
    window.showTopic(2); // How to Play: its links under "See also:"
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(seeAlso->isVisible());
    EXPECT_EQ(links->count(), 2);
    EXPECT_TRUE(allRowsShown(links));
}

TEST(HelpWindow, OpensCentredOverTheActiveWindowAndStaysWhereItIsOnceOpen) {
    TempProgramFolder folder(0);
    const std::string file = (folder.path() / "Photavo.hlp").string();
    folder.writeText(file, "MERLONIA HELP\n@topic 1 Contents\nPick one.\n");
    QWidget menu;
    menu.setGeometry(260, 150, 322, 320);
    menu.show();
    QApplication::setActiveWindow(&menu);
    // The centring below is measured against this window, so the test stops here if it did not
    // become the active one.
    ASSERT_EQ(QApplication::activeWindow(), &menu);
    HelpWindow window;
    window.openHelp(file, 1);
    const QPoint centre = window.frameGeometry().center();
    // The centre of a QRect is rounded to whole pixels, for both windows, hence the two pixels of
    // play.
    EXPECT_NEAR(centre.x(), menu.frameGeometry().center().x(), 2);
    EXPECT_NEAR(centre.y(), menu.frameGeometry().center().y(), 2);

    window.move(10, 20); // the player moves it; F1 again leaves it there
    window.openHelp(file, 1);
    EXPECT_EQ(window.pos(), QPoint(10, 20));
}

TEST(HelpWindow, AMissingOrDamagedFileIsSaidPlainly) {
    TempProgramFolder folder(0);
    HelpWindow window;
    const std::string path = (folder.path() / "Photavo.hlp").string();
    // Nothing has written the file yet, so this is the missing one. The message names the file
    // alone, without its folder, and the topic list stays empty.
    window.openHelp(path, 1);
    EXPECT_EQ(shownText(&window, "LbTitle"), "The help file Photavo.hlp could not be opened.");
    EXPECT_EQ(control<QListWidget>(&window, "TopicList")->count(), 0);

    // Now the file exists but lacks the heading line that the other tests write. The player gets
    // the same message as for a missing file.
    folder.writeText(path, "not a help file");
    window.openHelp(path, 1);
    EXPECT_EQ(shownText(&window, "LbTitle"), "The help file Photavo.hlp could not be opened.");
}

} // namespace
} // namespace merlonia::testing
