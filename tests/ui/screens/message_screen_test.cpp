// The game window's start-up and the message screen it shows before a deal.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <gtest/gtest.h>

#include "fakes/fake_ports.h"
#include "fakes/program_folder.h"
#include "fakes/shown_text.h"
#include "ports/time_port.h"
#include "ui/game/merlon_window.h"
#include "ui/screens/message_screen.h"

namespace merlonia::testing {
namespace {

// Runs the game window against fake ports, a temporary program folder and virtual time, and checks
// what the player sees from launch to the first deal and on later message screens. A test prepares
// the folder and the random sequence, schedules its probes on the fake clock, and then calls
// start(), which runs that clock until a table is dealt or the program ends. Probes must be
// scheduled first, because the message screen comes and goes while the clock runs. They copy what
// they see into locals, which are checked afterwards together with the shared state and the
// recorded dialogs.
class StartUpTest : public ::testing::Test {
protected:
    void start() {
        game = std::make_unique<Merlon>(state, f.ports, folder.str());
        game->showForm();
        // The second condition matters when start-up gives up: no table is dealt then, so waiting
        // for the deal alone would not be met.
        f.time.waitUntil([this] { return state.intCardsDealt == 1 || f.programEnd.ended(); });
    }
    static Zephmess* messageScreen() {
        for (auto* widget : QApplication::topLevelWidgets()) {
            // A hidden screen is passed over, so a null result means that none is on show, even if
            // the object still exists.
            if (auto* screen = qobject_cast<Zephmess*>(widget); screen && screen->isVisible()) return screen;
        }
        return nullptr;
    }
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (const auto& box : f.dialogs.boxes) out.push_back(box.title);
        return out;
    }

