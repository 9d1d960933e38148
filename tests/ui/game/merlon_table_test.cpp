// The deal and the drawing of the table.
#include <QImage>

#include "fakes/label_ink.h"
#include "fakes/shown_text.h"
#include "kit/shrink_label.h"
#include "ui/game/merlon_fixture.h"

namespace merlonia::testing {
namespace {

TEST_F(MerlonTest, FirstActivationDealsTheTableAndTheStack) {
    // The deal is done before the test body runs, so the draws recorded so far are its own; those
    // not aimed at the table surface are taken as the stack's.
    std::vector<CardDraw> tableDraws, stackDraws;
    for (const auto& d : f.cards.draws)
        (d.surface == &game.view().tableSurface() ? tableDraws : stackDraws).push_back(d);
    ASSERT_EQ(tableDraws.size(), 26u);
    // Draws are expected in place order, so index p is also the place: 0 to 19 face down, 20 to 25
    // face up with the deck's card.
    for (int p = 0; p < 26; ++p) {
        const auto& d = tableDraws[p];
        EXPECT_EQ(d.x, placeX(p));
        EXPECT_EQ(d.y, placeY(p));
        if (p < 20) {
            EXPECT_EQ(d.mode, kModeBack);
            EXPECT_EQ(d.card, 54);
            EXPECT_EQ(d.colour, kLightCyan);
        } else {
            EXPECT_EQ(d.mode, kModeFace);
            EXPECT_EQ(d.card, state.intDeck[p]);
        }
    }
    ASSERT_EQ(stackDraws.size(), 26u);
    // Each back lies 2 pixels right of the one before, from x = 2 to x = 50; the face-up stack
    // card comes last, at 2 + 2 * 25 = 52.
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(stackDraws[i].x, 2 + 2 * i);
        EXPECT_EQ(stackDraws[i].mode, kModeBack);
    }
    EXPECT_EQ(stackDraws[25].x, 52);
    EXPECT_EQ(stackDraws[25].card, state.intDeck[kStackPlace]);
    EXPECT_EQ(game.view().table().intStackCard, state.intDeck[kStackPlace]);
    EXPECT_EQ(control(&game, "PicStack")->toolTip().toStdString(), "25 CARDS LEFT");
    EXPECT_EQ(state.intCardsDealt, 1);

    EXPECT_EQ(shownText(&game, "LbScore"), "2,500");
    EXPECT_EQ(shownText(&game, "LbRun"), "0");
    EXPECT_EQ(shownText(&game, "LbSpeed"), "1,200");
    EXPECT_EQ(shownText(&game, "LbRound"), "Round 1");
    EXPECT_EQ(f.dialogs.boxes.size(), 0u);
    EXPECT_EQ(f.sound.files(), std::vector<std::string>{"newround.wav"});
}

TEST_F(MerlonTest, RedrawPaintsFaceDownAndFaceUpCardsAndLeavesTakenSpotsEmpty) {
    auto& table = game.view().table();
    table.intCardState[21] = kTaken;
    table.intCardState[13] = kFaceUp;
    // Drops the deal's 26 table draws and 26 stack draws, so that the count below covers the
    // redraw alone.
    f.cards.draws.clear();
    game.view().subRedrawCards();
    ASSERT_EQ(f.cards.draws.size(), 25u);
    for (const auto& d : f.cards.draws) {
        const auto place =
            std::find_if(table.lngPosX.begin(), table.lngPosX.begin() + 26, [&](int x) { return x == d.x; });
        ASSERT_NE(place, table.lngPosX.begin() + 26);
    }
    int backs = 0;
    for (const auto& d : f.cards.draws) backs += d.mode == kModeBack;
    // Of the 20 places dealt face down, 13 is now face up, which leaves 19; place 21 was face up
    // already, so taking it does not change this count.
    EXPECT_EQ(backs, 19);
    // The taken card's lower part shows the table again: the fake paints
    // faces white and nothing covers that spot now.
    const QImage& image = game.view().tableSurface().image();
    EXPECT_NE(image.pixelColor(table.lngPosX[21] + 35, table.lngPosY[21] + 90), QColor(255, 255, 255));
    // The counterpart to the check above: place 20 still has its card, so white here shows that
    // faces did reach this image.
    EXPECT_EQ(image.pixelColor(table.lngPosX[20] + 20, table.lngPosY[20] + 90), QColor(255, 255, 255));
}

TEST_F(MerlonTest, ADealWithoutTheCastlePictureKeepsThePicturesItHas) {
    const QPixmap before = control<QLabel>(&game, "PanCastle1")->pixmap();
    // The label must hold a picture before the file goes, or the deal would have nothing to keep.
    ASSERT_FALSE(before.isNull());
    folder.remove("castle.bmp");
    game.view().subNewCards();
    EXPECT_FALSE(control<QLabel>(&game, "PanCastle1")->pixmap().isNull());
    EXPECT_EQ(state.intCardsDealt, 1);
}

TEST_F(MerlonTest, TheDisabledWindowLooksAsItDidEnabled) {
    // Gives the gauge something to draw, as the text below does for the castle label; an empty
    // control could look the same enabled or not.
    state.shown.clockSteps = 12;
    game.panel().show(state.shown);
    control<QLabel>(&game, "LbCastle3")->setText("6,000");
    std::vector<QWidget*> controls = {control(&game, "Gauge1"),     control<TakeScorePanel>(&game, "cmdtakescore"),
                                      control(&game, "PanCastle3"), control(&game, "LbCastle3"),
                                      control(&game, "LbScore"),    control(&game, "PicStack")};
    // Grabbed before the window is disabled, since Qt passes the disabled state down to the
    // children; index i then pairs the two pictures of a control.
    std::vector<QImage> enabled;
    for (QWidget* control : controls) enabled.push_back(control->grab().toImage());
    game.setEnabled(false); // as during the gamble and the high-score screen
    for (std::size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(controls[i]->grab().toImage(), enabled[i]) << controls[i]->objectName().toStdString();
    game.setEnabled(true);
}

TEST_F(MerlonTest, TheTopNameShowsWholeInItsLabel) {
    auto* hiName = control<ShrinkToFitLabel>(&game, "LbHiName");
    ASSERT_NE(hiName, nullptr);
    for (const char* name : {"WWWWWWWWWW", "NEWCOMER", "MMMMMMMMMM"}) {
        hiName->setText(QString::fromLatin1(name));
        EXPECT_TRUE(shownWhole(hiName)) << name;
    }
    // A name that fits keeps the panel's font.
    hiName->setText("No Name");
    // Set after the wide names, the short one also shows that a font shrunk for them is not kept.
    EXPECT_EQ(hiName->fittedFont(), hiName->font());
    EXPECT_EQ(hiName->geometry(), QRect(178, 68, 74, 15));
}

} // namespace
} // namespace merlonia::testing
