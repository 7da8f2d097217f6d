#pragma once

#include <malloc.h>

namespace platform {

// Makes each large block go back to the system when it is freed. Left to itself, the allocator raises its idea of
// "large" to the size of an atlas, and hours of pictures then leave the heap full of holes.
inline void returnLargeBlocksAtOnce() {
    ::mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

}  // namespace platform
