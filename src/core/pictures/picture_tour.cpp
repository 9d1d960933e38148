/*
 * Steps through the picture list, reads the information text beside a picture and works out where
 * the picture goes. Nothing is kept between calls: the caller holds the current index and passes
 * it in.
 */
#include "core/pictures/picture_tour.h"

#include <algorithm>
#include <system_error>

#include "core/files/files.h"
#include "core/pictures/picture_fit.h"
#include "core/text/translate.h"

namespace merlonia {

// An index at or past the end goes to 0, and so does an empty list.
int nextPicture(int current, int count) { return current < count - 1 ? current + 1 : 0; }

int previousPicture(int current, int count) { return current > 0 ? current - 1 : count - 1; }

std::string infoFileName(const std::string& pictureName) {
    const auto dot = pictureName.find('.');
    if (dot == std::string::npos) return pictureName + ".log";
    return pictureName.substr(0, dot + 1) + "log";
}

PictureInfo pictureInfoFromBytes(const std::string& bytes) {
    if (bytes.empty()) return {true, translate("Zephtour", "No information available")};
    // Cut before the conversion, so the limit counts the file's bytes and never splits a UTF-8
    // character.
    return {true, latin1ToUtf8(bytes.substr(0, kInfoBytes))};
}

PictureInfo readPictureInfo(const std::filesystem::path& infoFile) {
    try {
        // The rest of a longer file is never shown, so it is never read.
        const auto bytes = readFileBounded(infoFile, kInfoBytes, CreateMode::None, OverLimit::Cut);
        // A missing file stays invisible, unlike an empty one, which shows a message.
        if (!bytes) return {};
        return pictureInfoFromBytes(*bytes);
    } catch (const std::system_error& error) {
        return {true, error.what()};
    }
}

PicturePlace placePicture(double naturalWidth, double naturalHeight, double clientWidth, double clientHeight) {
    const FittedPicture fit = fitPicture(naturalWidth, naturalHeight, kTourMaxSize);
    // A 756 x 378 picture is fitted to 378 x 189; in a 1000 x 800 client area its left is 650 -
    // 189 = 461 and its top 416 - 94.5 = 321.5.
    return {0.65 * clientWidth - fit.width / 2, 0.52 * clientHeight - fit.height / 2, fit.width, fit.height,
            fit.stretched};
}

} // namespace merlonia
