/*
 * Turns numbers of the model into the panel's texts. The setters write only the text: the caller
 * keeps the number itself in step and redraws, so a value changed without its setter stays stale
 * on show.
 */
#include "core/game/game_model.h"

#include "core/game/number_format.h"

namespace merlonia {

void PanelValues::setScore(std::int32_t value) { score = formatGrouped(value); }
void PanelValues::setScoreOrZero(std::int32_t value) { score = formatGroupedZero(value); }
void PanelValues::setRun(std::int16_t value) { run = std::to_string(value); }
void PanelValues::setSpeed(std::int16_t speedBonus) { speed = formatGrouped(speedBonus); }
void PanelValues::setSpeedLeft(int speedLeft) { speed = std::to_string(speedLeft); }

void PanelValues::setTopEntry(const HiScores& scores) {
    hiName = hiNameLabel(scores);
    hiScore = hiScoreLabel(scores);
}

void PanelValues::setHiRun(std::int16_t value) { hiRun = std::to_string(value); }

} // namespace merlonia
