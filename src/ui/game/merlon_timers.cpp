// The game window's timers: the round clock and the one-shot steps.

#include "core/game/scoring.h"
#include "core/game/shared_state.h"
#include "ports/ports.h"
#include "ports/time_port.h"
#include "ui/game/merlon_window.h"
#include "ui/kit/gauge.h"

namespace merlonia {

void Merlon::Timer1_Timer() {
    doEvents();
    if (!Timer1->isActive()) return; // a round end during the events stopped the clock
    int gauge = m_panel->Gauge1->value();
    const bool timedOut = roundClockTick(m_state, gauge);
    m_panel->Gauge1->setValue(gauge);
    m_panel->showSpeed(m_state.intSpeedBonus);
    if (timedOut) {
        Timer1->stop();
        subRoundEndByTimeOut();
    }
}

void Merlon::TimerCastle_Timer(int castle) {
    m_view.clearCastleBonus(castle);
    TimerCastle[castle - 1]->stop();
}

void Merlon::TimerHiRun_Timer() {
    m_view.clearCheers();
    TimerHiRun->stop();
}

void Merlon::TimerNewCard_Timer() {
    doEvents();
    playAsync("takecard.wav");
    TimerNewCard->stop();
}

void Merlon::TimerError_Timer() {
    doEvents();
    playAsync("wrongcrd.wav");
    TimerError->stop();
}

void Merlon::TimerNewCastle_Timer() {
    if (m_state.varCastlesCleared != 5) doEvents();
    playAsync("castle1.wav");
    TimerNewCastle->stop();
    m_flow.castleSoundPlayed();
}

void Merlon::TimerNewRound_Timer() {
    doEvents();
    playAsync("newround.wav");
    TimerNewRound->stop();
}

} // namespace merlonia
