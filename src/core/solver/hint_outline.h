#pragma once
// What the hint outlines: the first press of the best line the solver
// found, proven or the best so far when its time ran out; else every face-up
// card the stack card accepts, or the stack when none does.
#include <optional>
#include <vector>

#include "core/solver/round_solver.h"
#include "core/table/table.h"

namespace merlonia {

enum class HintKind : std::uint8_t {
    None,      // nothing to outline (no round in play)
    ClearsAll, // the best line clears the fifth castle
    BestLine,  // the best line, which cannot clear all five
    Playable,  // no line found in time: the cards that fit, or the stack
};

struct HintOutline {
    HintKind kind = HintKind::None;
    // Table places 0-25, kPressStack, or kPressTakeScore.
    std::vector<int> places;
    friend bool operator==(const HintOutline&, const HintOutline&) = default;
};

// The cards the stack card accepts, or the stack alone.
HintOutline playableOutline(const GameModel& state, const TableState& table);

// From the solver's answer; without one, or with no line better than
// taking the score at once found before its time ran out, the playable
// cards.
HintOutline hintOutline(const GameModel& state, const TableState& table, const std::optional<SolveResult>& result);

} // namespace merlonia
