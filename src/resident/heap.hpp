#pragma once
// The C library heap as the daemon keeps it: one arena and low trim and
// mmap thresholds, so that memory freed after a job goes back to the
// system, and the heap figures its log lines show.
#include <cstdint>

namespace tarnwick::resident {

inline constexpr int kResidentArenaMax = 1;
inline constexpr int kResidentTrimThreshold = 32 * 1024;
inline constexpr int kResidentMmapThreshold = 64 * 1024;

// Sets the three heap parameters (results ignored).
void narrow_heap_for_resident();

// Bytes, from the C library's heap statistics.
struct HeapFigures {
  uint64_t arena = 0;         // obtained with sbrk
  uint64_t mmap_alloc = 0;    // in mmap'd blocks
  uint64_t in_use = 0;        // allocated
  uint64_t free_chunks = 0;   // free
};
[[nodiscard]] HeapFigures heap_figures();

}  // namespace tarnwick::resident
