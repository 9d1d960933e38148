#pragma once
// The rules of a round as steps over the model: presses and moves, the
// castles and their bonus, the round clock and its time-out, Take Score, the
// count of a round's bonus with its sounds, new rounds, new games, the game's
// end and the scores file. Each step changes the model, asks the flow what
// the game may do, and tells the screen what to draw or which window to
// open; what happens later is a tick of one of its timers.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/game/game_flow.h"
#include "core/game/game_model.h"
#include "core/game/round_screen.h"
#include "core/game/round_timers.h"
#include "core/game/scoring.h"
#include "core/game/table_play.h"
#include "core/scores/hiscore_keeper.h"
#include "core/stats/game_events.h"

namespace merlonia {

class Dialogs;
class ProgramEnd;
class Sound;
class TimePort;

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
    void setGameEvents(GameEvents& events);
    GameEvents& events() { return *m_events; }
    // The round's timers, which the window stops with its own.
    RoundTimers& timers() { return m_timers; }
    TablePlay& play() { return m_play; }
    HiScoreKeeper& hiScores() { return m_hiScores; }

    // A new game window: nothing dealt, the score, the round and the clock
    // as a game starts, the high scores read.
    void startSession();
    // The window's first deal is made: the new round's sound, once.
    void firstDealStarts();
    bool clockRunning() const;

    // Take Score, or New Game once the game is over.
    void cmdtakescore_Click();
    // Pays the end-of-round bonus and counts the display up to it, paced by
    // its sounds; then runs then.
    void subGetScore(std::function<void()> then);
    // The next round's message screen (when it has one) and deal; then runs
    // then.
    void subNewRound(std::function<void()> then = {});
    // The Hi-Lo gamble that ends a round: the flow and the statistics hear
    // it offered and the screen opens it; then runs once its window has gone
    // and the game window is back.
    void subCallHiLo(std::function<void()> then);
    // The gamble's bet was won or lost: the score is paid and painted at
    // once.
    void gambleDecided(bool won);
    // The gamble is over, however it ended: no castle's bonus is left to
    // pay.
    void gambleGone();
    // A message screen has gone, however it went: the stack, stopped by Take
    // Score, takes presses again.
    void messageGone();

    // Whether another game may start now: while a round is played or once
    // the game is over, not in the middle of a step.
    bool takesOtherGame() const { return m_flow.takesScore(); }
    // Leaves the game in play where it stands (its round is not counted)
    // and starts choice as New Game starts a game. Ignored when
    // takesOtherGame() is false.
    void playGame(const GameChoice& choice);
    // Ctrl+Z in a practice game while its round is played: the last press
    // taken back. False when there is none to take back now.
    bool canUndo() const;
    bool undoPress();

private:
    // No run, the full speed bonus, an empty gauge: how every round
    // starts, the first of a window too. The caller redraws.
    void freshRoundScore();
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
    // A new round is dealt after a gamble or a new game's message: the
    // button says Take Score again and the table takes the keys.
    void takeScoreAgain();
    void subFlashTakeScore();
    void redraw(bool now = false) { m_screen.redrawPanel(now); }

    GameModel& m;
    GameFlow& m_flow;
    RoundScreen& m_screen;
    TimePort& m_time;
    Dialogs& m_dialogs;
    GameEvents* m_events = &GameEvents::none();
    RoundTimers m_timers;
    Timer& Timer1;
    TablePlay m_play;
    HiScoreKeeper m_hiScores;
    Timer* TimerNewRound = nullptr;
    Timer* TimerCount = nullptr;

    bool m_firstDeal = true;
    std::vector<CountStep> m_count;
    std::size_t m_countAt = 0;
    std::function<void()> m_afterCount;
};

} // namespace merlonia
