/*
 * Brings back the newest kept model, first copying into it the current values a press must not
 * roll back.
 */
#include "core/game/practice_undo.h"

#include <utility>

namespace merlonia {

void PracticeUndo::undo(GameModel& model) {
    // With nothing kept, the model stays untouched.
    if (m_before.empty()) return;
    GameModel before = std::move(m_before.back());
    m_before.pop_back();
    before.game = model.game;
    before.hiScores = model.hiScores;
    before.intNewHiScore = model.intNewHiScore;
    before.intHiPlace = model.intHiPlace;
    before.round.intTitleToggle = model.round.intTitleToggle;
    model = std::move(before);
}

} // namespace merlonia
