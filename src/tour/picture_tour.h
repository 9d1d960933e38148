#pragma once
// The rules of the picture tour that do not need a window: stepping through
// the picture list, the information file beside each picture, and where a
// picture goes on the screen.
#include <cstdint>
#include <filesystem>
#include <string>

namespace merlonia {

// The largest width and height a picture is shown at, in pixels.
inline constexpr double kTourMaxSize = 378;

// Both wrap around the ends of the list.
std::int16_t nextPicture(std::int16_t current, std::int16_t count);
std::int16_t previousPicture(std::int16_t current, std::int16_t count);

// The picture's name up to and including its first ".", then "log":
// beach.jpg -> beach.log, my.photo.jpg -> my.log.
std::string infoFileName(const std::string& pictureName);

struct PictureInfo {
    bool visible = false;
    std::string text; // UTF-8, line breaks as in the file
};

// No file: nothing to show. An empty file: "No information available".
// Otherwise its first 1000 bytes, read as Latin-1.
PictureInfo readPictureInfo(const std::filesystem::path& infoFile);

struct PicturePlace {
    double left = 0, top = 0, width = 0, height = 0;
    bool stretched = false;
};

// The picture fitted into the 378-pixel square, its centre at 65 % of the
// client area's width and 52 % of its height.
PicturePlace placePicture(double naturalWidth, double naturalHeight, double clientWidth, double clientHeight);

} // namespace merlonia
