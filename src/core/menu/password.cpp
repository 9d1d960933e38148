#include "core/menu/password.h"

#include <cerrno>
#include <system_error>

#include "core/files/file_messages.h"
#include "core/files/files.h"
#include "core/menu/menu_load.h"
#include "core/text/translate.h"
#include "ports/dialogs.h"
#include "ports/program_end.h"

namespace merlonia {

namespace {

constexpr char kSpacesMessage[] = MERLONIA_TRANSLATE_NOOP("Password", "Leading or trailing spaces are not allowed");
constexpr char kTooLongMessage[] = MERLONIA_TRANSLATE_NOOP("Password", "Password cannot have more then 10 characters!");

// The prompt and title are sources of the catalogue, translated here.
std::string askPassword(Dialogs& dialogs, const char* prompt, const char* title) {
    // The file holds one byte per character: what cannot be stored is made
    // '?' right away, so a typed password compares as it will read back.
    return latin1ToUtf8(utf8ToLatin1(dialogs.inputBox(translate("Password", prompt), translate("Password", title), true,
                                                      kPasswordBoxLeft, kPasswordBoxTop)));
}

// The answer of a Yes/No box, as its code in decimal, the way it is kept.
// The text and title are sources of the catalogue; the text breaks its lines
// with "\n".
std::string askYesNo(Dialogs& dialogs, const char* text, const char* title) {
    return std::to_string(dialogs.messageBox(boxLines(translate("Password", text)), Buttons::YesNo, Icon::None,
                                             translate("Password", title)));
}

const std::string kNo = std::to_string(kAnswerNo);
const std::string kYes = std::to_string(kAnswerYes);

void tell(Dialogs& dialogs, const std::string& text) {
    dialogs.messageBox(text, Buttons::Ok, Icon::None, kProgramTitle);
}

} // namespace

std::filesystem::path passwordFile(const std::filesystem::path& folder) { return findFile(folder, "Inf.log"); }

std::string passwordRecord(const std::string& password) {
    std::string record(kInfRecordLength, '\0');
    record.replace(kPasswordOffset, kPasswordWidth, padField(utf8ToLatin1(password), kPasswordWidth));
    return record;
}

std::string passwordFromRecord(const std::string& record) {
    if (record.size() <= kPasswordOffset) return {};
    return latin1ToUtf8(trimSpaces(record.substr(kPasswordOffset, kPasswordWidth)));
}

PasswordProblem checkPassword(const std::string& password) {
    if (!password.empty() && (password.front() == ' ' || password.back() == ' ')) {
        return PasswordProblem::LeadingOrTrailingSpace;
    }
    if (password.empty()) return PasswordProblem::Empty;
    if (utf8ToLatin1(password).size() > kPasswordWidth) return PasswordProblem::TooLong;
    return PasswordProblem::None;
}

bool storePassword(const std::filesystem::path& folder, const std::string& password, Dialogs& dialogs) {
    try {
        // The file is one record: nothing else in it is worth keeping, so the
        // lock only keeps another copy's sweep of killed saves (at its start)
        // off this save's temporary. A copy holding it is in the middle of a
        // few milliseconds' save or sweep, not worth freezing the menu for:
        // should its sweep catch the temporary, this save fails with a
        // message and the old password stays.
        const FolderLock lock(folder, LockWait::None);
        replaceFile(passwordFile(folder), passwordRecord(password), CreateMode::OwnerOnly);
        return true;
    } catch (const std::system_error& error) {
        tell(dialogs, cannotSaveMessage(Saved::Password, passwordFile(folder), error));
        return false;
    }
}

StartupCheck runPasswordStartupCheck(const std::filesystem::path& folder, MenuSession& state, Dialogs& dialogs,
                                     ProgramEnd& programEnd) {
    const std::filesystem::path file = passwordFile(folder);
    try {
        // Past the end of a short file the record reads as spaces, as the
        // other record files do, so no zero byte ever joins the password.
        state.strPassword = passwordFromRecord(readRecord(file, kInfRecordLength, 1, CreateMode::OwnerOnly, ' '));
        // A password file others may read is made private again.
        restrictToOwner(file);
        const auto length = fileLength(file);
        if (!length) throw std::system_error(ENOENT, std::generic_category(), "read " + file.string());
        // A file cut inside its password field holds no password worth the
        // name: the right one would be refused for ever. Nor does an empty
        // field, which the rules never store. Either way a new one is asked for.
        if (*length < kPasswordOffset + kPasswordWidth) state.strPassword.clear();
        if (*length != 0 && !state.strPassword.empty()) return StartupCheck::PasswordStored;
    } catch (const std::system_error& error) {
        tell(dialogs, error.what());
        return StartupCheck::Failed;
    }

    const char* question = MERLONIA_TRANSLATE_NOOP("Password", "You need to enter a password.\n"
                                                               "before you can play Merlonia.\n"
                                                               "This password will be used to\n"
                                                               "enable the 'Erase High Scores'\n"
                                                               "button.\n"
                                                               "Would you like to do this now?");
    for (;;) {
        state.strEntry = askYesNo(dialogs, question, MERLONIA_TRANSLATE_NOOP("Password", "Password"));
        if (state.strEntry == kNo) {
            programEnd.endNow();
            return StartupCheck::ProgramEnded;
        }
        const std::string before = state.strPassword;
        state.strPassword =
            askPassword(dialogs, MERLONIA_TRANSLATE_NOOP("Password", "Enter your password (max. 10 characters)"),
                        MERLONIA_TRANSLATE_NOOP("Password", "Password Entry"));
        switch (checkPassword(state.strPassword)) {
        case PasswordProblem::LeadingOrTrailingSpace: tell(dialogs, translate("Password", kSpacesMessage)); continue;
        case PasswordProblem::Empty: continue;
        case PasswordProblem::TooLong: tell(dialogs, translate("Password", kTooLongMessage)); continue;
        case PasswordProblem::None: break;
        }
        if (storePassword(folder, state.strPassword, dialogs)) return StartupCheck::PasswordStored;
        // Nothing was stored: without a password the program is not used,
        // so the question comes again (No still ends the program).
        state.strPassword = before;
    }
}

PasswordButtonResult runPasswordButton(const std::filesystem::path& folder, MenuSession& state, Dialogs& dialogs) {
    for (;;) {
        state.strEntry = askPassword(dialogs, MERLONIA_TRANSLATE_NOOP("Password", "Enter your password"),
                                     MERLONIA_TRANSLATE_NOOP("Password", "Password Entry"));
        // Cancel gives an empty text, which is never a password, whatever the
        // file holds.
        if (state.strEntry.empty() || state.strEntry != state.strPassword) {
            state.strEntry = askYesNo(
                dialogs,
                MERLONIA_TRANSLATE_NOOP("Password", "You entered a wrong password.\nWould you like to try again?"),
                MERLONIA_TRANSLATE_NOOP("Password", "Wrong Password"));
            if (state.strEntry == kYes) continue;
            return PasswordButtonResult::FocusStart;
        }
        state.strEntry = askYesNo(
            dialogs, MERLONIA_TRANSLATE_NOOP("Password", "Would you like to enable\nthe 'Erase High Scores' button?"),
            MERLONIA_TRANSLATE_NOOP("Password", "Orvanel"));
        if (state.strEntry == kYes) return PasswordButtonResult::EnableEraseFocus;
        state.strEntry =
            askYesNo(dialogs, MERLONIA_TRANSLATE_NOOP("Password", "Would you like to change your password"),
                     MERLONIA_TRANSLATE_NOOP("Password", "Change Password"));
        if (state.strEntry == kNo) return PasswordButtonResult::FocusStart;

        state.strEntry =
            askPassword(dialogs, MERLONIA_TRANSLATE_NOOP("Password", "Enter your new password (max. 10 characters)"),
                        MERLONIA_TRANSLATE_NOOP("Password", "New Password Entry"));
        switch (checkPassword(state.strEntry)) {
        case PasswordProblem::LeadingOrTrailingSpace: tell(dialogs, translate("Password", kSpacesMessage)); continue;
        case PasswordProblem::Empty: continue;
        case PasswordProblem::TooLong: tell(dialogs, translate("Password", kTooLongMessage)); continue;
        case PasswordProblem::None: break;
        }
        if (storePassword(folder, state.strEntry, dialogs)) state.strPassword = state.strEntry;
        return PasswordButtonResult::FocusStart;
    }
}

EraseResult eraseHighScores(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::remove(findFile(folder, "scores.log"), error);
    return error ? EraseResult::Failed : EraseResult::Erased;
}

} // namespace merlonia
