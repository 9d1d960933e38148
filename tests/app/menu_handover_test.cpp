// The start menu and the windows it opens, as main() wires them: what each
// interruption does while the picture tour, its slide show or the About box
// is up, and which window comes back whole.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/app_windows.h"
#include "core/game/shared_state.h"
#include "core/menu/password.h"
#include "fakes/fake_program.h"
#include "fakes/find_control.h"
#include "fakes/program_folder.h"
#include "ui/about/about_window.h"
#include "ui/game/merlon_window.h"
#include "ui/menu/menu_window.h"
#include "ui/tour/zephtour.h"

namespace merlonia::testing {
namespace {

// Stands in for the rest of the application's quit: it sees the quit after
// the program's own handling and keeps it from ending the test binary.
class QuitCatcher final : public QObject {
public:
    QuitCatcher() { qApp->installEventFilter(this); }
    int quits = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != qApp || event->type() != QEvent::Quit) return false;
        ++quits;
        return true;
    }
};

enum class Where { Tour, SlideShow, AboutBox };
enum class What { GameWindowClosed, OwnWindowClosed, OtherWindowActivated, ProgramAskedToEnd };

const char* name(Where where) {
    switch (where) {
    case Where::Tour: return "tour";
    case Where::SlideShow: return "slide show";
    case Where::AboutBox: return "About box";
    }
    return "?";
}
const char* name(What what) {
    switch (what) {
    case What::GameWindowClosed: return "game window closed";
    case What::OwnWindowClosed: return "own window closed";
    case What::OtherWindowActivated: return "another window activated";
    case What::ProgramAskedToEnd: return "program asked to end";
    }
    return "?";
}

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
        // A window's activation runs as a queued call once its event has
        // been handled: a second pass runs it.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Zephmenu& menu() { return *windows.menu(); }
    QPushButton* menuButton(const char* name) { return control<QPushButton>(windows.menu(), name); }

    void enter(Where where) {
        if (where == Where::AboutBox) {
            menuButton("CmdAbout")->click();
            settle();
            ASSERT_NE(windows.about(), nullptr);
            return;
        }
        menuButton("CmdFirstName")->click();
        settle();
        ASSERT_NE(windows.tour(), nullptr);
        windows.tour()->notifyActivated();
        if (where == Where::SlideShow) clickControl(windows.tour(), "CmdSlide");
    }

    // The menu as its activation leaves it: enabled, every button shown,
    // Start focused.
    bool menuWhole() {
        if (!windows.menu() || !menu().isLoaded() || !menu().isVisible() || !menu().isEnabled()) return false;
        for (auto* button :
             {menuButton("CmdAbout"), menuButton("CmdHelp"), menuButton("CmdFirstName"), menuButton("CmdHighScore"),
              menuButton("CmdStart"), menuButton("CmdExit"), menuButton("CmdPassword")}) {
            if (button->isHidden()) return false;
        }
        return menu().focusWidget() == menuButton("CmdStart");
    }
    static bool anyWindowVisible() {
        for (auto* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible()) return true;
        }
        return false;
    }

    QuitCatcher catcher; // before the windows, so that it sees the quit after them
    FakeProgramPorts program;
    FakePorts& f = program.f;
    TempProgramFolder folder{3};
    SharedState state;
    int quits = 0;
    AppWindows windows{state, f.ports, program.windowPorts(), folder.str(), [this] { ++quits; }};
};

