/*
 * Works out where the game reads its data and where the player's files are written, and helps a
 * player whose files have to move. chooseFolders combines the tests for a portable copy, an
 * installed folder and a folder the user may write into one FolderChoice. Its movedFrom and
 * writable folder fit the two arguments of takePlayerFilesAlong, which copies the files and words
 * the message. The writable folder must exist before that copying, so makePrivateFolder comes
 * first: replaceFile puts its temporary there and fails without it. No state is kept between
 * calls; the disk is asked afresh.
 */
#include "core/files/data_folders.h"

#include <cerrno>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "core/files/file_io.h"
#include "core/files/files.h"
#include "core/text/translate.h"
#include "ports/dialogs.h"

namespace merlonia {

namespace fs = std::filesystem;

namespace {

// Compares what the paths lead to, so a link or another spelling of the same folder matches. A
// path that does not exist gives an error and counts as different.
bool sameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    const bool same = fs::equivalent(a, b, ec);
    return !ec && same;
}

bool isInstalledFolder(const fs::path& folder, const std::vector<fs::path>& installedData) {
    for (const auto& installed : installedData) {
        if (sameFolder(folder, installed)) return true;
    }
    return false;
}

// The largest player file, Statistics.log.
constexpr std::size_t kLargestPlayerFile = std::size_t{1024} * 1024;

// What a program folder holds: the data the build lays out and the files a
// player's games leave beside it.
constexpr const char* kProgramFolderFiles[] = {
    "castle.bmp", "castle2.bmp", "takecard.wav",  "wrongcrd.wav", "castle1.wav",   "newround.wav",
    "bonus.wav",  "stack.wav",   "hilostart.wav", "hilowin.wav",  "hiloloose.wav", "images",
    "name.log",   "Photavo.hlp", "Scores.log",    "Inf.log",
};

} // namespace

// symlink_status looks at the entry itself, so a link counts even when its target is gone. The
// first name found settles the answer.
bool holdsGameFiles(const fs::path& folder) {
    for (const char* name : kProgramFolderFiles) {
        std::error_code ec;
        if (fs::exists(fs::symlink_status(findFile(folder, name), ec))) return true;
    }
    return false;
}

// stat follows a link, so the owner tested is that of the folder behind it. Both W_OK and X_OK are
// needed because replaceFile creates and renames entries inside the folder.
bool mayKeepFilesIn(const fs::path& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || st.st_uid != ::geteuid()) return false;
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return false;
    for (const char* name : {"Scores.log", "Inf.log"}) {
        const fs::path file = findFile(folder, name);
        std::error_code ec;
        // A log that is not there yet is no obstacle. A dangling link does exist here, and then
        // fails the access test below.
        if (!fs::exists(fs::symlink_status(file, ec))) continue;
        if (::access(file.c_str(), R_OK | W_OK) != 0) return false;
    }
    return true;
}

// Example: /opt/m holds images and belongs to another user. Then data is /opt/m, writable is
// userData and movedFrom is /opt/m. Had the folder passed mayKeepFiles, both would be /opt/m and
// userFolder would stay false.
FolderChoice chooseFolders(const fs::path& exeFolder, const std::vector<fs::path>& installedData,
                           const fs::path& userData, const std::function<bool(const fs::path&)>& mayKeepFiles,
                           const fs::path& userApart) {
    FolderChoice choice;
    fs::path data;
    // A copy with some of its files gone is still that copy: its missing
    // files are reported where they belong, and its scores stay in use.
    if (holdsGameFiles(exeFolder) && !isInstalledFolder(exeFolder, installedData)) {
        data = exeFolder;
        choice.portable = true;
    } else {
        // The order of installedData decides: the first entry that is a folder wins, whatever it
        // holds.
        for (const auto& installed : installedData) {
            std::error_code ec;
            if (fs::is_directory(installed, ec)) {
                data = installed;
                break;
            }
        }
        // No data anywhere: the installed place is still where it belongs,
        // and the missing-file messages will name it.
        if (data.empty()) data = installedData.empty() ? exeFolder : installedData.front();
    }
    if (choice.portable && mayKeepFiles(exeFolder)) {
        choice.folders = DataFolders(data.string());
        return choice;
    }
    choice.userFolder = true;
    if (choice.portable) choice.movedFrom = exeFolder.string();
    // The installed data is the game's, open to every user; the player's
    // files do not go in among it.
    const bool userIsData = userData.lexically_normal() == data.lexically_normal() || sameFolder(userData, data) ||
                            isInstalledFolder(userData, installedData);
    if (!userApart.empty() && userIsData) {
        choice.folders = DataFolders(data.string(), userApart.string());
        choice.movedFrom = userData.string();
    } else {
        choice.folders = DataFolders(data.string(), userData.string());
    }
    return choice;
}

