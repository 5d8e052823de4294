#include "engine/core/Allocator.h"

#include <cstdlib>  // defines __GLIBC__ when glibc is the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void TuneAllocator() {
#if defined(__GLIBC__)
  static const bool once = [] {
    // Only the arena count: fixing any of glibc's bounds (mapping, trim, top
    // pad) also stops it raising the mapping bound, and a frame's scratch
    // pictures (a turned sprite's, over 1 MB) were then mapped and faulted
    // in anew every frame: level 1's p99 went from 19 to 27 ms.
    mallopt(M_ARENA_MAX, 1);
    return true;
  }();
  (void)once;
#endif
}

}  // namespace engine
