/*
 * Builds the texts and titles of the picture boxes and shows them through the Dialogs port. Each
 * text is translated whole, then filled in where it has a %1, and last passed through boxLines. A
 * missing folder ends the program after its box, while a corrupt picture only informs the player.
 */
#include "core/pictures/picture_messages.h"

#include "core/text/translate.h"
#include "ports/dialogs.h"
#include "ports/program_end.h"

namespace merlonia {

std::string joinLines(const std::string* lines, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        // The break goes before each line but the first, so none trails; a count of 0 gives an
        // empty text.
        if (i > 0) text += kLineBreak;
        text += lines[i];
    }
    return text;
}

void showMissingDirectory(Dialogs& dialogs, ProgramEnd& programEnd) {
    dialogs.messageBox(boxLines(translate("Pictures", "A directory, required for Merlonia to work,\n"
                                                      "is missing or corrupt. Reinstall Merlonia\n"
                                                      "from the installation diskettes or CD-ROM!")),
                       Buttons::Ok, Icon::Information, translate("Pictures", "Missing Directory"));
    programEnd.endNow();
}

std::string missingFileTitle(const std::string& path) {
    return arg(translate("Pictures", "Missing File ( %1 )"), {path});
}

void showCorruptPicture(Dialogs& dialogs, const std::string& fileName, const std::string& path) {
    // The name goes in after translation, so the text looked up is the same for every picture.
    dialogs.messageBox(boxLines(arg(translate("Pictures", "A required picture file %1\n"
                                                          "could not be found or is corrupt. Although\n"
                                                          "you can continue to play, we recommend to\n"
                                                          "reinstall Merlonia from the installation\n"
                                                          "diskettes or CD-ROM."),
                                    {fileName})),
                       Buttons::Ok, Icon::Information, missingFileTitle(path));
}

} // namespace merlonia
