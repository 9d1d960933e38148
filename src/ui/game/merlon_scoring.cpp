// The score display while a round is played and the end-of-round bonus.
#include <QLabel>

#include "core/game/scoring.h"
#include "core/game/shared_state.h"
#include "ports/time_port.h"
#include "ui/game/merlon_window.h"
#include "ui/kit/gauge.h"
#include "ui/kit/surface_widget.h"

namespace merlonia {

void Merlon::subUpdateScores() {
    const RunStep step = addRunCard(m_state);
    m_events->cardTaken(m_state.intRun);
    m_panel->showRun(m_state.intRun);
    if (step.newHiRun) m_panel->showHiRun(m_state.intHiRun, true);
    if (step.cheer == Cheer::Wow) {
        m_view.cheer(m_view.LbExpress1, QStringLiteral("Wow!"));
        TimerHiRun->start();
    } else if (step.cheer == Cheer::Awesome) {
        m_view.cheer(m_view.LbExpress2, QStringLiteral("Awesome!"));
        TimerHiRun->start();
    }
    m_panel->showScore(m_state.lngScore);
}

void Merlon::subGetScore() {
    TableState& table = m_view.table();
    const RoundBonus bonus = payRoundBonus(m_state, table);
    if (bonus.paid) {
        // The display counts up to the new score, paced by the sounds; no
        // other event runs meanwhile.
        for (int v = bonus.speedBonus; v > 0;) {
            v -= 50;
            m_panel->LbSpeed->setText(QString::number(v));
            m_panel->showScoreNow(static_cast<std::int32_t>(m_panel->shownScore() + 50));
            playSync("bonus.wav");
        }
        m_panel->Gauge1->setValue(0);
        RetainedSurface& stack = m_view.PicStack->surface();
        for (int v = bonus.pileCards * 1000; v > 0;) {
            v -= 1000;
            m_panel->showScoreNow(static_cast<std::int32_t>(m_panel->shownScore() + 1000));
            playSync("stack.wav");
            m_view.drawWipe(stack, table.lngPosX[kStackPlace], table.lngPosY[kStackPlace]);
            table.lngPosX[kStackPlace] -= 2;
            table.lngPosY[kStackPlace] = 0;
            m_state.intCard = m_state.intDeck[static_cast<std::size_t>(table.intStackPos)];
            table.intStackCard = m_state.intCard;
            m_view.drawFace(stack, table.lngPosX[kStackPlace], table.lngPosY[kStackPlace], m_state.intCard);
            stack.refresh();
        }
    }
    m_state.varCastlesCleared = 0;
    m_state.intCastleBonus = 0;
}

} // namespace merlonia
