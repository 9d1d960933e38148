#include "core/game/rounds.h"

namespace merlonia {

std::string roundAnnouncement(const SharedState& state) {
    if (state.intRound == kRoundOne) return "Get ready for Round 2";
    if (state.intRound == kRoundTwo && state.lngScore >= kBonusRoundScore) return "Get ready for Bonus Round";
    return {};
}

void raiseToStartScore(SharedState& state) {
    if (state.lngScore < kStartScore) state.lngScore = kStartScore;
}

std::string advanceRound(SharedState& state) {
    if (state.intRound == kRoundTwo && state.lngScore >= kBonusRoundScore) {
        state.intRound = kBonusRound;
        return "Bonus Round";
    }
    if (state.intRound == kRoundOne || state.intRound == kGameOver) {
        raiseToStartScore(state);
        state.intRound = kRoundTwo;
        return "Round 2";
    }
    return {};
}

bool roundEndContinues(const SharedState& state) {
    if (state.intRound == kRoundOne) return true;
    if (state.intRound == kRoundTwo) return state.lngScore >= kBonusRoundScore;
    return false;
}

bool scoreMissesTable(const SharedState& state) { return !(state.lngScore > state.dblLowHiScore); }

std::string toggledTitle(SharedState& state) {
    if (state.intTitleToggle != 0) {
        state.intTitleToggle = 0;
        return "MERLONIA";
    }
    state.intTitleToggle = 1;
    return " MERLONIA";
}

} // namespace merlonia
