#pragma once
// What the round controller asks of the game window: draw what the model now
// says, and open the windows a round's end goes through. The window reports
// back by running the continuation it was handed.
#include <functional>
#include <string>

#include "core/game/scoring.h"

namespace merlonia {

class RoundScreen {
public:
    virtual ~RoundScreen() = default;

    // The score panel as the model's panel values say; now paints the changed
    // labels at once, for a step that a sound paces.
    virtual void redrawPanel(bool now) = 0;
    // The whole window at once (the game's end).
    virtual void paintNow() = 0;

    // The table's cards, and the stack card wiped from or drawn at its place
    // (now: painted at once).
    virtual void redrawTable() = 0;
    virtual void wipeStackCard() = 0;
    virtual void drawStackCard(bool now) = 0;
    // A press the rules refused, on that place.
    virtual void showRefusal(int place) = 0;
    virtual void showCheer(Cheer cheer) = 0;
    virtual void clearCheers() = 0;
    // Castle 1-5 was cleared: its picture shows it, then its bonus label
    // until it is cleared.
    virtual void showCastleCleared(int castle) = 0;
    virtual void showCastleBonus(int castle, const std::string& text) = 0;
    virtual void clearCastleBonus(int castle) = 0;
    // A new round's table: the castles standing, a fresh deal, no bonus
    // labels. False when the program ends instead.
    virtual bool dealRound() = 0;
    // The table, the stack picture and the castles drawn again from the
    // model as it stands (a practice press taken back).
    virtual void restoreTable() = 0;

    virtual void focusTakeScore() = 0;
    virtual void focusTable() = 0;
    // The steps that take no input (the count) drop clicks and keys.
    virtual void ignoreInput(bool ignored) = 0;

    // The message screen: then runs once it has closed, unless the game
    // window went meanwhile. The gamble: then runs once its window has gone
    // and the game window came back. The high-score screen reports to the
    // window itself.
    virtual void openMessage(const std::string& message, std::function<void()> then) = 0;
    virtual void openGamble(std::function<void()> then) = 0;
    virtual void openHighScores() = 0;
};

} // namespace merlonia
