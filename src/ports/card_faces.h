#pragma once
// The card-face library: cdtInit, cdtDraw and cdtTerm as the game calls them.
// Cards 0 to 51 are faces (rank card / 4, Ace 0 ... King 12; suit card % 4);
// larger numbers in mode 1 are back designs (the game draws 54 only).
#include <cstdint>

namespace merlonia {

class RetainedSurface;

// Colours are 32-bit RGB values laid out as red + green * 256 + blue * 65536.
constexpr std::uint32_t rgbColour(int red, int green, int blue) {
    return static_cast<std::uint32_t>(red) | (static_cast<std::uint32_t>(green) << 8) |
           (static_cast<std::uint32_t>(blue) << 16);
}
inline constexpr std::uint32_t kLightCyan = rgbColour(0, 255, 255);
inline constexpr std::uint32_t kLightGrey = rgbColour(192, 192, 192);

inline constexpr std::int32_t kModeFace = 0;
inline constexpr std::int32_t kModeBack = 1;
// Wipes the card's rectangle with the colour given: how the stack card is
// taken away before the next one is drawn beside it.
inline constexpr std::int32_t kModeWipe = 8;

inline constexpr std::int32_t kCardWidth = 71;
inline constexpr std::int32_t kCardHeight = 96;

// A part of a card's kCardWidth x kCardHeight box, in the box's pixels.
struct CardArea {
    double x = 0;
    double y = 0;
    double width = kCardWidth;
    double height = kCardHeight;
    friend bool operator==(const CardArea&, const CardArea&) = default;
};

class CardFaces {
public:
    virtual ~CardFaces() = default;
    // Non-zero on success; fills width and height with the card size in pixels.
    virtual std::int32_t cdtInit(std::int32_t& width, std::int32_t& height) = 0;
    // Draws a card with its top-left corner at (x, y) of the surface. Does not
    // refresh the surface.
    virtual void cdtDraw(RetainedSurface& surface, std::int32_t x, std::int32_t y, std::int32_t card, std::int32_t mode,
                         std::uint32_t colour) = 0;
    virtual void cdtTerm() = 0;
    // Where face `card` shows in its box: all of it with the game's own
    // art, less with a deck whose cards keep other proportions. What is
    // drawn round a card (the focus ring, the hint) goes round this.
    virtual CardArea faceArea(std::int32_t card) {
        (void)card;
        return {};
    }
};

} // namespace merlonia
