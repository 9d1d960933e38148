/*
 * Sets up a deal in two steps: shuffleDeck fills intDeck, then layDeal derives the table state
 * from it. dealTable runs both, while a deck filled some other way needs layDeal alone. Places
 * index the deck, the states and the positions alike.
 */
#include "core/table/table.h"

#include "core/game/game_model.h"

#include "core/text/translate.h"
#include "ports/random_port.h"

namespace merlonia {

void subCardPositions(TableState& table) {
    table.lngPosX.fill(0);
    table.lngPosY.fill(0);
    for (int p = 0; p < kTablePlaces; ++p) {
        table.lngPosX[static_cast<std::size_t>(p)] = placeX(p);
        table.lngPosY[static_cast<std::size_t>(p)] = placeY(p);
    }
    table.lngPosX[kStackPlace] = kStackCardX;
    table.lngPosY[kStackPlace] = 0;
}

void shuffleDeck(GameModel& state, RandomPort& random) {
    // Card 0 is a real card, so unfilled places need a value no card has; otherwise a drawn 0
    // would look already dealt.
    state.intDeck.fill(kEmptyPlace);
    random.seedFromClock();
    for (int place = 0; place < kCards; ++place) {
        std::int16_t drawn = 0;
        bool found = false;
        do {
            drawn = static_cast<std::int16_t>(randomIndex(random, kCards));
            found = false;
            // Including place itself does no harm, as it still holds kEmptyPlace.
            for (int p = 0; p <= place; ++p) {
                if (state.intDeck[static_cast<std::size_t>(p)] == drawn) {
                    found = true;
                    break;
                }
            }
        } while (found);
        state.intDeck[static_cast<std::size_t>(place)] = drawn;
    }
}

void dealTable(GameModel& state, TableState& table, RandomPort& random) {
    shuffleDeck(state, random);
    layDeal(state, table);
}

void layDeal(GameModel& state, TableState& table) {
    state.intCardsDealt = 1;
    table.intStackPos = kLastPilePlace;
    // Reads the deck, so intDeck must be complete before this call.
    table.intStackCard = state.intDeck[kStackPlace];
    subCardPositions(table);
    for (int p = 0; p < kCards; ++p) table.intCardState[static_cast<std::size_t>(p)] = p < 20 ? kFaceDown : kFaceUp;
}

std::string pileTooltip(int pileCount) { return translate("Merlon", "%n CARDS LEFT", nullptr, pileCount); }

} // namespace merlonia
