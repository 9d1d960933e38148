#pragma once
// The windows the game window opens: the message screen, the gamble and the
// high-score screen. Each reports back here when it goes; the game's flow
// says what that means (whether the new high score is kept, whether the game
// window comes back), this applies it and tells the game window what came
// back. None of them touches the game window's controls.
#include <QPointer>
#include <functional>
#include <string>
#include <utility>

#include "core/game/game_flow.h"
#include "core/scores/hiscore_table.h"

namespace merlonia {

class Form;
class HiLo;
class Zephhisc;
class Zephmess;
struct Ports;
struct SharedState;

class OwnWindows {
public:
    // What the game window hears back.
    struct Reports {
        // The message screen went, even with the game window gone meanwhile.
        std::function<void()> messageGone;
        // The message screen went and the table shows again.
        std::function<void()> messageClosed;
        // The gamble's bet was won or lost.
        std::function<void(bool won)> gambleDecided;
        // The gamble's window went, however it went.
        std::function<void()> gambleGone;
        // The high-score screen opens: the rows it shows, the new score
        // placed in them while it may still enter the table.
        std::function<HiScorePlacement()> highScoresOpen;
        // The flow keeps the new score: the rows as the screen holds them,
        // with the name as typed.
        std::function<void(const HiScoreRows&)> tableTaken;
        // The high-score screen went, however it went.
        std::function<void()> highScoresGone;
        // The game window is enabled again: Take Score takes the focus.
        std::function<void()> cameBack;
    };

    OwnWindows(Form& game, SharedState& state, Ports& ports, GameFlow& flow, std::string programFolder,
               Reports reports);
    // The windows still open go with the game window.
    ~OwnWindows();
    OwnWindows(const OwnWindows&) = delete;
    OwnWindows& operator=(const OwnWindows&) = delete;

    // Shows the message screen; `then` runs once it has closed (not when the
    // game window went meanwhile).
    void subShowAttScreen(const std::string& message, std::function<void()> then);
    // The Hi-Lo gamble's window, which the flow has been told of; `then`
    // runs once it has gone and the game window is back.
    void openGamble(std::function<void()> then);
    // Game over: disables the game window and opens the high-score screen
    // without waiting for it.
    void subShowHiScores();

    // The game window goes, or the program ends: what the flow keeps of the
    // step it stood in is kept (a name in entry is saved) and the windows
    // opened go with it.
    void gameGoes(Interruption how);

    // The player asks to close the game window: true when the step the game
    // stands in holds the close until it is over.
    bool holdsClose();
    bool closeHeld() const { return m_closeHeld; }
    // The game went on: true once for a close that was held.
    bool takeHeldClose() { return std::exchange(m_closeHeld, false); }

private:
    void messageScreenClosed();
    void gambleClosed(const FlowOutcome& outcome);
    void hiScoresClosed(Zephhisc& screen);
    // Where the flow says the game window comes back, it is enabled; false
    // when it does not come back.
    bool comeBack(WindowBack back);
    void closeOwnWindows();

    Form& m_game;
    SharedState& m_state;
    Ports& m_ports;
    GameFlow& m_flow;
    std::string m_programFolder;
    Reports m_reports;
    QPointer<Zephmess> m_message;
    QPointer<HiLo> m_hilo;
    QPointer<Zephhisc> m_hiscores;
    // What comes after the message screen and the gamble.
    std::function<void()> m_afterMessage;
    std::function<void()> m_afterGamble;
    bool m_closeHeld = false;
};

} // namespace merlonia
