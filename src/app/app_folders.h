#pragma once
// This copy of the game's folders: where its data lies (beside the
// executable, or where it was installed) and where this user's files go.
#include "core/files/data_folders.h"

namespace merlonia {

class Dialogs;

// Looks, writes nothing: safe for --paths.
FolderChoice locateFolders();

// Makes the user's own folder on first use, readable by its owner only. A
// failure is told in a box that says what to do, and the game goes on. A
// user folder that is another user's link is refused with a box that names
// it: the player's files are then kept for this run only, in a private
// temporary folder that choice names from then on. When the player's folder
// moved, the player's own files are taken along to the new one, once, and
// the player is told.
void prepareWritableFolder(FolderChoice& choice, Dialogs& dialogs);

} // namespace merlonia
