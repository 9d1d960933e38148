#pragma once
// The printed page of a picture: the picture at its natural size near the
// top (smaller when the printable area has no room for it), and below it the
// information text broken into lines of about 70 characters. Worked out as drawing steps in the page's units: x from
// -20 at the left edge of the printable area to 670 at its right, y from 0 at its top to 5000 at its bottom.
#include <string>
#include <vector>

#include "ports/printer.h"

namespace merlonia {

inline constexpr double kPageLeft = -20;
inline constexpr double kPageWidth = 690;
inline constexpr double kPageHeight = 5000;

// The information text cut into printed lines: each line runs up to the first
// space at or after character 70 (the space itself is dropped); a text with no
// such space is one line. Characters are counted as the file stores them, one
// byte each, line breaks included.
std::vector<std::string> wrapPrintText(const std::string& utf8Text);

struct PrintRequest {
    bool hasPicture = false; // false: the picture could not be read; nothing is drawn
    std::string picturePath;
    int pictureWidth = 0; // pixels; with no picture, the size the picture control had
    int pictureHeight = 0;
    double screenDpi = 96; // how large a pixel is on paper
    std::string text;      // UTF-8
    PageMetrics page;
};

std::vector<PrintStep> printLayout(const PrintRequest& request);

} // namespace merlonia
