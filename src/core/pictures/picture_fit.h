#pragma once
// Fitting a picture into a square frame: never enlarged, shrunk to the frame
// with its proportions kept, then centred across the frame.

namespace merlonia {

struct FittedPicture {
    double width = 0;
    double height = 0;
    bool stretched = false; // false: shown at its natural size
};

FittedPicture fitPicture(double naturalWidth, double naturalHeight, double maxSize);

// The left edge that centres a picture of the given width across a frame.
constexpr double centredLeft(double frameLeft, double frameWidth, double width) {
    return frameWidth / 2 + frameLeft - width / 2;
}

} // namespace merlonia
