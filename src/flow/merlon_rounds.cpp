// New rounds and the fifth castle that ends a round.
#include <QLabel>
#include <QProgressBar>

#include "flow/number_format.h"
#include "flow/rounds.h"
#include "game/merlon_window.h"
#include "platform/ports.h"
#include "platform/program_end.h"
#include "platform/time_port.h"

namespace merlonia {

// Announces the round, deals and resets the round's counters. The message screen waits for its
// end, so the window may be closed when it returns, and subNewCastleImg ends the program when
// pictures are missing; the early returns keep a new deal from starting after either.
void Merlon::subNewRound() {
    const std::string announcement = roundAnnouncement(m_state);
    if (!announcement.empty()) {
        subShowAttScreen(announcement);
        if (m_flow.closed() || ports().programEnd.ended()) return;
    }
    TimerNewRound->start();
    subNewCastleImg();
    if (ports().programEnd.ended()) return;
    for (auto* castle : PanCastle) castle->setVisible(true);
    subNewCards();
    for (auto* label : LbCastle) label->clear();
    m_state.intRun = 0;
    LbRun->setText(QStringLiteral("0"));
    m_state.intSpeedBonus = 1200;
    LbSpeed->setText(QString::fromStdString(formatGrouped(m_state.intSpeedBonus)));
    Gauge1->setValue(0);
    m_state.varCastlesCleared = 0;
    const std::string round = advanceRound(m_state);
    // An empty text leaves the round and score labels as they are.
    if (!round.empty()) {
        LbRound->setText(QString::fromStdString(round));
        LbScore->setText(QString::fromStdString(formatGrouped(m_state.lngScore)));
    }
    Timer1->stop();
    m_state.intCastleBonus = 0;
    m_flow.roundGoesOn();
}

// The order matters: subGetScore pays from the castle count and the speed bonus, which subNewRound
// resets, and it pays before the gamble opens, so lngScore already holds the bonus there.
void Merlon::subFifthCastle() {
    m_flow.roundCountStarts();
    subGetScore();
    subCallHiLo();
    if (m_flow.closed()) return;
    if (roundEndContinues(m_state)) {
        subFlashTakeScore();
        subNewRound();
    } else {
        subFifthCastleGameOver();
    }
}

void Merlon::subFifthCastleGameOver() {
    // Unlike the other ends of a game, the gauge and the speed bonus stay as
    // they are here.
    m_state.intRound = kGameOver;
    cmdtakescore->setCaption(QStringLiteral("New Game"));
    LbRound->setText(QStringLiteral("Game Over"));
    Pictakescore->setFocus();
    subHighScoreCheck();
}


} // namespace merlonia
