/*
 * Judges a press and carries out the two moves on the deck and the table. judgePress changes
 * nothing and only names the outcome and the place; takeTableCard or turnStackCard then does the
 * move. Both moves keep the stack card in step in three places: intCard, intStackCard and the deck
 * entry at kStackPlace.
 */
#include "core/table/moves.h"

#include <algorithm>

namespace merlonia {

bool hitsCard(double x, double y, std::int32_t left, std::int32_t top) {
    return left <= x && x <= left + 70 && top <= y && y <= top + 95;
}

bool legalOnStack(int stackCard, int card) { return ranksNeighbour(rankOf(stackCard), rankOf(card)); }

PressVerdict judgePress(const GameModel& state, const TableState& table, double x, double y, std::int16_t source) {
    if (state.intCardsDealt != 1) return {PressOutcome::Ignored, state.intI};
    std::int16_t place = 0;
    if (source == kSourceTable) {
        // A face-down card under the pointer does not end the search, since a card of a lower row
        // may lie over it. A search that hits nothing leaves place at 26, which the pile range
        // below refuses.
        for (place = 0; place < kTablePlaces; ++place) {
            const auto p = static_cast<std::size_t>(place);
            if (!hitsCard(x, y, table.lngPosX[p], table.lngPosY[p])) continue;
            if (table.intCardState[p] == kFaceUp) break;
            if (table.intCardState[p] == kTaken) return {PressOutcome::Refused, place};
        }
    } else {
        place = hitsCard(x, y, table.lngPosX[kStackPlace], table.lngPosY[kStackPlace]) ? kStackPlace : 52;
    }
    if ((place >= kFirstPilePlace && place <= kLastPilePlace) || place == 52) return {PressOutcome::Refused, place};
    if (place == kStackPlace) return {PressOutcome::TurnStack, place};
    const auto p = static_cast<std::size_t>(place);
    if (table.intCardState[p] != kFaceUp) return {PressOutcome::Ignored, place};
    if (legalOnStack(table.intStackCard, state.intDeck[p])) return {PressOutcome::TakeCard, place};
    return {PressOutcome::Refused, place};
}

// Does not test the move itself: call it only for a place judgePress answered with TakeCard.
std::vector<int> takeTableCard(GameModel& state, TableState& table, int place) {
    table.intRow = static_cast<std::int16_t>(rowOf(place));
    table.intCardState[static_cast<std::size_t>(place)] = kTaken;
    std::vector<int> uncovered;
    // A covered card turns up once every card covering it is gone.
    for (int covered = 0; covered < 20; ++covered) {
        const auto covers = coveringPlaces(covered);
        if (std::find(covers.begin(), covers.end(), place) == covers.end()) continue;
        const bool allGone = std::all_of(covers.begin(), covers.end(), [&](int c) {
            return table.intCardState[static_cast<std::size_t>(c)] == kTaken;
        });
        if (allGone) {
            table.intCardState[static_cast<std::size_t>(covered)] = kFaceUp;
            uncovered.push_back(covered);
        }
    }
    state.intCard = state.intDeck[static_cast<std::size_t>(place)];
    table.intStackCard = state.intCard;
    state.intDeck[kStackPlace] = state.intCard;
    return uncovered;
}

bool turnStackCard(GameModel& state, TableState& table) {
    if (table.intStackPos < kFirstPilePlace) return false;
    // From 52 at the deal, the first turn gives x 50, the same as pileBackX(50) for the pile card
    // being turned.
    table.lngPosX[kStackPlace] -= 2;
    table.lngPosY[kStackPlace] = 0;
    state.intCard = state.intDeck[static_cast<std::size_t>(table.intStackPos)];
    state.intDeck[kStackPlace] = state.intCard;
    table.intStackCard = state.intCard;
    --table.intStackPos;
    return true;
}

// A score of 101 leaves 1, and a negative score also becomes 0.
std::int32_t scoreAfterStackTurn(std::int32_t score) { return score > 100 ? score - 100 : 0; }

} // namespace merlonia
