#pragma once
// The rounds of a game: Round 1, Round 2 and, from 80,000 points, the Bonus
// Round; after the last, the game is over.
#include <cstdint>
#include <string>

#include "core/game/game_model.h"

namespace merlonia {

inline constexpr std::int16_t kRoundOne = 0;
inline constexpr std::int16_t kGameOver = 1;
inline constexpr std::int16_t kRoundTwo = 2;
inline constexpr std::int16_t kBonusRound = 3;
inline constexpr std::int32_t kBonusRoundScore = 80000;

// What the message screen says before the next round is dealt; empty when
// the caller announces it itself (a new game).
std::string roundAnnouncement(const GameModel& state);

// Raises the score to the start score if it is lower (the way into Round 2).
void raiseToStartScore(GameModel& state);

// Moves the round state when a new round is dealt, raising the score to the
// start score on the way into Round 2. Returns the round's name for LbRound,
// or an empty text when the state does not change.
std::string advanceRound(GameModel& state);

// Whether a round that has just ended (bonus and gamble paid) is followed by
// another round rather than the game over.
bool roundEndContinues(const GameModel& state);

// Game over: whether the final score stays out of the high-score table (not
// above the fifth entry); the score then counts as 0 and only the high run
// is kept.
bool scoreMissesTable(const GameModel& state);

// The title that a double-click on the bottom panel toggles to.
std::string toggledTitle(GameModel& state);

} // namespace merlonia
