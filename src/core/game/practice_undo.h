#pragma once
// A practice game takes its presses back one by one, down to the deal: each
// press that changes the table keeps the model as it was just before.
#include <cstddef>
#include <vector>

#include "core/game/game_model.h"

namespace merlonia {

class PracticeUndo {
public:
    // A new deal: nothing to take back.
    void clear() { m_before.clear(); }
    // A press is about to change the table, the score or the castles.
    void pressComing(const GameModel& model) { m_before.push_back(model); }
    bool canUndo() const { return !m_before.empty(); }
    std::size_t presses() const { return m_before.size(); }
    // The model as it was before the last press. What is not the round's
    // stays as it is now: the game's number and hints, the high scores, the
    // title's spelling.
    void undo(GameModel& model);

private:
    std::vector<GameModel> m_before;
};

} // namespace merlonia
