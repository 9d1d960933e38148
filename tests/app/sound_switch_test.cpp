// The sound switch: M in any of the game's windows, remembered per user.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "adapters/qt/preferences.h"
#include "app/comfort_keys.h"
#include "core/sound/sound_switch.h"
#include "core/table/moves.h"
#include "fakes/fake_ports.h"
#include "fakes/program_folder.h"
#include "fakes/shown_text.h"
#include "fakes/temp_folder.h"
#include "ui/game/merlon_window.h"

namespace merlonia::testing {
namespace {

// Checks that M turns the sound off and on, that the choice is stored, and that the bonus count
// comes out the same in silence. The game gets the switch as its sound port and the fake port sits
// behind it, so f.sound.played holds only what the switch let through. The key handler shares that
// switch and a settings file in a temporary folder. Members are built in the order declared and
// refer to earlier ones, so that order must stay.
class SoundSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.showForm();
        f.time.waitUntil([this] { return state.intCardsDealt == 1; });
        f.time.advance(10);
    }
    // Objects given to deleteLater are destroyed here, while the members they may refer to still
    // exist.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static void key(QWidget& window, Qt::Key k) {
        // The focused widget gets the key, as with a real press, but only if it belongs to the
        // wanted window.
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != &window) target = &window;
        QTest::keyClick(target, k);
    }
    QString settingsFile() const { return QString::fromStdString((settings.path() / "merlonia.conf").string()); }

    FakePorts f;
    SoundSwitch sound{f.sound};
    Ports ports{f.time, sound, f.dialogs, f.programEnd, f.random, f.cards, f.pictures};
    TempFolder settings; // never the real user's
    Preferences preferences{settingsFile()};
    ComfortKeys keys{sound, preferences};
    TempProgramFolder folder;
    SharedState state;
    Merlon game{state, ports, folder.str()};
};

TEST_F(SoundSwitchTest, MSilencesEverySoundAndIsRememberedForTheNextRun) {
    key(game, Qt::Key_M);
    EXPECT_FALSE(sound.isOn());
    // A second Preferences object on the same file shows that the choice was stored, not just held
    // in memory.
    EXPECT_FALSE(Preferences(settingsFile()).soundOn());
    const auto before = f.sound.played.size();
    game.subCardValue(game.view().table().lngPosX[kStackPlace] + 30, 40, kSourceStack); // a stack turn
    game.subCardValue(5, 5, kSourceTable);                                              // a refused press
    f.time.advance(10);
    EXPECT_EQ(f.sound.played.size(), before);

    key(game, Qt::Key_M);
    EXPECT_TRUE(sound.isOn());
    EXPECT_TRUE(Preferences(settingsFile()).soundOn());
    game.subCardValue(5, 5, kSourceTable);
    f.time.advance(10);
    ASSERT_EQ(f.sound.played.size(), before + 1);
    EXPECT_EQ(f.sound.played.back().file, "wrongcrd.wav");

    // Switched off, the next run starts silent.
    key(game, Qt::Key_M);
    SoundSwitch nextRun{f.sound};
    ComfortKeys nextKeys{nextRun, preferences};
    // The new switch is off once ComfortKeys has been built on it, with no key pressed.
    EXPECT_FALSE(nextRun.isOn());
}

TEST_F(SoundSwitchTest, AnMTypedIntoATextBoxIsALetter) {
    auto* name = new QLineEdit(&game);
    name->show();
    game.activateWindow();
    QApplication::setActiveWindow(&game);
    name->setFocus();
    // Without the focus in the box the test would not show that a focused text box keeps the
    // letter.
    ASSERT_EQ(QApplication::focusWidget(), name);
    QTest::keyClick(name, Qt::Key_M);
    EXPECT_TRUE(sound.isOn());
    EXPECT_EQ(name->text(), "m");
}

TEST_F(SoundSwitchTest, TheBonusCountPaysTheSameAndTakesNoTimeWhileTheSoundIsOff) {
    struct Case {
        bool on;
        std::size_t sounds;
        long long ms;
    };
    // 1,200 speed bonus in 24 steps of 50, 25 pile cards: 49 sounds of 100
    // ms, and no time at all without them.
    for (const Case c : {Case{true, 49, 4900}, Case{false, 0, 0}}) {
        sound.setOn(c.on);
        game.view().table().intStackPos = kLastPilePlace;
        state.round.varCastlesCleared = 3;
        state.score.intSpeedBonus = 1200;
        // The first pass ends at 31,200, so each pass puts the score and its shown copy back to
        // 5,000.
        state.score.lngScore = 5000;
        state.shown.setScore(state.score.lngScore);
        game.panel().show(state.shown);
        const auto before = f.sound.played.size();
        const long long start = f.time.elapsedMs();
        bool counted = false;
        game.round().subGetScore([&] { counted = true; });
        f.time.waitUntil([&] { return counted; });
        // The 25 cards pay 25,000, or 1,000 each: 5,000 + 1,200 + 25,000 = 31,200 with or without
        // sound.
        EXPECT_EQ(state.score.lngScore, 5000 + 1200 + 25000) << c.on;
        EXPECT_EQ(shownText(&game, "LbScore"), "31,200") << c.on;
        EXPECT_EQ(f.sound.played.size() - before, c.sounds) << c.on;
        if (c.on) {
            EXPECT_GE(f.time.elapsedMs() - start, c.ms);
        } else {
            EXPECT_EQ(f.time.elapsedMs() - start, 0);
        }
    }
}

} // namespace
} // namespace merlonia::testing
