#include "core/game/table_play.h"

#include "core/game/durations.h"
#include "core/game/game_flow.h"
#include "core/game/game_model.h"
#include "core/game/number_format.h"
#include "core/game/round_screen.h"
#include "core/game/round_timers.h"
#include "core/game/scoring.h"
#include "core/table/moves.h"
#include "ports/program_end.h"
#include "ports/time_port.h"

namespace merlonia {

TablePlay::TablePlay(GameModel& model, GameFlow& flow, RoundScreen& screen, RoundTimers& timers, ProgramEnd& programEnd,
                     Timer& clock)
    : m(model), m_flow(flow), m_screen(screen), m_programEnd(programEnd), Timer1(clock) {
    for (std::size_t k = 0; k < TimerCastle.size(); ++k) {
        TimerCastle[k] = &timers.make(kCastleBonusShownMs, [this, &timers, k] {
            timers.tickUnlessHeld(*TimerCastle[k], [this, k] {
                m_screen.clearCastleBonus(static_cast<int>(k) + 1);
                TimerCastle[k]->stop();
            });
        });
    }
    TimerHiRun = &timers.make(kCheersShownMs, [this, &timers] {
        timers.tickUnlessHeld(*TimerHiRun, [this] {
            m_screen.clearCheers();
            TimerHiRun->stop();
        });
    });
    TimerNewCard = &timers.soundAfterEvents("takecard.wav");
    TimerError = &timers.soundAfterEvents("wrongcrd.wav");
    TimerNewCastle = &timers.make(kSoundAfterEventsMs, [this, &timers] {
        timers.playAsync("castle1.wav");
        TimerNewCastle->stop();
        castleSoundPlayed();
    });
}

void TablePlay::subCardValue(double x, double y, std::int16_t source) {
    // From Take Score until the next round's message has gone the stack
    // takes no press, whether by the mouse or by a key.
    if (source == kSourceStack && m.intStackEnabled == 0) return;
    // During a castle wait the flow keeps the press for when the castle is
    // paid: a second castle must not be cleared inside the first one's wait.
    if (!m_flow.press({x, y, source})) return;
    handlePress(x, y, source);
    runQueuedPresses();
}

void TablePlay::runQueuedPresses() {
    while (m_flow.hasQueuedPress() && m_flow.state() == FlowState::Play) {
        const TablePress press = m_flow.takeQueuedPress();
        handlePress(press.x, press.y, press.source);
    }
}

void TablePlay::handlePress(double x, double y, std::int16_t source) {
    if (m.intCardsDealt != 1) return;
    const PressVerdict verdict = judgePress(m, m.table, x, y, source);
    m.intI = verdict.place;
    switch (verdict.outcome) {
    case PressOutcome::Ignored: return;
    case PressOutcome::Refused:
        TimerError->start();
        m_screen.showRefusal(verdict.place);
        return;
    case PressOutcome::TurnStack:
    case PressOutcome::TakeCard: subMoveCards(m.intI); return;
    }
}

void TablePlay::subMoveCards(std::int16_t& place) {
    // The first press of a round that gets this far starts the round clock,
    // even one on the stack card with an empty pile. A practice game has no
    // clock: its speed bonus stays as the round started.
    if (!Timer1.isActive() && m.game.kind != GameKind::Practice) Timer1.start();
    if (place == kStackPlace) {
        if (m.table.intStackPos < kFirstPilePlace) {
            TimerError->start();
            m_screen.showRefusal(kStackPlace);
            return;
        }
        keepForUndo();
        TimerNewCard->start();
        m_screen.wipeStackCard();
        turnStackCard(m, m.table);
        m_screen.drawStackCard(false);
        m_screen.redrawTable();
        m.score.lngScore = scoreAfterStackTurn(m.score.lngScore);
        m.shown.setScoreOrZero(m.score.lngScore);
        m.score.intRun = 0;
        m.shown.setRun(m.score.intRun);
        m_screen.redrawPanel(false);
        return;
    }

    keepForUndo();
    const bool castleTop = place <= 4;
    if (!castleTop) TimerNewCard->start();
    takeTableCard(m, m.table, place);
    m_screen.drawStackCard(false);
    m_screen.redrawTable();
    subUpdateScores();
    if (!castleTop) return;

    // The castle handling makes its own sound.
    const int castle = place + 1;
    m_screen.showCastleCleared(castle);
    if (m_programEnd.ended()) return;
    subCastleBonus(castle);
}

void TablePlay::keepForUndo() {
    if (m.game.kind == GameKind::Practice) m_undo.pressComing(m);
}

bool TablePlay::undoPress() {
    if (!m_undo.canUndo()) return false;
    m_undo.undo(m);
    // What the press started goes with it: its labels and their timers.
    for (std::size_t k = 0; k < TimerCastle.size(); ++k) {
        TimerCastle[k]->stop();
        m_screen.clearCastleBonus(static_cast<int>(k) + 1);
    }
    TimerHiRun->stop();
    m_screen.clearCheers();
    m_screen.restoreTable();
    m_screen.redrawPanel(false);
    return true;
}

void TablePlay::subUpdateScores() {
    const RunStep step = addRunCard(m);
    m_events->cardTaken(m.score.intRun);
    m.shown.setRun(m.score.intRun);
    m_screen.redrawPanel(false);
    if (step.newHiRun) {
        m.shown.setHiRun(m.hiScores.intHiRun);
        m_screen.redrawPanel(true);
    }
    if (step.cheer != Cheer::None) {
        m_screen.showCheer(step.cheer);
        TimerHiRun->start();
    }
    m.shown.setScore(m.score.lngScore);
    m_screen.redrawPanel(false);
}

void TablePlay::subCastleBonus(int castle) {
    ++m.round.varCastlesCleared;
    // Each castle pays the bonus it was cleared for.
    const std::int16_t bonus = castleBonusFor(m.round.varCastlesCleared);
    m.round.intCastleBonus = bonus;
    m_screen.showCastleBonus(castle, formatGrouped(bonus));
    // The castle sound's timer pays the bonus. A press meanwhile waits its
    // turn (the flow keeps it).
    m_flow.castleWaitStarts();
    m_castlePending = castle;
    TimerNewCastle->start();
}

void TablePlay::castleSoundPlayed() {
    if (!m_flow.castleWaiting()) return;
    m_flow.castleSoundPlayed();
    castlePaid(m_castlePending);
}

void TablePlay::castlePaid(int castle) {
    TimerCastle[static_cast<std::size_t>(castle - 1)]->start();
    const std::int16_t bonus = m.round.intCastleBonus;
    if (bonus != kFifthCastleBonus) {
        m.score.lngScore += bonus;
        m.shown.setScore(m.score.lngScore);
        m_screen.redrawPanel(false);
        runQueuedPresses();
        return;
    }
    // The fifth castle: the table is cleared and the round ends. Its score
    // shows before it is added.
    Timer1.stop();
    m.shown.setScore(m.score.lngScore + kFifthCastleBonus);
    m_screen.redrawPanel(true);
    m.score.lngScore += kFifthCastleBonus;
    if (onFifthCastle) onFifthCastle();
}

} // namespace merlonia
