#pragma once
// The game's two score formats. "##,##" groups thousands with commas and shows
// nothing at all for 0; "##,##0" is the same but shows 0 as "0".
#include <cstdint>
#include <optional>
#include <string>

namespace merlonia {

std::string formatGrouped(double value);     // "##,##": 2500 -> "2,500", 0 -> ""
std::string formatGroupedZero(double value); // "##,##0": 0 -> "0"

// A number read back from a label: separators ignored, surrounding spaces
// allowed; an empty text reads as 0. nullopt when it is not a number.
std::optional<double> parseShownNumber(const std::string& text);

} // namespace merlonia
