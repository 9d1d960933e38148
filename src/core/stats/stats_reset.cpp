#include "core/stats/stats_reset.h"

#include "core/files/files.h"
#include "core/menu/password.h"
#include "ports/dialogs.h"

namespace merlonia {

namespace {
constexpr const char* kTitle = "Reset Statistics";
}

bool confirmStatisticsReset(const MenuSession& state, Dialogs& dialogs) {
    if (state.strPassword.empty()) {
        dialogs.messageBox(std::string("Statistics can only be reset with your password.") + kLineBreak +
                               "Choose one in the start menu first.",
                           Buttons::Ok, Icon::None, kTitle);
        return false;
    }
    // Compared as the password box of the start menu compares it: what
    // Inf.log cannot hold reads as '?'.
    const std::string entry = latin1ToUtf8(utf8ToLatin1(
        dialogs.inputBox("Enter your password", "Password Entry", true, kPasswordBoxLeft, kPasswordBoxTop)));
    // Cancel gives an empty text, which is never a password.
    if (entry.empty() || entry != state.strPassword) {
        dialogs.messageBox(std::string("You entered a wrong password.") + kLineBreak +
                               "The statistics stay as they are.",
                           Buttons::Ok, Icon::None, "Wrong Password");
        return false;
    }
    return dialogs.messageBox(std::string("Reset all statistics?") + kLineBreak +
                                  "Every game counted so far is forgotten.",
                              Buttons::YesNo, Icon::None, kTitle) == kAnswerYes;
}

} // namespace merlonia
