// The game window's side of the windows it opens: the message screen, the
// gamble and the high-score screen. Each reports back here; none of them
// touches this window's controls.
#include "core/game/shared_state.h"
#include "core/scores/hiscore_state.h"
#include "ports/dialogs.h"
#include "ports/ports.h"
#include "ports/program_end.h"
#include "ui/gamble/hilo_window.h"
#include "ui/game/merlon_window.h"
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

Merlon::~Merlon() {
    programEnds();
    release(m_hiscores);
    release(m_hilo);
    release(m_message);
}

void Merlon::programEnds() {
    if (m_flow.closed()) return;
    // Nothing of the game goes on: no step of it is due any more.
    stopAllTimers();
    gameGoes(Interruption::ProgramEnds);
}

void Merlon::closeOwnWindows() {
    for (Form* window : {static_cast<Form*>(m_hiscores.data()), static_cast<Form*>(m_hilo.data()),
                         static_cast<Form*>(m_message.data())}) {
        if (window && window->isLoaded()) window->unload();
    }
}

void Merlon::subShowAttScreen(const std::string& message, std::function<void()> then) {
    m_flow.messageShown();
    hide();
    setEnabled(false);
    auto* screen = new Zephmess(m_state, ports(), m_programFolder);
    m_message = screen;
    screen->onUnloaded = [this, screen] {
        messageScreenClosed();
        screen->deleteWhenIdle();
    };
    screen->load();
    if (ports().programEnd.ended()) return;
    // The screen closes itself; the game goes on from there.
    m_afterMessage = std::move(then);
    screen->setMessage(message);
    screen->showForm();
}

void Merlon::messageScreenClosed() {
    m_message = nullptr;
    // A game window closed meanwhile is not brought back.
    if (m_flow.closed()) {
        m_afterMessage = nullptr;
        return;
    }
    setEnabled(true);
    showForm();
    m_view.showCastles();
    m_flow.messageClosed();
    if (auto then = std::exchange(m_afterMessage, {})) then();
}

void Merlon::subCallHiLo(std::function<void()> then) {
    setEnabled(false);
    m_afterGamble = std::move(then);
    // The gamble is a step of a round's end.
    m_flow.roundCountStarts();
    m_flow.gambleOffered();
    m_events->gambleOffered(m_state.lngScore);
    auto* hilo = new HiLo(m_state, ports(), m_flow);
    m_hilo = hilo;
    hilo->onScoreChanged = [this] {
        m_events->gambleDecided(m_state.lngScore);
        m_panel->showScoreOrZero(m_state.lngScore, true);
    };
    hilo->onUnloaded = [this, hilo](const FlowOutcome& outcome) {
        gambleClosed(outcome);
        hilo->deleteWhenIdle();
    };
    // Above the game window: clicking the disabled game window must not
    // bury the gamble that waits for the player.
    hilo->stayAbove(*this);
    hilo->load();
    hilo->showForm();
    hilo->focusSmiley();
    // The window goes when the offer runs out, after the result, or closed by
    // its frame or with this window; gambleClosed goes on from there.
}

void Merlon::gambleClosed(const FlowOutcome& outcome) {
    m_hilo = nullptr;
    if (!comeBack(outcome.back)) {
        m_afterGamble = nullptr;
        return;
    }
    // The round's end goes on once the gamble's window has finished going.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_flow.closed()) return;
            if (auto then = std::exchange(m_afterGamble, {})) then();
        },
        Qt::QueuedConnection);
}

void Merlon::subShowHiScores() {
    setEnabled(false);
    m_flow.highScoresShown(m_state.intNewHiScore == 1);
    auto* screen = new Zephhisc(m_state, ports(), m_programFolder);
    screen->onTableTaken = [this] {
        m_panel->showTopEntry(hiScoresOf(m_state));
        // A disk that refuses the file costs the saved table, not the one in
        // memory: the game goes on with it and the player is told why.
        try {
            subSaveHiScores();
        } catch (const std::system_error& error) {
            ports().dialogs.messageBox(cannotSaveHiScores(error), Buttons::Ok, Icon::None, "Merlonia");
        }
    };
    screen->onUnloaded = [this, screen] {
        hiScoresClosed(*screen);
        screen->deleteWhenIdle();
    };
    screen->stayAbove(*this);
    screen->load();
    if (ports().programEnd.ended()) {
        // The program ends at once: nothing is saved.
        delete screen;
        return;
    }
    m_hiscores = screen;
    screen->showForm();
}

void Merlon::hiScoresClosed(Zephhisc& screen) {
    m_hiscores = nullptr;
    const FlowOutcome outcome = m_flow.highScoresClosed();
    if (outcome.savesHighScore) screen.takeTable();
    comeBack(outcome.back);
}

bool Merlon::comeBack(WindowBack back) {
    if (back != WindowBack::Game) return false;
    setEnabled(true);
    m_panel->focusTakeScore();
    return true;
}

void Merlon::gameGoes(Interruption how) {
    // However the game window goes, the flow says whether the name being
    // entered is kept; the screens it opened go with it.
    const FlowOutcome outcome = m_flow.gameWindowClosed(how);
    if (outcome.savesHighScore && m_hiscores) m_hiscores->takeTable();
    closeOwnWindows();
}

} // namespace merlonia
