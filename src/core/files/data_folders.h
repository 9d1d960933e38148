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
};

// True when folder holds any of the files of a program folder (a picture, a
// sound, images/, the help, name.log, or a player's Scores.log or Inf.log),
// in any letter case: the executable beside it is a portable copy, however
// damaged. One file alone cannot tell, for any one of them may be the one
// that is missing.
bool holdsGameFiles(const std::filesystem::path& folder);

// True when this user may keep the game's files in folder: the folder is
// writable and an existing Scores.log or Inf.log can be read and written.
// Another user's private Inf.log makes a shared folder unusable.
bool mayKeepFilesIn(const std::filesystem::path& folder);

// exeFolder: the executable's folder. installedData: where an installed copy
// keeps its data, the most likely place first. userData: the user's data
// folder for Merlonia ($XDG_DATA_HOME/merlonia). mayKeepFiles decides whether
// a portable copy's folder is this user's (tests put root's view aside).
// Looks at the disk, writes nothing.
FolderChoice chooseFolders(const std::filesystem::path& exeFolder,
                           const std::vector<std::filesystem::path>& installedData,
                           const std::filesystem::path& userData,
                           const std::function<bool(const std::filesystem::path&)>& mayKeepFiles = mayKeepFilesIn);

// A sentence naming folder when it is a link that is not this user's or
// leads to a folder that is not: the player's files must not land in
// another user's place unseen. Empty otherwise (no link, or the user's own).
std::string foreignFolderLinkText(const std::filesystem::path& folder);

// Creates folder and any missing parent, each readable by its owner only
// (0700); an existing folder is left as it is. Throws std::system_error.
void makePrivateFolder(const std::filesystem::path& folder);

} // namespace merlonia
