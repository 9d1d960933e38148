#pragma once
// What a screen reader learns of the table: the game window lists the cards
// on the table as children, in the order of their places, each face-up one
// with a name ("Seven of Hearts"), whether the stack card accepts it, where
// it lies, a Press action that is the click on it, and whether the keyboard's
// ring is on it; the face-down ones as "face down", so that what still covers
// a castle can be counted; then the stack card. Take Score is a push button
// with a Press action. What the table tells without a word (a hint, a
// refused press) is said through a notification child.
#include <QString>
#include <string>

namespace merlonia {

// The card's name as its face shows it (suits in the faces' order: clubs,
// diamonds, hearts, spades).
std::string cardName(int card);

class Merlon;

// Lets Qt's accessibility find the game window's table and Take Score.
void installTableAccessibility();
// Tells a screen reader that the keyboard's ring moved.
void announceFocusRing(Merlon& game);
// Has a screen reader say `text` (the game window's notification child is
// renamed and shown).
void announce(Merlon& game, const QString& text);
// What the game window's notification child said last.
QString lastAnnouncement(Merlon& game);

} // namespace merlonia
