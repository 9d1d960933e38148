#include "ui/game/own_windows.h"

#include <utility>

#include "core/game/shared_state.h"
#include "ports/ports.h"
#include "ports/program_end.h"
#include "ui/gamble/hilo_window.h"
#include "ui/scores/hiscore_window.h"
#include "ui/screens/message_screen.h"

namespace merlonia {

namespace {
// A window that has been unloaded goes once none of its handlers runs.
template <typename Window>
void release(QPointer<Window>& window) {
    Window* gone = window.data();
    window = nullptr;
    if (!gone) return;
    if (gone->isLoaded()) gone->unload();
    if (gone->isBusy()) gone->deleteWhenIdle();
    else delete gone;
}
} // namespace

OwnWindows::OwnWindows(Form& game, SharedState& state, Ports& ports, GameFlow& flow, std::string programFolder,
                       Reports reports)
    : m_game(game), m_state(state), m_ports(ports), m_flow(flow), m_programFolder(std::move(programFolder)),
      m_reports(std::move(reports)) {}

OwnWindows::~OwnWindows() {
    release(m_hiscores);
    release(m_hilo);
    release(m_message);
}

void OwnWindows::closeOwnWindows() {
    for (Form* window : {static_cast<Form*>(m_hiscores.data()), static_cast<Form*>(m_hilo.data()),
                         static_cast<Form*>(m_message.data())}) {
        if (window && window->isLoaded()) window->unload();
    }
}

void OwnWindows::subShowAttScreen(const std::string& message, std::function<void()> then) {
    m_flow.messageShown();
    m_game.hide();
    m_game.setEnabled(false);
    auto* screen = new Zephmess(m_ports, m_programFolder);
    m_message = screen;
    screen->onUnloaded = [this, screen] {
        messageScreenClosed();
        screen->deleteWhenIdle();
    };
    screen->load();
    if (m_ports.programEnd.ended()) return;
    // The screen closes itself; the game goes on from there.
    m_afterMessage = std::move(then);
    screen->setMessage(message);
    screen->showForm();
}

void OwnWindows::messageScreenClosed() {
    m_message = nullptr;
    m_reports.messageGone();
    // A game window closed meanwhile is not brought back.
    if (m_flow.closed()) {
        m_afterMessage = nullptr;
        return;
    }
    m_game.setEnabled(true);
    m_game.showForm();
    m_reports.messageClosed();
    m_flow.messageClosed();
    if (auto then = std::exchange(m_afterMessage, {})) then();
}

void OwnWindows::openGamble(std::function<void()> then) {
    m_game.setEnabled(false);
    m_afterGamble = std::move(then);
    auto* hilo = new HiLo(m_state, m_ports, m_flow, m_programFolder);
    m_hilo = hilo;
    hilo->onResult = [this](bool won) { m_reports.gambleDecided(won); };
    hilo->onUnloaded = [this, hilo](const FlowOutcome& outcome) {
        gambleClosed(outcome);
        hilo->deleteWhenIdle();
    };
    // Above the game window: clicking the disabled game window must not
    // bury the gamble that waits for the player.
    hilo->stayAbove(m_game);
    hilo->load();
    hilo->showForm();
    hilo->focusSmiley();
    // The window goes when the offer runs out, after the result, or closed by
    // its frame or with the game window; gambleClosed goes on from there.
}

void OwnWindows::gambleClosed(const FlowOutcome& outcome) {
    m_hilo = nullptr;
    m_reports.gambleGone();
    if (!comeBack(outcome.back)) {
        m_afterGamble = nullptr;
        return;
    }
    // The round's end goes on once the gamble's window has finished going.
    QMetaObject::invokeMethod(
        &m_game,
        [this] {
            if (m_flow.closed()) return;
            if (auto then = std::exchange(m_afterGamble, {})) then();
        },
        Qt::QueuedConnection);
}

void OwnWindows::subShowHiScores() {
    m_game.setEnabled(false);
    m_flow.highScoresShown(m_state.intNewHiScore == 1);
    auto* screen = new Zephhisc(m_ports, m_programFolder);
    screen->setTable(m_reports.highScoresOpen());
    screen->onUnloaded = [this, screen] {
        hiScoresClosed(*screen);
        screen->deleteWhenIdle();
    };
    screen->stayAbove(m_game);
    screen->load();
    if (m_ports.programEnd.ended()) {
        // The program ends at once: nothing is saved.
        delete screen;
        return;
    }
    m_hiscores = screen;
    screen->showForm();
}

void OwnWindows::hiScoresClosed(Zephhisc& screen) {
    m_hiscores = nullptr;
    m_reports.highScoresGone();
    const FlowOutcome outcome = m_flow.highScoresClosed();
    if (outcome.savesHighScore) m_reports.tableTaken(screen.rowsTyped());
    comeBack(outcome.back);
}

bool OwnWindows::comeBack(WindowBack back) {
    if (back != WindowBack::Game) return false;
    m_game.setEnabled(true);
    m_reports.cameBack();
    return true;
}

void OwnWindows::gameGoes(Interruption how) {
    // A close held for a game that has gone is moot.
    m_closeHeld = false;
    const FlowOutcome outcome = m_flow.gameWindowClosed(how);
    if (outcome.savesHighScore && m_hiscores) m_reports.tableTaken(m_hiscores->rowsTyped());
    closeOwnWindows();
}

bool OwnWindows::holdsClose() {
    if (m_flow.closeAsked() != Verdict::Deferred) return false;
    m_closeHeld = true;
    return true;
}

} // namespace merlonia