    FakePorts f;
    TempProgramFolder folder;
    SharedState state;
    // Declared last, so it is destroyed first, while the ports, folder and state it was built with
    // still exist.
    std::unique_ptr<Merlon> game;
};

TEST_F(StartUpTest, GetReadyShowsForAboutFiveSecondsThenTheTableIsDealt) {
    std::string message;
    bool gameHidden = false;
    bool messageUp = false;
    f.time.at(3000, [&] {
        if (auto* screen = messageScreen()) message = shownText(screen, "LbMessage");
        gameHidden = !game->isVisible() && !game->isEnabled();
        messageUp = game->flow().messageUp();
    });
    start();
    EXPECT_EQ(message, "Get ready...");
    EXPECT_TRUE(gameHidden);
    EXPECT_TRUE(messageUp);
    // The wait in start() stops at the deal, so the elapsed virtual time measures the whole
    // start-up, with 16 ms of tolerance.
    EXPECT_GE(f.time.elapsedMs(), 5184);
    EXPECT_LE(f.time.elapsedMs(), 5200);
    EXPECT_EQ(messageScreen(), nullptr);
    EXPECT_TRUE(game->isVisible());
    EXPECT_TRUE(game->isEnabled());
    EXPECT_EQ(game->flow().state(), FlowState::Play);
    EXPECT_EQ(state.intStackEnabled, 1);
    EXPECT_TRUE(f.dialogs.boxes.empty());
    EXPECT_EQ(shownText(game.get(), "LbScore"), "2,500");
    EXPECT_EQ(shownText(game.get(), "LbHiScore"), "0");
    EXPECT_EQ(shownText(game.get(), "LbHiName"), "No Name");
    EXPECT_EQ(shownText(game.get(), "LbHiRun"), "0");
    EXPECT_EQ(f.cards.inits, 2) << "once for the first activation, once coming back from the message screen";
}

TEST_F(StartUpTest, EachMissingFileIsReportedAndTheGameStartsAnyway) {
    folder.remove("stack.wav");
    start();
    // Comparing the whole list also proves that no second box appeared.
    EXPECT_EQ(titles(), std::vector<std::string>{"Missing File ( " + folder.str() + "/stack.wav )"});
    EXPECT_EQ(f.dialogs.boxes[0].text,
              "A required sound or picture file could not\rbe found. Although you can continue to "
              "play,\rwe recommend to reinstall Merlonia from\rthe installation diskettes.");
    EXPECT_EQ(f.dialogs.boxes[0].icon, Icon::Information);
    EXPECT_EQ(state.intCardsDealt, 1);
}

TEST_F(StartUpTest, AMissingCastlePictureIsReportedOncePerCastle) {
    folder.remove("castle.bmp");
    start();
    // Five equal titles, one per castle; the path in them ends at the slash, with no file name
    // after it.
    EXPECT_EQ(titles(), std::vector<std::string>(5, "Missing File ( " + folder.str() + "/ )"));
}

TEST_F(StartUpTest, TooFewPicturesEndTheProgram) {
    folder.remove("images/pic1.bmp");
    folder.remove("images/pic2.jpg");
    start();
    // Stops the test here if the count differs, as the next lines read the first box.
    ASSERT_EQ(f.dialogs.boxes.size(), 1u);
    EXPECT_EQ(f.dialogs.boxes[0].text, "Some image files are missing - you must re-install Merlonia!");
    EXPECT_EQ(f.dialogs.boxes[0].icon, Icon::None);
    EXPECT_TRUE(f.programEnd.ended());
}

TEST_F(StartUpTest, APictureThatDoesNotDecodeIsReportedAndTheMessageStillShows) {
    // Odd numbers are .bmp and even ones .jpg, so this clears pic1.bmp, pic2.jpg and so on up to
    // pic6.jpg, leaving just the five unreadable files written below.
    for (int i = 1; i <= 6; ++i) folder.remove("images/pic" + std::to_string(i) + (i % 2 ? ".bmp" : ".jpg"));
    for (const char* name : {"a.jpg", "b.jpg", "c.gif", "d.bmp", "e.jpg"})
        folder.writeText(folder.images() / name, "not a picture");
    // 0.45 x 5 = 2.25, so the whole part 2, counted from zero, picks c.gif. The picture's value
    // must stand ahead of the deal's.
    f.random.sequence = {0.45}; // the third of five: c.gif; then a deal
    // Each value is the middle of one of 52 equal parts, from about 0.0096 to 0.9904, so rounding
    // cannot tip it into a neighbouring part.
    for (int card = 0; card < 52; ++card) f.random.sequence.push_back((card + 0.5) / 52);
    std::string message;
    f.time.at(1000, [&] {
        if (auto* screen = messageScreen()) message = shownText(screen, "LbMessage");
    });
    start();
    ASSERT_EQ(f.dialogs.boxes.size(), 1u);
    EXPECT_EQ(f.dialogs.boxes[0].title, "Missing File ( " + (folder.images() / "c.gif").string() + " )");
    // The first 29 characters end just after the file name; the rest of the wording is left open.
    EXPECT_EQ(f.dialogs.boxes[0].text.substr(0, 29), "A required picture file c.gif");
    EXPECT_EQ(message, "Get ready...");
    EXPECT_EQ(state.intCardsDealt, 1);
}

TEST_F(StartUpTest, APictureIsFittedIntoTheFrameAndCentred) {
    // At 400 x 800 the height is the limit: 377 / 800 x 400 gives the width of 188.5 expected
    // below.
    for (int i = 1; i <= 6; ++i)
        folder.writePicture(folder.images() / ("pic" + std::to_string(i) + (i % 2 ? ".bmp" : ".jpg")), 400, 800);
    f.random.sequence = {0.1}; // the first of six: pic1.bmp; then a deal
    for (int card = 0; card < 52; ++card) f.random.sequence.push_back((card + 0.5) / 52);
    QRect geometry;
    std::string name;
    f.time.at(1000, [&] {
        if (auto* screen = messageScreen()) {
            QLabel* picture = control<QLabel>(screen, "Image1");
            geometry = picture->geometry();
            // Read through the accessibility interface, as assistive software would, and while the
            // screen is still up.
            name = QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Name).toStdString();
        }
    });
    start();
    EXPECT_EQ(geometry, QRect(102, 8, 189, 377)); // 188.5 x 377 at 102.25, on whole pixels
    EXPECT_EQ(name, "Picture: pic1.bmp") << "what a screen reader says of it";
}

