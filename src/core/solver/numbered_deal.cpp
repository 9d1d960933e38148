/*
 * Runs the game's own dealing on throwaway state, its fractions drawn from a generator started at
 * the given number.
 */
#include "core/solver/numbered_deal.h"

#include "core/game/shared_state.h"
#include "core/table/table.h"

namespace merlonia {

double FixedStartRandom::fraction() { return static_cast<double>(m_engine() >> 11) * 0x1.0p-53; }

std::array<std::int16_t, kCards> dealNumbered(std::uint64_t number) {
    SharedState state;
    TableState table;
    FixedStartRandom random(number);
    dealTable(state, table, random);
    return state.intDeck;
}

std::array<std::int16_t, kCards> dealOfGame(std::uint64_t game, int roundIndex) {
    // Round index 1 of game 2 is deal 2 * 3 + 1 = 7.
    return dealNumbered(game * kRoundsInGame + static_cast<std::uint64_t>(roundIndex));
}

} // namespace merlonia
