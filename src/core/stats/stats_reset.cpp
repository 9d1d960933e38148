/*
 * Leads from a check that a password exists, through the password entry, to a last Yes or No,
 * returning false at the first step that fails and changing no statistics itself.
 */
#include "core/stats/stats_reset.h"

#include "core/files/files.h"
#include "core/menu/password.h"
#include "core/text/translate.h"
#include "ports/dialogs.h"

namespace merlonia {

namespace {
std::string title() { return translate("Statistics", "Reset Statistics"); }
} // namespace

bool confirmStatisticsReset(const MenuSession& state, Dialogs& dialogs) {
    // Leaves before asking: with no password stored no entry could get through, because the test
    // further down turns down an empty entry as well.
    if (state.strPassword.empty()) {
        dialogs.messageBox(boxLines(translate("Statistics", "Statistics can only be reset with your password.\n"
                                                            "Choose one in the start menu first.")),
                           Buttons::Ok, Icon::None, title());
        return false;
    }
    // Compared as the password box of the start menu compares it: what
    // Inf.log cannot hold reads as '?'.
    const std::string entry = latin1ToUtf8(utf8ToLatin1(dialogs.inputBox(translate("Password", "Enter your password"),
                                                                         translate("Password", "Password Entry"), true,
                                                                         kPasswordBoxLeft, kPasswordBoxTop)));
    // Cancel gives an empty text, which is never a password.
    if (entry.empty() || entry != state.strPassword) {
        // Cancelling the password box ends here too, so it shows the same message as a wrong
        // password.
        dialogs.messageBox(
            boxLines(translate("Statistics", "You entered a wrong password.\nThe statistics stay as they are.")),
            Buttons::Ok, Icon::None, translate("Password", "Wrong Password"));
        return false;
    }
    // Any answer but Yes gives false, so the caller must erase only on true.
    return dialogs.messageBox(
               boxLines(translate("Statistics", "Reset all statistics?\nEvery game counted so far is forgotten.")),
               Buttons::YesNo, Icon::None, title()) == kAnswerYes;
}

} // namespace merlonia
