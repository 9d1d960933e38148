#include "core/game/game_flow.h"

#include <atomic>
#include <cstdio>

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

const char* stateName(FlowState state) {
    switch (state) {
    case FlowState::Closed: return "closed";
    case FlowState::Starting: return "starting";
    case FlowState::MessageScreen: return "message screen";
    case FlowState::Play: return "play";
    case FlowState::CastleWait: return "castle wait";
    case FlowState::RoundCount: return "round count";
    case FlowState::Offer: return "gamble offer";
    case FlowState::Choosing: return "gamble choosing";
    case FlowState::Flashing: return "gamble cards";
    case FlowState::ResultPause: return "gamble result";
    case FlowState::GameOver: return "game over";
    case FlowState::NameEntry: return "name entry";
    case FlowState::HighScoreDisplay: return "high-score display";
    }
    return "?";
}

// A step that cannot follow the one before is a fault of the program, not
// of the player: the game stays where it is, and the first such step of a
// run is named on stderr for whoever reports it (one line, not a flood).
void reportRefusedStep(FlowState from, FlowState to) {
    static std::atomic<bool> told{false};
    if (told.exchange(true)) return;
    std::fprintf(stderr, "merlonia: refused a step of the game from %s to %s\n", stateName(from), stateName(to));
    std::fflush(stderr);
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
    }
    return kGoesOn;
}

bool allowedTransition(FlowState from, FlowState to) {
    using enum FlowState;
    if (from == to || to == Closed) return true;
    switch (from) {
    case Closed: return to == Starting;
    case Starting: return to == MessageScreen;
    case MessageScreen: return to == Play;
    // Play goes to a message when a new game's round is announced.
    case Play: return to == CastleWait || to == RoundCount || to == MessageScreen;
    case CastleWait: return to == Play;
    case RoundCount: return to == Offer || to == MessageScreen || to == Play || to == GameOver;
    case Offer: return to == Choosing || to == RoundCount;
    case Choosing: return to == Flashing || to == ResultPause || to == RoundCount;
    case Flashing: return to == ResultPause || to == RoundCount;
    case ResultPause: return to == RoundCount;
    case GameOver: return to == MessageScreen || to == NameEntry || to == HighScoreDisplay;
    case NameEntry:
    case HighScoreDisplay: return to == GameOver;
    }
    return false;
}

bool GameFlow::enter(FlowState next) {
    if (!allowedTransition(m_flow, next)) {
        reportRefusedStep(m_flow, next);
        return false;
    }
    const bool wasBlocking = blocksEvents();
    m_flow = next;
    if (wasBlocking && !blocksEvents() && onUnblocked) onUnblocked();
    return true;
}

void GameFlow::loaded() {
    m_firstActivationDone = false;
    m_highScoresDue = false;
    m_queued.clear();
    m_bet = Bet::None;
    enter(FlowState::Starting);
}

bool GameFlow::firstActivation() {
    if (m_flow != FlowState::Starting || m_firstActivationDone) return false;
    m_firstActivationDone = true;
    return true;
}

FlowOutcome GameFlow::gameWindowClosed(Interruption how) {
    const FlowOutcome outcome = interruptionOutcome(m_flow, how);
    m_queued.clear();
    m_bet = Bet::None;
    m_highScoresDue = false;
    enter(FlowState::Closed);
    return outcome;
}

void GameFlow::messageShown() { enter(FlowState::MessageScreen); }

void GameFlow::messageClosed() {
    if (m_flow != FlowState::MessageScreen) return;
    // Every deal follows a message: the round is on.
    enter(FlowState::Play);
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

void GameFlow::castleWaitStarts() { enter(FlowState::CastleWait); }

void GameFlow::castleSoundPlayed() {
    if (m_flow != FlowState::CastleWait) return;
    enter(FlowState::Play);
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
    if (enter(FlowState::GameOver)) m_highScoresDue = true;
}

void GameFlow::gambleOffered() {
    if (closed() || !enter(FlowState::Offer)) return;
    m_offerClockStarted = false;
    m_bet = Bet::None;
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
    if (awaitsBet() && enter(FlowState::ResultPause)) m_bet = bet;
}

FlowOutcome GameFlow::gambleWindowClosed() {
    const FlowOutcome outcome = interruptionOutcome(m_flow, Interruption::OwnWindowClosed);
    if (m_flow == FlowState::Offer || awaitsBet()) {
        m_bet = Bet::None;
        enter(FlowState::RoundCount);
    }
    return outcome;
}

void GameFlow::offerRanOut() {
    if (m_flow == FlowState::Offer) enter(FlowState::RoundCount);
}

bool GameFlow::inGamble() const {
    return m_flow == FlowState::Offer || awaitsBet() || m_flow == FlowState::ResultPause;
}

FlowOutcome GameFlow::gambleOver() {
    if (closed()) return kProgramGone;
    if (m_flow == FlowState::Offer || awaitsBet()) return gambleWindowClosed();
    // The result stands, or the offer ran out: the round's end goes on.
    if (inGamble()) enter(FlowState::RoundCount);
    return {Finished, false, Game};
}

void GameFlow::highScoresShown(bool entersTable) {
    m_highScoresDue = false;
    if (!closed()) enter(entersTable ? FlowState::NameEntry : FlowState::HighScoreDisplay);
}

FlowOutcome GameFlow::highScoresClosed() {
    if (m_flow != FlowState::NameEntry && m_flow != FlowState::HighScoreDisplay) return kGoesOn;
    const FlowOutcome outcome = interruptionOutcome(m_flow, Interruption::OwnWindowClosed);
    enter(FlowState::GameOver);
    return outcome;
}

} // namespace merlonia
