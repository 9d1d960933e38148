#pragma once
// The drawing pieces the card renderer is made of: suit symbols, pips and
// the court figures.
#include <QColor>
#include <QPainterPath>

class QPainter;

namespace merlonia::card_art {

enum Suit { Clubs, Diamonds, Hearts, Spades };
enum Rank { Ace = 0, Jack = 10, Queen = 11, King = 12 };

inline const QColor kInk(26, 26, 26);
inline const QColor kRed(200, 16, 46);
inline const QColor kBlue(36, 68, 160);
inline const QColor kGold(240, 180, 40);
inline const QColor kSkin(248, 214, 176);
inline const QColor kEdge(40, 40, 40);

QColor suitColour(int suit);
QPainterPath heartPath();
QPainterPath diamondPath();
QPainterPath clubPath();
QPainterPath spadePath();
// The foot of the spade and the club.
QPainterPath stem();
// A suit symbol in a unit box centred on the origin.
const QPainterPath& suitPath(int suit);
// A pip of the given width centred on (x, y), upside down in the lower half
// of the card as on a printed deck.
void drawPip(QPainter& painter, int suit, qreal x, qreal y, qreal size, bool flipped = false);
// The framed, mirrored figure of a Jack, Queen or King.
void drawCourt(QPainter& painter, int rank, int suit);

} // namespace merlonia::card_art
