#pragma once
// Play on the table: a press and the move it makes, the run and its points,
// and a cleared castle with the bonus its sound pays. The fifth castle hands
// the round's end to whoever set onFifthCastle.
#include <array>
#include <cstdint>
#include <functional>

#include "core/game/practice_undo.h"
#include "core/stats/game_events.h"

namespace merlonia {

class GameFlow;
class ProgramEnd;
class RoundScreen;
class RoundTimers;
class Timer;
struct GameModel;

class TablePlay {
public:
    // clock is the round clock, which the first move starts.
    TablePlay(GameModel& model, GameFlow& flow, RoundScreen& screen, RoundTimers& timers, ProgramEnd& programEnd,
              Timer& clock);

    void setGameEvents(GameEvents& events) { m_events = &events; }
    std::function<void()> onFifthCastle;

    // A press on the table or the stack picture, in the table's units. The
    // stack's is dropped while the model does not enable it.
    void subCardValue(double x, double y, std::int16_t source);
    // A table card was taken: the run, its points and its cheers.
    void subUpdateScores();

    // A practice game's presses since the deal, to take back one by one.
    PracticeUndo& undo() { return m_undo; }
    const PracticeUndo& undo() const { return m_undo; }
    // Takes the last press back: the model as it was before it, the table,
    // the castles and the panel drawn from it, no bonus or cheer left on
    // show. False when there is nothing to take back.
    bool undoPress();

private:
    void handlePress(double x, double y, std::int16_t source);
    void runQueuedPresses();
    void subMoveCards(std::int16_t& place);
    void subCastleBonus(int castle);
    void castleSoundPlayed();
    void castlePaid(int castle);
    void keepForUndo();

    GameModel& m;
    GameFlow& m_flow;
    RoundScreen& m_screen;
    ProgramEnd& m_programEnd;
    Timer& Timer1;
    GameEvents* m_events = &GameEvents::none();
    std::array<Timer*, 5> TimerCastle{};
    Timer* TimerHiRun = nullptr;
    Timer* TimerNewCard = nullptr;
    Timer* TimerError = nullptr;
    Timer* TimerNewCastle = nullptr;
    int m_castlePending = 0;
    PracticeUndo m_undo;
};

} // namespace merlonia
