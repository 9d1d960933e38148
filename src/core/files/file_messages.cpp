#include "core/files/file_messages.h"

#include <cerrno>

#include "core/files/file_io.h"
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
    switch (error.code().value()) {
    case EACCES:
    case EPERM: return "Give your user the right to write " + file + " in that folder. The game goes on.";
    case EROFS: return "That disk is read-only, so " + file + " cannot be written there. The game goes on.";
    case ENOSPC:
    case EDQUOT: return "Free some space on that disk for " + file + ". The game goes on.";
    default: return file + " could not be written there. The game goes on.";
    }
}

} // namespace

std::string cannotSaveMessage(const std::string& what, const std::filesystem::path& file,
                              const std::system_error& error) {
    // The game's own checks (a link that is not the player's, a pipe in the
    // file's place) say what is wrong with the file itself; advice about
    // the folder's rights would send the player the wrong way.
    if (const auto* own = dynamic_cast<const FileError*>(&error))
        return "Merlonia cannot save " + what + ". " + own->what() + kLineBreak + "The game goes on.";
    return "Merlonia cannot save " + what + " in " + file.parent_path().string() + ": " + plainReason(error) + "." +
           kLineBreak + advice(error, file.filename().string());
}

std::string cannotCreateFolderMessage(const std::filesystem::path& folder, const std::system_error& error) {
    return "Merlonia cannot create its folder " + folder.string() + ": " + plainReason(error) + "." + kLineBreak +
           "It keeps your high scores and your password there." + kLineBreak + "Make sure you may write in " +
           folder.parent_path().string() + ", then start Merlonia again.";
}

} // namespace merlonia