TEST_F(StartUpTest, ComingBackFromAnotherWindowResetsTheCastleCountButDealsNoNewTable) {
    start();
    const auto deck = state.intDeck;
    state.round.varCastlesCleared = 3;
    state.round.intCastleBonus = 6000;
    Form other(f.ports);
    other.load();
    // The other window has to become active first, or the game's own activation would count as no
    // change and reset nothing.
    other.notifyActivated();
    game->notifyActivated();
    EXPECT_EQ(state.round.varCastlesCleared, 0);
    EXPECT_EQ(state.round.intCastleBonus, 0);
    EXPECT_EQ(state.intDeck, deck);
    // Activating the window that is active already (coming back from
    // another program) changes nothing.
    state.round.varCastlesCleared = 2;
    game->notifyActivated();
    EXPECT_EQ(state.round.varCastlesCleared, 2);
}

TEST_F(StartUpTest, ALateActivationDuringALaterMessageScreenDealsNoSecondTable) {
    start();
    // The count of seedings stands for the number of deals, so an unchanged count means no second
    // table.
    const int deals = f.random.seeds;
    Form other(f.ports);
    other.load();
    f.time.at(1000, [&] {
        other.notifyActivated();
        game->notifyActivated(); // while "Get ready" is up
    });
    bool closed = false;
    // The callback only sets a flag; the clock moves in the wait below, which is when the
    // scheduled activations arrive.
    game->windows().subShowAttScreen("Get ready", [&] { closed = true; });
    f.time.waitUntil([&] { return closed; });
    EXPECT_EQ(f.random.seeds, deals);
    EXPECT_EQ(game->flow().state(), FlowState::Play);
}

TEST_F(StartUpTest, ClosingTheGameWindowEndsTheCardsAndHandsBackToTheMenu) {
    start();
    int menus = 0;
    // Set before close(), so that the hand-over is counted.
    game->onUnloaded = [&] { ++menus; };
    game->close();
    EXPECT_EQ(f.cards.terms, 1);
    EXPECT_TRUE(game->flow().closed());
    EXPECT_EQ(menus, 1);
    EXPECT_FALSE(game->isVisible());
}

// Counts the key presses that reach a control.
class KeyCounter : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) ++presses;
        // False lets the event travel on, so the counter watches without changing what the control
        // receives.
        return false;
    }
};

TEST_F(StartUpTest, F10AndAltKeysNeverReachTheControls) {
    start();
    QWidget* focus = control(game.get(), "Pictakescore");
    focus->setFocus();
    KeyCounter counter;
    focus->installEventFilter(&counter);
    QTest::keyClick(focus, Qt::Key_F10);
    QTest::keyClick(focus, Qt::Key_X, Qt::AltModifier);
    QTest::keyClick(focus, Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(counter.presses, 0);
    // The plain key proves that the counter is attached, so the zero above means the other keys
    // were stopped earlier.
    QTest::keyClick(focus, Qt::Key_X);
    EXPECT_EQ(counter.presses, 1);
}

TEST_F(StartUpTest, AMessageIsShownAsItsCharactersNeverAsMarkup) {
    start();
    std::string message;
    // Starts at the wrong value, so the test cannot pass unless the probe found the screen.
    Qt::TextFormat format = Qt::RichText;
    f.time.at(1000, [&] {
        if (auto* screen = messageScreen()) {
            message = shownText(screen, "LbMessage");
            format = control<QLabel>(screen, "LbMessage")->textFormat();
        }
    });
    bool closed = false;
    game->windows().subShowAttScreen("<b>Round</b> 2", [&] { closed = true; });
    f.time.waitUntil([&] { return closed; });
    EXPECT_EQ(message, "<b>Round</b> 2");
    // Checked besides the string, because a QLabel left on its default format may render such tags
    // as rich text.
    EXPECT_EQ(format, Qt::PlainText);
}

} // namespace
} // namespace merlonia::testing
