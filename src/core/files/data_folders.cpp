#include "core/files/data_folders.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "core/files/files.h"

namespace merlonia {

namespace fs = std::filesystem;

namespace {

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

} // namespace

bool holdsGameData(const fs::path& folder) {
    std::error_code ec;
    return fs::is_regular_file(findFile(folder, "castle.bmp"), ec);
}

bool mayKeepFilesIn(const fs::path& folder) {
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return false;
    for (const char* name : {"Scores.log", "Inf.log"}) {
        const fs::path file = findFile(folder, name);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(file, ec))) continue;
        if (::access(file.c_str(), R_OK | W_OK) != 0) return false;
    }
    return true;
}

FolderChoice chooseFolders(const fs::path& exeFolder, const std::vector<fs::path>& installedData,
                           const fs::path& userData, const std::function<bool(const fs::path&)>& mayKeepFiles) {
    FolderChoice choice;
    fs::path data;
    if (holdsGameData(exeFolder) && !isInstalledFolder(exeFolder, installedData)) {
        data = exeFolder;
        choice.portable = true;
    } else {
        for (const auto& installed : installedData) {
            if (holdsGameData(installed)) {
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
    } else {
        choice.folders = DataFolders(data.string(), userData.string());
        choice.userFolder = true;
    }
    return choice;
}

void makePrivateFolder(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return;
    if (folder.has_parent_path() && folder.parent_path() != folder) makePrivateFolder(folder.parent_path());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        throw std::system_error(errno, std::generic_category(), "create " + folder.string());
    }
    if (!fs::is_directory(folder, ec)) {
        throw std::system_error(ENOTDIR, std::generic_category(), "create " + folder.string());
    }
}

} // namespace merlonia
