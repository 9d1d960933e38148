#pragma once
// The Hi-Lo gamble after a round: a small window that offers to raise the
// score by half or lose half of it. Accepted in time, it flashes low and high
// cards in turn until the player bets High or Low.
#include <cstdint>
#include <functional>
#include <string>

#include "core/gamble/hilo_rules.h"
#include "core/game/game_flow.h"
#include "kit/form.h"
#include "kit/retained_surface.h"

class QLabel;
class QPushButton;

namespace merlonia {

class Gauge;
class Timer;
struct SharedState;

inline constexpr int kHiLoWidth = 129;
inline constexpr int kHiLoHeight = 196;
inline constexpr int kHiLoCardX = 28;
inline constexpr int kHiLoCardY = 15;

class HiLo : public Form {
    Q_OBJECT
public:
    // The sounds come from programFolder.
    HiLo(SharedState& state, Ports& ports, GameFlow& flow, std::string programFolder);

    // The bet is decided, once its sound has played (or at once, when the
    // window goes before): won or lost. The game pays it and shows the new
    // score at once.
    std::function<void(bool won)> onResult;
    // The window has gone; the flow's outcome says what comes back.
    std::function<void(const FlowOutcome&)> onUnloaded;

    // Gives the Smiley the keyboard focus.
    void focusSmiley();

    RetainedSurface& surface() { return m_surface; }
    // The card on display, 0 before the first one shows.
    std::int16_t cardShown() const { return m_cardShown; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    // Space for the Smiley, H or Up for High, L or Down for Low.
    void Form_KeyDown(std::int16_t& keyCode, int shift) override;
    void paintEvent(QPaintEvent* event) override;
    void Form_Rescaled() override;

private:
    QLabel* LbGamble = nullptr;
    QPushButton* CmdDouble = nullptr;
    QPushButton* CmdHigh = nullptr;
    QPushButton* CmdLow = nullptr;
    Gauge* Gauge1 = nullptr;
    // Not one of the game's: what a screen reader says of the card on show.
    QLabel* CardShown = nullptr;
    Timer* Timer1 = nullptr;      // the offer runs out
    Timer* Timer2 = nullptr;      // the cards flash
    Timer* TimerResult = nullptr; // the result's sound, then its pause

    void drawSmiley();
    void Timer1_Timer();
    void Timer2_Timer();
    void CmdDouble_Click();
    void CmdHigh_Click();
    void CmdLow_Click();
    // High or Low: the card on show decides, its sound plays, then the
    // score changes and the card stays in view a moment.
    void placeBet(std::int16_t guess, Bet bet);
    void payResult();
    // Pays the bet decided, once.
    void settleBet();
    void TimerResult_Timer();
    void showGuessButtons();
    void nameCardShown();

    std::string soundFile(const std::string& name) const;

    SharedState& m_state;
    GameFlow& m_flow;
    std::string m_programFolder;
    RetainedSurface m_surface;
    HiLoCards m_cards;
    // What is left of the offer's time, as its gauge shows it.
    int m_offerLeft = 0;
    bool m_won = false;
    bool m_resultPaid = false;
    // The animation's own counter: the table's face offset is never touched.
    // Before any card shows it reads as a low card, as the table's offset of
    // 0 would.
    std::int16_t m_cardShown = 0;
    bool m_inCardTick = false;
};

} // namespace merlonia
