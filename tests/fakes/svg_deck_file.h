#pragma once
// A deck's SVG picture of our own, in AisleRiot's naming: every card a framed
// rectangle of the given size with a mark in it; the card named `blank` has
// nothing drawn.
#include <string>

#include "core/decks/deck_catalogue.h"

namespace merlonia::testing {

inline std::string deckSvg(const std::string& blank = "", double width = 200, double height = 300) {
    std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='20000' height='400'>";
    for (int card = 0; card <= 52; ++card) {
        const std::string id = deckElement(DeckLayout::AisleRiot, card);
        const double x = card * (width + 10);
        svg += "<g id='" + id + "'>";
        if (id != blank) {
            svg += "<rect x='" + std::to_string(x) + "' y='0' width='" + std::to_string(width) + "' height='" +
                   std::to_string(height) + "' fill='white' stroke='black'/>";
            svg += "<circle cx='" + std::to_string(x + width / 2) + "' cy='" + std::to_string(height / 2) + "' r='" +
                   std::to_string(width / 4) + "' fill='red'/>";
        }
        svg += "</g>";
    }
    return svg + "</svg>";
}

} // namespace merlonia::testing
