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
        bonus.scoreBefore = state.lngScore;
        state.lngScore += bonus.pileCards * kPileCardBonus + bonus.speedBonus;
    }
    return bonus;
}

std::vector<CountStep> bonusCount(const RoundBonus& bonus) {
    std::vector<CountStep> steps;
    if (!bonus.paid) return steps;
    std::int32_t shown = bonus.scoreBefore;
    for (int left = bonus.speedBonus; left > 0;) {
        left -= kSpeedBonusStep;
        shown += kSpeedBonusStep;
        steps.push_back({CountStep::Kind::Speed, shown, left});
    }
    steps.push_back({CountStep::Kind::GaugeEmpty});
    for (int card = 0; card < bonus.pileCards; ++card) {
        shown += kPileCardBonus;
        steps.push_back({CountStep::Kind::PileCard, shown});
        steps.push_back({CountStep::Kind::StackSlide});
    }
    return steps;
}

bool roundClockTick(SharedState& state, int& gauge) {
    ++gauge;
    state.intSpeedBonus = static_cast<std::int16_t>(state.intSpeedBonus - kSpeedBonusStep);
    return gauge >= kGaugeFull;
}

} // namespace merlonia
