// A press on the table or the stack picture, and the move it makes.
#include "core/game/shared_state.h"
#include "core/table/moves.h"
#include "ports/card_faces.h"
#include "ports/ports.h"
#include "ports/program_end.h"
#include "ports/time_port.h"
#include "ui/game/merlon_window.h"
#include "ui/kit/surface_widget.h"

namespace merlonia {

void Merlon::subCardValue(double x, double y, std::int16_t source) {
    m_keys.dropHint();
    // During a castle wait the flow keeps the press for when the castle is
    // paid: a second castle must not be cleared inside the first one's wait.
    if (!m_flow.press({x, y, source})) return;
    handlePress(x, y, source);
    runQueuedPresses();
}

void Merlon::runQueuedPresses() {
    while (m_flow.hasQueuedPress() && m_flow.state() == FlowState::Play) {
        const TablePress press = m_flow.takeQueuedPress();
        handlePress(press.x, press.y, press.source);
    }
}

void Merlon::handlePress(double x, double y, std::int16_t source) {
    if (m_state.intCardsDealt != 1) return;
    const PressVerdict verdict = judgePress(m_state, m_view.table(), x, y, source);
    m_state.intI = verdict.place;
    switch (verdict.outcome) {
    case PressOutcome::Ignored: return;
    case PressOutcome::Refused:
        TimerError->start();
        m_view.showRefusal(verdict.place);
        return;
    case PressOutcome::TurnStack:
    case PressOutcome::TakeCard: subMoveCards(m_state.intI); return;
    }
}

void Merlon::subMoveCards(std::int16_t& place) {
    // The first press of a round that gets this far starts the round clock,
    // even one on the stack card with an empty pile.
    if (!Timer1->isActive()) Timer1->start();
    TableState& table = m_view.table();
    RetainedSurface& stack = m_view.stackSurface();

    if (place == kStackPlace) {
        if (table.intStackPos < kFirstPilePlace) {
            TimerError->start();
            m_view.showRefusal(kStackPlace);
            return;
        }
        TimerNewCard->start();
        m_view.drawWipe(stack, table.lngPosX[kStackPlace], table.lngPosY[kStackPlace]);
        turnStackCard(m_state, table);
        m_view.drawFace(stack, table.lngPosX[kStackPlace], table.lngPosY[kStackPlace], m_state.intCard);
        m_view.setStackTooltip(table.pileCount());
        m_view.subRedrawCards();
        m_state.lngScore = scoreAfterStackTurn(m_state.lngScore);
        m_panel->showScoreOrZero(m_state.lngScore);
        m_state.intRun = 0;
        m_panel->showRun(m_state.intRun);
        return;
    }

    const bool castleTop = place <= 4;
    if (!castleTop) TimerNewCard->start();
    takeTableCard(m_state, table, place);
    m_view.drawFace(stack, table.lngPosX[kStackPlace], table.lngPosY[kStackPlace], m_state.intCard);
    m_view.subRedrawCards();
    subUpdateScores();
    if (!castleTop) return;

    // The castle handling makes its own sound.
    const int castle = place + 1;
    subShowCastleImg(castle);
    if (ports().programEnd.ended()) return;
    subCastleBonus(castle);
}

} // namespace merlonia
