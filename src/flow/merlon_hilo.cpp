// The game window's side of the Hi-Lo gamble.
#include <QPushButton>

#include "flow/hilo_window.h"
#include "game/merlon_window.h"
#include "platform/ports.h"
#include "platform/time_port.h"

namespace merlonia {

void Merlon::subCallHiLo() {
    setEnabled(false);
    auto* hilo = new HiLo(m_state, ports(), *this);
    hilo->load();
    hilo->showForm();
    hilo->CmdDouble->setFocus();
    // The window sets the flag when the offer runs out, after the result, and
    // when it is closed by its frame; its unload ends the wait in any case.
    waitUntil([this, hilo] { return m_state.intHiLoDone == 1 || !hilo->isLoaded(); });
    if (hilo->isLoaded()) hilo->unload();
    hilo->deleteWhenIdle();
}

} // namespace merlonia
