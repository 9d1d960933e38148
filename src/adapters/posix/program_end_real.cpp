#include "adapters/posix/program_end_real.h"

#include <cstdlib>

namespace merlonia {

void ImmediateProgramEnd::endNow() {
    // The game means "at once": no window closes in the usual way and nothing
    // more is saved.
    std::_Exit(0);
}

} // namespace merlonia
