#pragma once
// Qt reads GIF but cannot write it, so the picture folder's GIFs come from
// this small GIF89a encoder: a median-cut palette of 256 colours, Floyd-
// Steinberg dithering and variable-width LZW with clear codes.
#include <QImage>
#include <string>

namespace merlonia::assets {

// Writes image (any format; alpha is ignored) as a single-frame GIF89a.
// Returns false when the file cannot be written.
bool writeGif(const QImage& source, const std::string& path);

} // namespace merlonia::assets
