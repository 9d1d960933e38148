#pragma once
// Where a test can stop driving the clock after a press that sets the game's
// steps going: the game waits for the player again (or has gone).
#include "core/game/game_flow.h"

namespace merlonia::testing {

inline bool waitsForPlayer(const GameFlow& flow) {
    switch (flow.state()) {
    case FlowState::Play:
    case FlowState::GameOver:
    case FlowState::NameEntry:
    case FlowState::HighScoreDisplay:
    case FlowState::Closed: return true;
    default: return false;
    }
}

} // namespace merlonia::testing
