#pragma once
// The rules of a press on the table or the stack picture, and of the moves,
// without any drawing: the game window asks, then paints what changed.
#include <cstdint>
#include <vector>

#include "core/game/game_model.h"
#include "core/table/table.h"

namespace merlonia {

inline constexpr std::int16_t kSourceTable = 1;
inline constexpr std::int16_t kSourceStack = 2;

enum class PressOutcome {
    Ignored,   // nothing happens (no deal, or a place not face up)
    Refused,   // the error reaction
    TurnStack, // the stack card was pressed: turn the next one
    TakeCard,  // a legal table card: take it
};

struct PressVerdict {
    PressOutcome outcome;
    std::int16_t place; // intI: 0-25, 26 nothing hit, 51 stack card, 52 missed stack card
};

// Whether (x, y) lies on the card at (left, top): the closed rectangle up to
// left + 70 and top + 95, on exact coordinates.
bool hitsCard(double x, double y, std::int32_t left, std::int32_t top);

// The hit test and rank rule of one press. Source 1 is the table, any other
// value the stack picture. Rows are searched from the top: a taken card's
// spot under the pointer refuses the press before a free card further down.
PressVerdict judgePress(const GameModel& state, const TableState& table, double x, double y, std::int16_t source);

// A table card may go onto the stack card when their ranks neighbour.
bool legalOnStack(int stackCard, int card);

// Takes table place 0-25: marks it taken, turns up what it uncovered (in
// ascending place order) and makes its card the stack card. Returns the
// places turned up.
std::vector<int> takeTableCard(GameModel& state, TableState& table, int place);

// Turns the next pile card onto the stack, the stack card moving 2 pixels
// left. False, and nothing changes, when the pile is empty.
bool turnStackCard(GameModel& state, TableState& table);

// The score after a stack turn: 100 less, or 0 from 100 and below.
std::int32_t scoreAfterStackTurn(std::int32_t score);

} // namespace merlonia
