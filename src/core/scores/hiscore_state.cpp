/*
 * Copies the four table fields between the shared state and HiScores, in both directions.
 * isDefault is not copied, so a table from hiScoresOf has the value a new HiScores starts with.
 */
#include "core/scores/hiscore_state.h"

namespace merlonia {

HiScores hiScoresOf(const SharedState& state) {
    HiScores scores;
    scores.dblHiScore = state.dblHiScore;
    scores.strHiName = state.strHiName;
    scores.dblLowHiScore = state.dblLowHiScore;
    scores.intHiRun = state.intHiRun;
    return scores;
}

void storeHiScores(SharedState& state, const HiScores& scores) {
    state.dblHiScore = scores.dblHiScore;
    state.strHiName = scores.strHiName;
    state.dblLowHiScore = scores.dblLowHiScore;
    state.intHiRun = scores.intHiRun;
}

} // namespace merlonia
