#pragma once
// The password that guards the Erase High Scores button, kept in Inf.log,
// and the dialogs around it. The dialogs run here, over the ports; the menu
// window only carries out what they decide.
#include <filesystem>
#include <string>

#include "core/menu/menu_session.h"

namespace merlonia {

class Dialogs;
class ProgramEnd;

inline constexpr std::size_t kInfRecordLength = 48;
inline constexpr std::size_t kPasswordOffset = 18;
inline constexpr std::size_t kPasswordWidth = 10;
// Where the password boxes appear on the screen, in twips.
inline constexpr int kPasswordBoxLeft = 2050;
inline constexpr int kPasswordBoxTop = 2400;

std::filesystem::path passwordFile(const std::filesystem::path& folder);

// A record of Inf.log: zero bytes around the password field.
std::string passwordRecord(const std::string& password);
// The password of a record, spaces around it removed (zero bytes stay).
std::string passwordFromRecord(const std::string& record);

enum class PasswordProblem { None, Empty, LeadingOrTrailingSpace, TooLong };
// In the order the dialogs test them: spaces first, then empty, then length.
PasswordProblem checkPassword(const std::string& password);

// Stores the password; on failure shows the system's description in a box
// and returns false, leaving the file as it was.
bool storePassword(const std::filesystem::path& folder, const std::string& password, Dialogs& dialogs);

enum class StartupCheck {
    PasswordStored, // enable CmdPassword and go on with the activation
    Failed,         // Inf.log could not be read: the activation ends here
    ProgramEnded,   // the player declined to choose a password
};
// Run at every activation of the menu: reads the stored password and, when
// there is none yet, insists on one.
StartupCheck runPasswordStartupCheck(const std::filesystem::path& folder, MenuSession& state, Dialogs& dialogs,
                                     ProgramEnd& programEnd);

enum class PasswordButtonResult {
    FocusStart,       // put the focus on CmdStart
    EnableEraseFocus, // enable CmdHighScore and put the focus on it
};
// The Password button: the password first, then enabling the Erase High
// Scores button or changing the password.
PasswordButtonResult runPasswordButton(const std::filesystem::path& folder, MenuSession& state, Dialogs& dialogs);

enum class EraseResult {
    Erased, // disable CmdHighScore and CmdPassword
    Failed, // the scores file is still there: both buttons stay as they are
};
// Deletes the scores file, without asking. A file that is not there counts
// as erased.
EraseResult eraseHighScores(const std::filesystem::path& folder);

} // namespace merlonia
