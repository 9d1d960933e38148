/*
 * Turns a random fraction into an index, clamping products rounded up to n.
 */
#include "ports/random_port.h"

namespace merlonia {

int randomIndex(RandomPort& random, int n) {
    if (n <= 0) return 0;
    const int i = static_cast<int>(random.fraction() * n);
    return i < n ? i : n - 1;
}

} // namespace merlonia
