#pragma once
// Loading a picture file (JPEG, GIF or Windows bitmap) at its natural size,
// telling apart the ways it can fail, because the game answers each with its
// own message.
#include <QImage>
#include <string>

namespace merlonia {

enum class PictureStatus {
    Ok,
    MissingFolder, // the folder of the path does not exist
    MissingFile,   // the folder exists, the file does not
    CannotDecode,  // the file exists but is not a picture we can read
};

struct Picture {
    PictureStatus status = PictureStatus::MissingFile;
    QImage image; // null unless status is Ok
    int width() const { return image.width(); }
    int height() const { return image.height(); }
};

Picture loadPicture(const std::string& path);

} // namespace merlonia
