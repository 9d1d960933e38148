/*
 * Nothing is cached here: each gamePictures call finds the folder anew through findFile before
 * listing it.
 */
#include "core/pictures/picture_folder.h"

#include "core/files/files.h"

namespace merlonia {

std::string gamePictureFolder(const std::string& programFolder) {
    return findFile(fs::path(programFolder), "images").string();
}

std::optional<std::vector<std::string>> gamePictures(const std::string& programFolder) {
    return listPictures(gamePictureFolder(programFolder));
}

} // namespace merlonia
