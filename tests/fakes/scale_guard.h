#pragma once
// The windows' scale factor is the program's one: a test that changes it
// puts it back to 1 when it ends, whatever it left it at.
#include "kit/window_scale.h"

namespace merlonia::testing {

class ScaleGuard {
public:
    ScaleGuard() = default;
    ScaleGuard(const ScaleGuard&) = delete;
    ScaleGuard& operator=(const ScaleGuard&) = delete;
    ~ScaleGuard() { WindowScale::instance().setFactor(1.0); }
};

} // namespace merlonia::testing
