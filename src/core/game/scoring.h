#pragma once
// Points, runs and the bonuses of a round.
#include <cstdint>
#include <vector>

#include "core/game/game_model.h"
#include "core/table/table.h"

namespace merlonia {

enum class Cheer { None, Wow, Awesome };

inline constexpr std::int32_t kRunCardPoints = 100;  // x the card's place in the run
inline constexpr std::int16_t kWowRun = 7;           // the run that earns "Wow"
inline constexpr std::int16_t kAwesomeRun = 14;      // and "Awesome"
inline constexpr std::int32_t kPileCardBonus = 1000; // each card left in the pile at a round's end
inline constexpr std::int16_t kSpeedBonusStep = 50;  // lost at every tick of the round clock
inline constexpr int kBonusCastles = 3;              // castles cleared for the end-of-round bonus
inline constexpr std::int16_t kCastleBonusStep = 2000;

struct RunStep {
    bool newHiRun = false;
    Cheer cheer = Cheer::None;
};

// A table card was taken: the run grows by one, may set a new high run, and
// the n-th card of a run earns 100 x n.
RunStep addRunCard(GameModel& state);

// The end-of-round bonus: paid only when three or more castles were cleared.
struct RoundBonus {
    bool paid = false;
    int pileCards = 0;  // cards left in the pile, 1,000 each
    int speedBonus = 0; // counted down in steps of 50
    std::int32_t scoreBefore = 0;
};
// Adds the bonus to the score at once; the display then counts up to it.
RoundBonus payRoundBonus(GameModel& state, const TableState& table);

// The display's count up to the paid bonus, one step at a time: the speed
// bonus in steps of 50 with a tick each, the gauge emptied, then every pile
// card for 1,000 with a blip, the stack card sliding on once the blip is
// over. A step with a sound waits for it before the next one.
struct CountStep {
    enum class Kind : std::uint8_t { Speed, GaugeEmpty, PileCard, StackSlide };
    Kind kind = Kind::Speed;
    std::int32_t shownScore = 0; // Speed and PileCard
    int speedLeft = 0;           // Speed
};
std::vector<CountStep> bonusCount(const RoundBonus& bonus);

// The bonus of the castle just cleared: 2,000 for the first of a round up to
// 10,000 for the fifth.
constexpr std::int16_t castleBonusFor(int castlesCleared) {
    return static_cast<std::int16_t>(kCastleBonusStep * castlesCleared);
}
inline constexpr std::int16_t kFifthCastleBonus = castleBonusFor(5);

// One tick of the round clock: the gauge fills by one, the speed bonus drops
// by 50; true when the gauge is full and the round has timed out.
inline constexpr int kGaugeFull = 24;
bool roundClockTick(GameModel& state, int& gauge);

} // namespace merlonia
