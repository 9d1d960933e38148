#include "core/pictures/picture_messages.h"

#include "ports/dialogs.h"
#include "ports/program_end.h"

namespace merlonia {

std::string joinLines(const std::string* lines, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += kLineBreak;
        text += lines[i];
    }
    return text;
}

void showMissingDirectory(Dialogs& dialogs, ProgramEnd& programEnd, SharedState& state) {
    state.varMsgLine[0] = "A directory, required for Merlonia to work,";
    state.varMsgLine[1] = "is missing or corrupt. Reinstall Merlonia";
    state.varMsgLine[2] = "from the installation diskettes or CD-ROM!";
    dialogs.messageBox(joinLines(state.varMsgLine.data(), 3), Buttons::Ok, Icon::Information, "Missing Directory");
    programEnd.endNow();
}

std::string missingFileTitle(const std::string& path) { return "Missing File ( " + path + " )"; }

void showCorruptPicture(Dialogs& dialogs, SharedState& state, const std::string& fileName, const std::string& path) {
    state.varMsgLine[0] = "A required picture file " + fileName;
    state.varMsgLine[1] = "could not be found or is corrupt. Although";
    state.varMsgLine[2] = "you can continue to play, we recommend to";
    state.varMsgLine[3] = "reinstall Merlonia from the installation";
    state.varMsgLine[4] = "diskettes or CD-ROM.";
    dialogs.messageBox(joinLines(state.varMsgLine.data(), 5), Buttons::Ok, Icon::Information, missingFileTitle(path));
}

} // namespace merlonia
