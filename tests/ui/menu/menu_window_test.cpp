// The start menu with fake ports: what it shows, where the focus goes, and
// what its buttons and keys do.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "core/game/shared_state.h"
#include "core/menu/password.h"
#include "fakes/fake_menu_ports.h"
#include "fakes/fake_ports.h"
#include "fakes/find_control.h"
#include "fakes/program_folder.h"
#include "fakes/scale_guard.h"
#include "fakes/shown_text.h"
#include "ui/menu/menu_window.h"
#include "ui/stats/stats_keys.h"

namespace merlonia::testing {
namespace {

// Builds a start menu on fake ports and a temporary program folder. SetUp only writes the files;
// the menu does not exist before open(), so a test can first change the files, the display or the
// scripted answers. The game, the About box and the tour are mere counters here, and the two
// returnFrom helpers play the part of those windows closing.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The capital matters: the test of the wrong password types the same word in small
        // letters.
        folder.writeText(folder.path() / "Inf.log", passwordRecord("Secret"));
        // 240 blanks are five records of 48 bytes, so the scores file is there at its full size
        // but holds no scores.
        folder.writeText(folder.path() / "Scores.log", std::string(240, ' '));
        // The '@' ends the person's name. From this text the button gets "Mara" and the show's
        // title becomes "Mara's Picture Show", without the '@'. The 20 characters are then padded
        // with spaces to 40.
        std::string name = "Mara@'s Picture Show";
        name.resize(40, ' ');
        folder.writeText(folder.path() / "name.log", name);
    }

    void open() {
        // The lambda reads menu when it is called, not here, where the pointer is still null. The
        // unload inside it means that every start of a game leaves the menu unloaded, and
        // returnFromGame loads it afresh.
        MenuActions actions{[this] {
                                ++games;
                                menu->unload(); // as the game window's load does
                            },
                            [this] { ++abouts; }, [this] { ++tours; }};
        menu = std::make_unique<Zephmenu>(state, f.ports, display, help, folder.str(), actions);
        // Set before the form is shown, so that no unload can go by uncounted.
        menu->onUnloaded = [this] { ++unloads; };
        menu->showForm();
        menu->notifyActivated();
    }
    // The game window has closed: it loads and shows the menu again.
    void returnFromGame() {
        // The reason for the return decides where the focus lands: on CmdExit after a game, on
        // CmdStart after another window.
        menu->cameBackFrom(MenuReturn::GameWindow);
        menu->showForm();
        menu->notifyActivated();
    }
    // The picture tour or the About box was the active window and closed.
    void returnFromOtherWindow() {
        // Activating a second form first makes the menu's activation below a real change of the
        // active window, not a repeat of the last one.
        Form other(f.ports);
        other.load();
        other.notifyActivated();
        menu->cameBackFrom(MenuReturn::OtherWindow);
        // Opening the tour or the About box disables the menu but does not unload it, so it has to
        // be enabled again by hand. After a game this is not needed, because the fresh load brings
        // an enabled menu.
        menu->setEnabled(true);
        menu->showForm();
        menu->notifyActivated();
    }
    QPushButton* menuButton(const char* name) const { return control<QPushButton>(menu.get(), name); }
    QLabel* menuLabel(const char* name) const { return control<QLabel>(menu.get(), name); }
    std::vector<QPushButton*> buttons() const {
        return {menuButton("CmdAbout"), menuButton("CmdHelp"), menuButton("CmdFirstName"), menuButton("CmdHighScore"),
                menuButton("CmdStart"), menuButton("CmdExit"), menuButton("CmdPassword")};
    }
    bool anyButtonShown() const {
        for (auto* button : buttons()) {
            // isHidden tells the button's own state. isVisible would also be false for a shown
            // button in a window that is not on the screen.
            if (!button->isHidden()) return true;
        }
        return false;
    }
    int boxesTitled(const std::string& title) const {
        int count = 0;
        // The comparison is made before the addition, and a true one adds 1.
        for (const auto& box : f.dialogs.boxes) count += box.title == title;
        return count;
    }
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        // A key goes to the widget with the focus, as from a real keyboard. When nothing has the
        // focus, or it lies in another window, the menu itself gets the key.
        if (!target || target->window() != menu.get()) target = menu.get();
        QTest::keyClick(target, key, modifiers);
    }

    FakePorts f;
    FakeDisplay display;
    FakeHelpViewer help;
    TempProgramFolder folder{0};
    SharedState state;
    // Declared after the ports, the folder and the state it is built on, so it is destroyed before
    // them.
    std::unique_ptr<Zephmenu> menu;
    int games = 0, abouts = 0, tours = 0, unloads = 0;
};

