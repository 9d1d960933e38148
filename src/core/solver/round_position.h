#pragma once
// A round's table as the solver sees it, and the replay of a line of presses
// under the game's own move and scoring rules.
#include <array>
#include <cstdint>
#include <vector>

#include "core/game/game_model.h"
#include "core/table/cards.h"
#include "core/table/table.h"

namespace merlonia {

// The presses of a line: a table place 0-25, the stack card, or Take Score.
inline constexpr int kPressStack = kStackPlace;
inline constexpr int kPressTakeScore = -1;

// The default speed bonus assumed at the round's end: the value of a fresh round.
inline constexpr std::int16_t kAssumedSpeedBonus = kStartSpeedBonus;

struct RoundPosition {
    std::array<std::int16_t, kCards> deck{};      // intDeck: the card at every place
    std::uint32_t taken = 0;                      // bit p set: table place p (0-25) is taken
    std::int16_t stackCard = 0;                   // intStackCard
    std::int16_t stackPos = kLastPilePlace;       // intStackPos: the pile holds stackPos - 25
    std::int16_t run = 0;                         // intRun
    std::int16_t castlesCleared = 0;              // varCastlesCleared
    std::int16_t speedBonus = kAssumedSpeedBonus; // assumed left at the round's end

    int pileCount() const { return stackPos - 25; }
    friend bool operator==(const RoundPosition&, const RoundPosition&) = default;
};

// The position of a fresh deal: nothing taken, the stack card at place 51.
RoundPosition dealtPosition(const std::array<std::int16_t, kCards>& deck, std::int16_t speedBonus = kAssumedSpeedBonus);

// The position of a round in play, read from the game's own state; the speed
// bonus assumed is the one on the panel now.
RoundPosition positionOf(const GameModel& state, const TableState& table);

// The game's state for a position: place states by the cover relation,
// positions of the places, the stack card moved left once per turn.
void loadPosition(const RoundPosition& position, GameModel& state, TableState& table);

// Where a press on a place lands, in the units the game window hands to
// the hit test: the middle of the card's top band, the part a covering card
// never hides, on the table or on the stack picture.
struct PressPoint {
    double x = 0;
    double y = 0;
    std::int16_t source = 0;
};
PressPoint pressPoint(const TableState& table, int place);

struct ReplayOutcome {
    bool legal = true;       // every press was a legal move
    int failedAt = -1;       // index of the first refused press
    bool roundOver = false;  // the line ended the round (Take Score or the fifth castle)
    bool allCastles = false; // the fifth castle ended it
    std::int32_t gained = 0; // score at the end less the score at the start
};

// Plays a line on the game's state exactly as the game window does: the hit
// test on the card's pixels, the move, the run and its points, the castle
// bonus, the stack penalty and the end-of-round bonus. Nothing may follow the
// round's end.
ReplayOutcome replayLine(GameModel& state, TableState& table, const std::vector<int>& line);

// The same from a position, starting at the start score.
ReplayOutcome replayLine(const RoundPosition& position, const std::vector<int>& line);

} // namespace merlonia
