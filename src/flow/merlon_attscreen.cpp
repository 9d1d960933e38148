// The game window's side of the message screen.
#include <QLabel>
#include <memory>

#include "flow/message_screen.h"
#include "game/merlon_window.h"
#include "platform/ports.h"
#include "platform/program_end.h"
#include "platform/time_port.h"

namespace merlonia {

void Merlon::subShowAttScreen(const std::string& message) {
    m_state.intAttScreen = 0;
    hide();
    setEnabled(false);
    auto* screen = new Zephmess(m_state, ports(), *this);
    screen->setAttribute(Qt::WA_DeleteOnClose, false);
    screen->load();
    if (ports().programEnd.ended()) {
        screen->deleteWhenIdle();
        return;
    }
    screen->LbMessage->setText(QString::fromStdString(message));
    screen->showForm();
    // The screen closes itself; closing the game window meanwhile (state 2)
    // ends the wait as well.
    waitUntil([this] { return m_state.intAttScreen != 0; });
    screen->unload();
    screen->deleteWhenIdle();
}

} // namespace merlonia