std::string foreignFolderLinkText(const fs::path& folder) {
    struct stat link {};
    if (::lstat(folder.c_str(), &link) != 0) return {};
    if (!S_ISLNK(link.st_mode)) {
        if (link.st_uid == ::geteuid()) return {};
        return arg(
            translate("Files", "The folder %1 belongs to another user, so Merlonia keeps none of your files there."),
            {folder.string()});
    }
    struct stat target {};
    // A dangling link fails stat, so it counts as not ours and also gets the sentence below.
    const bool targetOurs = ::stat(folder.c_str(), &target) == 0 && target.st_uid == ::geteuid();
    if (link.st_uid == ::geteuid() && targetOurs) return {};
    return arg(translate("Files", "The folder %1 is a link that is not yours or leads to a folder that is not yours, "
                                  "so Merlonia keeps none of your files there."),
               {folder.string()});
}

std::string takePlayerFilesAlong(const fs::path& from, const fs::path& to) {
    constexpr const char* kPlayerFiles[] = {"Inf.log", "Scores.log", "Statistics.log"};
    // One file already at the destination ends the whole move, so a later call neither overwrites
    // newer scores there nor tells the player again.
    for (const char* name : kPlayerFiles) {
        std::error_code ec;
        if (fs::exists(fs::symlink_status(findFile(to, name), ec))) return {};
    }
    std::string went;
    std::string stayed;
    for (const char* name : kPlayerFiles) {
        const fs::path file = findFile(from, name);
        struct stat st {};
        // Only the player's own: a shared copy's folder holds other players' files.
        if (::lstat(file.c_str(), &st) != 0 || st.st_uid != ::geteuid()) continue;
        // Each file has its own try, so one that fails is noted in stayed while the others still
        // go. FileError is a system_error and is caught here too.
        try {
            const auto bytes = readFileBounded(file, kLargestPlayerFile);
            // The file vanished after lstat, or is a link whose target is gone.
            if (!bytes) continue;
            replaceFile(to / name, *bytes,
                        std::string_view(name) == "Inf.log" ? CreateMode::OwnerOnly : CreateMode::Shared);
            went += (went.empty() ? "" : ", ") + std::string(name);
        } catch (const std::system_error& error) {
            stayed += kLineBreak + std::string(error.what());
        }
    }
    if (went.empty() && stayed.empty()) return {};
    std::string text =
        arg(translate("Files", "Merlonia can no longer keep your files in %1, so it keeps them in %2 from now on."),
            {from.string(), to.string()});
    if (!went.empty()) text += " " + arg(translate("Files", "%1 went along."), {went});
    if (!stayed.empty())
        text += stayed + kLineBreak + arg(translate("Files", "What could not go along stays in %1."), {from.string()});
    return text;
}

// Works from the top down: with only /home/a present, /home/a/b/c makes b first, then c. The
// recursion ends at an existing folder, at a relative path with no parent, or at the root, which
// is its own parent.
void makePrivateFolder(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return;
    if (folder.has_parent_path() && folder.parent_path() != folder) makePrivateFolder(folder.parent_path());
    // EEXIST is let through because another process may have made the folder since the test above.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        throw std::system_error(errno, std::generic_category(), "create " + folder.string());
    }
    // EEXIST also comes from a plain file or a dangling link of that name, so the result is tested
    // once more.
    if (!fs::is_directory(folder, ec)) {
        throw std::system_error(ENOTDIR, std::generic_category(), "create " + folder.string());
    }
}

} // namespace merlonia
