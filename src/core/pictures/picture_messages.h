#pragma once
// The messages about picture files that several windows share.
#include <string>

namespace merlonia {

class Dialogs;
class ProgramEnd;

// Lines joined with the game's line break.
std::string joinLines(const std::string* lines, int count);

// The title of every box about a file the game needs: "Missing File ( <path> )".
std::string missingFileTitle(const std::string& path);

// "Missing Directory": a folder the game needs is gone; the program ends when
// the box is closed.
void showMissingDirectory(Dialogs& dialogs, ProgramEnd& programEnd);

// "Missing File ( <path> )" for a picture that cannot be read as a picture.
void showCorruptPicture(Dialogs& dialogs, const std::string& fileName, const std::string& path);

} // namespace merlonia