TEST_F(MenuHandoverTest, EveryInterruptionOfTheMenusWindowsHasOneOutcome) {
    enum class Outcome {
        Unchanged,   // the state goes on as before; the menu waits, disabled
        MenuBack,    // the state's window is gone, the menu is back whole
        ProgramEnds, // every window is gone and nothing holds the quit
    };
    struct Case {
        Where where;
        What what;
        Outcome outcome;
    };
    // No game window exists while these are up: the disabled menu cannot
    // start one, so "game window closed" leaves them as they are.
    const Case cases[] = {
        {Where::Tour, What::GameWindowClosed, Outcome::Unchanged},
        {Where::Tour, What::OwnWindowClosed, Outcome::MenuBack},
        {Where::Tour, What::OtherWindowActivated, Outcome::Unchanged},
        {Where::Tour, What::ProgramAskedToEnd, Outcome::ProgramEnds},
        {Where::SlideShow, What::GameWindowClosed, Outcome::Unchanged},
        {Where::SlideShow, What::OwnWindowClosed, Outcome::MenuBack},
        {Where::SlideShow, What::OtherWindowActivated, Outcome::Unchanged},
        {Where::SlideShow, What::ProgramAskedToEnd, Outcome::ProgramEnds},
        {Where::AboutBox, What::GameWindowClosed, Outcome::Unchanged},
        {Where::AboutBox, What::OwnWindowClosed, Outcome::MenuBack},
        {Where::AboutBox, What::OtherWindowActivated, Outcome::Unchanged},
        {Where::AboutBox, What::ProgramAskedToEnd, Outcome::ProgramEnds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(name(c.where)) + " x " + name(c.what));
        ASSERT_TRUE(menuWhole());
        f.dialogs.boxes.clear();
        const int quitsBefore = quits;
        enter(c.where);
        const int picture = state.tour.intPicture;

        switch (c.what) {
        case What::GameWindowClosed:
            menuButton("CmdStart")->click();
            menu().CmdStart_Click();
            EXPECT_EQ(windows.game(), nullptr);
            break;
        case What::OwnWindowClosed:
            if (windows.tour()) windows.tour()->close();
            if (windows.about()) windows.about()->close();
            break;
        case What::OtherWindowActivated:
            // The window manager activates the disabled menu, then the
            // player comes back.
            menu().notifyActivated();
            if (windows.tour()) windows.tour()->notifyActivated();
            if (windows.about()) windows.about()->notifyActivated();
            break;
        case What::ProgramAskedToEnd: {
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
            // What Qt checks before it lets the quit through: no window left.
            EXPECT_EQ(catcher.quits, 1);
            EXPECT_FALSE(anyWindowVisible());
            EXPECT_EQ(windows.tour(), nullptr);
            EXPECT_EQ(windows.about(), nullptr);
            catcher.quits = 0;
            break;
        }
        }
        f.time.advance(8000); // a slide show's step, if one runs
        settle();

        EXPECT_TRUE(f.dialogs.boxes.empty());
        EXPECT_EQ(quits, quitsBefore) << "nothing asks the program to end a second time";
        switch (c.outcome) {
        case Outcome::Unchanged:
            EXPECT_TRUE(menu().isVisible() == (c.where != Where::AboutBox));
            EXPECT_FALSE(menu().isEnabled());
            if (c.where == Where::AboutBox) {
                ASSERT_NE(windows.about(), nullptr);
                EXPECT_TRUE(windows.about()->isVisible());
                windows.about()->close();
            } else {
                ASSERT_NE(windows.tour(), nullptr);
                EXPECT_TRUE(windows.tour()->isVisible());
                // Three pictures: a slide show's step wraps round.
                EXPECT_EQ(state.tour.intPicture, c.where == Where::SlideShow ? (picture + 1) % 3 : picture);
                windows.tour()->close();
            }
            settle();
            EXPECT_TRUE(menuWhole()) << "and the window closes as ever";
            break;
        case Outcome::MenuBack:
            EXPECT_EQ(windows.tour(), nullptr);
            EXPECT_EQ(windows.about(), nullptr);
            EXPECT_EQ(state.tour.intPicture, picture);
            EXPECT_TRUE(menuWhole());
            break;
        case Outcome::ProgramEnds:
            // The catcher kept the quit from ending the test binary, which
            // to the program is a quit refused: it goes on, with its menu.
            EXPECT_TRUE(menuWhole());
            break;
        }
        EXPECT_EQ(f.time.activeTimers(), 0);
    }
}

