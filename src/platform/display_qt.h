#pragma once
#include "platform/display.h"

namespace merlonia {

// The depth Qt reports for the primary screen.
class QtDisplay final : public Display {
public:
    int bitsPerPixel() const override;
};

} // namespace merlonia
