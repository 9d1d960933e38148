#include "core/game/round_controller.h"

#include <utility>

#include "core/files/file_messages.h"
#include "core/files/files.h"
#include "core/game/durations.h"
#include "core/game/number_format.h"
#include "core/game/rounds.h"
#include "core/scores/scores_file.h"
#include "core/table/moves.h"
#include "ports/dialogs.h"
#include "ports/program_end.h"
#include "ports/sound.h"
#include "ports/time_port.h"

namespace merlonia {

RoundController::RoundController(GameModel& model, GameFlow& flow, RoundScreen& screen, RoundPorts ports,
                                 std::string programFolder, std::string writableFolder)
    : m(model), m_flow(flow), m_screen(screen), m_ports(ports), m_programFolder(std::move(programFolder)),
      m_writableFolder(std::move(writableFolder)) {
    m_clock = &makeTimer(kRoundClockTickMs, [this] { clockTick(); });
    for (std::size_t k = 0; k < m_castleShown.size(); ++k) {
        m_castleShown[k] = &makeTimer(kCastleBonusShownMs, [this, k] {
            tickUnlessHeld(*m_castleShown[k], [this, k] {
                m_screen.clearCastleBonus(static_cast<int>(k) + 1);
                m_castleShown[k]->stop();
            });
        });
    }
    m_cheersShown = &makeTimer(kCheersShownMs, [this] {
        tickUnlessHeld(*m_cheersShown, [this] {
            m_screen.clearCheers();
            m_cheersShown->stop();
        });
    });
    m_cardSound = &soundTimer("takecard.wav");
    m_errorSound = &soundTimer("wrongcrd.wav");
    m_roundSound = &soundTimer("newround.wav");
    m_castleSound = &makeTimer(kSoundAfterEventsMs, [this] {
        m_ports.sound.playAsync(appFile("castle1.wav"));
        m_castleSound->stop();
        castleSoundPlayed();
    });
    m_countStep = &makeTimer(kSoundAfterEventsMs, [this] {
        m_countStep->stop();
        countOn();
    });
}

RoundController::~RoundController() = default;

Timer& RoundController::makeTimer(int intervalMs, std::function<void()> onTick) {
    m_timers.push_back(m_ports.time.makeTimer(intervalMs, std::move(onTick)));
    return *m_timers.back();
}

Timer& RoundController::soundTimer(const char* file) {
    const std::size_t self = m_timers.size();
    return makeTimer(kSoundAfterEventsMs, [this, file, self] {
        m_ports.sound.playAsync(appFile(file));
        m_timers[self]->stop();
    });
}

std::string RoundController::appFile(const std::string& name) const {
    return findFile(fs::path(m_programFolder) / "", name).string();
}

void RoundController::stopTimers() {
    for (auto& timer : m_timers) timer->stop();
}

bool RoundController::clockRunning() const { return m_clock->isActive(); }

void RoundController::tickUnlessHeld(Timer& timer, std::function<void()> work) {
    if (!m_flow.blocksEvents()) {
        work();
        return;
    }
    // Due once, as an overdue tick is.
    timer.stop();
    m_held.push_back(std::move(work));
}

void RoundController::runHeld() {
    for (auto& work : std::exchange(m_held, {})) work();
}

// --- A new window and its first deal.

void RoundController::startSession() {
    subReadHiScore();
    m.score.lngScore = kStartScore;
    m.shown.setScore(m.score.lngScore);
    m.score.intRun = 0;
    m.shown.setRun(m.score.intRun);
    m.score.intSpeedBonus = kStartSpeedBonus;
    m.shown.round = "Round 1";
    m.shown.setSpeed(m.score.intSpeedBonus);
    m.score.clockSteps = 0;
    m.shown.clockSteps = 0;
    redraw();
    m.round.intRound = kRoundOne;
    m_flow.loaded();
    m.intNewHiScore = 1;
    m_clock->stop();
    m.round.intGameOver = 0;
    m_firstDeal = true;
}

void RoundController::firstTableDealt() {
    if (std::exchange(m_firstDeal, false)) m_roundSound->start();
    m_events->roundDealt(m);
}

// --- Presses and moves.

void RoundController::subCardValue(double x, double y, std::int16_t source) {
    // During a castle wait the flow keeps the press for when the castle is
    // paid: a second castle must not be cleared inside the first one's wait.
    if (!m_flow.press({x, y, source})) return;
    handlePress(x, y, source);
    runQueuedPresses();
}

void RoundController::runQueuedPresses() {
    while (m_flow.hasQueuedPress() && m_flow.state() == FlowState::Play) {
        const TablePress press = m_flow.takeQueuedPress();
        handlePress(press.x, press.y, press.source);
    }
}

void RoundController::handlePress(double x, double y, std::int16_t source) {
    if (m.intCardsDealt != 1) return;
    const PressVerdict verdict = judgePress(m, m.table, x, y, source);
    m.intI = verdict.place;
    switch (verdict.outcome) {
    case PressOutcome::Ignored: return;
    case PressOutcome::Refused:
        m_errorSound->start();
        m_screen.showRefusal(verdict.place);
        return;
    case PressOutcome::TurnStack:
    case PressOutcome::TakeCard: subMoveCards(m.intI); return;
    }
}

void RoundController::subMoveCards(std::int16_t& place) {
    // The first press of a round that gets this far starts the round clock,
    // even one on the stack card with an empty pile.
    if (!m_clock->isActive()) m_clock->start();
    if (place == kStackPlace) {
        if (m.table.intStackPos < kFirstPilePlace) {
            m_errorSound->start();
            m_screen.showRefusal(kStackPlace);
            return;
        }
        m_cardSound->start();
        m_screen.wipeStackCard();
        turnStackCard(m, m.table);
        m_screen.drawStackCard(false);
        m_screen.redrawTable();
        m.score.lngScore = scoreAfterStackTurn(m.score.lngScore);
        m.shown.setScoreOrZero(m.score.lngScore);
        m.score.intRun = 0;
        m.shown.setRun(m.score.intRun);
        redraw();
        return;
    }

    const bool castleTop = place <= 4;
    if (!castleTop) m_cardSound->start();
    takeTableCard(m, m.table, place);
    m_screen.drawStackCard(false);
    m_screen.redrawTable();
    subUpdateScores();
    if (!castleTop) return;

    // The castle handling makes its own sound.
    const int castle = place + 1;
    m_screen.showCastleCleared(castle);
    if (m_ports.programEnd.ended()) return;
    subCastleBonus(castle);
}

void RoundController::subUpdateScores() {
    const RunStep step = addRunCard(m);
    m_events->cardTaken(m.score.intRun);
    m.shown.setRun(m.score.intRun);
    redraw();
    if (step.newHiRun) {
        m.shown.setHiRun(m.hiScores.intHiRun);
        redraw(true);
    }
    if (step.cheer != Cheer::None) {
        m_screen.showCheer(step.cheer);
        m_cheersShown->start();
    }
    m.shown.setScore(m.score.lngScore);
    redraw();
}

// --- Castles.

void RoundController::subCastleBonus(int castle) {
    ++m.round.varCastlesCleared;
    // Each castle pays the bonus it was cleared for.
    const std::int16_t bonus = castleBonusFor(m.round.varCastlesCleared);
    m.round.intCastleBonus = bonus;
    m_screen.showCastleBonus(castle, formatGrouped(bonus));
    // The castle sound's timer pays the bonus. A press meanwhile waits its
    // turn (the flow keeps it).
    m_flow.castleWaitStarts();
    m_castlePending = castle;
    m_castleSound->start();
}

void RoundController::castleSoundPlayed() {
    if (!m_flow.castleWaiting()) return;
    m_flow.castleSoundPlayed();
    castlePaid(m_castlePending);
}

void RoundController::castlePaid(int castle) {
    m_castleShown[static_cast<std::size_t>(castle - 1)]->start();
    const std::int16_t bonus = m.round.intCastleBonus;
    if (bonus != kFifthCastleBonus) {
        m.score.lngScore += bonus;
        m.shown.setScore(m.score.lngScore);
        redraw();
        runQueuedPresses();
        return;
    }
    // The fifth castle: the table is cleared and the round ends. Its score
    // shows before it is added.
    m_clock->stop();
    m.shown.setScore(m.score.lngScore + kFifthCastleBonus);
    redraw(true);
    m.score.lngScore += kFifthCastleBonus;
    subFifthCastle();
}

// --- The round clock and the count of a round's bonus.

void RoundController::clockTick() {
    const bool timedOut = roundClockTick(m, m.score.clockSteps);
    m.shown.clockSteps = m.score.clockSteps;
    m.shown.setSpeed(m.score.intSpeedBonus);
    redraw();
    if (!timedOut) return;
    m_clock->stop();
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
            soundMs = m_ports.sound.playTimed(appFile("bonus.wav"));
            break;
        case CountStep::Kind::GaugeEmpty:
            m.score.clockSteps = 0;
            m.shown.clockSteps = 0;
            redraw();
            break;
        case CountStep::Kind::PileCard:
            m.shown.setScore(step.shownScore);
            redraw(true);
            soundMs = m_ports.sound.playTimed(appFile("stack.wav"));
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
            m_countStep->setIntervalMs(soundMs);
            m_countStep->start();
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
    m_clock->stop();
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
    subGetScore([this, round] { m_screen.openGamble([this, round] { roundEndAfterGamble(round); }); });
}

void RoundController::roundEndAfterGamble(std::int16_t round) {
    if (round == kRoundOne) {
        raiseToStartScore(m);
        m.shown.setScore(m.score.lngScore);
        redraw();
    }
    if (roundEndContinues(m)) {
        subNewRound([this] {
            m.shown.takeScore = "Take Score";
            redraw();
            m_screen.focusTable();
        });
        return;
    }
    m_clock->stop();
    subGameOver();
    if (m_flow.highScoresDue()) m_screen.openHighScores();
}

void RoundController::subFifthCastle() {
    m_events->roundEnds(RoundEnd::FifthCastle, m, m.table);
    m_flow.roundCountStarts();
    subGetScore([this] {
        m_screen.openGamble([this] {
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
    m.shown.takeScore = "New Game";
    m.shown.round = "Game Over";
    redraw();
    m_screen.focusTakeScore();
    subHighScoreCheck();
}

void RoundController::subGameOver() {
    m.shown.takeScore = "New Game";
    m.shown.round = "Game Over";
    m.score.clockSteps = 0;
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
    // A final score that does not beat the fifth entry counts as 0 (the
    // panel keeps showing it); only the high run is kept.
    if (scoreMissesTable(m)) {
        m.score.lngScore = 0;
        subNewHiRun();
        m.intNewHiScore = 0;
    }
    m.round.intGameOver = 1;
    m_flow.gameOver();
    m_screen.paintNow();
}

void RoundController::subNewGame() {
    m_screen.openMessage("Get ready", [this] {
        subNewRound([this] {
            m.shown.takeScore = "Take Score";
            redraw();
            m_screen.focusTable();
            m.score.lngScore = kStartScore;
            m.shown.setScore(m.score.lngScore);
            m.shown.round = "Round 1";
            redraw();
            m.round.intRound = kRoundOne;
        });
    });
}

void RoundController::subFlashTakeScore() {
    m.shown.takeScore.clear();
    redraw(true);
    m.shown.takeScore = "Take Score";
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

bool RoundController::dealNewRound() {
    m_roundSound->start();
    if (!m_screen.dealRound()) return false;
    m.score.intRun = 0;
    m.shown.setRun(m.score.intRun);
    m.score.intSpeedBonus = kStartSpeedBonus;
    m.shown.setSpeed(m.score.intSpeedBonus);
    m.score.clockSteps = 0;
    m.shown.clockSteps = 0;
    m.round.varCastlesCleared = 0;
    const std::string round = advanceRound(m);
    if (!round.empty()) {
        m.shown.round = round;
        m.shown.setScore(m.score.lngScore);
    }
    redraw();
    m_clock->stop();
    m.round.intCastleBonus = 0;
    m_flow.roundGoesOn();
    m_events->roundDealt(m);
    return true;
}

// --- The scores file.

void RoundController::subReadHiScore() {
    HiScores scores;
    try {
        scores = readHiScores(scoresFile(m_writableFolder));
    } catch (const std::system_error& error) {
        // A file we cannot use (a folder in its place, no permission) still
        // leaves a table to play against; the player hears why, and it is
        // written again at the game's end if it can be.
        scores = defaultHiScores();
        m_ports.dialogs.messageBox(error.what(), Buttons::Ok, Icon::None, "Merlonia");
    }
    showHiScores(scores);
}

void RoundController::showHiScores(const HiScores& scores) {
    m.hiScores = scores;
    m.shown.setHiRun(scores.intHiRun);
    m.shown.setTopEntry(scores);
    redraw();
}

void RoundController::subNewHiRun() {
    // The game goes on whatever the disk says; the player hears why the
    // high run was not kept.
    try {
        const HiScores held = m.hiScores;
        const HiScores saved = writeNewHiRun(scoresFile(m_writableFolder), held);
        // Only another copy of the game's save changes what is shown; the
        // labels of a table that was not read stay as they are.
        if (saved.dblHiScore != held.dblHiScore || saved.strHiName != held.strHiName ||
            saved.intHiRun != held.intHiRun) {
            showHiScores(saved);
        }
    } catch (const std::system_error& error) {
        m_ports.dialogs.messageBox(cannotSaveMessage("the high run", scoresFile(m_writableFolder), error), Buttons::Ok,
                                   Icon::None, "Merlonia");
    }
}

void RoundController::highScoresTaken() {
    m.shown.setTopEntry(m.hiScores);
    redraw();
    // A disk that refuses the file costs the saved table, not the one in
    // memory: the game goes on with it and the player is told why.
    try {
        subSaveHiScores();
    } catch (const std::system_error& error) {
        m_ports.dialogs.messageBox(cannotSaveMessage("the high scores", scoresFile(m_writableFolder), error),
                                   Buttons::Ok, Icon::None, "Merlonia");
    }
}

void RoundController::subSaveHiScores() {
    // The entry screen's row is the new score; another copy of the game may
    // have saved since this one read the table, so that row is entered into
    // the table on disk and the labels show what was saved.
    const int row = m.intHiPlace - 1;
    std::optional<int> newRow;
    if (row >= 0 && row < kHiScoreCount) newRow = row;
    showHiScores(writeHiScores(scoresFile(m_writableFolder), m.hiScores, newRow));
}

} // namespace merlonia
