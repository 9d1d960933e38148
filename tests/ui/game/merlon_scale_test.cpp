// The game window at other factors: real presses land on the card drawn
// under them, a resized window letterboxes its table, and a rescale draws
// the table as it stands.
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>

#include "core/layout/scale_steps.h"
#include "fakes/find_control.h"
#include "fakes/scale_guard.h"
#include "kit/retained_surface.h"
#include "kit/window_scale.h"
#include "ui/game/merlon_fixture.h"

namespace merlonia::testing {
namespace {

// Rank r of suit s.
constexpr int card(int rank, int suit = 0) { return 4 * rank + suit; }

enum class Outcome { Taken, Buzz, Nothing };

std::string name(Outcome outcome) {
    switch (outcome) {
    case Outcome::Taken: return "taken";
    case Outcome::Buzz: return "buzz";
    case Outcome::Nothing: return "nothing";
    }
    return "?";
}

// A card's hit area is closed: units left to left + 70 and top to top + 95.
constexpr int kHitWidth = 71;
constexpr int kHitHeight = 96;

class MerlonScaleTest : public MerlonTest {
protected:
    // The dealt table again (rows 1 to 3 face down, row 4 face up) with an
    // Ace on the stack: `target` holds a Two and every other table place a
    // Seven, so only a press on `target` takes a card.
    void arrangeOneTakable(int target) {
        auto& table = game.view().table();
        for (int p = 0; p < kTablePlaces; ++p) {
            table.intCardState[p] = p < 20 ? kFaceDown : kFaceUp;
            state.intDeck[p] = static_cast<std::int16_t>(card(6, p % 4));
        }
        state.intDeck[target] = static_cast<std::int16_t>(card(1));
        state.intDeck[kStackPlace] = static_cast<std::int16_t>(card(0));
        table.intStackCard = static_cast<std::int16_t>(card(0));
        game.view().subRedrawCards();
    }
    // What a left-button press at `at` (the game window's pixels, fractional
    // as on a screen with a pixel ratio of 1.5) did to `target`.
    Outcome pressAt(QPointF at, int target) {
        const auto before = f.sound.played.size();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, game.mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&game, &event);
        }
        f.time.advance(5);
        if (game.view().table().intCardState[target] == kTaken) return Outcome::Taken;
        const auto sounds = soundsSince(before);
        if (std::find(sounds.begin(), sounds.end(), "wrongcrd.wav") != sounds.end()) return Outcome::Buzz;
        return Outcome::Nothing;
    }
    // The screen pixels of the game's pixel rectangle, in the game window.
    QRect onScreen(const QRect& units) const { return toScreen(&game, units); }

    ScaleGuard scale;
};

TEST_F(MerlonScaleTest, APressHitsTheSameCardAtEveryFactorToItsEdgesPixels) {
    struct Probe {
        const char* where;
        // In the card's screen rectangle r, whose second column starts at
        // x2: a point of it or just outside.
        QPointF (*at)(const QRect& r, int x2);
    };
    const Probe probes[] = {
        {"first pixel", [](const QRect& r, int) { return QPointF(r.topLeft()); }},
        {"last pixel", [](const QRect& r, int) { return QPointF(r.bottomRight()); }},
        {"last pixel's far side", [](const QRect& r, int) { return QPointF(r.bottomRight()) + QPointF(0.9, 0.9); }},
        {"bottom left", [](const QRect& r, int) { return QPointF(r.bottomLeft()); }},
        {"top right", [](const QRect& r, int) { return QPointF(r.topRight()); }},
        {"second column", [](const QRect& r, int x2) { return QPointF(x2, r.top()); }},
        {"left of it", [](const QRect& r, int) { return QPointF(r.left() - 1, r.center().y()); }},
        {"right of it", [](const QRect& r, int) { return QPointF(r.right() + 1, r.center().y()); }},
        {"above it", [](const QRect& r, int) { return QPointF(r.center().x(), r.top() - 1); }},
        {"below it", [](const QRect& r, int) { return QPointF(r.center().x(), r.bottom() + 1); }},
    };
    using enum Outcome;
    struct Target {
        int place;
        std::vector<Outcome> atOne; // the game's own outcomes, probe by probe
    };
    const Target targets[] = {
        // The row's left end: face-down cards above, the empty table left and
        // below, and the column it shares with its right neighbour is its own.
        {20, {Taken, Taken, Taken, Taken, Taken, Taken, Buzz, Buzz, Buzz, Buzz}},
        // The right end: the column it shares with its left neighbour is the
        // neighbour's, at every factor however wide that column is drawn.
        {25, {Buzz, Taken, Taken, Buzz, Taken, Taken, Buzz, Buzz, Buzz, Buzz}},
    };
    for (const double factor : {1.0, 1.25, 1.5, 2.0, 2.5, 1.13}) {
        WindowScale::instance().setFactor(factor);
        ASSERT_EQ(game.scaleFactor(), factor);
        for (const Target& target : targets) {
            const QRect units(placeX(target.place), placeY(target.place), kHitWidth, kHitHeight);
            const QRect r = onScreen(units);
            const int x2 = onScreen(units.adjusted(1, 0, 0, 0)).left();
            for (std::size_t i = 0; i < std::size(probes); ++i) {
                arrangeOneTakable(target.place);
                EXPECT_EQ(name(pressAt(probes[i].at(r, x2), target.place)), name(target.atOne[i]))
                    << "factor " << factor << ": " << probes[i].where << " of " << target.place;
            }
        }
    }
}

