/*
 * Prepares what the start menu shows and reports trouble in message boxes. The names take the
 * longest path: readShowNames reads a record, nameRecordText strips its padding, and
 * splitShowNames writes the two parts into the MenuSession. menuHelpText reads strFirstName back
 * from that session, so the names have to be read before it is called.
 */
#include "core/menu/menu_load.h"

#include <array>
#include <system_error>

#include "core/files/files.h"
#include "core/pictures/picture_messages.h"
#include "core/text/translate.h"
#include "ports/dialogs.h"
#include "ports/program_end.h"

namespace merlonia {

namespace {

// Shows the text just as it comes, so a caller translates its own messages first.
void showFailure(Dialogs& dialogs, const std::string& description) {
    dialogs.messageBox(description, Buttons::Ok, Icon::None, kProgramTitle);
}

} // namespace

DisplayCheck checkDisplay(int bitsPerPixel, bool firstLoad, Dialogs& dialogs, ProgramEnd& programEnd) {
    DisplayCheck result;
    if (bitsPerPixel < 8) {
        dialogs.messageBox(boxLines(translate("Zephmenu", "Merlonia cannot run in 16 color mode.\n"
                                                          "Change your screen setting to at least\n"
                                                          "256 colors. If your graphic card does not\n"
                                                          "support at least 256 colors, you need to\n"
                                                          "upgrade to a better graphic card.")),
                           Buttons::Ok, Icon::Information, translate("Zephmenu", "Screen Setting"));
        // The flag and the return follow because the caller has to learn that it must load nothing
        // more, should endNow come back.
        programEnd.endNow();
        result.programEnded = true;
        return result;
    }
    const std::string bits = std::to_string(bitsPerPixel);
    if (bitsPerPixel == 8) {
        if (firstLoad) {
            dialogs.messageBox(boxLines(translate("Zephmenu", "Your display is currently set to\n"
                                                              "256 colors. If your graphic card\n"
                                                              "supports any settings higher than\n"
                                                              "the current one we recommend to\n"
                                                              "change it. Since Merlonia uses\n"
                                                              "24-bit image files you will enjoy the\n"
                                                              "highest viewing quality only if your\n"
                                                              "display is set to 24-bit color.")),
                               Buttons::Ok, Icon::Information, translate("Zephmenu", "Merlonia Screen Setting"));
        }
        result.screenText = arg(translate("Zephmenu", "Screen Setting: %1 bit color (256 colors)"), {bits});
    } else {
        result.screenText = arg(translate("Zephmenu", "Screen Setting: %1 bit color"), {bits});
    }
    return result;
}

bool scoresFileEmpty(const std::filesystem::path& folder) {
    const auto length = fileLength(findFile(folder, "scores.log"));
    return !length || *length == 0;
}

// The search set is built with an explicit length of 2, as a plain literal would end at its zero
// byte and leave only the space. Spaces and zero bytes at the end thus go together, in whatever
// order they are mixed.
std::string nameRecordText(const std::string& record) {
    // The record is padded with spaces, or with zero bytes where the file is
    // shorter than a record: neither is part of the text.
    const auto end = record.find_last_not_of(std::string(" \0", 2));
    // A record of nothing but padding finds no last character and gives an empty text.
    return trimSpaces(end == std::string::npos ? std::string() : record.substr(0, end + 1));
}

bool splitShowNames(const std::string& latin1Text, MenuSession& state) {
    const auto at = latin1Text.find('@');
    if (at == std::string::npos) {
        // Cutting the name off at a position before the text fails, so the
        // name stays what it was and the title takes the text from its start.
        state.strShowTitle = state.strFirstName + latin1ToUtf8(trimSpaces(latin1Text.substr(0, 40)));
        return false;
    }
    // The name is set first because the title begins with it. "Ann@'s Trip" gives the name "Ann"
    // and the title "Ann's Trip"; no space is put between the parts.
    state.strFirstName = latin1ToUtf8(latin1Text.substr(0, at));
    // The cut to 40 comes before the conversion, while a character is still one byte, so it cannot
    // split one. An "@" at the very end is fine: substr at the text's length gives an empty
    // string.
    state.strShowTitle = state.strFirstName + latin1ToUtf8(trimSpaces(latin1Text.substr(at + 1, 40)));
    return true;
}

void readShowNames(const std::filesystem::path& folder, MenuSession& state, Dialogs& dialogs, bool mayCreate) {
    std::string text;
    try {
        const std::filesystem::path file = findFile(folder, "name.log");
        // When nothing may be created, the file's length is asked first, so a missing file skips
        // the read and text stays empty.
        if (mayCreate || fileLength(file)) text = nameRecordText(readRecord(file, kNameRecordLength, 1));
    } catch (const std::system_error& error) {
        showFailure(dialogs, error.what());
    }
    // Runs after a failed read too. The text is then empty and has no "@", so this second box
    // follows the one with the read error.
    if (!splitShowNames(text, state)) showFailure(dialogs, translate("Zephmenu", kInvalidArgumentText));
}

std::string menuHelpText(const MenuSession& state) {
    // Both "%1" places take the same single argument.
    return arg(translate("Zephmenu", "Click on the 'Start Game' button to start Merlonia. If you would like to erase "
                                     "the high scores or change your password, click on the 'Password' button. To "
                                     "watch %1's pictures click on the '%1' button."),
               {state.strFirstName});
}

} // namespace merlonia
