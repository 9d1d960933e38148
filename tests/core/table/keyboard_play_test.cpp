// Where the keyboard's focus ring may stand and where the arrows take it.
#include <gtest/gtest.h>

#include "core/table/keyboard_play.h"
#include "core/table/moves.h"

namespace merlonia {
namespace {

struct Dealt {
    SharedState state;
    TableState table;
    Dealt() {
        subCardPositions(table);
        for (int p = 0; p < kCards; ++p) {
            state.intDeck[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(p);
            table.intCardState[static_cast<std::size_t>(p)] = p < 20 ? kFaceDown : kFaceUp;
        }
        state.intCardsDealt = 1;
        table.intStackCard = state.intDeck[kStackPlace];
    }
    void take(int place) { takeTableCard(state, table, place); }
};

TEST(KeyboardPlayTest, TheArrowsWalkTheRowsAndTheStackIsTheRowBelow) {
    Dealt d;
    EXPECT_EQ(firstFocus(d.table), 20);
    EXPECT_EQ(movedFocus(d.table, 20, FocusMove::Left), 20) << "nothing further left";
    EXPECT_EQ(movedFocus(d.table, 20, FocusMove::Up), 20) << "nothing face up above";
    EXPECT_EQ(movedFocus(d.table, 20, FocusMove::Right), 21);
    EXPECT_EQ(movedFocus(d.table, 25, FocusMove::Right), 25);
    EXPECT_EQ(movedFocus(d.table, 21, FocusMove::Down), kStackPlace);
    // The stack card (x 267 + 52) lies nearest to place 23 (x 320).
    EXPECT_EQ(movedFocus(d.table, kStackPlace, FocusMove::Up), 23);
    EXPECT_EQ(movedFocus(d.table, kStackPlace, FocusMove::Down), kStackPlace);

    d.take(20); // turns up 13
    d.take(21); // turns up 14
    EXPECT_EQ(movedFocus(d.table, 22, FocusMove::Up), 14) << "the nearest card of the row above";
    EXPECT_EQ(movedFocus(d.table, 13, FocusMove::Right), 14);
    EXPECT_EQ(movedFocus(d.table, 14, FocusMove::Down), 22);
    // Sideways with nothing more in the row: the nearest row that has one.
    EXPECT_EQ(movedFocus(d.table, 22, FocusMove::Left), 14);
    EXPECT_EQ(firstFocus(d.table), 22);
}

TEST(KeyboardPlayTest, TheRingMovesOffATakenCardToTheNearestPlaceLeft) {
    Dealt d;
    EXPECT_EQ(settledFocus(d.table, 24), 24);
    d.take(20);
    EXPECT_EQ(settledFocus(d.table, 20), 13) << "the card it turned up is nearest";
    for (int p : {13, 21, 22, 23, 24, 25}) d.take(p);
    EXPECT_EQ(settledFocus(d.table, 25), 18) << "of two as near (18 and 19), the first";
    EXPECT_EQ(settledFocus(d.table, -1), firstFocus(d.table));
}

TEST(KeyboardPlayTest, AKeyPressHitsExactlyTheFocusedPlace) {
    // Every place that can be pressed, on several tables on the way to
    // clearing one, is found by the game's own hit test at its press point.
    Dealt d;
    const int order[] = {20, 21, 13, 22, 14, 5, 23, 24, 15, 16, 6, 7, 1, 0, 25, 17, 18, 19, 8, 9, 10, 11, 12, 2, 3, 4};
    for (int taken : order) {
        for (int place : pressablePlaces(d.table)) {
            const KeyPress press = pressPointOf(d.table, place);
            const PressVerdict verdict = judgePress(d.state, d.table, press.x, press.y, press.source);
            EXPECT_EQ(verdict.place, place) << "after taking " << taken;
        }
        d.take(taken);
    }
    EXPECT_EQ(pressablePlaces(d.table), std::vector<int>{kStackPlace});
    EXPECT_EQ(firstFocus(d.table), kStackPlace);
}

} // namespace
} // namespace merlonia
