// The game window's side of the high-score screen.
#include "game/merlon_window.h"
#include "platform/ports.h"
#include "platform/program_end.h"
#include "scores/hiscore_window.h"

namespace merlonia {

void Merlon::subShowHiScores() {
    setEnabled(false);
    // The screen enables this window again when it goes, and deletes itself.
    auto* screen = new Zephhisc(m_state, ports(), *this);
    screen->load();
    if (ports().programEnd.ended()) {
        screen->deleteLater();
        return;
    }
    screen->showForm();
}

} // namespace merlonia
