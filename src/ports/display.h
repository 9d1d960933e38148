#pragma once

namespace merlonia {

// The screen the program runs on, as far as the start menu asks about it.
class Display {
public:
    virtual ~Display() = default;
    // Colour depth of the screen in bits per pixel (8 for 256 colours).
    virtual int bitsPerPixel() const = 0;
};

} // namespace merlonia