TEST_F(MerlonScaleTest, APressOnTheStackPictureAtFactorTwoTurnsTheStackOnlyOnTheCard) {
    WindowScale::instance().setFactor(2.0);
    SurfaceWidget* stack = control<SurfaceWidget>(&game, "PicStack");
    // The stack picture stands in the panel at twice its place and size.
    EXPECT_EQ(stack->geometry(), QRect(512, 8, 258, 200));
    struct Probe {
        const char* where;
        QPoint (*at)(const QRect& r);
        bool turns;
    };
    const Probe probes[] = {
        {"first pixel", [](const QRect& r) { return r.topLeft(); }, true},
        {"last pixel", [](const QRect& r) { return r.bottomRight(); }, true},
        {"the pile left of it", [](const QRect& r) { return QPoint(r.left() - 1, r.center().y()); }, false},
        {"right of it", [](const QRect& r) { return QPoint(r.right() + 1, r.center().y()); }, false},
        {"below it", [](const QRect& r) { return QPoint(r.center().x(), r.bottom() + 1); }, false},
    };
    for (const Probe& probe : probes) {
        // Every turn moves the stack card two units left.
        const auto& table = game.view().table();
        const QRect r(2 * table.lngPosX[kStackPlace], 2 * table.lngPosY[kStackPlace], 2 * kHitWidth, 2 * kHitHeight);
        const auto pile = table.intStackPos;
        const auto before = f.sound.played.size();
        QTest::mousePress(stack, Qt::LeftButton, {}, probe.at(r));
        f.time.advance(5);
        EXPECT_EQ(table.intStackPos, probe.turns ? pile - 1 : pile) << probe.where;
        const auto sounds = soundsSince(before);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "wrongcrd.wav"), probe.turns ? 0 : 1) << probe.where;
    }
}

TEST_F(MerlonScaleTest, AResizedWindowShowsItsTableAtTheLargestFactorThatFitsCentredOnGreen) {
    game.resize(1000, 1000);
    f.time.advance(kSizeSettlesMs);
    // 1000 / 642 = 1.5576: 1.55, and every window takes it.
    EXPECT_EQ(WindowScale::instance().factor(), 1.55);
    EXPECT_EQ(game.scaleFactor(), 1.55);
    EXPECT_EQ(game.size(), QSize(1000, 1000));
    // The table is 995 x 716 pixels, centred.
    EXPECT_EQ(game.contentOrigin(), QPoint(2, 142));
    EXPECT_EQ(game.panel().geometry(), QRect(2 + 17, 142 + 499, 956, 200));

    const int target = 20;
    const QRect r = onScreen(QRect(placeX(target), placeY(target), kHitWidth, kHitHeight));
    ASSERT_EQ(r.topLeft(), QPoint(2 + scaledEdge(placeX(target), 1.55), 142 + scaledEdge(placeY(target), 1.55)));
    for (const QPoint at : {r.topLeft(), r.bottomRight(), r.center()}) {
        arrangeOneTakable(target);
        EXPECT_EQ(name(pressAt(at, target)), name(Outcome::Taken)) << at.x() << "," << at.y();
    }
    // The green round the table is no card: above the card's column, below
    // the panel, and where the card would lie if the table were not
    // centred.
    const QPoint margins[] = {{r.center().x(), 100}, {500, 990}, {1, 500}, r.center() - QPoint(2, 142)};
    for (const QPoint at : margins) {
        arrangeOneTakable(target);
        EXPECT_EQ(name(pressAt(at, target)), name(Outcome::Buzz)) << at.x() << "," << at.y();
    }

    // Back to the game's own size: factor 1 and no margin.
    game.resize(kMerlonWidth, kMerlonHeight);
    f.time.advance(kSizeSettlesMs);
    EXPECT_EQ(WindowScale::instance().factor(), 1.0);
    EXPECT_EQ(game.contentOrigin(), QPoint(0, 0));
}

