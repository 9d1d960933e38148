// The start menu and the windows it opens, as main() wires them: what each
// interruption does while the picture tour, its slide show or the About box
// is up, and which window comes back whole.
#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include "about/about_window.h"
#include "app/app_windows.h"
#include "fakes/fake_about_ports.h"
#include "fakes/fake_menu_ports.h"
#include "fakes/fake_ports.h"
#include "fakes/fake_printer.h"
#include "fakes/program_folder.h"
#include "game/shared_state.h"
#include "menu/menu_window.h"
#include "menu/password.h"
#include "tour/zephtour.h"

namespace merlonia::testing {
namespace {

enum class Where { Tour, SlideShow, AboutBox };

class MenuHandoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.writeText(folder.path() / "Inf.log", passwordRecord("Secret"));
        folder.writeText(folder.path() / "Scores.log", std::string(240, ' '));
        folder.writeText(folder.path() / "name.log", "Ada@'s Picture Show");
        windows.start();
        settle();
        ASSERT_TRUE(menuWhole());
    }

    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Zephmenu& menu() { return *windows.menu(); }

    void enter(Where where) {
        if (where == Where::AboutBox) {
            menu().CmdAbout->click();
            settle();
            ASSERT_NE(windows.about(), nullptr);
            return;
        }
        menu().CmdFirstName->click();
        settle();
        ASSERT_NE(windows.tour(), nullptr);
        windows.tour()->notifyActivated();
        if (where == Where::SlideShow) windows.tour()->CmdSlide->click();
    }

    // The menu as its activation leaves it: enabled, every button shown,
    // Start focused.
    bool menuWhole() {
        if (!windows.menu() || !menu().isLoaded() || !menu().isVisible() || !menu().isEnabled()) return false;
        for (auto* button : {menu().CmdAbout, menu().CmdHelp, menu().CmdFirstName, menu().CmdHighScore,
                             menu().CmdStart, menu().CmdExit, menu().CmdPassword}) {
            if (button->isHidden()) return false;
        }
        return menu().focusWidget() == menu().CmdStart;
    }
    static bool anyWindowVisible() {
        for (auto* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible()) return true;
        }
        return false;
    }

    FakePorts f;
    FakeDisplay display;
    FakeHelpViewer help;
    FakePrinter printer;
    FakeRegistry registry;
    FakeProgramStarter starter;
    TempProgramFolder folder{3};
    SharedState state;
    int quits = 0;
    AppWindows windows{state, f.ports, WindowPorts{display, help, printer, registry, starter}, folder.str(),
                       [this] { ++quits; }};
};

TEST_F(MenuHandoverTest, TheDisabledMenuDoesNotActivateUnderTheTour) {
    enter(Where::Tour);
    // With no password stored the activation would ask for a first one,
    // over the tour, and No would end the program.
    folder.writeText(folder.path() / "Inf.log", "");
    menu().notifyActivated();
    menu().activateWindow(); // as the window manager does on Alt+Tab
    settle();
    EXPECT_TRUE(f.dialogs.boxes.empty());
    EXPECT_TRUE(f.dialogs.inputBoxes.empty());
    EXPECT_FALSE(f.programEnd.ended());

    // Closing the tour brings the menu back, and its activation runs then.
    f.dialogs.answers = {kAnswerYes};
    f.dialogs.inputs = {"Secret"};
    windows.tour()->Cmd_Exit->click();
    settle();
    ASSERT_FALSE(f.dialogs.boxes.empty());
    EXPECT_EQ(f.dialogs.boxes[0].title, "Password");
    EXPECT_TRUE(menuWhole());
}

TEST_F(MenuHandoverTest, ClosingTheDisabledMenuIsRefusedWhileTheTourIsOpen) {
    enter(Where::Tour);
    const std::int16_t picture = state.intPicture;
    EXPECT_FALSE(menu().close());
    settle();
    EXPECT_TRUE(menu().isLoaded());
    EXPECT_TRUE(menu().isVisible());
    EXPECT_FALSE(menu().isEnabled());
    EXPECT_EQ(quits, 0);
    ASSERT_NE(windows.tour(), nullptr);
    EXPECT_TRUE(windows.tour()->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), windows.tour()) << "the tour comes forward";
    EXPECT_EQ(state.intPicture, picture);

    windows.tour()->Cmd_Exit->click();
    settle();
    EXPECT_TRUE(menuWhole());
    // Enabled again, its frame closes it and ends the program.
    menu().close();
    EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace merlonia::testing
