#pragma once
// Card numbers and table places. A card is 0..51: rank card / 4 (Ace 0 ...
// King 12), suit card % 4, which no rule looks at. Places 0-4 are the castle
// tops, 5-12, 13-19 and 20-25 the rows below, 26-50 the stack pile and 51 the
// stack card.
#include <array>
#include <cstdint>
#include <vector>

namespace merlonia {

inline constexpr int kCards = 52;
inline constexpr std::int16_t kEmptyPlace = 52;
inline constexpr int kTablePlaces = 26; // places 0-25 lie on the table
inline constexpr int kFirstPilePlace = 26;
inline constexpr int kLastPilePlace = 50;
inline constexpr int kStackPlace = 51;
inline constexpr std::int16_t kCardBack = 54;

enum PlaceState : std::int16_t { kFaceDown = 0, kFaceUp = 1, kTaken = 2 };

constexpr int rankOf(int card) { return card / 4; }
constexpr int suitOf(int card) { return card % 4; }

// Ranks one apart are neighbours, and the sequence wraps from King to Ace.
constexpr bool ranksNeighbour(int a, int b) {
    const int d = a > b ? a - b : b - a;
    return d == 1 || d == 12;
}

// Row 1 to 4 of a table place (0-25).
constexpr int rowOf(int place) { return place <= 4 ? 1 : place <= 12 ? 2 : place <= 19 ? 3 : 4; }

// The places of the next row that cover a place of rows 1 to 3 (none for row 4).
std::vector<int> coveringPlaces(int place);

// Pixel position of a table place (0-25) on the table, and of the stack card
// at the deal.
constexpr std::int32_t placeX(int place) {
    switch (rowOf(place)) {
    case 1: return 140 * place + 5;
    case 2: return 70 * place - 310;
    case 3: return 70 * place - 835;
    default: return 70 * place - 1290;
    }
}
constexpr std::int32_t placeY(int place) { return 90 + 40 * (rowOf(place) - 1); }
inline constexpr std::int32_t kStackCardX = 52;
// Backs of the pile in the stack picture: place p at x 2 * (p - 25).
constexpr std::int32_t pileBackX(int place) { return 2 * (place - 25); }

} // namespace merlonia