TEST_F(MenuTest, StartHasTheFocusAtFirstAndAfterAnotherWindowExitAfterAGame) {
    open();
    EXPECT_EQ(menu->focusWidget(), menuButton("CmdStart"));
    for (auto* button : buttons()) EXPECT_FALSE(button->isHidden()) << button->objectName().toStdString();

    menuButton("CmdStart")->click();
    EXPECT_EQ(games, 1);
    returnFromGame();
    EXPECT_EQ(menu->focusWidget(), menuButton("CmdExit"));
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_TRUE(menuButton("CmdStart")->isEnabled());
    EXPECT_TRUE(menuButton("CmdHelp")->isEnabled());

    returnFromOtherWindow();
    EXPECT_EQ(menu->focusWidget(), menuButton("CmdStart"));
    EXPECT_TRUE(f.dialogs.boxes.empty());
}

TEST_F(MenuTest, LoadingShowsTheScreenSettingAndThePersonsName) {
    open();
    EXPECT_EQ(shownText(menu.get(), "LbScreen"), "Screen Setting: 24 bit color");
    EXPECT_EQ(menuButton("CmdFirstName")->text().toStdString(), "Mara");
    EXPECT_EQ(state.menu.strShowTitle, "Mara's Picture Show");
    EXPECT_EQ(shownText(menu.get(), "LbContents"),
              "Click on the 'Start Game' button to start Merlonia. If you would like to erase the high scores or "
              "change your password, click on the 'Password' button. To watch Mara's pictures click on the 'Mara' "
              "button.");
    // The text contains a name read from a file; as plain text, any markup in that name stays
    // visible as characters.
    EXPECT_EQ(menuLabel("LbContents")->textFormat(), Qt::PlainText);
    EXPECT_EQ(menu->windowTitle().toStdString(), "Merlonia Start Menu");
    EXPECT_EQ(menu->size(), QSize(322, 320));
    EXPECT_EQ(menuButton("CmdHighScore")->geometry(), QRect(176, 200, 129, 25));
}

TEST_F(MenuTest, AFourBitScreenEndsTheProgramBeforeAnyButtonShows) {
    // The menu reads the colour depth while it loads, so the display must be set before open().
    display.bits = 4;
    open(); // a password question here would find no scripted answer
    ASSERT_EQ(f.dialogs.boxes.size(), 1u);
    EXPECT_EQ(f.dialogs.boxes[0].title, "Screen Setting");
    EXPECT_EQ(f.dialogs.boxes[0].icon, Icon::Information);
    EXPECT_TRUE(f.programEnd.ended());
    EXPECT_FALSE(anyButtonShown());
    EXPECT_TRUE(f.dialogs.inputBoxes.empty());
}

TEST_F(MenuTest, AnEightBitScreenIsAdvisedOncePerRun) {
    display.bits = 8;
    open();
    EXPECT_EQ(shownText(menu.get(), "LbScreen"), "Screen Setting: 8 bit color (256 colors)");
    menuButton("CmdStart")->click();
    returnFromGame();
    // The menu has loaded twice by now. The label is filled in at both loads, but the advice is
    // given at the first alone.
    EXPECT_EQ(boxesTitled("Merlonia Screen Setting"), 1);
    EXPECT_EQ(shownText(menu.get(), "LbScreen"), "Screen Setting: 8 bit color (256 colors)");
    EXPECT_FALSE(f.programEnd.ended());
}

TEST_F(MenuTest, DecliningTheFirstPasswordEndsTheProgramWithTheButtonsHidden) {
    // Without Inf.log there is no stored password, and the load itself asks for a first one. The
    // answer must therefore be scripted before open().
    folder.remove("Inf.log");
    f.dialogs.answers = {kAnswerNo};
    open();
    ASSERT_EQ(f.dialogs.boxes.size(), 1u);
    EXPECT_EQ(f.dialogs.boxes[0].title, "Password");
    EXPECT_TRUE(f.programEnd.ended());
    EXPECT_FALSE(anyButtonShown());
    EXPECT_EQ(folder.read("Inf.log"), "");
}

