#include "kit/freed_memory.h"

// Any header of the C library says whether it is glibc.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace merlonia {

void keepLargeBlocksApart() {
#if defined(__GLIBC__)
    // glibc raises its threshold to the size of each large block freed, up
    // to 32 MiB, after which a table's picture comes from the heap and
    // stays there when freed. A fixed threshold keeps them apart.
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace merlonia
