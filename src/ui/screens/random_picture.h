#pragma once
// The message screen and the high-score screen each show one picture picked at
// random from the game's picture folder, fitted into the square frame of their
// picture control and centred across it.
#include <string>

#include "core/pictures/picture_fit.h"

class QLabel;

namespace merlonia {

struct Ports;

enum class RandomPictureStatus {
    Shown,
    NoPictures,    // the folder lists none: nothing shown, nothing said
    NoFolder,      // there is no folder to list; the player has been told
    MissingFolder, // the folder went after it was listed; the player has been told
    CannotDecode,  // the picked file is no picture; the player has been told
    MissingFile,   // the picked file vanished since the list was read
};

struct RandomPicture {
    RandomPictureStatus status = RandomPictureStatus::NoPictures;
    double naturalWidth = 0; // with Shown only
    double naturalHeight = 0;
    FittedPicture fit; // with Shown only
};

// image's width, in the game's pixels, is the frame's size and its x the
// frame's left. The
// control is hidden from the moment a picture is picked and shown again with
// Shown only, at the fitted size below its current top.
RandomPicture showRandomPicture(QLabel& image, const std::string& programFolder, Ports& ports);

// A picture shown at one factor still fills its control at another (the
// player changed the size while it shows).
void keepPictureFilling(QLabel& image);

} // namespace merlonia