TEST_F(MenuTest, OnePressOfStartStartsOneGameWithEitherButton) {
    open();
    // A left click is a press and a release. The button also reacts to a bare release of the right
    // button, so this checks that the left one's release does not start a second game.
    QTest::mouseClick(menuButton("CmdStart"), Qt::LeftButton);
    EXPECT_EQ(games, 1);

    returnFromGame();
    // The release alone is sent, and it is enough to start a game.
    QTest::mouseRelease(menuButton("CmdStart"), Qt::RightButton);
    EXPECT_EQ(games, 2);
    for (auto* button : {menuButton("CmdHelp"), menuButton("CmdFirstName"), menuButton("CmdStart"),
                         menuButton("CmdExit"), menuButton("CmdPassword")}) {
        // isEnabledTo leaves the state of the menu window itself out. The window is disabled here,
        // so isEnabled would be false for all its buttons, CmdAbout included.
        EXPECT_FALSE(button->isEnabledTo(menu.get())) << button->objectName().toStdString();
    }
    EXPECT_TRUE(menuButton("CmdAbout")->isEnabledTo(menu.get()));
    EXPECT_FALSE(menu->isEnabled());

    returnFromGame();
    QTest::mouseRelease(menuButton("CmdStart"), Qt::MiddleButton);
    EXPECT_EQ(games, 2);
}

// The statistics' context menu opens at a right press: over Start it must
// not, or it takes the release that starts the game.
TEST_F(MenuTest, ARightClickStartsAGameOverStartAndOffersTheStatisticsElsewhere) {
    open();
    int statsOpened = 0;
    StatsKeys keys([&] { ++statsOpened; });
    keys.addMenuEntry(menu.get());
    // The mouse events go to the window and not to a widget, so that Qt itself finds the widget
    // under the point and makes the context menu event out of the right press.
    QWindow* window = menu->windowHandle();
    ASSERT_NE(window, nullptr);
    // A right click: the actions of the context menu its press opens, if
    // any, which takes the release, as a popup does; the first action is
    // chosen.
    const auto rightClick = [&](QPoint at) {
        std::vector<std::string> offered;
        bool released = false;
        // Queued before the press, because a context menu can hold mousePress until it closes; the
        // timer then fires in the menu's own event loop. With no popup it fires in processEvents
        // below and returns early. Either way it has run before the locals it refers to go out of
        // scope.
        QTimer::singleShot(0, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup) return;
            for (const QAction* action : popup->actions()) offered.push_back(action->text().toStdString());
            QTest::mouseRelease(window, Qt::RightButton, {}, at);
            released = true;
            if (!popup->actions().empty()) popup->actions()[0]->trigger();
            popup->close();
        });
        QTest::mousePress(window, Qt::RightButton, {}, at);
        QCoreApplication::processEvents();
        // No popup has taken the release, so it goes to the widget under the pointer. Over
        // CmdStart this is what starts the game.
        if (!released) QTest::mouseRelease(window, Qt::RightButton, {}, at);
        return offered;
    };
    EXPECT_TRUE(rightClick(menuButton("CmdStart")->geometry().center()).empty());
    EXPECT_EQ(games, 1);

    returnFromGame();
    for (const QPoint elsewhere :
         {menuLabel("LbContents")->geometry().center(), menuButton("CmdExit")->geometry().center(), QPoint(5, 5)}) {
        SCOPED_TRACE(::testing::Message() << elsewhere.x() << ", " << elsewhere.y());
        // The tab parts the entry's name from its shortcut, which a menu shows in a column of its
        // own.
        EXPECT_EQ(rightClick(elsewhere), std::vector<std::string>{"Statistics\tCtrl+I"});
    }
    EXPECT_EQ(games, 1);
    EXPECT_EQ(statsOpened, 3);
    // One of the three places was CmdExit: a right click there must not act as Exit and unload the
    // menu.
    EXPECT_TRUE(menu->isLoaded());
}

