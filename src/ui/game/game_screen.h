#pragma once
// The game window as the round controller sees it: the table view and the
// score panel drawn from the model, the castle pictures, and the windows a
// round's end opens.
#include <string>

#include "core/game/round_screen.h"

namespace merlonia {

class Merlon;

class GameScreen final : public RoundScreen {
public:
    explicit GameScreen(Merlon& window) : m_window(window) {}

    void redrawPanel(bool now) override;
    void paintNow() override;
    void redrawTable() override;
    void wipeStackCard() override;
    void drawStackCard(bool now) override;
    void showRefusal(int place) override;
    void showCheer(Cheer cheer) override;
    void clearCheers() override;
    void showCastleCleared(int castle) override;
    void showCastleBonus(int castle, const std::string& text) override;
    void clearCastleBonus(int castle) override;
    bool dealRound() override;
    void restoreTable() override;
    void focusTakeScore() override;
    void focusTable() override;
    void ignoreInput(bool ignored) override;
    void openMessage(const std::string& message, std::function<void()> then) override;
    void openGamble(std::function<void()> then) override;
    void openHighScores() override;

    // The five castle pictures of the program folder: without them the game
    // cannot go on, and the program ends once the player has been told.
    bool castlePicturesThere();
    // A file of the program folder, whatever the letter case of its name.
    std::string programFile(const std::string& name) const;

private:
    Merlon& m_window;
};

} // namespace merlonia
