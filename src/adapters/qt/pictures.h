#pragma once
// Loading a picture file (JPEG, GIF or Windows bitmap), telling apart the ways
// it can fail, because the game answers each with its own message.
#include <QImage>
#include <QSize>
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
    QImage image;  // null unless status is Ok
    QSize natural; // the picture's own size, whatever size image was decoded at
    int width() const { return natural.width(); }
    int height() const { return natural.height(); }
};

// At its natural size.
Picture loadPicture(const std::string& path);

// Decoded at the size it will be shown: shrunk, proportions kept, into a
// square of maxSide pixels, never enlarged. A photo far larger than any
// window costs a fraction of its full decoding that way (JPEG decodes at the
// smaller size directly) and is shown even when its full size would be over
// the toolkit's decoding limit. width() and height() are still its natural
// size, which is what the game's own fitting works with.
Picture loadPicture(const std::string& path, int maxSide);

// The size a picture of `natural` size is shown at in a square of maxSide.
QSize shownSize(QSize natural, int maxSide);

} // namespace merlonia
