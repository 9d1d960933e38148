/*
 * Turns the solver's answer into the places to outline: the first press of its line or, when it
 * has no useful line, every face-up card that fits the stack card.
 */
#include "core/solver/hint_outline.h"

#include "core/table/moves.h"

namespace merlonia {

HintOutline playableOutline(const GameModel& state, const TableState& table) {
    HintOutline outline{HintKind::Playable, {}};
    for (int p = 0; p < kTablePlaces; ++p) {
        const auto place = static_cast<std::size_t>(p);
        if (table.intCardState[place] == kFaceUp && legalOnStack(table.intStackCard, state.intDeck[place]))
            outline.places.push_back(p);
    }
    if (outline.places.empty()) outline.places.push_back(kPressStack);
    return outline;
}

HintOutline hintOutline(const GameModel& state, const TableState& table, const std::optional<SolveResult>& result) {
    if (state.intCardsDealt != 1) return {};
    if (!result || result->line.empty()) return playableOutline(state, table);
    // An unfinished search starts from taking the score at once; that line
    // unbettered says nothing about the table.
    if (!result->proven && result->line == std::vector<int>{kPressTakeScore}) return playableOutline(state, table);
    // The test for an empty line above keeps front() valid. A proven line of Take Score alone gets
    // this far, and outlines Take Score.
    return {result->lineClears ? HintKind::ClearsAll : HintKind::BestLine, {result->line.front()}};
}

} // namespace merlonia
