// The game window on a screen of another pixel ratio. The test runs on two
// screens of its own (see CMakeLists.txt), the second at twice the ratio.
#include <QGuiApplication>
#include <QScreen>

#include "fakes/find_control.h"
#include "ui/game/merlon_fixture.h"

namespace merlonia::testing {
namespace {

TEST_F(MerlonTest, AResizeOnAScreenOfAnotherRatioDrawsTheTableAgainAtThatRatio) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2) << "the test wants the screens its ctest entry gives it";
    ASSERT_EQ(game.devicePixelRatioF(), 1.0);
    game.move(screens[1]->geometry().topLeft() + QPoint(100, 100));
    ASSERT_EQ(game.devicePixelRatioF(), 2.0);
    // Wider than the table: the same factor, the table centred, and new
    // pictures at the screen's ratio.
    game.resize(652, 462);
    f.time.advance(kSizeSettlesMs);
    ASSERT_EQ(game.contentOrigin(), QPoint(5, 0));
    const QImage& table = game.view().tableSurface().image();
    EXPECT_EQ(table.devicePixelRatio(), 2.0);
    // A face-up card of row 4, and the stack card: drawn, not left empty.
    EXPECT_EQ(table.pixelColor(2 * (placeX(22) + 35), 2 * (placeY(22) + 50)), QColor(255, 255, 255));
    const auto& stackX = game.view().table().lngPosX[kStackPlace];
    EXPECT_EQ(control<SurfaceWidget>(&game, "PicStack")->surface().image().pixelColor(2 * (stackX + 35), 100),
              QColor(255, 255, 255));
}

TEST_F(MerlonTest, AMoveToAScreenOfAnotherRatioDrawsTheTableAgainAtThatRatio) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2) << "the test wants the screens its ctest entry gives it";
    game.move(screens[1]->geometry().topLeft() + QPoint(100, 100));
    QCoreApplication::processEvents();
    ASSERT_EQ(game.devicePixelRatioF(), 2.0);
    const QImage& table = game.view().tableSurface().image();
    EXPECT_EQ(table.devicePixelRatio(), 2.0);
    EXPECT_EQ(table.pixelColor(2 * (placeX(22) + 35), 2 * (placeY(22) + 50)), QColor(255, 255, 255));
    EXPECT_EQ(game.size(), QSize(kMerlonWidth, kMerlonHeight));
}

} // namespace
} // namespace merlonia::testing
