#pragma once
// The game window: the table view, the score panel below it and the game's
// flow through rounds, castles, the gamble and the high scores. Its
// procedures live in several files by topic: the load and activation
// (merlon_lifecycle.cpp), the presses (merlon_moves.cpp), scoring, castles,
// rounds, Take Score and timers (merlon_*.cpp), and the scores file
// (merlon_scores.cpp). The keys and the hint (TableKeys) and the windows it
// opens (OwnWindows) are parts of their own.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/files/data_folders.h"
#include "core/game/game_flow.h"
#include "core/game/scoring.h"
#include "core/stats/game_events.h"
#include "ui/game/own_windows.h"
#include "ui/game/score_panel.h"
#include "ui/game/table_keys.h"
#include "ui/game/table_view.h"
#include "ui/kit/form.h"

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

    TableView& view() { return m_view; }
    ScorePanel& panel() { return *m_panel; }
    TableKeys& keys() { return m_keys; }
    OwnWindows& windows() { return m_windows; }
    const GameFlow& flow() const { return m_flow; }
    const SharedState& sharedState() const { return m_state; }
    bool roundClockRunning() const;

    // Procedures.
    void subCardValue(double x, double y, std::int16_t source);
    void subMoveCards(std::int16_t& place);
    void subUpdateScores();
    // Pays the end-of-round bonus and counts the display up to it, paced by
    // its sounds; then runs `then`.
    void subGetScore(std::function<void()> then);
    void subShowCastleImg(int castle);
    void subCastleBonus(int castle);
    void subNewCastleImg();
    // The next round's message screen (when it has one) and deal; then runs
    // `then`.
    void subNewRound(std::function<void()> then = {});

    // Take Score and the ends of rounds and games.
    void cmdtakescore_Click();
    void subRoundEnd();
    void subRoundEndByTimeOut();
    void subGameOver();
    void subNewGame();
    void subFlashTakeScore();
    void SSPanel1_DblClick();
    void subReadHiScore();
    void subNewHiRun();
    void subSaveHiScores();
    // What the player reads when subSaveHiScores fails.
    std::string cannotSaveHiScores(const std::system_error& error) const;
    void showHiScores(const HiScores& scores);

    std::int16_t intFirstDeal = 0;

    // Who hears of the game's deals, presses and ends (the statistics).
    void setGameEvents(GameEvents& events) { m_events = &events; }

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
    // What the keys press through, and what the other windows report back.
    TableKeys::Window lentToKeys();
    OwnWindows::Reports ownWindowReports();
    // A press handled now, and the presses kept during a castle wait.
    void handlePress(double x, double y, std::int16_t source);
    void runQueuedPresses();

    void buildTimers();
    void wireTakeScore();
    // The castle sound has played: the castle pays its bonus.
    void castlePaid(int castle);
    // The count's steps up to the next sound, then its end.
    void countOn();
    // The deal of a new round, after its message; false when the program
    // ends instead.
    bool dealNewRound();
    void roundEndAfterGamble(std::int16_t round);
    void subFifthCastle();
    void subFifthCastleGameOver();
    // A tick of one of the game window's own timers, held while the game
    // stands still (a round's count, the gamble's result) and run after.
    void tickUnlessHeld(Timer* timer, std::function<void()> work);
    // A timer whose ticks go through tickUnlessHeld.
    Timer& addHeldTimer(int intervalMs, std::function<void()> work);
    void runHeld();
    void subHighScoreCheck();
    // "Missing File ( <path> )" with the four-line reinstall advice.
    void showMissingFile(const std::string& file);
    std::string appFile(const std::string& name) const;
    void playAsync(const std::string& file);
    // The sound's length in ms, for the step that waits for it.
    int playTimed(const std::string& file);

    // One-tick work of the timers.
    void Timer1_Timer();
    void TimerCastle_Timer(int castle);
    void TimerHiRun_Timer();
    void TimerNewCard_Timer();
    void TimerError_Timer();
    void TimerNewCastle_Timer();
    void TimerNewRound_Timer();

    SharedState& m_state;
    std::string m_programFolder;
    std::string m_writableFolder;
    GameFlow m_flow;
    ScorePanel* m_panel;
    TableView m_view;

    Timer* Timer1 = nullptr;
    std::array<Timer*, 5> TimerCastle{};
    Timer* TimerHiRun = nullptr;
    Timer* TimerNewCard = nullptr;
    Timer* TimerError = nullptr;
    Timer* TimerNewCastle = nullptr;
    Timer* TimerNewRound = nullptr;
    // The count's step that waits for its sound.
    Timer* TimerCount = nullptr;
    TableKeys m_keys;
    OwnWindows m_windows;

    // What comes after the count.
    std::function<void()> m_afterCount;
    std::vector<CountStep> m_count;
    std::size_t m_countAt = 0;
    int m_castlePending = 0;
    std::vector<std::function<void()>> m_held;
    GameEvents* m_events = &GameEvents::none();
};

} // namespace merlonia
