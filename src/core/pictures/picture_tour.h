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

// Both wrap around the ends of the list. Plain ints, not the 16 bits the
// game's counters have: a folder of 32,768 pictures or more must still step.
int nextPicture(int current, int count);
int previousPicture(int current, int count);

// The tour opens anew each time, but steps on from the picture it showed
// last: its place in the list outlives the window.
struct TourPlace {
    int intPicture = 0;
};

// The picture's name up to and including its first ".", then "log":
// beach.jpg -> beach.log, my.photo.jpg -> my.log.
std::string infoFileName(const std::string& pictureName);

struct PictureInfo {
    bool visible = false;
    std::string text; // UTF-8, line breaks as in the file
};

// Only this much of an information file is read and shown.
inline constexpr std::size_t kInfoBytes = 1000;

// The text of an information file's bytes: "No information available" for
// none, else the first kInfoBytes read as Latin-1.
PictureInfo pictureInfoFromBytes(const std::string& bytes);

// No file: nothing to show. A file that cannot be used (a folder or a device
// in its place, no permission) shows why, naming it.
PictureInfo readPictureInfo(const std::filesystem::path& infoFile);

struct PicturePlace {
    double left = 0, top = 0, width = 0, height = 0;
    bool stretched = false;
};

// The picture fitted into the 378-pixel square, its centre at 65 % of the
// client area's width and 52 % of its height.
PicturePlace placePicture(double naturalWidth, double naturalHeight, double clientWidth, double clientHeight);

} // namespace merlonia
