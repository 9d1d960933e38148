// New rounds and the fifth castle that ends a round.

#include "core/game/rounds.h"
#include "core/game/shared_state.h"
#include "ports/ports.h"
#include "ports/program_end.h"
#include "ports/time_port.h"
#include "ui/game/merlon_window.h"
#include "ui/kit/gauge.h"

namespace merlonia {

void Merlon::subNewRound(std::function<void()> then) {
    const std::string announcement = roundAnnouncement(m_state);
    if (announcement.empty()) {
        if (dealNewRound() && then) then();
        return;
    }
    subShowAttScreen(announcement, [this, then = std::move(then)] {
        if (dealNewRound() && then) then();
    });
}

bool Merlon::dealNewRound() {
    TimerNewRound->start();
    subNewCastleImg();
    if (ports().programEnd.ended()) return false;
    m_view.showCastles();
    m_view.subNewCards();
    m_view.clearCastleBonuses();
    m_state.score.intRun = 0;
    m_state.shown.setRun(m_state.score.intRun);
    redrawPanel();
    m_state.score.intSpeedBonus = kStartSpeedBonus;
    m_state.shown.setSpeed(m_state.score.intSpeedBonus);
    redrawPanel();
    m_state.score.clockSteps = 0;
    m_state.shown.clockSteps = 0;
    redrawPanel();
    m_state.round.varCastlesCleared = 0;
    const std::string round = advanceRound(m_state);
    if (!round.empty()) {
        m_state.shown.round = round;
        redrawPanel();
        m_state.shown.setScore(m_state.score.lngScore);
        redrawPanel();
    }
    Timer1->stop();
    m_state.round.intCastleBonus = 0;
    m_flow.roundGoesOn();
    m_events->roundDealt(m_state);
    return true;
}

void Merlon::subFifthCastle() {
    m_events->roundEnds(RoundEnd::FifthCastle, m_state, m_view.table());
    m_flow.roundCountStarts();
    subGetScore([this] {
        subCallHiLo([this] {
            if (roundEndContinues(m_state)) {
                subFlashTakeScore();
                subNewRound();
                return;
            }
            subFifthCastleGameOver();
            if (m_flow.highScoresDue()) subShowHiScores();
        });
    });
}

void Merlon::subFifthCastleGameOver() {
    // Unlike the other ends of a game, the gauge and the speed bonus stay as
    // they are here.
    m_state.round.intRound = kGameOver;
    m_state.shown.takeScore = "New Game";
    redrawPanel();
    m_state.shown.round = "Game Over";
    redrawPanel();
    m_panel->focusTakeScore();
    subHighScoreCheck();
}

} // namespace merlonia
