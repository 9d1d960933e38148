#pragma once
// The game window: the table view and the score panel below it, which take
// the player's input and draw the model; the round controller plays the
// rules, and GameScreen is what it sees of the window. Its procedures live
// in several files by topic: the load and activation (merlon_lifecycle.cpp)
// and the Take Score control (merlon_take_score.cpp). The keys and the hint
// (TableKeys) and the windows it opens (OwnWindows) are parts of their own.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/files/data_folders.h"
#include "core/game/game_flow.h"
#include "core/game/round_controller.h"
#include "core/game/scoring.h"
#include "core/game/shared_state.h"
#include "core/stats/game_events.h"
#include "kit/form.h"
#include "ui/game/castle_row.h"
#include "ui/game/game_screen.h"
#include "ui/game/own_windows.h"
#include "ui/game/score_panel.h"
#include "ui/game/table_keys.h"
#include "ui/game/table_menu.h"
#include "ui/game/table_view.h"

namespace merlonia {

class Timer;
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
    // The program is asked to end, before the window is closed for it.
    void quitAsked();

    TableView& view() { return m_view; }
    ScorePanel& panel() { return *m_panel; }
    TableKeys& keys() { return m_keys; }
    OwnWindows& windows() { return m_windows; }
    // The right-click menu: the game's number, other games to play.
    TableMenu& tableMenu() { return m_tableMenu; }
    const GameFlow& flow() const { return m_flow; }
    const SharedState& sharedState() const { return m_state; }
    // The round's rules, which the window's input and the other windows
    // report to, and who hears of them (the statistics) is set on.
    RoundController& round() { return m_round; }

    // A press on the table or the stack picture, in the table's units.
    void subCardValue(double x, double y, std::int16_t source);
    // The click on the card at `place` (the stack card too), from a screen
    // reader's Press.
    void clickPlace(int place);
    // Take Score, or New Game once the game is over.
    void cmdtakescore_Click();
    void SSPanel1_DblClick();
    // Ctrl+Z in a practice game: the last press taken back. False when
    // there is none to take back now.
    bool undoPress();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Rescaled() override;
    void Form_Unload() override;
    void Form_KeyDown(std::int16_t& keyCode, int shift) override;
    // Closing during a step that takes no input waits for its end; closing
    // the window while it is disabled does nothing.
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The right-click menu, on the bottom panel or by the menu key.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // What the keys press through, and what the other windows report back.
    TableKeys::Window lentToKeys();
    OwnWindows::Reports ownWindowReports();
    void wireTakeScore();
    // A timer whose ticks wait, as the rules' own do, while the game stands
    // still (a round's count, the gamble's result).
    Timer& addHeldTimer(int intervalMs, std::function<void()> work);

    SharedState& m_state;
    std::string m_programFolder;
    std::string m_writableFolder;
    GameFlow m_flow;
    ScorePanel* m_panel;
    CastleRow m_castles;
    TableView m_view;

    GameScreen m_screen{*this};
    RoundController m_round;
    TableKeys m_keys;
    OwnWindows m_windows;
    TableMenu m_tableMenu;

    friend class GameScreen;
};

} // namespace merlonia
