#include "resident/heap.hpp"

#include <malloc.h>

namespace tarnwick::resident {

void narrow_heap_for_resident() {
#if !defined(TARNWICK_SANITIZE)
  // Under the sanitizer runtime the C library heap is not the one in use.
  (void)::mallopt(M_ARENA_MAX, kResidentArenaMax);
  (void)::mallopt(M_TRIM_THRESHOLD, kResidentTrimThreshold);
  (void)::mallopt(M_MMAP_THRESHOLD, kResidentMmapThreshold);
#endif
}

HeapFigures heap_figures() {
#if defined(TARNWICK_SANITIZE)
  return {};
#else
  const struct mallinfo2 info = ::mallinfo2();
  return {info.arena, info.hblkhd, info.uordblks, info.fordblks};
#endif
}

}  // namespace tarnwick::resident
