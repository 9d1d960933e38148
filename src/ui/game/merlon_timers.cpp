// The game window's timers: the round clock and the one-shot steps.

#include "core/game/scoring.h"
#include "core/game/shared_state.h"
#include "ports/ports.h"
#include "ports/time_port.h"
#include "ui/game/merlon_window.h"
#include "ui/kit/gauge.h"

namespace merlonia {

// Ticks the round clock and runs the delayed sounds and clean-ups of the table. The clock goes on
// until roundClockTick reports the time out, and is stopped before the round is ended. The other
// handlers stop their own timer, so one start gives one tick.
void Merlon::Timer1_Timer() {
    const bool timedOut = roundClockTick(m_state, m_state.score.clockSteps);
    m_state.shown.clockSteps = m_state.score.clockSteps;
    redrawPanel();
    m_state.shown.setSpeed(m_state.score.intSpeedBonus);
    redrawPanel();
    if (timedOut) {
        Timer1->stop();
        subRoundEndByTimeOut();
    }
}

// Castles count from 1 and their timers from 0: castle 1 stops TimerCastle[0].
void Merlon::TimerCastle_Timer(int castle) {
    m_view.clearCastleBonus(castle);
    TimerCastle[castle - 1]->stop();
}

void Merlon::TimerHiRun_Timer() {
    m_view.clearCheers();
    TimerHiRun->stop();
}

void Merlon::TimerNewCard_Timer() {
    playAsync("takecard.wav");
    TimerNewCard->stop();
}

void Merlon::TimerError_Timer() {
    playAsync("wrongcrd.wav");
    TimerError->stop();
}

void Merlon::TimerNewCastle_Timer() {
    playAsync("castle1.wav");
    TimerNewCastle->stop();
    // With no castle waiting, the tick is only a sound.
    if (!m_flow.castleWaiting()) return;
    m_flow.castleSoundPlayed();
    castlePaid(m_castlePending);
}

void Merlon::TimerNewRound_Timer() {
    playAsync("newround.wav");
    TimerNewRound->stop();
}

} // namespace merlonia
