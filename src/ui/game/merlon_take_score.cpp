// The Take Score control, and the title toggle of the bottom panel.

#include "core/game/rounds.h"
#include "core/game/shared_state.h"
#include "kit/translated.h"
#include "ports/dialogs.h"
#include "ports/ports.h"
#include "ui/game/merlon_window.h"

namespace merlonia {

namespace {
bool leftOrRight(Qt::MouseButtons buttons) { return buttons & (Qt::LeftButton | Qt::RightButton); }
} // namespace

void Merlon::wireTakeScore() {
    // Only the frame beeps at a press the game does not take now; the
    // picture looks pressed whatever the game does with the click.
    m_panel->onTakeScoreDown = [this](ScorePanel::TakeScoreArea area, Qt::MouseButtons buttons) {
        if (area == ScorePanel::TakeScoreArea::Frame && !m_flow.takesScore()) {
            ports().dialogs.beep();
        } else if (leftOrRight(buttons)) {
            m_panel->showTakeScorePressed(true);
        }
    };
    m_panel->onTakeScoreUp = [this](ScorePanel::TakeScoreArea area, Qt::MouseButtons buttons) {
        if ((area == ScorePanel::TakeScoreArea::Picture || m_flow.takesScore()) && leftOrRight(buttons))
            m_panel->showTakeScorePressed(false);
    };
    m_panel->onTakeScoreClick = [this] { cmdtakescore_Click(); };
    m_panel->onDoubleClick = [this] { SSPanel1_DblClick(); };
}

void Merlon::cmdtakescore_Click() {
    m_keys.dropHint();
    m_round.cmdtakescore_Click();
}

void Merlon::SSPanel1_DblClick() { setWindowTitle(translated("Merlon", toggledTitle(m_state))); }

} // namespace merlonia
