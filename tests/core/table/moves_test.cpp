#include <gtest/gtest.h>

#include "core/table/moves.h"
#include "fakes/core_fakes.h"

namespace merlonia {
namespace {

// A dealt table with a known deck: place p holds card p, so ranks are p / 4.
class MovesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int p = 0; p < kCards; ++p) state.intDeck[p] = static_cast<std::int16_t>(p);
        state.intCardsDealt = 1;
        subCardPositions(table);
        for (int p = 0; p < kCards; ++p) table.intCardState[p] = p < 20 ? kFaceDown : kFaceUp;
        table.intStackPos = 50;
        setStackCard(51);
    }
    void setStackCard(int card) {
        table.intStackCard = static_cast<std::int16_t>(card);
        state.intDeck[kStackPlace] = static_cast<std::int16_t>(card);
    }
    PressVerdict pressPlace(int place, double dx = 10, double dy = 60) {
        return judgePress(state, table, table.lngPosX[place] + dx, table.lngPosY[place] + dy, kSourceTable);
    }
    SharedState state;
    TableState table;
};

TEST_F(MovesTest, RankRuleWithTheKingAceWrap) {
    struct Case {
        int stackRank, cardRank;
        bool legal;
    };
    const Case cases[] = {{12, 11, true}, {12, 0, true}, {12, 1, false}, {0, 12, true}, {0, 1, true},
                          {0, 11, false}, {6, 5, true},  {6, 7, true},   {6, 6, false}, {6, 8, false}};
    for (const auto& c : cases) {
        // Suits never count: try the card of another suit than the stack's.
        EXPECT_EQ(legalOnStack(4 * c.stackRank + 1, 4 * c.cardRank + 3), c.legal) << c.stackRank << "/" << c.cardRank;
    }
}

TEST_F(MovesTest, HitRectangleIsClosedOnExactCoordinates) {
    setStackCard(4 * 5);       // a Six
    state.intDeck[20] = 4 * 6; // a Seven on place 20
    const double x = table.lngPosX[20], y = table.lngPosY[20];
    EXPECT_EQ(judgePress(state, table, x + 70, y + 95, kSourceTable).outcome, PressOutcome::TakeCard);
    EXPECT_EQ(judgePress(state, table, x, y, kSourceTable).place, 20);
    EXPECT_EQ(judgePress(state, table, x - 0.01, y + 50, kSourceTable).place, 26);
    EXPECT_EQ(judgePress(state, table, x + 20, y + 95.01, kSourceTable).outcome, PressOutcome::Refused);
}

TEST_F(MovesTest, PressesThatAreRefusedOrIgnored) {
    // The upper part of a face-down card of row 3 (no free card under it).
    EXPECT_EQ(pressPlace(13, 10, 5).outcome, PressOutcome::Refused);
    EXPECT_EQ(pressPlace(13, 10, 5).place, 26);
    // A taken card's spot refuses, even with a free card further down the
    // search under the pointer: taken 13 and free 20 (a legal Six on the
    // Five) both lie under (120, 220).
    table.intCardState[20] = kTaken;
    EXPECT_EQ(pressPlace(20, 10, 60).outcome, PressOutcome::Refused);
    EXPECT_EQ(pressPlace(20, 10, 60).place, 20);
    table.intCardState[20] = kFaceUp;
    table.intCardState[13] = kTaken;
    setStackCard(4 * 4); // a Five; place 20 holds card 20, a Six
    ASSERT_EQ(judgePress(state, table, 120, 290, kSourceTable).outcome, PressOutcome::TakeCard);
    EXPECT_EQ(judgePress(state, table, 120, 220, kSourceTable).outcome, PressOutcome::Refused);
    EXPECT_EQ(judgePress(state, table, 120, 220, kSourceTable).place, 13);
    // No deal: nothing at all.
    state.intCardsDealt = 0;
    EXPECT_EQ(pressPlace(21).outcome, PressOutcome::Ignored);
}

TEST_F(MovesTest, StackPicturePresses) {
    EXPECT_EQ(judgePress(state, table, 52 + 70, 95, kSourceStack).outcome, PressOutcome::TurnStack);
    const auto pile = judgePress(state, table, 20, 50, kSourceStack);
    EXPECT_EQ(pile.outcome, PressOutcome::Refused);
    EXPECT_EQ(pile.place, 52);
}

TEST_F(MovesTest, UncoveringFollowsTheCoverTable) {
    // Each case: places taken before, the place taken, the places that turn up.
    struct Case {
        std::vector<int> before;
        int taken;
        std::vector<int> up;
    };
    const std::vector<Case> cases = {
        {{}, 5, {0}},         {{}, 12, {4}},   {{}, 6, {}},          {{7}, 6, {1}},          {{6}, 7, {1}},
        {{9}, 8, {2}},        {{10}, 11, {3}}, {{}, 13, {5}},        {{14}, 13, {5, 6}},     {{}, 19, {12}},
        {{18}, 19, {11, 12}}, {{15}, 16, {8}}, {{17}, 16, {9}},      {{15, 17}, 16, {8, 9}}, {{}, 20, {13}},
        {{21}, 20, {13, 14}}, {{}, 25, {19}},  {{24}, 25, {18, 19}}, {{22}, 23, {16}},       {{22, 24}, 23, {16, 17}},
    };
    for (const auto& c : cases) {
        SetUp();
        for (int p : c.before) table.intCardState[p] = kTaken;
        EXPECT_EQ(takeTableCard(state, table, c.taken), c.up) << "taking " << c.taken;
        for (int p : c.up) EXPECT_EQ(table.intCardState[p], kFaceUp);
        EXPECT_EQ(table.intCardState[c.taken], kTaken);
        EXPECT_EQ(table.intStackCard, c.taken);
        EXPECT_EQ(state.intDeck[kStackPlace], c.taken);
    }
}

TEST_F(MovesTest, TwentyFiveStackTurnsEmptyThePile) {
    for (int turn = 1; turn <= 25; ++turn) {
        ASSERT_TRUE(turnStackCard(state, table));
        EXPECT_EQ(table.intStackCard, 51 - turn);
    }
    EXPECT_EQ(table.pileCount(), 0);
    EXPECT_EQ(table.lngPosX[kStackPlace], 2);
    EXPECT_FALSE(turnStackCard(state, table));
    EXPECT_EQ(table.lngPosX[kStackPlace], 2);
    EXPECT_EQ(table.intStackCard, 26);
    // Taking a table card with an empty pile still works.
    state.intDeck[20] = 4 * 5; // a Six on the Seven that is the stack card now
    EXPECT_EQ(pressPlace(20).outcome, PressOutcome::TakeCard);
}

TEST(StackPenaltyTest, ScoreAfterATurn) {
    EXPECT_EQ(scoreAfterStackTurn(2500), 2400);
    EXPECT_EQ(scoreAfterStackTurn(101), 1);
    EXPECT_EQ(scoreAfterStackTurn(100), 0);
    EXPECT_EQ(scoreAfterStackTurn(0), 0);
}

} // namespace
} // namespace merlonia
