#pragma once
// Playing the table from the keyboard: which places a focus ring may stand
// on, where the arrow keys take it, and the point a key press hands to the
// hit test so that it is exactly the click a mouse would make.
#include <cstdint>
#include <vector>

#include "core/table/table.h"

namespace merlonia {

// The stack picture's top-left corner in the game window (the bottom panel
// at 11, 322 and the picture at 256, 4 inside it): the stack card is one more
// row below the table as far as the arrow keys go.
inline constexpr int kStackPictureLeft = 267;
inline constexpr int kStackPictureTop = 326;

enum class FocusMove : std::uint8_t { Left, Right, Up, Down };

// The face-up table cards, then the stack card (always there to press).
std::vector<int> pressablePlaces(const TableState& table);
bool isPressable(const TableState& table, int place);

// The place a first key shows the ring on: the leftmost card of the lowest
// row that has a face-up card, or the stack card.
int firstFocus(const TableState& table);
// The ring stays on a place that can still be pressed; otherwise it moves to
// the nearest one that can (a card just taken, a new deal).
int settledFocus(const TableState& table, int focused);
// The next place in that direction, nearest row first, then nearest along
// the row; the same place when there is none.
int movedFocus(const TableState& table, int focused, FocusMove move);

struct KeyPress {
    double x = 0;
    double y = 0;
    std::int16_t source = 0; // kSourceTable or kSourceStack
};
// Where the press lands: low on the card, below the row above it, so the
// hit test finds this card and no other.
KeyPress pressPointOf(const TableState& table, int place);

} // namespace merlonia