// The About box goes with the quit, and the menu that comes back when the
// quit is refused knows it: Start has the focus, not the Exit a game left.
// The sound module costs megabytes: loaded once a game window has opened,
// seconds before its first sound, and never for the menu and its windows.
TEST_F(MenuHandoverTest, TheSoundIsMadeReadyAMomentAfterTheFirstGameWindowOpens) {
    enter(Where::AboutBox);
    f.time.advance(5000);
    windows.about()->unload();
    settle();
    EXPECT_EQ(f.sound.prepared, 0);
    menuButton("CmdStart")->click();
    settle();
    ASSERT_NE(windows.game(), nullptr);
    f.time.advance(249);
    EXPECT_EQ(f.sound.prepared, 0) << "not before the window's first paint";
    f.time.advance(1);
    EXPECT_EQ(f.sound.prepared, 1);
    f.time.advance(10'000);
    EXPECT_EQ(f.sound.prepared, 1);
}

TEST_F(MenuHandoverTest, AQuitRefusedUnderTheAboutBoxAfterAGameBringsTheMenuBackOnStart) {
    // The game will not start with fewer than five pictures.
    for (const char* name : {"pic4.jpg", "pic5.bmp"}) folder.writePicture(folder.images() / name, 40, 30);
    menuButton("CmdStart")->click();
    ASSERT_NE(windows.game(), nullptr);
    settle();
    windows.game()->close();
    f.time.waitUntil([&] { return menu().isLoaded() && menuButton("CmdExit")->isVisible(); });
    f.time.advance(10);
    settle();
    ASSERT_EQ(windows.game(), nullptr);
    ASSERT_EQ(menu().focusWidget(), menuButton("CmdExit"));

    enter(Where::AboutBox);
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    ASSERT_EQ(catcher.quits, 1);
    settle();
    EXPECT_EQ(windows.about(), nullptr);
    EXPECT_TRUE(menuWhole());
}

// The game window greyed out under the gamble refuses the player's close,
// not the program's end: the quit takes it and the gamble along.
TEST_F(MenuHandoverTest, AQuitDuringTheGambleTakesTheGreyedOutGameWindow) {
    for (const char* name : {"pic4.jpg", "pic5.bmp"}) folder.writePicture(folder.images() / name, 40, 30);
    menuButton("CmdStart")->click();
    ASSERT_NE(windows.game(), nullptr);
    f.time.waitUntil([&] { return state.intCardsDealt == 1; });
    windows.game()->cmdtakescore_Click();
    f.time.waitUntil([&] { return windows.game()->flow().state() == FlowState::Offer; });
    ASSERT_FALSE(windows.game()->isEnabled());
    windows.game()->close();
    settle();
    ASSERT_NE(windows.game(), nullptr) << "the player's close is refused";
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    EXPECT_EQ(catcher.quits, 1);
    EXPECT_EQ(windows.game(), nullptr);
    EXPECT_FALSE(anyWindowVisible());
    settle();
    EXPECT_TRUE(menu().isLoaded()) << "the refused quit brings the menu back";
}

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
    clickControl(windows.tour(), "Cmd_Exit");
    settle();
    ASSERT_FALSE(f.dialogs.boxes.empty());
    EXPECT_EQ(f.dialogs.boxes[0].title, "Password");
    EXPECT_TRUE(menuWhole());
}

TEST_F(MenuHandoverTest, ClosingTheDisabledMenuIsRefusedWhileTheTourIsOpen) {
    enter(Where::Tour);
    const int picture = state.tour.intPicture;
    EXPECT_FALSE(menu().close());
    settle();
    EXPECT_TRUE(menu().isLoaded());
    EXPECT_TRUE(menu().isVisible());
    EXPECT_FALSE(menu().isEnabled());
    EXPECT_EQ(quits, 0);
    ASSERT_NE(windows.tour(), nullptr);
    EXPECT_TRUE(windows.tour()->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), windows.tour()) << "the tour comes forward";
    EXPECT_EQ(state.tour.intPicture, picture);

    clickControl(windows.tour(), "Cmd_Exit");
    settle();
    EXPECT_TRUE(menuWhole());
    // Enabled again, its frame closes it and ends the program.
    menu().close();
    EXPECT_EQ(quits, 1);
}

TEST_F(MenuHandoverTest, TheStartMenuStartsAGameByNumberAndTheLastGameAgain) {
    // A game needs five pictures to start.
    for (const char* name : {"d.bmp", "e.bmp"}) folder.writePicture(folder.images() / name, 40, 40);
    // Before any game there is none to play again.
    auto* again = menu().findChild<QAction*>(QStringLiteral("ActPlayAgain"));
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isEnabled());
    f.dialogs.inputs = {"31"};
    menu().findChild<QAction*>(QStringLiteral("ActPlayNumber"))->trigger();
    ASSERT_NE(windows.game(), nullptr);
    EXPECT_EQ(state.game.number, 31U);
    EXPECT_EQ(state.game.kind, GameKind::Chosen);
    EXPECT_FALSE(state.game.next);
    windows.game()->close();
    settle();
    ASSERT_EQ(windows.game(), nullptr);
    EXPECT_TRUE(again->isEnabled());
    EXPECT_EQ(again->text().toStdString(), "Play the last game again");
    again->trigger();
    ASSERT_NE(windows.game(), nullptr);
    EXPECT_EQ(state.game.number, 31U);
    EXPECT_EQ(state.game.kind, GameKind::Replayed);
}

} // namespace
} // namespace merlonia::testing
