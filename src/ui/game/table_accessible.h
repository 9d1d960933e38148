#pragma once
// What a screen reader learns of the table: the game window lists the places
// a player can press (the face-up cards and the stack card) as children with
// a name ("Seven of Hearts"), whether the stack card accepts them, where they
// lie, and which one the keyboard's ring is on.
#include <string>

namespace merlonia {

// The card's name as its face shows it (suits in the faces' order: clubs,
// diamonds, hearts, spades).
std::string cardName(int card);

class Merlon;

// Lets Qt's accessibility find the game window's table.
void installTableAccessibility();
// Tells a screen reader that the keyboard's ring moved.
void announceFocusRing(Merlon& game);

} // namespace merlonia
