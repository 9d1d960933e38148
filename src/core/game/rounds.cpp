/*
 * Decides from intRound and the score which round follows, what is announced and whether the game
 * goes on. roundAnnouncement only reads the state and advanceRound moves it, so the announcement
 * must be asked for first: afterwards intRound already names the new round.
 */
#include "core/game/rounds.h"
#include "core/text/translate.h"

namespace merlonia {

std::string roundAnnouncement(const GameModel& state) {
    if (state.round.intRound == kRoundOne) return MERLONIA_TRANSLATE_NOOP("Zephmess", "Get ready for Round 2");
    if (state.round.intRound == kRoundTwo && state.score.lngScore >= kBonusRoundScore)
        return MERLONIA_TRANSLATE_NOOP("Zephmess", "Get ready for Bonus Round");
    return {};
}

void raiseToStartScore(GameModel& state) {
    if (state.score.lngScore < kStartScore) state.score.lngScore = kStartScore;
}

std::string advanceRound(GameModel& state) {
    // Round 2 with 80,000 points moves on; with 79,999 it matches neither case, and the state
    // stays.
    if (state.round.intRound == kRoundTwo && state.score.lngScore >= kBonusRoundScore) {
        state.round.intRound = kBonusRound;
        return MERLONIA_TRANSLATE_NOOP("Merlon", "Bonus Round");
    }
    // A game that was over starts again in Round 2, not Round 1.
    if (state.round.intRound == kRoundOne || state.round.intRound == kGameOver) {
        raiseToStartScore(state);
        state.round.intRound = kRoundTwo;
        return MERLONIA_TRANSLATE_NOOP("Merlon", "Round 2");
    }
    return {};
}

bool roundEndContinues(const GameModel& state) {
    if (state.round.intRound == kRoundOne) return true;
    if (state.round.intRound == kRoundTwo) return state.score.lngScore >= kBonusRoundScore;
    return false;
}

// A tie stays out: against a low entry of 50,000, only 50,001 gets in.
bool scoreMissesTable(const GameModel& state) { return !(state.score.lngScore > state.hiScores.dblLowHiScore); }

std::string toggledTitle(GameModel& state) {
    // The two titles differ only by the leading space.
    if (state.round.intTitleToggle != 0) {
        state.round.intTitleToggle = 0;
        return MERLONIA_TRANSLATE_NOOP("Merlon", "MERLONIA");
    }
    state.round.intTitleToggle = 1;
    return MERLONIA_TRANSLATE_NOOP("Merlon", " MERLONIA");
}

} // namespace merlonia
