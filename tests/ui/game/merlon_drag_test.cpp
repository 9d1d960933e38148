// The game window dragged by its frame: each step shows a scaled picture of
// what the window showed, and once the size rests the window is drawn at
// its new factor exactly as a window that drew every step would show it.
#include <QImage>
#include <vector>

#include "core/layout/scale_steps.h"
#include "fakes/find_control.h"
#include "fakes/scale_guard.h"
#include "kit/form.h"
#include "kit/size_preview.h"
#include "kit/window_scale.h"
#include "ui/game/merlon_fixture.h"

namespace merlonia::testing {
namespace {

class MerlonDragTest : public MerlonTest {
protected:
    SizePreview* preview() const {
        return static_cast<SizePreview*>(game.findChild<QWidget*>(QStringLiteral("SizePreview")));
    }
    // Some cards taken and the stack turned: a table unlike the deal.
    void playALittle() {
        for (int p = 0; p < kCards; ++p) state.intDeck[p] = static_cast<std::int16_t>(p);
        state.intDeck[kStackPlace] = 16; // a Five; place p holds card p
        game.view().table().intStackCard = 16;
        game.view().subRedrawCards();
        pressPlace(20); // a Six
        pressPlace(24); // a Seven
        pressStackCard();
        f.time.advance(5);
    }
    // The sizes of a drag from one hundredth below factor - 0.04 up to it.
    static std::vector<QSize> dragTo(double factor) {
        std::vector<QSize> sizes;
        for (int i = 4; i >= 0; --i)
            sizes.emplace_back(scaledEdge(kMerlonWidth, factor - i / 100.0),
                               scaledEdge(kMerlonHeight, factor - i / 100.0));
        return sizes;
    }
    ScaleGuard scale;
};

TEST_F(MerlonDragTest, EachStepShowsTheLastPictureScaledAndTheFactorComesOnceTheSizeRests) {
    game.resize(1000, 1000);
    ASSERT_NE(preview(), nullptr);
    EXPECT_TRUE(preview()->isVisible());
    EXPECT_EQ(preview()->geometry(), game.rect());
    // The window's own factor and its controls stay until the size rests.
    EXPECT_EQ(game.scaleFactor(), 1.0);
    EXPECT_EQ(WindowScale::instance().factor(), 1.0);
    f.time.advance(kSizeSettlesMs - 1);
    game.resize(1100, 1000);
    EXPECT_EQ(preview()->geometry(), game.rect());
    f.time.advance(kSizeSettlesMs - 1);
    EXPECT_EQ(game.scaleFactor(), 1.0) << "every step starts the wait again";
    // The preview shows the content where, and as large as, the settled
    // window will show it.
    const QRect previewed = preview()->contentRect();
    f.time.advance(1);
    EXPECT_EQ(preview(), nullptr);
    EXPECT_EQ(game.scaleFactor(), fittingScale(1100, 1000, kMerlonWidth, kMerlonHeight));
    EXPECT_EQ(WindowScale::instance().factor(), game.scaleFactor());
    EXPECT_EQ(previewed, QRect(game.contentOrigin(), QSize(scaledEdge(kMerlonWidth, game.scaleFactor()),
                                                           scaledEdge(kMerlonHeight, game.scaleFactor()))));
}

TEST_F(MerlonDragTest, ASettledDragShowsTheSamePixelsAsDrawingEveryStepAtEachFactor) {
    playALittle();
    for (const double factor : {1.25, 2.0, 3.0}) {
        SCOPED_TRACE(::testing::Message() << "factor " << factor);
        const std::vector<QSize> sizes = dragTo(factor);
        // As before: every step drawn at its own factor.
        for (const QSize size : sizes) {
            game.resize(size);
            f.time.advance(kSizeSettlesMs);
        }
        const QImage everyStep = game.grab().toImage();
        game.resize(kMerlonWidth, kMerlonHeight);
        f.time.advance(kSizeSettlesMs);
        // Now: the steps come faster than the wait.
        for (const QSize size : sizes) {
            game.resize(size);
            f.time.advance(10);
        }
        f.time.advance(kSizeSettlesMs);
        ASSERT_EQ(preview(), nullptr);
        EXPECT_EQ(game.scaleFactor(), factor);
        const QImage settled = game.grab().toImage();
        ASSERT_EQ(settled.size(), everyStep.size());
        EXPECT_TRUE(settled == everyStep);
        game.resize(kMerlonWidth, kMerlonHeight);
        f.time.advance(kSizeSettlesMs);
    }
}

TEST_F(MerlonDragTest, AMaximisedWindowIsDrawnAtOnce) {
    game.showMaximized();
    EXPECT_EQ(preview(), nullptr);
    EXPECT_EQ(game.scaleFactor(), std::min(WindowScale::instance().factor(),
                                           fittingScale(game.width(), game.height(), kMerlonWidth, kMerlonHeight)));
}

} // namespace
} // namespace merlonia::testing
