#pragma once
// The game's picture folder "images" below the program folder, and the
// pictures it lists (files matching "*.jpg;*.gif;*.bmp", letter case ignored,
// sorted by name), as the game window's file list shows them to the message
// screen, the castles and the high-score screen.
#include <optional>
#include <string>
#include <vector>

namespace merlonia {

std::string gamePictureFolder(const std::string& programFolder);
// nullopt when the folder is missing.
std::optional<std::vector<std::string>> gamePictures(const std::string& programFolder);

} // namespace merlonia
