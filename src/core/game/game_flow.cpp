#include "core/game/game_flow.h"

namespace merlonia {

namespace {

using enum Verdict;
using enum WindowBack;

constexpr FlowOutcome kGoesOn{Unaffected, false, Unchanged};
constexpr FlowOutcome kRefused{Refused, false, Unchanged};
constexpr FlowOutcome kBlocked{Deferred, false, Unchanged};
constexpr FlowOutcome kGameGone{Abandoned, false, Menu};
constexpr FlowOutcome kProgramGone{Abandoned, false, Unchanged};

// A game window that goes takes its game along: nothing of the game is kept.
FlowOutcome playing(Interruption interruption) {
    switch (interruption) {
    case Interruption::GameWindowClosed:
    case Interruption::OwnWindowClosed: return kGameGone;
    case Interruption::OtherWindowActivated:
    case Interruption::TablePress: return kGoesOn;
    case Interruption::ProgramEnds: return kProgramGone;
    }
    return kGoesOn;
}

// The gamble's window: closing it declines, and nothing is bet that the
// player did not bet.
FlowOutcome gambling(Interruption interruption) {
    switch (interruption) {
    case Interruption::GameWindowClosed: return kGameGone;
    case Interruption::OwnWindowClosed: return {Abandoned, false, Game};
    case Interruption::OtherWindowActivated: return kGoesOn;
    case Interruption::TablePress: return kRefused;
    case Interruption::ProgramEnds: return kProgramGone;
    }
    return kGoesOn;
}

// The high-score screen: however it goes, a new high score is saved.
FlowOutcome highScores(bool entry, Interruption interruption) {
    switch (interruption) {
    case Interruption::GameWindowClosed: return {Finished, entry, Menu};
    case Interruption::OwnWindowClosed: return {Finished, entry, Game};
    case Interruption::OtherWindowActivated: return kGoesOn;
    case Interruption::TablePress: return kRefused;
    case Interruption::ProgramEnds: return {Finished, entry, Unchanged};
    }
    return kGoesOn;
}

// The start menu's windows, while no game window exists.
FlowOutcome menuWindow(Interruption interruption) {
    switch (interruption) {
    case Interruption::GameWindowClosed: return kGoesOn;
    case Interruption::OwnWindowClosed: return {Finished, false, Menu};
    case Interruption::OtherWindowActivated: return kGoesOn;
    case Interruption::TablePress: return kRefused;
    case Interruption::ProgramEnds: return kProgramGone;
    }
    return kGoesOn;
}

} // namespace

FlowOutcome interruptionOutcome(FlowState state, Interruption interruption) {
    switch (state) {
    case FlowState::Closed: return interruption == Interruption::TablePress ? kRefused : kGoesOn;
    case FlowState::Starting:
    case FlowState::GameOver:
        // No table to press on: nothing is dealt yet, or the game has ended.
        return interruption == Interruption::TablePress ? kRefused : playing(interruption);
    case FlowState::MessageScreen:
        // The screen goes by itself; the table is hidden meanwhile.
        if (interruption == Interruption::OwnWindowClosed || interruption == Interruption::TablePress) return kRefused;
        return playing(interruption);
    case FlowState::Play: return playing(interruption);
    case FlowState::CastleWait:
        // A press waits for the castle, so each castle pays its own bonus.
        return interruption == Interruption::TablePress ? FlowOutcome{Queued, false, Unchanged} : playing(interruption);
    case FlowState::RoundCount:
    case FlowState::ResultPause: return kBlocked;
    case FlowState::Offer:
    case FlowState::Choosing:
    case FlowState::Flashing: return gambling(interruption);
    case FlowState::NameEntry: return highScores(true, interruption);
    case FlowState::HighScoreDisplay: return highScores(false, interruption);
    case FlowState::Tour:
    case FlowState::SlideShow:
    case FlowState::AboutBox: return menuWindow(interruption);
    }
    return kGoesOn;
}

void GameFlow::enter(FlowState next) { m_flow = next; }

void GameFlow::loaded() {
    m_firstActivationDone = false;
    m_highScoresDue = false;
    m_queued.clear();
    m_bet = Bet::None;
    enter(FlowState::Starting);
    m_state.intAttScreen = 0;
}

bool GameFlow::firstActivation() {
    if (m_flow != FlowState::Starting || m_firstActivationDone) return false;
    m_firstActivationDone = true;
    m_state.intAttScreen = 1;
    return true;
}

FlowOutcome GameFlow::gameWindowClosed(Interruption how) {
    const FlowOutcome outcome = interruptionOutcome(m_flow, how);
    m_queued.clear();
    m_bet = Bet::None;
    m_highScoresDue = false;
    enter(FlowState::Closed);
    m_state.intAttScreen = 2;
    m_state.intHiLoDone = 1;
    return outcome;
}

void GameFlow::messageShown() {
    enter(FlowState::MessageScreen);
    m_state.intAttScreen = 0;
}

void GameFlow::messageClosed() {
    if (m_flow != FlowState::MessageScreen) return;
    // Every deal follows a message: the round is on.
    enter(FlowState::Play);
    m_state.intAttScreen = 1;
}

bool GameFlow::press(const TablePress& press) {
    const FlowOutcome outcome = interruptionOutcome(m_flow, Interruption::TablePress);
    if (outcome.verdict == Verdict::Queued) m_queued.push_back(press);
    return outcome.verdict == Verdict::Unaffected;
}

TablePress GameFlow::takeQueuedPress() {
    const TablePress press = m_queued.front();
    m_queued.pop_front();
    return press;
}

void GameFlow::castleWaitStarts() {
    enter(FlowState::CastleWait);
    m_state.intAttScreen = 0;
}

void GameFlow::castleSoundPlayed() {
    if (m_flow != FlowState::CastleWait) return;
    enter(FlowState::Play);
    m_state.intAttScreen = 1;
}

void GameFlow::roundCountStarts() {
    if (closed()) return;
    // The table is counted off and dealt anew: a press kept for it is void.
    m_queued.clear();
    enter(FlowState::RoundCount);
}

void GameFlow::roundGoesOn() {
    if (!closed()) enter(FlowState::Play);
}

void GameFlow::gameOver() {
    if (closed()) return;
    enter(FlowState::GameOver);
    m_highScoresDue = true;
}

void GameFlow::gambleOffered() {
    if (closed()) return;
    m_offerClockStarted = false;
    m_bet = Bet::None;
    enter(FlowState::Offer);
    m_state.intHiLoDone = 0;
}

bool GameFlow::startOfferClock() {
    if (m_flow != FlowState::Offer || m_offerClockStarted) return false;
    m_offerClockStarted = true;
    return true;
}

void GameFlow::gambleAccepted() {
    if (m_flow == FlowState::Offer) enter(FlowState::Choosing);
}

void GameFlow::cardShown() {
    if (m_flow == FlowState::Choosing) enter(FlowState::Flashing);
}

void GameFlow::betPlaced(Bet bet) {
    if (!awaitsBet()) return;
    m_bet = bet;
    enter(FlowState::ResultPause);
    m_state.intHiLoDone = 1;
}

FlowOutcome GameFlow::gambleWindowClosed() {
    const FlowOutcome outcome = interruptionOutcome(m_flow, Interruption::OwnWindowClosed);
    if (m_flow == FlowState::Offer || awaitsBet()) {
        m_bet = Bet::None;
        enter(FlowState::RoundCount);
    }
    m_state.intHiLoDone = 1;
    return outcome;
}

void GameFlow::offerRanOut() {
    if (m_flow == FlowState::Offer) enter(FlowState::RoundCount);
    m_state.intHiLoDone = 1;
}

bool GameFlow::inGamble() const {
    return m_flow == FlowState::Offer || awaitsBet() || m_flow == FlowState::ResultPause;
}

void GameFlow::gambleOver() {
    if (inGamble()) enter(FlowState::RoundCount);
    m_state.intHiLoDone = 1;
}

void GameFlow::highScoresShown(bool entersTable) {
    m_highScoresDue = false;
    if (!closed()) enter(entersTable ? FlowState::NameEntry : FlowState::HighScoreDisplay);
}

void GameFlow::highScoresClosed() {
    if (m_flow == FlowState::NameEntry || m_flow == FlowState::HighScoreDisplay) enter(FlowState::GameOver);
}

} // namespace merlonia
