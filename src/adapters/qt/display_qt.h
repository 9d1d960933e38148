#pragma once
#include "ports/display.h"

namespace merlonia {

// The depth Qt reports for the primary screen.
class QtDisplay final : public Display {
public:
    int bitsPerPixel() const override;
};

} // namespace merlonia
