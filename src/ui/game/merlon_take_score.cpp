// Take Score, the end of a round by it or by time-out, the game over and New
// Game, and the title toggle of the bottom panel.

#include "core/game/rounds.h"
#include "core/game/shared_state.h"
#include "ports/dialogs.h"
#include "ports/ports.h"
#include "ports/time_port.h"
#include "ui/game/merlon_window.h"
#include "ui/kit/gauge.h"

namespace merlonia {

namespace {
bool leftOrRight(Qt::MouseButtons buttons) { return buttons & (Qt::LeftButton | Qt::RightButton); }
} // namespace

void Merlon::wireTakeScore() {
    // Only the frame beeps at a press the game does not take now; the
    // picture looks pressed whatever the game does with the click.
    m_panel->onTakeScoreDown = [this](ScorePanel::TakeScoreArea area, Qt::MouseButtons buttons) {
        if (area == ScorePanel::TakeScoreArea::Frame && !m_flow.takesScore()) {
            ports().dialogs.beep();
        } else if (leftOrRight(buttons)) {
            m_panel->showTakeScorePressed(true);
        }
    };
    m_panel->onTakeScoreUp = [this](ScorePanel::TakeScoreArea area, Qt::MouseButtons buttons) {
        if ((area == ScorePanel::TakeScoreArea::Picture || m_flow.takesScore()) && leftOrRight(buttons))
            m_panel->showTakeScorePressed(false);
    };
    m_panel->onTakeScoreClick = [this] { cmdtakescore_Click(); };
    m_panel->onDoubleClick = [this] { SSPanel1_DblClick(); };
}

void Merlon::cmdtakescore_Click() {
    m_keys.dropHint();
    // Ignored while a message screen is up or the castle sound is awaited.
    if (m_state.intStackEnabled == 0 || !m_flow.takesScore()) return;
    m_state.intStackEnabled = 0;
    Timer1->stop();
    m_events->roundEnds(RoundEnd::TakeScore, m_state, m_view.table());
    subRoundEnd();
}

void Merlon::subRoundEndByTimeOut() {
    m_events->roundEnds(RoundEnd::TimeOut, m_state, m_view.table());
    subRoundEnd();
}

void Merlon::subRoundEnd() {
    if (m_state.intRound == kGameOver) {
        subNewGame();
        return;
    }
    const std::int16_t round = m_state.intRound;
    m_flow.roundCountStarts();
    subGetScore([this, round] { m_windows.subCallHiLo([this, round] { roundEndAfterGamble(round); }); });
}

void Merlon::roundEndAfterGamble(std::int16_t round) {
    if (round == kRoundOne) {
        raiseToStartScore(m_state);
        m_panel->showScore(m_state.lngScore);
    }
    if (roundEndContinues(m_state)) {
        subNewRound([this] {
            m_panel->showTakeScoreCaption(QStringLiteral("Take Score"));
            setFocus();
        });
        return;
    }
    Timer1->stop();
    subGameOver();
    if (m_flow.highScoresDue()) m_windows.subShowHiScores();
}

void Merlon::subGameOver() {
    m_panel->showTakeScoreCaption(QStringLiteral("New Game"));
    m_panel->showRound(QStringLiteral("Game Over"));
    m_panel->focusTakeScore();
    m_state.clockSteps = 0;
    m_panel->showClock(0);
    m_panel->showSpeedLeft(0);
    m_state.intGameOver = 0;
    m_state.intRound = kGameOver;
    subHighScoreCheck();
}

void Merlon::subHighScoreCheck() {
    m_events->gameOver(m_state.lngScore);
    // A final score that does not beat the fifth entry counts as 0; only the
    // high run is kept.
    if (scoreMissesTable(m_state)) {
        m_state.lngScore = 0;
        subNewHiRun();
        m_state.intNewHiScore = 0;
    }
    m_state.intGameOver = 1;
    m_flow.gameOver();
    repaint();
}

void Merlon::subNewGame() {
    m_windows.subShowAttScreen("Get ready", [this] {
        subNewRound([this] {
            m_panel->showTakeScoreCaption(QStringLiteral("Take Score"));
            setFocus();
            m_state.lngScore = kStartScore;
            m_panel->showScore(m_state.lngScore);
            m_panel->showRound(QStringLiteral("Round 1"));
            m_state.intRound = kRoundOne;
        });
    });
}

void Merlon::subFlashTakeScore() {
    m_panel->showTakeScoreCaption(QString(), true);
    m_panel->showTakeScoreCaption(QStringLiteral("Take Score"), true);
}

void Merlon::SSPanel1_DblClick() { setWindowTitle(QString::fromStdString(toggledTitle(m_state))); }

} // namespace merlonia
