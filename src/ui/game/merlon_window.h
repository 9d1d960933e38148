#pragma once
// The game window: the table view and the score panel below it, which take
// the player's input and draw the model; the round controller plays the
// rules. Its procedures live in several files by topic: the load and
// activation (merlon_lifecycle.cpp), the Take Score control
// (merlon_take_score.cpp), the keys (merlon_keys.cpp) and the other windows
// it opens (merlon_windows.cpp).
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/files/data_folders.h"
#include "core/game/game_flow.h"
#include "core/game/round_controller.h"
#include "core/game/scoring.h"
#include "core/game/shared_state.h"
#include "core/stats/game_events.h"
#include "ui/game/game_screen.h"
#include "ui/game/hint_search.h"
#include "ui/game/score_panel.h"
#include "ui/game/table_view.h"
#include "ui/kit/form.h"

namespace merlonia {

class HiLo;
class Timer;
class Zephhisc;
class Zephmess;
struct HiScores;

class Merlon : public Form {
    Q_OBJECT
public:
    // The pictures and sounds come from folders.data, the scores file goes
    // to folders.writable.
    Merlon(SharedState& state, Ports& ports, DataFolders folders, QWidget* parent = nullptr);
    ~Merlon() override;

    // What the game window hands to windows that come after it.
    std::function<void()> onLoaded;   // the start menu goes away
    std::function<void()> onUnloaded; // the start menu comes back

    // The program is asked to end: every step of the game stops at once and
    // the screens it opened keep what the table of interruptions keeps (a
    // high score in entry is saved). The window itself is left to go.
    void programEnds();

    TableView& view() { return m_view; }
    ScorePanel& panel() { return *m_panel; }
    const GameFlow& flow() const { return m_flow; }
    const SharedState& sharedState() const { return m_state; }
    // The round's rules, which the window's input and the other windows
    // report to.
    RoundController& round() { return m_round; }

    // A press on the table or the stack picture, in the table's units.
    void subCardValue(double x, double y, std::int16_t source);
    // Take Score, or New Game once the game is over.
    void cmdtakescore_Click();
    void SSPanel1_DblClick();
    // Shows the message screen; `then` runs once it has closed (not when the
    // game window went meanwhile).
    void subShowAttScreen(const std::string& message, std::function<void()> then);
    // The Hi-Lo gamble that ends a round; `then` runs once its window has
    // gone.
    void subCallHiLo(std::function<void()> then);
    // Game over: disables this window and opens the high-score screen
    // without waiting for it.
    void subShowHiScores();
    // For tests of the high-score screen: the flow where a game's end leaves
    // it, without playing the game to it.
    void standAtGameOver();

    // Playing by keys (merlon_keys.cpp): the focus ring, presses, Take
    // Score and the hint.
    // The hint's search; a test hands one that answers at once.
    void setHintSearch(std::unique_ptr<HintSearch> search);
    // H: outlines the first press of the best line for about a second.
    void showHint();

    // Who hears of the game's deals, presses and ends (the statistics).
    void setGameEvents(GameEvents& events) { m_round.setGameEvents(events); }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Rescaled() override;
    void Form_Unload() override;
    void Form_KeyDown(std::int16_t& keyCode, int shift) override;
    // Closing during a step that takes no input waits for its end.
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // What the other windows of the game report back.
    void messageScreenClosed();
    void gambleClosed(const FlowOutcome& outcome);
    void hiScoresClosed(Zephhisc& screen);
    // Where the flow says the game window comes back, it is enabled with
    // Take Score focused; false when it does not come back.
    bool comeBack(WindowBack back);
    // The game window goes, or the program ends.
    void gameGoes(Interruption how);
    // Unloads the screens this window opened.
    void closeOwnWindows();
    // The table keys; true when the key was the table's.
    bool tableKey(std::int16_t keyCode);
    void pressFocused();
    void pressPlace(int place);
    void takeScoreByKey();
    // A press or the round's end: the hint's search and outline are stale.
    void dropHint();
    void hintFound(const RoundPosition& position, const SolveResult& result);

    void wireTakeScore();
    void runHeld();

    SharedState& m_state;
    std::string m_programFolder;
    std::string m_writableFolder;
    GameFlow m_flow;
    ScorePanel* m_panel;
    TableView m_view;
    QPointer<Zephmess> m_message;
    QPointer<HiLo> m_hilo;
    QPointer<Zephhisc> m_hiscores;

    GameScreen m_screen{*this};
    RoundController m_round;
    // Not one of the game's: the hint's outline goes after about a second.
    Timer* TimerHint = nullptr;
    std::unique_ptr<HintSearch> m_hintSearch;

    // What comes after the message screen and the gamble.
    std::function<void()> m_afterMessage;
    std::function<void()> m_afterGamble;
    bool m_closeHeld = false;
    friend class GameScreen;
};

} // namespace merlonia
