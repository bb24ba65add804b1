#include "store/memory_reuse.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace palavrine {

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // Large blocks from the heap rather than their own mappings, and the heap not trimmed below
    // what a full-size tournament uses.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
#endif
}

} // namespace palavrine
