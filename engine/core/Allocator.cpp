#include "engine/core/Allocator.h"

#include <cstdlib>  // defines __GLIBC__ when glibc is the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void TuneAllocator() {
#if defined(__GLIBC__)
  static const bool once = [] {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
    mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
    return true;
  }();
  (void)once;
#endif
}

}  // namespace engine
