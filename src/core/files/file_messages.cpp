#include "core/files/file_messages.h"

#include <cerrno>

#include "core/files/file_io.h"
#include "core/text/translate.h"
#include "ports/dialogs.h"

namespace merlonia {

namespace {

// The system's own description, as a sentence goes on after a colon.
std::string plainReason(const std::system_error& error) {
    std::string reason = error.code().message();
    if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z' &&
        (reason.size() < 2 || !(reason[1] >= 'A' && reason[1] <= 'Z'))) {
        reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
    }
    return reason;
}

std::string advice(const std::system_error& error, const std::string& file) {
    const char* text = nullptr;
    switch (error.code().value()) {
    case EACCES:
    case EPERM: text = "Give your user the right to write %1 in that folder. The game goes on."; break;
    case EROFS: text = "That disk is read-only, so %1 cannot be written there. The game goes on."; break;
    case ENOSPC:
    case EDQUOT: text = "Free some space on that disk for %1. The game goes on."; break;
    default: text = "%1 could not be written there. The game goes on."; break;
    }
    return arg(translate("Files", text), {file});
}

// Whole sentences for each thing saved, so that each language can say it
// its own way.
struct SaveTexts {
    const char* ownProblem; // %1: what is wrong with the file itself
    const char* inFolder;   // %1: the folder, %2: the system's reason
};

SaveTexts saveTexts(Saved what) {
    switch (what) {
    case Saved::HighRun:
        return {MERLONIA_TRANSLATE_NOOP("Files", "Merlonia cannot save the high run. %1\nThe game goes on."),
                MERLONIA_TRANSLATE_NOOP("Files", "Merlonia cannot save the high run in %1: %2.")};
    case Saved::Password:
        return {MERLONIA_TRANSLATE_NOOP("Files", "Merlonia cannot save your password. %1\nThe game goes on."),
                MERLONIA_TRANSLATE_NOOP("Files", "Merlonia cannot save your password in %1: %2.")};
    case Saved::HighScores: break;
    }
    return {MERLONIA_TRANSLATE_NOOP("Files", "Merlonia cannot save the high scores. %1\nThe game goes on."),
            MERLONIA_TRANSLATE_NOOP("Files", "Merlonia cannot save the high scores in %1: %2.")};
}

} // namespace

std::string cannotSaveMessage(Saved what, const std::filesystem::path& file, const std::system_error& error) {
    const SaveTexts texts = saveTexts(what);
    // The game's own checks (a link that is not the player's, a pipe in the
    // file's place) say what is wrong with the file itself; advice about
    // the folder's rights would send the player the wrong way.
    if (const auto* own = dynamic_cast<const FileError*>(&error))
        return boxLines(arg(translate("Files", texts.ownProblem), {own->what()}));
    return arg(translate("Files", texts.inFolder), {file.parent_path().string(), plainReason(error)}) + kLineBreak +
           advice(error, file.filename().string());
}

std::string cannotCreateFolderMessage(const std::filesystem::path& folder, const std::system_error& error) {
    return boxLines(arg(translate("Files", "Merlonia cannot create its folder %1: %2.\n"
                                           "It keeps your high scores and your password there.\n"
                                           "Make sure you may write in %3, then start Merlonia again."),
                        {folder.string(), plainReason(error), folder.parent_path().string()}));
}

} // namespace merlonia
