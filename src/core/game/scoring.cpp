/*
 * Keeps the run, the score and the speed bonus in the model, and plans how a paid bonus is counted
 * on the display. payRoundBonus adds the whole bonus at once and records the score before it;
 * bonusCount works from that record alone and never touches the model.
 */
#include "core/game/scoring.h"

namespace merlonia {

RunStep addRunCard(GameModel& state) {
    RunStep step;
    ++state.score.intRun;
    // Only a game that may enter the top-five table makes a high run.
    if (entersTopFive(state.game.kind) && state.score.intRun > state.hiScores.intHiRun) {
        state.hiScores.intHiRun = state.score.intRun;
        step.newHiRun = true;
    }
    // Tested for equality, so a run cheers once at 7 and once at 14.
    if (state.score.intRun == kWowRun) step.cheer = Cheer::Wow;
    else if (state.score.intRun == kAwesomeRun) step.cheer = Cheer::Awesome;
    // The run already includes this card: the third card earns 300, making 600 for the three.
    state.score.lngScore += static_cast<std::int32_t>(state.score.intRun) * kRunCardPoints;
    return step;
}

RoundBonus payRoundBonus(GameModel& state, const TableState& table) {
    RoundBonus bonus;
    if (state.round.varCastlesCleared >= kBonusCastles) {
        bonus.paid = true;
        bonus.pileCards = table.pileCount();
        bonus.speedBonus = state.score.intSpeedBonus;
        bonus.scoreBefore = state.score.lngScore;
        state.score.lngScore += bonus.pileCards * kPileCardBonus + bonus.speedBonus;
    }
    return bonus;
}

std::vector<CountStep> bonusCount(const RoundBonus& bonus) {
    std::vector<CountStep> steps;
    if (!bonus.paid) return steps;
    std::int32_t shown = bonus.scoreBefore;
    // From 5,000 with a bonus of 100, the steps show 5,050 with 50 left, then 5,100 with 0.
    for (int left = bonus.speedBonus; left > 0;) {
        left -= kSpeedBonusStep;
        shown += kSpeedBonusStep;
        steps.push_back({CountStep::Kind::Speed, shown, left});
    }
    // Comes even when no speed bonus was left to count.
    steps.push_back({CountStep::Kind::GaugeEmpty});
    for (int card = 0; card < bonus.pileCards; ++card) {
        shown += kPileCardBonus;
        steps.push_back({CountStep::Kind::PileCard, shown});
        steps.push_back({CountStep::Kind::StackSlide});
    }
    return steps;
}

bool roundClockTick(GameModel& state, int& gauge) {
    ++gauge;
    state.score.intSpeedBonus = static_cast<std::int16_t>(state.score.intSpeedBonus - kSpeedBonusStep);
    // From an empty gauge the 24th tick returns true, with 1,200 of the speed bonus gone.
    return gauge >= kGaugeFull;
}

} // namespace merlonia
