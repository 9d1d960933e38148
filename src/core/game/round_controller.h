#pragma once
// The rules of a round as steps over the model: presses and moves, the
// castles and their bonus, the round clock and its time-out, Take Score, the
// count of a round's bonus with its sounds, new rounds, new games, the game's
// end and the scores file. Each step changes the model, asks the flow what
// the game may do, and tells the screen what to draw or which window to
// open; what happens later is a tick of one of its timers.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "core/game/game_flow.h"
#include "core/game/game_model.h"
#include "core/game/round_screen.h"
#include "core/game/scoring.h"
#include "core/stats/game_events.h"

namespace merlonia {

class Dialogs;
class ProgramEnd;
class Sound;
class TimePort;
class Timer;

struct RoundPorts {
    TimePort& time;
    Sound& sound;
    Dialogs& dialogs;
    ProgramEnd& programEnd;
};

class RoundController {
public:
    // Sounds come from programFolder, the scores file goes to
    // writableFolder.
    RoundController(GameModel& model, GameFlow& flow, RoundScreen& screen, RoundPorts ports, std::string programFolder,
                    std::string writableFolder);
    ~RoundController();
    RoundController(const RoundController&) = delete;
    RoundController& operator=(const RoundController&) = delete;

    // Who hears of the game's deals, presses and ends (the statistics).
    void setGameEvents(GameEvents& events) { m_events = &events; }
    GameEvents& events() { return *m_events; }

    // A new game window: the score, the round and the clock as a game
    // starts, the high scores read.
    void startSession();
    // The first deal of the window lies on the table.
    void firstTableDealt();
    // Nothing of the game goes on (the window went or the program ends).
    void stopTimers();
    bool clockRunning() const;

    // A press on the table or the stack picture, in the table's units.
    void subCardValue(double x, double y, std::int16_t source);
    void subUpdateScores();
    // Take Score, or New Game once the game is over.
    void cmdtakescore_Click();

    // Pays the end-of-round bonus and counts the display up to it, paced by
    // its sounds; then runs then.
    void subGetScore(std::function<void()> then);
    // The next round's message screen (when it has one) and deal; then runs
    // then.
    void subNewRound(std::function<void()> then = {});

    // A tick of the game's own timers is held while the game stands still
    // (the count, the gamble's result) and run once it goes on.
    void tickUnlessHeld(Timer& timer, std::function<void()> work);
    bool hasHeld() const { return !m_held.empty(); }
    void runHeld();
    void dropHeld() { m_held.clear(); }

    // The scores file.
    void subReadHiScore();
    // The high-score screen took its table: it is saved, and the panel shows
    // what was saved.
    void highScoresTaken();

private:
    void handlePress(double x, double y, std::int16_t source);
    void runQueuedPresses();
    void subMoveCards(std::int16_t& place);
    void subCastleBonus(int castle);
    void castleSoundPlayed();
    void castlePaid(int castle);
    void clockTick();
    void countOn();
    bool dealNewRound();
    void subRoundEnd();
    void roundEndAfterGamble(std::int16_t round);
    void subFifthCastle();
    void subFifthCastleGameOver();
    void subGameOver();
    void subHighScoreCheck();
    void subNewGame();
    void subFlashTakeScore();
    void showHiScores(const HiScores& scores);
    void subNewHiRun();
    void subSaveHiScores();
    void redraw(bool now = false) { m_screen.redrawPanel(now); }
    std::string appFile(const std::string& name) const;
    Timer& makeTimer(int intervalMs, std::function<void()> onTick);
    // A one-tick timer that plays a sound once the events before it are done.
    Timer& soundTimer(const char* file);

    GameModel& m;
    GameFlow& m_flow;
    RoundScreen& m_screen;
    RoundPorts m_ports;
    std::string m_programFolder;
    std::string m_writableFolder;
    GameEvents* m_events = &GameEvents::none();
    std::vector<std::unique_ptr<Timer>> m_timers;

    Timer* m_clock = nullptr;
    std::array<Timer*, 5> m_castleShown{};
    Timer* m_cheersShown = nullptr;
    Timer* m_cardSound = nullptr;
    Timer* m_errorSound = nullptr;
    Timer* m_castleSound = nullptr;
    Timer* m_roundSound = nullptr;
    Timer* m_countStep = nullptr;

    bool m_firstDeal = true;
    int m_castlePending = 0;
    std::vector<CountStep> m_count;
    std::size_t m_countAt = 0;
    std::function<void()> m_afterCount;
    std::vector<std::function<void()>> m_held;
};

} // namespace merlonia
