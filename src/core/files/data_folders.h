#pragma once
// Where Merlonia's files live. The data the game only reads (pictures,
// sounds, name.log, the help) sits in the data folder; the two files it
// writes (Scores.log, Inf.log) in the writable folder. A portable copy that
// its user may write keeps both in one folder, the game's own layout; an
// installed copy, or a portable one this user cannot write, keeps the written
// files in the user's own data folder. An installed data folder is never
// chosen for writing, whoever runs the game.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace merlonia {

struct DataFolders {
    DataFolders() = default;
    // One folder for both: a program folder its user may write.
    DataFolders(std::string folder) : data(folder), writable(std::move(folder)) {} // NOLINT: implicit on purpose
    DataFolders(std::string dataFolder, std::string writableFolder)
        : data(std::move(dataFolder)), writable(std::move(writableFolder)) {}

    std::string data;     // read only: pictures, sounds, name.log, the help
    std::string writable; // Scores.log and Inf.log
};

struct FolderChoice {
    DataFolders folders;
    bool portable = false;   // the data lies beside the executable
    bool userFolder = false; // the writable folder is the user's own, to be made private on first use
    // Where this user's files may have been kept before: a portable copy's
    // folder they may no longer keep them in, or the user's data folder that
    // is now the installed data folder. Empty when they stay where they were.
    std::string movedFrom{};
};

// True when folder holds any of the files of a program folder (a picture, a
// sound, images/, the help, name.log, or a player's Scores.log or Inf.log),
// in any letter case: the executable beside it is a portable copy, however
// damaged. One file alone cannot tell, for any one of them may be the one
// that is missing.
bool holdsGameFiles(const std::filesystem::path& folder);

// True when this user may keep the game's files in folder: the folder is the
// user's own and writable, and an existing Scores.log or Inf.log can be read
// and written. A folder of another user is not the player's, however open.
bool mayKeepFilesIn(const std::filesystem::path& folder);

// exeFolder: the executable's folder. installedData: where an installed copy
// keeps its data, the most likely place first. userData: the user's data
// folder for Merlonia ($XDG_DATA_HOME/merlonia). mayKeepFiles decides whether
// a portable copy's folder is this user's (tests put root's view aside).
// userApart: where the user's files go instead when userData is the
// installed data folder (a copy installed with the prefix ~/.local).
// Looks at the disk, writes nothing.
FolderChoice chooseFolders(const std::filesystem::path& exeFolder,
                           const std::vector<std::filesystem::path>& installedData,
                           const std::filesystem::path& userData,
                           const std::function<bool(const std::filesystem::path&)>& mayKeepFiles = mayKeepFilesIn,
                           const std::filesystem::path& userApart = {});

// A sentence naming folder when it is a link that is not this user's or
// leads to a folder that is not, or a folder of another user: the player's
// files must not land in another user's place unseen. Empty otherwise (no
// such folder yet, or the user's own).
std::string foreignFolderLinkText(const std::filesystem::path& folder);

// The player files (Inf.log, Scores.log, Statistics.log) of this user in
// from, copied to the folder to when it holds none of them yet: a player
// whose folder moved takes the password, the scores and the statistics
// along. Returns what the player is told, once: where the files are kept
// now, what went along and what could not; empty when nothing was to go.
std::string takePlayerFilesAlong(const std::filesystem::path& from, const std::filesystem::path& to);

// Creates folder and any missing parent, each readable by its owner only
// (0700); an existing folder is left as it is. Throws std::system_error.
void makePrivateFolder(const std::filesystem::path& folder);

} // namespace merlonia
