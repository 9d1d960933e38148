#pragma once
// The high-score table as the shared game state holds it.
#include "core/game/shared_state.h"
#include "core/scores/scores_file.h"

namespace merlonia {

HiScores hiScoresOf(const SharedState& state);
void storeHiScores(SharedState& state, const HiScores& scores);

} // namespace merlonia
