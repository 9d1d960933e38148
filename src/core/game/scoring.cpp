#include "core/game/scoring.h"

namespace merlonia {

RunStep addRunCard(SharedState& state) {
    RunStep step;
    ++state.intRun;
    if (state.intRun > state.intHiRun) {
        state.intHiRun = state.intRun;
        step.newHiRun = true;
    }
    if (state.intRun == kWowRun) step.cheer = Cheer::Wow;
    else if (state.intRun == kAwesomeRun) step.cheer = Cheer::Awesome;
    state.lngScore += static_cast<std::int32_t>(state.intRun) * kRunCardPoints;
    return step;
}

RoundBonus payRoundBonus(SharedState& state, const TableState& table) {
    RoundBonus bonus;
    if (state.varCastlesCleared >= kBonusCastles) {
        bonus.paid = true;
        bonus.pileCards = table.pileCount();
        bonus.speedBonus = state.intSpeedBonus;
        state.lngScore += bonus.pileCards * kPileCardBonus + bonus.speedBonus;
    }
    return bonus;
}

bool roundClockTick(SharedState& state, int& gauge) {
    ++gauge;
    state.intSpeedBonus = static_cast<std::int16_t>(state.intSpeedBonus - kSpeedBonusStep);
    return gauge >= kGaugeFull;
}

} // namespace merlonia
