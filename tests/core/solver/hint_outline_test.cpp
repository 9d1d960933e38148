// What the hint outlines for the solver's answer, and without one.
#include <gtest/gtest.h>

#include "core/solver/hint_outline.h"

namespace merlonia {
namespace {

// A card is four times its rank plus its suit, ranks running from 0 for the Ace to 12 for the
// King: card(11, 3) is 47, a Queen.
constexpr std::int16_t card(int rank, int suit = 0) { return static_cast<std::int16_t>(4 * rank + suit); }

struct Table {
    SharedState state;
    TableState table;
    // On the table only the bottom row, places 20 to 25, lies open. intCardsDealt must not be 0,
    // or the outline stays empty whatever the cards are.
    Table() {
        subCardPositions(table);
        for (int p = 0; p < kCards; ++p) table.intCardState[static_cast<std::size_t>(p)] = p < 20 ? kFaceDown : kFaceUp;
        state.intCardsDealt = 1;
    }
    // Fills places from 20 upwards, so six cards make the row and a seventh would land in the
    // pile. Card states stay as they are.
    void bottomRow(std::initializer_list<std::int16_t> cards, std::int16_t stackCard) {
        int p = 20;
        for (auto c : cards) state.intDeck[static_cast<std::size_t>(p++)] = c;
        table.intStackCard = stackCard;
    }
};

TEST(HintOutlineTest, WithoutALineEveryCardThatFitsOrElseTheStack) {
    Table t;
    // On a King: Queens and Aces fit, suits do not count.
    t.bottomRow({card(11), card(3), card(0, 2), card(12, 1), card(11, 3), card(5)}, card(12));
    // Place 20 holds a Queen, 22 an Ace and 24 a Queen. The King at 23 has the stack's own rank
    // and does not fit.
    const HintOutline fits{HintKind::Playable, {20, 22, 24}};
    EXPECT_EQ(hintOutline(t.state, t.table, std::nullopt), fits);
    SolveResult unproven;
    EXPECT_EQ(hintOutline(t.state, t.table, unproven), fits) << "a search that found nothing";
    unproven.line = {kPressTakeScore};
    EXPECT_EQ(hintOutline(t.state, t.table, unproven), fits) << "the line a search starts from is no finding";
    // A face-down card that would fit is not outlined.
    t.table.intCardState[22] = kFaceDown;
    EXPECT_EQ(hintOutline(t.state, t.table, std::nullopt).places, (std::vector<int>{20, 24}));

    t.bottomRow({card(5), card(5), card(5), card(5), card(5), card(5)}, card(9));
    EXPECT_EQ(hintOutline(t.state, t.table, std::nullopt), (HintOutline{HintKind::Playable, {kPressStack}}));
}

TEST(HintOutlineTest, AProvenLineOutlinesItsFirstPressByWhetherItClearsAll) {
    Table t;
    t.bottomRow({card(5), card(5), card(5), card(5), card(5), card(5)}, card(4));
    SolveResult result;
    result.proven = true;
    result.line = {23, 22, kPressStack};
    result.lineClears = true;
    // All six Sixes would go on the Five, but only the first press of the line is outlined.
    EXPECT_EQ(hintOutline(t.state, t.table, result), (HintOutline{HintKind::ClearsAll, {23}}));
    result.lineClears = false;
    result.line = {kPressTakeScore};
    EXPECT_EQ(hintOutline(t.state, t.table, result), (HintOutline{HintKind::BestLine, {kPressTakeScore}}));
    result.line = {kPressStack};
    EXPECT_EQ(hintOutline(t.state, t.table, result), (HintOutline{HintKind::BestLine, {kPressStack}}));

    t.state.intCardsDealt = 0;
    EXPECT_EQ(hintOutline(t.state, t.table, result), HintOutline{}) << "no table, no hint";
}

TEST(HintOutlineTest, ASearchOutOfTimeOutlinesTheBestLineItFound) {
    Table t;
    t.bottomRow({card(5), card(5), card(5), card(5), card(5), card(5)}, card(4));
    SolveResult result;
    // proven stays false here. A line that begins with a card is finding enough, while the lone
    // Take Score of an unproven result is not.
    result.line = {22, kPressStack, kPressTakeScore};
    EXPECT_EQ(hintOutline(t.state, t.table, result), (HintOutline{HintKind::BestLine, {22}}));
    result.line = {21, 20, kPressStack};
    result.lineClears = true;
    EXPECT_EQ(hintOutline(t.state, t.table, result), (HintOutline{HintKind::ClearsAll, {21}}));
}

} // namespace
} // namespace merlonia
