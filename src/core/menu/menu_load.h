#pragma once
// What the start menu works out when it loads: whether the screen can show
// the game, whether there are high scores to erase, whose pictures the tour
// shows, and the menu's help text.
#include <filesystem>
#include <string>

#include "core/menu/menu_session.h"
#include "core/text/translate.h"

namespace merlonia {

class Dialogs;
class ProgramEnd;

inline constexpr std::size_t kNameRecordLength = 40;

// The error the menu reports for a name.log without "@": what the system
// says when a text is cut at position -1.
inline constexpr const char* kInvalidArgumentText =
    MERLONIA_TRANSLATE_NOOP("Zephmenu", "Invalid procedure call or argument");
inline constexpr const char* kProgramTitle = "Merlonia";

struct DisplayCheck {
    bool programEnded = false; // the screen has too few colours: nothing more is loaded
    std::string screenText;    // the text of LbScreen
};

// Fewer than 8 bits per pixel ends the program after a message; 8 bits gets
// a piece of advice, on the first load of a run only.
DisplayCheck checkDisplay(int bitsPerPixel, bool firstLoad, Dialogs& dialogs, ProgramEnd& programEnd);

// True when there is nothing to erase: the scores file is empty or missing.
bool scoresFileEmpty(const std::filesystem::path& folder);

// The person name and the picture-show title from name.log into
// strFirstName and strShowTitle. A missing file is created empty when
// mayCreate (a folder the game keeps its files in), else it reads as an empty
// record: a read-only data folder is never written. A failure is shown in a
// box and the steps after it still run.
void readShowNames(const std::filesystem::path& folder, MenuSession& state, Dialogs& dialogs, bool mayCreate = true);

// The text of name.log's record: padding of spaces or zero bytes removed.
std::string nameRecordText(const std::string& record);

// The split of name.log's text (spaces and padding already removed) at its
// first "@". Returns false, changing nothing but strShowTitle, when there is
// no "@".
bool splitShowNames(const std::string& latin1Text, MenuSession& state);

// The text of LbContents, which names the person twice.
std::string menuHelpText(const MenuSession& state);

} // namespace merlonia
