// The keys for the windows' size in every one of the game's windows, kept
// per user. The test runs on a 2560 x 1440 screen of its own (see
// CMakeLists.txt): there the game starts at 2 and the keys reach 3.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "adapters/qt/preferences.h"
#include "app/comfort_keys.h"
#include "core/game/shared_state.h"
#include "core/sound/sound_switch.h"
#include "fakes/fake_ports.h"
#include "fakes/program_folder.h"
#include "fakes/scale_guard.h"
#include "fakes/temp_folder.h"
#include "kit/window_scale.h"
#include "ui/bestline/best_line_window.h"
#include "ui/game/merlon_window.h"

namespace merlonia::testing {
namespace {

class ComfortKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(2560, 1440))
            << "the test wants the screen its ctest entry gives it";
    }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The program's start: the keys read what the player left.
    void start() {
        keys = std::make_unique<ComfortKeys>(sound, preferences);
        game.showForm();
        f.time.waitUntil([this] { return state.intCardsDealt == 1; });
    }
    static void key(QWidget& window, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != &window) target = &window;
        QTest::keyClick(target, k, modifiers);
    }
    static double factor() { return WindowScale::instance().factor(); }
    // What the next run reads.
    std::optional<double> stored() const { return Preferences(settingsFile()).scale(); }
    QString settingsFile() const { return QString::fromStdString((settings.path() / "merlonia.conf").string()); }

    ScaleGuard scale;
    FakePorts f;
    SoundSwitch sound{f.sound};
    Ports ports{f.time, sound, f.dialogs, f.programEnd, f.random, f.cards, f.pictures};
    TempFolder settings; // never the real user's
    Preferences preferences{settingsFile()};
    TempProgramFolder folder;
    SharedState state;
    Merlon game{state, ports, folder.str()};
    std::unique_ptr<ComfortKeys> keys;
};

TEST_F(ComfortKeysTest, TheFirstStartTakesTheScreensFactorAndLaterOnesThePlayers) {
    start();
    // 2.5 would make the game window 1605 pixels wide, more than three
    // quarters of 2560.
    EXPECT_EQ(factor(), 2.0);
    EXPECT_EQ(game.size(), QSize(1284, 924));
    EXPECT_FALSE(stored()); // nothing written until the player chooses

    preferences.setScale(1.55);
    ComfortKeys nextRun{sound, preferences};
    EXPECT_EQ(factor(), 1.55);
    EXPECT_EQ(game.scaleFactor(), 1.55);
}

TEST_F(ComfortKeysTest, CtrlPlusAndMinusStepTheWindowsAndAreRememberedAtOnce) {
    preferences.setScale(1.25);
    start();
    ASSERT_EQ(factor(), 1.25);
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double factor;
    };
    const Step steps[] = {
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 1.5}, // + is a shifted key on most keyboards
        {Qt::Key_Equal, Qt::ControlModifier, 2.0},                    // and = the same key unshifted
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 2.5},
        {Qt::Key_Plus, Qt::ControlModifier, 3.0},
        {Qt::Key_Plus, Qt::ControlModifier, 3.0}, // the largest step
        {Qt::Key_Minus, Qt::ControlModifier, 2.5},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 2.0},
        {Qt::Key_Underscore, Qt::ControlModifier | Qt::ShiftModifier, 1.5},
        // Not without Ctrl, nor with Alt as well: those are the game's keys.
        {Qt::Key_Minus, Qt::NoModifier, 1.5},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::AltModifier, 1.5},
        {Qt::Key_Minus, Qt::ControlModifier, 1.25},
        {Qt::Key_Minus, Qt::ControlModifier, 1.0},
        {Qt::Key_Minus, Qt::ControlModifier, 1.0}, // never below the game's own size
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        key(game, steps[i].key, steps[i].modifiers);
        EXPECT_EQ(factor(), steps[i].factor) << "step " << i;
        EXPECT_EQ(game.scaleFactor(), steps[i].factor) << "step " << i;
        EXPECT_EQ(stored().value_or(0), steps[i].factor) << "step " << i;
    }
    EXPECT_EQ(game.size(), QSize(642, 462));
}

TEST_F(ComfortKeysTest, CtrlZeroGoesBackToTheScreensFactorAndForgetsThePlayers) {
    preferences.setScale(1.5);
    start();
    key(game, Qt::Key_0);
    EXPECT_EQ(factor(), 2.0);
    EXPECT_EQ(game.size(), QSize(1284, 924));
    EXPECT_FALSE(stored());

    // The sound switch still works beside them, and the size keys leave it.
    key(game, Qt::Key_M, Qt::NoModifier);
    EXPECT_FALSE(sound.isOn());
    key(game, Qt::Key_Minus);
    EXPECT_FALSE(sound.isOn());
    EXPECT_FALSE(Preferences(settingsFile()).soundOn());
    EXPECT_EQ(factor(), 1.5);
    EXPECT_EQ(stored().value_or(0), 1.5);
    key(game, Qt::Key_0);
    // The next start follows the screen again, whatever it is then.
    keys.reset();
    WindowScale::instance().setFactor(1.0);
    ComfortKeys nextRun{sound, preferences};
    EXPECT_EQ(factor(), 2.0);
}

TEST_F(ComfortKeysTest, TheKeysCountOnlyInTheGamesOwnWindows) {
    start();
    // A window that is none of the game's (a message box, the print
    // dialog) keeps its keys.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    other.setFocus();
    for (const Qt::Key k : {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_0}) QTest::keyClick(&other, k, Qt::ControlModifier);
    QTest::keyClick(&other, Qt::Key_M);
    EXPECT_EQ(factor(), 2.0);
    EXPECT_FALSE(stored());
    EXPECT_TRUE(sound.isOn());
}

TEST_F(ComfortKeysTest, TheBestLineViewTakesTheKeysAsTheGameWindowDoes) {
    start();
    // A window of the game that is no form of the original's: the player
    // cannot tell it apart, so M and the size keys work there too. Its keys
    // are sent to it unopened: the filter looks at the window only.
    BestLineWindow view{ports};
    key(view, Qt::Key_Minus);
    EXPECT_EQ(factor(), 1.5);
    EXPECT_EQ(stored().value_or(0), 1.5);
    key(view, Qt::Key_M, Qt::NoModifier);
    EXPECT_FALSE(sound.isOn());
}

TEST_F(ComfortKeysTest, AResizeIsRememberedOnceItRestsOrWhenTheProgramEnds) {
    start();
    game.resize(1000, 1000);
    f.time.advance(kSizeSettlesMs);
    EXPECT_EQ(factor(), 1.55);
    // Every step of a drag gives a factor: none is written at once.
    EXPECT_FALSE(stored());
    keys.reset();
    EXPECT_EQ(stored().value_or(0), 1.55);
}

} // namespace
} // namespace merlonia::testing
