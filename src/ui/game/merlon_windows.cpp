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
// A window that has been unloaded goes once none of its waits runs.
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
    m_flow.gameWindowClosed(Interruption::ProgramEnds);
    closeOwnWindows();
}

void Merlon::closeOwnWindows() {
    for (Form* window : {static_cast<Form*>(m_hiscores.data()), static_cast<Form*>(m_hilo.data()),
                         static_cast<Form*>(m_message.data())}) {
        if (window && window->isLoaded()) window->unload();
    }
}

void Merlon::subShowAttScreen(const std::string& message) {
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
    screen->setMessage(message);
    screen->showForm();
    // The screen closes itself; closing the game window meanwhile ends the
    // wait as well.
    waitUntil([this] { return !m_flow.messageUp(); });
}

void Merlon::messageScreenClosed() {
    m_message = nullptr;
    // A game window closed meanwhile is not brought back.
    if (m_flow.closed()) return;
    setEnabled(true);
    showForm();
    m_view.showCastles();
    m_flow.messageClosed();
}

void Merlon::subCallHiLo() {
    setEnabled(false);
    m_flow.gambleOffered();
    m_events->gambleOffered(m_state.lngScore);
    auto* hilo = new HiLo(m_state, ports(), m_flow);
    m_hilo = hilo;
    hilo->onScoreChanged = [this] {
        m_events->gambleDecided(m_state.lngScore);
        m_panel->showScoreOrZero(m_state.lngScore);
        m_panel->LbScore->repaint();
    };
    hilo->onUnloaded = [this, hilo] {
        gambleClosed();
        hilo->deleteWhenIdle();
    };
    // Above the game window: clicking the disabled game window must not
    // bury the gamble that waits for the player.
    hilo->stayAbove(*this);
    hilo->load();
    hilo->showForm();
    hilo->focusSmiley();
    // The window goes when the offer runs out, after the result, or closed by
    // its frame or with this window; the flow says which.
    waitUntil([this] { return !m_flow.inGamble(); });
    if (m_hilo) m_hilo->unload();
}

void Merlon::gambleClosed() {
    m_hilo = nullptr;
    if (m_flow.closed()) return;
    setEnabled(true);
    m_panel->Pictakescore->setFocus();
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
        hiScoresClosed();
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

void Merlon::hiScoresClosed() {
    m_hiscores = nullptr;
    m_flow.highScoresClosed();
    if (m_flow.closed()) return;
    setEnabled(true);
    m_panel->Pictakescore->setFocus();
}

} // namespace merlonia
