#pragma once
// Hand-made tables for the solver's tests.
#include <utility>
#include <vector>

#include "core/solver/round_position.h"

namespace merlonia::testing_tables {

constexpr std::int16_t card(int rank, int suit) { return static_cast<std::int16_t>(4 * rank + suit); }

// A deck with the given cards on the given places and every other card, in
// ascending order, on the places left.
inline std::array<std::int16_t, kCards> deckWith(const std::vector<std::pair<int, std::int16_t>>& cards) {
    std::array<std::int16_t, kCards> deck;
    deck.fill(kEmptyPlace);
    std::array<bool, kCards> used{};
    for (const auto& [place, c] : cards) {
        deck[static_cast<std::size_t>(place)] = c;
        used[static_cast<std::size_t>(c)] = true;
    }
    int next = 0;
    for (auto& slot : deck) {
        if (slot != kEmptyPlace) continue;
        while (used[static_cast<std::size_t>(next)]) ++next;
        slot = static_cast<std::int16_t>(next);
        used[static_cast<std::size_t>(next)] = true;
    }
    return deck;
}

// Everything but the given table places taken; the castles whose tops are
// gone count as cleared.
inline RoundPosition leftOnTable(const std::array<std::int16_t, kCards>& deck, const std::vector<int>& left,
                                 int pileCards) {
    RoundPosition position = dealtPosition(deck);
    position.taken = (1u << kTablePlaces) - 1;
    for (int p : left) position.taken &= ~(1u << p);
    position.stackPos = static_cast<std::int16_t>(25 + pileCards);
    for (int top = 0; top < 5; ++top)
        position.castlesCleared = static_cast<std::int16_t>(position.castlesCleared + ((position.taken >> top) & 1u));
    return position;
}

} // namespace merlonia::testing_tables
