#pragma once
// "Reset statistics" is guarded as Erase High Scores is: by the password in
// Inf.log, asked for in the game's masked box, then a last Yes or No.
#include "core/menu/menu_session.h"

namespace merlonia {

class Dialogs;

// True when the player gave the password and then said Yes. Without a
// password chosen (the start menu asks for one) nothing can be reset.
bool confirmStatisticsReset(const MenuSession& state, Dialogs& dialogs);

} // namespace merlonia
