#include "engine/memory.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

void returnLargeBlocksAtOnce() {
#if defined(__GLIBC__)
  // A fixed threshold: glibc otherwise raises it after every large free, and the next pictures
  // are carved from heaps that never shrink.
  constexpr int kLargeBlock = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

void returnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace eng
