#include "core/game/round_controller.h"

#include <utility>

#include "core/gamble/hilo_rules.h"
#include "core/game/durations.h"
#include "core/game/number_format.h"
#include "core/game/rounds.h"
#include "core/table/moves.h"
#include "core/text/translate.h"
#include "ports/dialogs.h"
#include "ports/time_port.h"

namespace merlonia {

RoundController::RoundController(GameModel& model, GameFlow& flow, RoundScreen& screen, RoundPorts ports,
                                 std::string programFolder, std::string writableFolder)
    : m(model), m_flow(flow), m_screen(screen), m_time(ports.time), m_dialogs(ports.dialogs),
      m_timers(ports.time, ports.sound, flow, std::move(programFolder)),
      Timer1(m_timers.make(kRoundClockTickMs, [this] { clockTick(); })),
      m_play(model, flow, screen, m_timers, ports.programEnd, Timer1),
      m_hiScores(model, screen, ports.dialogs, ports.time, std::move(writableFolder)) {
    TimerNewRound = &m_timers.soundAfterEvents("newround.wav");
    TimerCount = &m_timers.make(kSoundAfterEventsMs, [this] {
        TimerCount->stop();
        countOn();
    });
    m_play.onFifthCastle = [this] { subFifthCastle(); };
}

RoundController::~RoundController() = default;

void RoundController::setGameEvents(GameEvents& events) {
    m_events = &events;
    m_play.setGameEvents(events);
}

bool RoundController::clockRunning() const { return Timer1.isActive(); }

// --- A new window and its first deal.

void RoundController::startSession() {
    // A new window's table: nothing dealt yet, the stack taking presses, the
    // card back and the title as they were designed.
    m.intStackEnabled = 1;
    m.round.intTitleToggle = 0;
    m.varCardBack = kCardBack;
    m.intCardsDealt = 0;
    beginGame(m.game, std::exchange(m.game.next, std::nullopt), m_time.now());
    m_hiScores.subReadHiScore();
    m.score.lngScore = kStartScore;
    m.shown.setScore(m.score.lngScore);
    m.shown.round = MERLONIA_TRANSLATE_NOOP("Merlon", "Round 1");
    // The panel's texts outlive the window: the last game's "New Game" would
    // otherwise greet the next one.
    m.shown.takeScore = MERLONIA_TRANSLATE_NOOP("Merlon", "Take Score");
    freshRoundScore();
    redraw();
    m.round.intRound = kRoundOne;
    m_flow.loaded();
    m.intNewHiScore = 1;
    Timer1.stop();
    m.round.intGameOver = 0;
    m_firstDeal = true;
}

void RoundController::freshRoundScore() {
    m.score.intRun = 0;
    m.shown.setRun(m.score.intRun);
    m.score.intSpeedBonus = kStartSpeedBonus;
    m.shown.setSpeed(m.score.intSpeedBonus);
    m.shown.clockSteps = 0;
}

void RoundController::firstDealStarts() {
    m_play.undo().clear();
    if (std::exchange(m_firstDeal, false)) TimerNewRound->start();
}

// --- The round clock and the count of a round's bonus.

void RoundController::clockTick() {
    const bool timedOut = roundClockTick(m, m.shown.clockSteps);
    m.shown.setSpeed(m.score.intSpeedBonus);
    redraw();
    if (!timedOut) return;
    Timer1.stop();
    m_events->roundEnds(RoundEnd::TimeOut, m, m.table);
    subRoundEnd();
}

void RoundController::subGetScore(std::function<void()> then) {
    const RoundBonus bonus = payRoundBonus(m, m.table);
    m_count = bonusCount(bonus);
    m_countAt = 0;
    m_afterCount = std::move(then);
    // The count takes no clicks or keys: the game stood still through it.
    m_screen.ignoreInput(true);
    countOn();
}

void RoundController::countOn() {
    while (m_countAt < m_count.size()) {
        const CountStep step = m_count[m_countAt++];
        int soundMs = 0;
        switch (step.kind) {
        case CountStep::Kind::Speed:
            m.shown.setSpeedLeft(step.speedLeft);
            redraw();
            m.shown.setScore(step.shownScore);
            redraw(true);
            soundMs = m_timers.playTimed("bonus.wav");
            break;
        case CountStep::Kind::GaugeEmpty:
            m.shown.clockSteps = 0;
            redraw();
            break;
        case CountStep::Kind::PileCard:
            m.shown.setScore(step.shownScore);
            redraw(true);
            soundMs = m_timers.playTimed("stack.wav");
            break;
        case CountStep::Kind::StackSlide:
            m_screen.wipeStackCard();
            m.table.lngPosX[kStackPlace] -= 2;
            m.table.lngPosY[kStackPlace] = 0;
            m.intCard = m.intDeck[static_cast<std::size_t>(m.table.intStackPos)];
            m.table.intStackCard = m.intCard;
            m_screen.drawStackCard(true);
            break;
        }
        if (soundMs > 0) {
            TimerCount->setIntervalMs(soundMs);
            TimerCount->start();
            return;
        }
    }
    m_count.clear();
    m.round.varCastlesCleared = 0;
    m.round.intCastleBonus = 0;
    m_screen.ignoreInput(false);
    if (auto then = std::exchange(m_afterCount, {})) then();
}

// --- Take Score, the ends of rounds and of the game.

void RoundController::cmdtakescore_Click() {
    // Ignored while a message screen is up or the castle sound is awaited.
    if (m.intStackEnabled == 0 || !m_flow.takesScore()) return;
    m.intStackEnabled = 0;
    Timer1.stop();
    m_events->roundEnds(RoundEnd::TakeScore, m, m.table);
    subRoundEnd();
}

void RoundController::subRoundEnd() {
    if (m.round.intRound == kGameOver) {
        subNewGame();
        return;
    }
    const std::int16_t round = m.round.intRound;
    m_flow.roundCountStarts();
    subGetScore([this, round] { subCallHiLo([this, round] { roundEndAfterGamble(round); }); });
}

void RoundController::subCallHiLo(std::function<void()> then) {
    // The gamble is a step of a round's end.
    m_flow.roundCountStarts();
    m_flow.gambleOffered();
    m_events->gambleOffered(m.score.lngScore);
    m_screen.openGamble(std::move(then));
}

void RoundController::gambleDecided(bool won) {
    m.score.lngScore = hiLoScore(m.score.lngScore, won);
    m_events->gambleDecided(m.score.lngScore);
    m.shown.setScoreOrZero(m.score.lngScore);
    redraw(true);
}

void RoundController::gambleGone() {
    m.round.intCastleBonus = 0;
    m.round.varCastlesCleared = 0;
}

void RoundController::roundEndAfterGamble(std::int16_t round) {
    if (round == kRoundOne) {
        raiseToStartScore(m);
        m.shown.setScore(m.score.lngScore);
        redraw();
    }
    if (roundEndContinues(m)) {
        subNewRound([this] { takeScoreAgain(); });
        return;
    }
    Timer1.stop();
    subGameOver();
    if (m_flow.highScoresDue()) m_screen.openHighScores();
}

void RoundController::subFifthCastle() {
    m_events->roundEnds(RoundEnd::FifthCastle, m, m.table);
    m_flow.roundCountStarts();
    subGetScore([this] {
        subCallHiLo([this] {
            if (roundEndContinues(m)) {
                subFlashTakeScore();
                subNewRound();
                return;
            }
            subFifthCastleGameOver();
            if (m_flow.highScoresDue()) m_screen.openHighScores();
        });
    });
}

void RoundController::subFifthCastleGameOver() {
    // Unlike the other ends of a game, the gauge and the speed bonus stay as
    // they are here.
    m.round.intRound = kGameOver;
    m.shown.takeScore = MERLONIA_TRANSLATE_NOOP("Merlon", "New Game");
    m.shown.round = MERLONIA_TRANSLATE_NOOP("Merlon", "Game Over");
    redraw();
    m_screen.focusTakeScore();
    subHighScoreCheck();
}

void RoundController::subGameOver() {
    m.shown.takeScore = MERLONIA_TRANSLATE_NOOP("Merlon", "New Game");
    m.shown.round = MERLONIA_TRANSLATE_NOOP("Merlon", "Game Over");
    m.shown.clockSteps = 0;
    m.shown.setSpeedLeft(0);
    redraw();
    m_screen.focusTakeScore();
    m.round.intGameOver = 0;
    m.round.intRound = kGameOver;
    subHighScoreCheck();
}

void RoundController::subHighScoreCheck() {
    m_events->gameOver(m.score.lngScore);
    m_hiScores.gameEnds();
    // A game whose cards could be known beforehand touches neither the
    // table nor the high run; a score that would have entered the table is
    // told why it did not, where its name would have been asked.
    const bool keptOut = !entersTopFive(m.game.kind);
    const bool toldWhy = keptOut && !scoreMissesTable(m);
    // A final score that does not beat the fifth entry counts as 0 (the
    // panel keeps showing it); only the high run is kept.
    if (keptOut || scoreMissesTable(m)) {
        m.score.lngScore = 0;
        if (!keptOut) m_hiScores.subNewHiRun();
        m.intNewHiScore = 0;
    }
    m.round.intGameOver = 1;
    m_flow.gameOver();
    m_screen.paintNow();
    if (toldWhy) m_dialogs.messageBox(notEnteredMessage(m.game.kind), Buttons::Ok, Icon::None, "Merlonia");
}

void RoundController::playGame(const GameChoice& choice) {
    if (!takesOtherGame()) return;
    m.game.next = choice;
    if (m_flow.state() == FlowState::Play) {
        // The round in play stops as Take Score would stop it, paying
        // nothing: its clock, its sounds and its labels go.
        m_timers.stopAll();
        m_screen.clearCheers();
        m.intStackEnabled = 0;
        m.round.intRound = kGameOver;
    }
    subNewGame();
}

bool RoundController::canUndo() const {
    return m.game.kind == GameKind::Practice && m_flow.state() == FlowState::Play && m.intCardsDealt == 1 &&
           m_play.undo().canUndo();
}

bool RoundController::undoPress() { return canUndo() && m_play.undoPress(); }

void RoundController::subNewGame() {
    beginGame(m.game, std::exchange(m.game.next, std::nullopt), m_time.now());
    m_screen.openMessage(MERLONIA_TRANSLATE_NOOP("Zephmess", "Get ready"), [this] {
        subNewRound([this] {
            takeScoreAgain();
            m.score.lngScore = kStartScore;
            m.shown.setScore(m.score.lngScore);
            m.shown.round = MERLONIA_TRANSLATE_NOOP("Merlon", "Round 1");
            redraw();
            m.round.intRound = kRoundOne;
        });
    });
}

void RoundController::takeScoreAgain() {
    m.shown.takeScore = MERLONIA_TRANSLATE_NOOP("Merlon", "Take Score");
    redraw();
    m_screen.focusTable();
}

void RoundController::subFlashTakeScore() {
    m.shown.takeScore.clear();
    redraw(true);
    m.shown.takeScore = MERLONIA_TRANSLATE_NOOP("Merlon", "Take Score");
    redraw(true);
}

// --- New rounds.

void RoundController::subNewRound(std::function<void()> then) {
    const std::string announcement = roundAnnouncement(m);
    if (announcement.empty()) {
        if (dealNewRound() && then) then();
        return;
    }
    m_screen.openMessage(announcement, [this, then = std::move(then)] {
        if (dealNewRound() && then) then();
    });
}

void RoundController::messageGone() { m.intStackEnabled = 1; }

bool RoundController::dealNewRound() {
    m_play.undo().clear();
    TimerNewRound->start();
    if (!m_screen.dealRound()) return false;
    freshRoundScore();
    m.round.varCastlesCleared = 0;
    const std::string round = advanceRound(m);
    if (!round.empty()) {
        m.shown.round = round;
        m.shown.setScore(m.score.lngScore);
    }
    redraw();
    Timer1.stop();
    m.round.intCastleBonus = 0;
    m_flow.roundGoesOn();
    m_events->roundDealt(m);
    return true;
}

} // namespace merlonia
