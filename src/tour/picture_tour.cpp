/*
 * Steps through the tour's pictures in a ring, reads the text belonging to a picture and places
 * the picture in the window. The functions keep no state, so the caller holds the current index.
 */
#include "tour/picture_tour.h"

#include <algorithm>
#include <system_error>

#include "flow/picture_fit.h"
#include "platform/files.h"

namespace merlonia {

namespace {
constexpr std::size_t kInfoBytes = 1000;
}

std::int16_t nextPicture(std::int16_t current, std::int16_t count) {
    return current < count - 1 ? static_cast<std::int16_t>(current + 1) : std::int16_t{0};
}

std::int16_t previousPicture(std::int16_t current, std::int16_t count) {
    return current > 0 ? static_cast<std::int16_t>(current - 1) : static_cast<std::int16_t>(count - 1);
}

// Cuts at the first dot, not the last: "a.b.bmp" gives "a.log".
std::string infoFileName(const std::string& pictureName) {
    const auto dot = pictureName.find('.');
    if (dot == std::string::npos) return pictureName + ".log";
    return pictureName.substr(0, dot + 1) + "log";
}

PictureInfo readPictureInfo(const std::filesystem::path& infoFile) {
    const auto length = fileLength(infoFile);
    if (!length) return {};
    if (*length == 0) return {true, "No information available"};
    std::string bytes;
    try {
        bytes = readRecord(infoFile, kInfoBytes, 1);
    } catch (const std::system_error&) {
        // Unreadable: shown like a file that is not there.
        return {};
    }
    // The record is padded with zero bytes past the end of a short file.
    bytes.resize(std::min<std::uintmax_t>(*length, kInfoBytes));
    return {true, latin1ToUtf8(bytes)};
}

PicturePlace placePicture(double naturalWidth, double naturalHeight, double clientWidth, double clientHeight) {
    const FittedPicture fit = fitPicture(naturalWidth, naturalHeight, kTourMaxSize);
    // The picture's centre goes 65% across and 52% down the client area: 1000 units wide with a
    // 200 wide fit gives a left edge of 650 - 100 = 550.
    return {0.65 * clientWidth - fit.width / 2, 0.52 * clientHeight - fit.height / 2, fit.width, fit.height,
            fit.stretched};
}

} // namespace merlonia
