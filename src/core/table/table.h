#pragma once
// The game window's own table variables and the deal.
#include <array>
#include <cstdint>
#include <string>

#include "core/table/cards.h"

namespace merlonia {

class RandomPort;
struct GameModel;

struct TableState {
    std::array<std::int16_t, kCards> intCardState{};
    std::array<std::int32_t, kCards> lngPosX{};
    std::array<std::int32_t, kCards> lngPosY{};
    std::int16_t intStackPos = kLastPilePlace; // next pile card to turn; pile holds intStackPos - 25
    std::int16_t intStackCard = 0;
    std::int16_t intRow = 0;

    int pileCount() const { return intStackPos - 25; }
};

// Fills every place's pixel position: places 0-25 on the table, 51 at x 52 of
// the stack picture; places 26-50 stay 0.
void subCardPositions(TableState& table);

// Shuffles the 52 cards into intDeck: each place draws a card at random and
// draws again while that card already lies on an earlier place.
void shuffleDeck(GameModel& state, RandomPort& random);

// The state part of a deal: counters, a fresh shuffle seeded from the clock,
// stack card, positions and place states (0-19 face down, 20-51 face up).
void dealTable(GameModel& state, TableState& table, RandomPort& random);
// The same once intDeck holds the cards (a numbered game's deal).
void layDeal(GameModel& state, TableState& table);

// The stack picture's tooltip: "25 CARDS LEFT", "1 CARD LEFT".
std::string pileTooltip(int pileCount);

} // namespace merlonia