// Pixels of `big`, drawn at factor 2, that differ from the pixel of `small`
// (factor 1) they stand for.
int differences(const QImage& small, const QImage& big) {
    if (big.size() != small.size() * 2) return small.width() * small.height();
    int count = 0;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            const QRgb pixel = small.pixel(x, y);
            count += big.pixel(2 * x, 2 * y) != pixel || big.pixel(2 * x + 1, 2 * y + 1) != pixel;
        }
    }
    return count;
}

TEST_F(MerlonScaleTest, ARescaleDrawsTheTableAndTheStackAsTheyStandTwiceAsLarge) {
    RetainedSurface& table = game.view().tableSurface();
    RetainedSurface& stack = control<SurfaceWidget>(&game, "PicStack")->surface();
    const auto snapshot = [](RetainedSurface& surface) { return surface.image().copy(); };
    // Two cards taken and two stack turns: nothing of it as dealt.
    arrangeIdentityDeck(card(4));                              // a Five; place p holds card p
    pressPlace(20);                                            // a Six
    pressPlace(24);                                            // a Seven
    state.intDeck[49] = static_cast<std::int16_t>(card(6, 3)); // the second turn's card: a Seven
    pressStackCard();
    pressStackCard();
    f.time.advance(5);
    const QImage tableAtOne = snapshot(table);
    const QImage stackAtOne = snapshot(stack);

    WindowScale::instance().setFactor(2.0);
    const QImage tableAtTwo = snapshot(table);
    EXPECT_EQ(tableAtTwo.size(), QSize(1284, 924)); // drawn at the size shown, not stretched
    EXPECT_EQ(differences(tableAtOne, tableAtTwo), 0);
    EXPECT_EQ(differences(stackAtOne, snapshot(stack)), 0);

    // As the player sees it: a face-up card, a face-down one's visible top
    // and the table's green where a card was taken, each where the factor
    // puts it.
    const QImage shown = game.grab().toImage();
    const auto colourAt = [&](int place, int dx, int dy) {
        return shown.pixelColor(onScreen(QRect(placeX(place) + dx, placeY(place) + dy, 1, 1)).topLeft());
    };
    EXPECT_EQ(colourAt(22, 35, 50), QColor(255, 255, 255));
    EXPECT_EQ(colourAt(5, 35, 20), QColor(0, 255, 255));
    EXPECT_EQ(colourAt(20, 35, 70), QColor(11, 93, 30));
    const QImage stackShown = control(&game, "PicStack")->grab().toImage();
    EXPECT_EQ(stackShown.pixelColor(2 * (game.view().table().lngPosX[kStackPlace] + 35), 100), QColor(255, 255, 255));

    // A move made at factor 2 draws what the same table at factor 1 shows.
    pressPlace(21); // a Six on the Seven
    f.time.advance(5);
    ASSERT_EQ(game.view().table().intCardState[21], kTaken);
    const QImage movedAtTwo = snapshot(table);
    WindowScale::instance().setFactor(1.0);
    EXPECT_EQ(differences(snapshot(table), movedAtTwo), 0);
}

TEST_F(MerlonScaleTest, TheStacksTooltipIsShownAtTheFactor) {
    const QFontInfo atOne(QToolTip::font());
    WindowScale::instance().setFactor(1.5);
    EXPECT_NEAR(QFontInfo(QToolTip::font()).pixelSize(), 1.5 * atOne.pixelSize(), 1);
    WindowScale::instance().setFactor(1.0);
    EXPECT_EQ(QFontInfo(QToolTip::font()).pixelSize(), atOne.pixelSize());
    EXPECT_EQ(control(&game, "PicStack")->toolTip().toStdString(), "25 CARDS LEFT");
}

} // namespace
} // namespace merlonia::testing
