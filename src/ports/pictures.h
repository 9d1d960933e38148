#pragma once
// The picture files: the castles, the message and high-score screens, the
// tour. An adapter decodes them, telling apart the ways a file can fail,
// because the game answers each with its own message. The decoded pixels
// belong to the kit (kit/picture_image.h), which the windows show them with;
// the game's own fitting needs the natural size alone.
#include <memory>
#include <string>
#include <vector>

namespace merlonia {

class PictureImage;

enum class PictureStatus {
    Ok,
    MissingFolder, // the folder of the path does not exist
    MissingFile,   // the folder exists, the file does not
    CannotDecode,  // the file exists but is not a picture we can read
};

struct Picture {
    PictureStatus status = PictureStatus::MissingFile;
    std::shared_ptr<const PictureImage> image; // null unless status is Ok
    // The picture's own size, whatever size image was decoded at.
    int naturalWidth = 0;
    int naturalHeight = 0;
    int width() const { return naturalWidth; }
    int height() const { return naturalHeight; }
};

class Pictures {
public:
    virtual ~Pictures() = default;
    // At its natural size.
    virtual Picture load(const std::string& path) = 0;
    // Decoded at the size it will be shown: shrunk, proportions kept, into a
    // square of maxSide pixels, never enlarged. width() and height() are
    // still its natural size.
    virtual Picture load(const std::string& path, int maxSide) = 0;
    // Starts decoding these at maxSide ahead of the load that asks for them
    // (the tour's neighbours while the player looks at a picture), and lets
    // go of every other one decoded ahead; an empty list lets go of all.
    // A load uses a picture decoded ahead only while its file is unchanged.
    virtual void prefetch(const std::vector<std::string>& paths, int maxSide) = 0;
};

} // namespace merlonia
