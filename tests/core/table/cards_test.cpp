/*
 * Checks the rules of the card table: which ranks neighbour, which places cover which, where cards
 * lie, how a deck is shuffled and dealt, and how the pile's tooltip is worded. The dealing tests
 * fill a SharedState with the deck and a TableState with the card states, drawing from a fake
 * random source that counts seeds or plays back a given sequence. The tooltip test replaces the
 * translator, which outlives a call, and has to put it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/game/shared_state.h"
#include "core/table/cards.h"
#include "core/table/table.h"
#include "core/text/translate.h"
#include "fakes/core_fakes.h"

namespace merlonia {
namespace {

TEST(CardsTest, RanksNeighbourWithTheKingAceWrap) {
    struct Case {
        int a, b;
        bool neighbours;
    };
    // Ranks run from 0 to 12. The wrap joins 12 and 0 in either order but reaches no further, so
    // 12 and 1 are not neighbours, nor is a rank its own.
    const Case cases[] = {{12, 0, true}, {0, 12, true},  {12, 11, true}, {0, 1, true},  {6, 5, true},
                          {6, 7, true},  {0, 11, false}, {6, 6, false},  {6, 8, false}, {12, 1, false}};
    for (const auto& c : cases) EXPECT_EQ(ranksNeighbour(c.a, c.b), c.neighbours) << c.a << " " << c.b;
}

TEST(CardsTest, CoverRelationAtTheEdgesOfEachRow) {
    // Places at the ends of a row have one covering place, those tested inside have two. From
    // place 20 on, the last row, nothing covers a card.
    EXPECT_EQ(coveringPlaces(0), std::vector<int>{5});
    EXPECT_EQ(coveringPlaces(2), (std::vector<int>{8, 9}));
    EXPECT_EQ(coveringPlaces(4), std::vector<int>{12});
    EXPECT_EQ(coveringPlaces(5), std::vector<int>{13});
    EXPECT_EQ(coveringPlaces(11), (std::vector<int>{18, 19}));
    EXPECT_EQ(coveringPlaces(12), std::vector<int>{19});
    EXPECT_EQ(coveringPlaces(13), std::vector<int>{20});
    EXPECT_EQ(coveringPlaces(18), (std::vector<int>{24, 25}));
    EXPECT_EQ(coveringPlaces(19), std::vector<int>{25});
    EXPECT_TRUE(coveringPlaces(20).empty());
}

TEST(CardsTest, PositionsOfTheLayout) {
    TableState table;
    subCardPositions(table);
    const int xs[] = {5,  145, 285, 425, 565, 40,  110, 180, 250, 320, 390, 460, 530,
                      75, 145, 215, 285, 355, 425, 495, 110, 180, 250, 320, 390, 460};
    for (int p = 0; p < kTablePlaces; ++p) {
        EXPECT_EQ(table.lngPosX[p], xs[p]) << p;
        // Rows lie 40 apart starting at 90, so a place in row 2 is at 130.
        EXPECT_EQ(table.lngPosY[p], 90 + 40 * (rowOf(p) - 1)) << p;
    }
    for (int p = kFirstPilePlace; p <= kLastPilePlace; ++p) EXPECT_EQ(table.lngPosX[p], 0);
    EXPECT_EQ(table.lngPosX[kStackPlace], 52);
    EXPECT_EQ(table.lngPosY[kStackPlace], 0);
}

TEST(DealTest, EveryCardExactlyOnceAndTheStartStates) {
    testing::FakeRandom random;
    SharedState state;
    TableState table;
    // State and table are reused, so each deal must overwrite what the last one left; the cards
    // dealt, for one, must be back at 1.
    for (int deal = 0; deal < 50; ++deal) {
        dealTable(state, table, random);
        std::set<int> cards(state.intDeck.begin(), state.intDeck.end());
        ASSERT_EQ(cards.size(), 52u);
        EXPECT_EQ(*cards.rbegin(), 51);
        EXPECT_EQ(table.intStackCard, state.intDeck[kStackPlace]);
        EXPECT_EQ(table.intStackPos, 50);
        EXPECT_EQ(state.intCardsDealt, 1);
        for (int p = 0; p < kCards; ++p) EXPECT_EQ(table.intCardState[p], p < 20 ? kFaceDown : kFaceUp);
    }
    EXPECT_EQ(random.seeds, 50); // a fresh clock seed for every deal
}

TEST(DealTest, ShuffleDrawsAgainForACardAlreadyDealt) {
    testing::FakeRandom random;
    // 0.0 gives card 0; every later 0.0 is a repeat and is drawn again.
    random.sequence.push_back(0.0);
    for (int card = 1; card < 52; ++card) {
        random.sequence.push_back(0.0);
        // The middle of the card's slice: 1.5 / 52 gives card 1, clear of rounding at the edges.
        random.sequence.push_back((card + 0.5) / 52.0);
    }
    SharedState state;
    shuffleDeck(state, random);
    for (int p = 0; p < 52; ++p) EXPECT_EQ(state.intDeck[p], p);
}

// English says "1 CARD LEFT" through its catalogue, as every language says
// its plurals (the window tests read it so); the core asks for one plural.
std::string pluralAsked(const char* context, const char* source, const char*, int n) {
    // Returns what was asked for instead of a translation, so the test sees context, source and
    // count.
    return std::string(context) + "|" + source + "|" + std::to_string(n);
}

TEST(DealTest, PileTooltip) {
    EXPECT_EQ(pileTooltip(25), "25 CARDS LEFT");
    EXPECT_EQ(pileTooltip(0), "0 CARDS LEFT");
    setTranslator(&pluralAsked);
    EXPECT_EQ(pileTooltip(1), "Merlon|%n CARDS LEFT|1");
    setTranslator(nullptr);
}

} // namespace
} // namespace merlonia