TEST_F(MenuTest, ErasingDisablesBothButtonsAndOnlyPasswordComesBack) {
    open();
    EXPECT_FALSE(menuButton("CmdHighScore")->isEnabled());
    f.dialogs.inputs = {"Secret"};
    f.dialogs.answers = {kAnswerYes};
    menuButton("CmdPassword")->click();
    EXPECT_TRUE(menuButton("CmdHighScore")->isEnabled());
    EXPECT_EQ(menu->focusWidget(), menuButton("CmdHighScore"));

    menuButton("CmdHighScore")->click();
    // With an empty path the next line would look for Scores.log in the working directory, and its
    // absence would prove nothing.
    EXPECT_FALSE(folder.path().empty());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Scores.log"));
    EXPECT_FALSE(menuButton("CmdHighScore")->isEnabled());
    EXPECT_FALSE(menuButton("CmdPassword")->isEnabled());

    // Coming back from another window enables Password again, while the erased scores leave
    // nothing for CmdHighScore to do.
    returnFromOtherWindow();
    EXPECT_TRUE(menuButton("CmdPassword")->isEnabled());
    EXPECT_FALSE(menuButton("CmdHighScore")->isEnabled());

    // After a game the load finds no scores; the stored password still
    // makes Password usable.
    menuButton("CmdStart")->click();
    returnFromGame();
    EXPECT_TRUE(menuButton("CmdPassword")->isEnabled());
    EXPECT_FALSE(menuButton("CmdHighScore")->isEnabled());
}

TEST_F(MenuTest, AWrongPasswordPutsTheFocusOnStart) {
    open();
    // The focus is moved away from CmdStart first; it starts there, and the check below would
    // otherwise hold without any change.
    menuButton("CmdExit")->setFocus();
    f.dialogs.inputs = {"secret"};
    f.dialogs.answers = {kAnswerNo};
    menuButton("CmdPassword")->click();
    EXPECT_EQ(f.dialogs.boxes.back().title, "Wrong Password");
    EXPECT_EQ(menu->focusWidget(), menuButton("CmdStart"));
    EXPECT_FALSE(menuButton("CmdHighScore")->isEnabled());
}

TEST_F(MenuTest, HelpOpensAtTheFirstTopicByButtonOrF1ButNotWithAlt) {
    open();
    menuButton("CmdHelp")->click();
    pressKey(Qt::Key_F1);
    pressKey(Qt::Key_F1, Qt::AltModifier);
    // Three requests, two openings: F1 with Alt adds none.
    ASSERT_EQ(help.opened.size(), 2u);
    EXPECT_EQ(help.opened[0].file, (folder.path() / "Photavo.hlp").string());
    EXPECT_EQ(help.opened[0].topic, 1);
    EXPECT_EQ(help.opened[1].topic, 1);
}

TEST_F(MenuTest, TheTourKeepsTheMenuOnScreenTheAboutBoxHidesIt) {
    open();
    menuButton("CmdFirstName")->click();
    EXPECT_EQ(tours, 1);
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_TRUE(menu->isVisible());

    returnFromOtherWindow();
    menuButton("CmdAbout")->click();
    EXPECT_EQ(abouts, 1);
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(MenuTest, EveryTextFollowsAFactorChosenWhileTheMenuIsHidden) {
    ScaleGuard scale;
    open();
    const auto heights = [this] {
        std::vector<int> out;
        // QFontInfo reports the font in use, in pixels, and not merely the one that was asked for.
        for (QWidget* text :
             {static_cast<QWidget*>(menuLabel("LbContents")), static_cast<QWidget*>(menuLabel("LbScreen")),
              static_cast<QWidget*>(menuLabel("Label1")), static_cast<QWidget*>(menuButton("CmdStart"))})
            out.push_back(QFontInfo(text->font()).pixelSize());
        return out;
    };
    const std::vector<int> atOne = heights();
    menuButton("CmdAbout")->click(); // the About box hides the menu
    WindowScale::instance().setFactor(1.5);
    returnFromOtherWindow();
    QCoreApplication::processEvents();
    const std::vector<int> after = heights();
    // Pixel sizes are whole numbers, so 1.5 times an odd size cannot be met exactly: 13 would give
    // 19.5.
    for (std::size_t i = 0; i < atOne.size(); ++i) EXPECT_NEAR(after[i], 1.5 * atOne[i], 1) << i;
}

TEST_F(MenuTest, ExitAndTheFrameUnloadTheMenu) {
    open();
    menuButton("CmdExit")->click();
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(menu->isLoaded());
    EXPECT_FALSE(menu->isVisible());

    // The menu must be loaded again first, so that closing it by its frame has something to unload
    // and the count can reach 2.
    returnFromOtherWindow();
    menu->close();
    EXPECT_EQ(unloads, 2);
    EXPECT_FALSE(menu->isLoaded());
}

} // namespace
} // namespace merlonia::testing
