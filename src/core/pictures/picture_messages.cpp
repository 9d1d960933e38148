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

void showMissingDirectory(Dialogs& dialogs, ProgramEnd& programEnd) {
    const std::string lines[] = {"A directory, required for Merlonia to work,",
                                 "is missing or corrupt. Reinstall Merlonia",
                                 "from the installation diskettes or CD-ROM!"};
    dialogs.messageBox(joinLines(lines, 3), Buttons::Ok, Icon::Information, "Missing Directory");
    programEnd.endNow();
}

std::string missingFileTitle(const std::string& path) { return "Missing File ( " + path + " )"; }

void showCorruptPicture(Dialogs& dialogs, const std::string& fileName, const std::string& path) {
    const std::string lines[] = {"A required picture file " + fileName, "could not be found or is corrupt. Although",
                                 "you can continue to play, we recommend to",
                                 "reinstall Merlonia from the installation", "diskettes or CD-ROM."};
    dialogs.messageBox(joinLines(lines, 5), Buttons::Ok, Icon::Information, missingFileTitle(path));
}

} // namespace merlonia
