#pragma once

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lumora {

/// Hands heap pages that are free again back to the system. A large load
/// (the catalog's document, its texts on many threads) leaves most of its
/// peak in the allocator's arenas, where it would stay resident for good.
inline void releaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace lumora
