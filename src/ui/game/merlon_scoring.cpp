// The score display while a round is played and the end-of-round bonus.
#include <QLabel>
#include <utility>

#include "core/game/scoring.h"
#include "core/game/shared_state.h"
#include "ports/time_port.h"
#include "ui/game/merlon_window.h"
#include "ui/kit/gauge.h"
#include "ui/kit/surface_widget.h"

namespace merlonia {

// Shows the score after each card taken and plays out the bonus at a round's end. subGetScore
// turns the bonus into a list of steps, and countOn walks that list, returning after a step whose
// sound has a length. m_countAt keeps the place between calls. Input stays ignored until the list
// is done, and only then does the caller's continuation run.
void Merlon::subUpdateScores() {
    const RunStep step = addRunCard(m_state);
    m_events->cardTaken(m_state.intRun);
    m_panel->showRun(m_state.intRun);
    if (step.newHiRun) m_panel->showHiRun(m_state.intHiRun, true);
    if (step.cheer == Cheer::Wow) {
        m_view.cheer(CheerSide::Left, QStringLiteral("Wow!"));
        TimerHiRun->start();
    } else if (step.cheer == Cheer::Awesome) {
        m_view.cheer(CheerSide::Right, QStringLiteral("Awesome!"));
        TimerHiRun->start();
    }
    m_panel->showScore(m_state.lngScore);
}

void Merlon::subGetScore(std::function<void()> then) {
    const RoundBonus bonus = payRoundBonus(m_state, m_view.table());
    m_count = bonusCount(bonus);
    m_countAt = 0;
    m_afterCount = std::move(then);
    // The count takes no clicks or keys: the game stood still through it.
    setInputIgnored(true);
    // Without a sounding step the whole count ends inside this call, so m_afterCount has to be set
    // before it.
    countOn();
}

void Merlon::countOn() {
    TableState& table = m_view.table();
    RetainedSurface& stack = m_view.stackSurface();
    while (m_countAt < m_count.size()) {
        // The index moves on before the step plays, so the call after a pause starts at the next
        // step.
        const CountStep step = m_count[m_countAt++];
        int soundMs = 0;
        switch (step.kind) {
        case CountStep::Kind::Speed:
            m_panel->showSpeedLeft(step.speedLeft);
            m_panel->showScoreNow(step.shownScore);
            soundMs = playTimed("bonus.wav");
            break;
        case CountStep::Kind::GaugeEmpty:
            m_state.clockSteps = 0;
            m_panel->showClock(0);
            break;
        case CountStep::Kind::PileCard:
            m_panel->showScoreNow(step.shownScore);
            soundMs = playTimed("stack.wav");
            break;
        case CountStep::Kind::StackSlide:
            // The wipe needs the old place, so it comes before the move: a stack at x 40 is wiped
            // there and drawn again at 38.
            m_view.drawWipe(stack, table.lngPosX[kStackPlace], table.lngPosY[kStackPlace]);
            table.lngPosX[kStackPlace] -= 2;
            table.lngPosY[kStackPlace] = 0;
            m_state.intCard = m_state.intDeck[static_cast<std::size_t>(table.intStackPos)];
            table.intStackCard = m_state.intCard;
            m_view.drawFace(stack, table.lngPosX[kStackPlace], table.lngPosY[kStackPlace], m_state.intCard);
            stack.refresh();
            break;
        }
        // Steps with no sound, or one of length 0, run straight on to the next.
        if (soundMs > 0) {
            TimerCount->setIntervalMs(soundMs);
            TimerCount->start();
            return;
        }
    }
    m_count.clear();
    m_state.varCastlesCleared = 0;
    m_state.intCastleBonus = 0;
    setInputIgnored(false);
    // The member is emptied before the call, so a continuation that starts another count keeps the
    // new one.
    if (auto then = std::exchange(m_afterCount, {})) then();
}

} // namespace merlonia
