// New rounds and the fifth castle that ends a round.

#include "core/game/rounds.h"
#include "core/game/shared_state.h"
#include "ports/ports.h"
#include "ports/program_end.h"
#include "ports/time_port.h"
#include "ui/game/merlon_window.h"
#include "ui/kit/gauge.h"

namespace merlonia {

// Runs then only after a deal that succeeded; an empty then is allowed. Without an announcement
// the deal is done before this returns, otherwise it waits for the message screen, so work that
// needs the new round belongs in then.
void Merlon::subNewRound(std::function<void()> then) {
    const std::string announcement = roundAnnouncement(m_state);
    if (announcement.empty()) {
        if (dealNewRound() && then) then();
        return;
    }
    m_windows.subShowAttScreen(announcement, [this, then = std::move(then)] {
        if (dealNewRound() && then) then();
    });
}

bool Merlon::dealNewRound() {
    TimerNewRound->start();
    subNewCastleImg();
    // subNewCastleImg returns nothing; a failure shows only in the program having ended. Stopping
    // here leaves the round's state unchanged.
    if (ports().programEnd.ended()) return false;
    m_view.showCastles();
    m_view.subNewCards();
    m_view.clearCastleBonuses();
    m_state.intRun = 0;
    m_panel->showRun(m_state.intRun);
    m_state.intSpeedBonus = kStartSpeedBonus;
    m_panel->showSpeed(m_state.intSpeedBonus);
    m_state.clockSteps = 0;
    m_panel->showClock(0);
    m_state.varCastlesCleared = 0;
    const std::string round = advanceRound(m_state);
    // An empty text leaves the round and score labels as they are.
    if (!round.empty()) {
        m_panel->showRound(QString::fromStdString(round));
        m_panel->showScore(m_state.lngScore);
    }
    // The clock stands until subMoveCards starts it again at the new round's first move.
    Timer1->stop();
    m_state.intCastleBonus = 0;
    m_flow.roundGoesOn();
    m_events->roundDealt(m_state);
    return true;
}

void Merlon::subFifthCastle() {
    // castlePaid has already added the fifth castle's bonus, so the score told here includes it.
    m_events->roundEnds(RoundEnd::FifthCastle, m_state, m_view.table());
    m_flow.roundCountStarts();
    // Each step starts in the callback of the one before: score count, then subCallHiLo, then a
    // new round or the game's end.
    subGetScore([this] {
        m_windows.subCallHiLo([this] {
            if (roundEndContinues(m_state)) {
                subFlashTakeScore();
                subNewRound();
                return;
            }
            subFifthCastleGameOver();
            if (m_flow.highScoresDue()) m_windows.subShowHiScores();
        });
    });
}

void Merlon::subFifthCastleGameOver() {
    // Unlike the other ends of a game, the gauge and the speed bonus stay as
    // they are here.
    m_state.intRound = kGameOver;
    m_panel->showTakeScoreCaption(QStringLiteral("New Game"));
    m_panel->showRound(QStringLiteral("Game Over"));
    m_panel->focusTakeScore();
    subHighScoreCheck();
}

} // namespace merlonia
