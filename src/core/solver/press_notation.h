#pragma once
// How a line of presses is written for a player, the same in the best-line
// view and in merlonia-solve: a table card by its face ("7♣", "10♥", "K♠"),
// "stack" for turning the stack, "take-score" for Take Score. Every card
// lies on one place only, so on a known deal a card names its place.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/table/cards.h"

namespace merlonia {

using Deck = std::array<std::int16_t, kCards>;

inline constexpr std::string_view kStackWord = "stack";
inline constexpr std::string_view kTakeScoreWord = "take-score";

// "A", "2" ... "10", "J", "Q", "K" and the suit in the faces' order: ♣ ♦ ♥ ♠.
std::string cardSymbol(int card);

// One press of a line on the deal: a place 0-25, kPressStack or
// kPressTakeScore.
std::string pressName(int press, const Deck& deck);
// The presses joined by single spaces.
std::string lineText(const std::vector<int>& line, const Deck& deck);

// One word back to its press: a card of the deal's table (places 0-25), the
// rank in any case, a ten also as "T", the suit also as c, d, h or s;
// "stack" and "take-score" in any case. Empty for anything else, a card of
// the pile included.
std::optional<int> parsePress(std::string_view word, const Deck& deck);

} // namespace merlonia
