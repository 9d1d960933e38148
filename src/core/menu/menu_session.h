#pragma once
// What the start menu learns at its loads and keeps for the rest of the run:
// the password that guards Erase High Scores and Reset Statistics, the
// player's last answer in its dialogs, and whose pictures the tour shows.
#include <string>

namespace merlonia {

struct MenuSession {
    std::string strPassword;  // as Inf.log holds it, read at each activation of the menu
    std::string strEntry;     // the last answer of the password dialogs, a typed text or a button's code
    std::string strFirstName; // from name.log: the tour button's caption and the menu's help text
    std::string strShowTitle; // from name.log: the tour's title
};

} // namespace merlonia
