/*
 * Holds the scoring rules apart from the window: each function changes the shared state and
 * returns what the display needs to show.
 */
#include "flow/scoring.h"

namespace merlonia {

RunStep addRunCard(SharedState& state) {
    RunStep step;
    ++state.intRun;
    if (state.intRun > state.intHiRun) {
        state.intHiRun = state.intRun;
        step.newHiRun = true;
    }
    // Tested for equality, so a cheer comes once in a run, at the 7th and the 14th card.
    if (state.intRun == 7) step.cheer = Cheer::Wow;
    else if (state.intRun == 14) step.cheer = Cheer::Awesome;
    // The run is already counted up, so three cards in a row bring 100 + 200 + 300 = 600.
    state.lngScore += static_cast<std::int32_t>(state.intRun) * 100;
    return step;
}

RoundBonus payRoundBonus(SharedState& state, const TableState& table) {
    RoundBonus bonus;
    if (state.varCastlesCleared > 2) {
        bonus.paid = true;
        bonus.pileCards = table.pileCount();
        bonus.speedBonus = state.intSpeedBonus;
        state.lngScore += bonus.pileCards * 1000 + bonus.speedBonus;
    }
    return bonus;
}

bool roundClockTick(SharedState& state, int& gauge) {
    ++gauge;
    state.intSpeedBonus = static_cast<std::int16_t>(state.intSpeedBonus - 50);
    return gauge >= kGaugeFull;
}

} // namespace merlonia
