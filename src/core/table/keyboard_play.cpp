/*
 * Works out keyboard focus purely from the card positions and states in the table, keeping no
 * state of its own. The places that can be pressed are gathered first, then the focus functions
 * pick among them by comparing top-left corners in one shared coordinate system. The chosen place
 * finally becomes a press point in the form judgePress takes, so keyboard and mouse go through the
 * same rules.
 */
#include "core/table/keyboard_play.h"

#include <cstdlib>
#include <limits>

#include "core/table/moves.h"

namespace merlonia {

namespace {

struct Spot {
    int x;
    int y;
};

// The card's top-left corner in the game window's pixels.
Spot spotOf(const TableState& table, int place) {
    const auto p = static_cast<std::size_t>(place);
    // The stack card's position is kept relative to the stack picture; without this offset it
    // would compare as if it lay above the table rows.
    if (place == kStackPlace) return {kStackPictureLeft + table.lngPosX[p], kStackPictureTop + table.lngPosY[p]};
    return {table.lngPosX[p], table.lngPosY[p]};
}

// Rows count before columns: a step up or down lands in the nearest row,
// a step sideways stays in the row when it can.
constexpr long kRowWeight = 10000;

} // namespace

bool isPressable(const TableState& table, int place) {
    if (place == kStackPlace) return true;
    // The range check guards the index and also shuts out pile places 26 to 50, which layDeal
    // marks face up like the open cards.
    return place >= 0 && place < kTablePlaces && table.intCardState[static_cast<std::size_t>(place)] == kFaceUp;
}

std::vector<int> pressablePlaces(const TableState& table) {
    std::vector<int> places;
    for (int p = 0; p < kTablePlaces; ++p) {
        if (isPressable(table, p)) places.push_back(p);
    }
    places.push_back(kStackPlace);
    return places;
}

int firstFocus(const TableState& table) {
    // kStackPlace doubles as "no table card found yet" and is the answer if none turns up.
    int best = kStackPlace;
    for (int p : pressablePlaces(table)) {
        if (p == kStackPlace) continue;
        const Spot s = spotOf(table, p);
        if (best == kStackPlace) {
            best = p;
            continue;
        }
        const Spot b = spotOf(table, best);
        if (s.y > b.y || (s.y == b.y && s.x < b.x)) best = p;
    }
    return best;
}

int settledFocus(const TableState& table, int focused) {
    if (isPressable(table, focused)) return focused;
    // Pile places and numbers off the table give no useful starting point, so the search begins
    // afresh.
    if (focused < 0 || focused >= kTablePlaces) return firstFocus(table);
    const Spot from = spotOf(table, focused);
    int best = kStackPlace;
    long bestDistance = std::numeric_limits<long>::max();
    for (int p : pressablePlaces(table)) {
        const Spot s = spotOf(table, p);
        const long dx = s.x - from.x;
        const long dy = s.y - from.y;
        const long distance = dx * dx + dy * dy;
        // Strictly less, so of two places equally far away the lower number wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = p;
        }
    }
    return best;
}

int movedFocus(const TableState& table, int focused, FocusMove move) {
    const Spot from = spotOf(table, focused);
    int best = focused;
    long bestScore = std::numeric_limits<long>::max();
    for (int p : pressablePlaces(table)) {
        if (p == focused) continue;
        const Spot s = spotOf(table, p);
        const long dx = s.x - from.x;
        const long dy = s.y - from.y;
        long score = 0;
        switch (move) {
        case FocusMove::Left:
            if (dx >= 0) continue;
            score = std::labs(dy) * kRowWeight - dx;
            break;
        case FocusMove::Right:
            if (dx <= 0) continue;
            // From place 20 at (110, 210), place 21 at (180, 210) scores 70, while place 14 at
            // (145, 170) scores 40 * 10000 + 35 = 400035, so the ring stays in its row.
            score = std::labs(dy) * kRowWeight + dx;
            break;
        case FocusMove::Up:
            if (dy >= 0) continue;
            score = -dy * kRowWeight + std::labs(dx);
            break;
        case FocusMove::Down:
            if (dy <= 0) continue;
            score = dy * kRowWeight + std::labs(dx);
            break;
        }
        if (score < bestScore) {
            bestScore = score;
            best = p;
        }
    }
    return best;
}

KeyPress pressPointOf(const TableState& table, int place) {
    const auto p = static_cast<std::size_t>(place);
    // Stays in the stack picture's own coordinates, without the window offset, because judgePress
    // compares it with the raw stack position.
    if (place == kStackPlace) return {table.lngPosX[p] + 35.0, table.lngPosY[p] + 48.0, kSourceStack};
    // Rows lie 40 pixels apart, so the lowest 40 pixels of a card are its own.
    return {table.lngPosX[p] + 35.0, table.lngPosY[p] + 75.0, kSourceTable};
}

} // namespace merlonia
