// The C library heap settings the program relies on.
#include <malloc.h>

#include "allocator_runtime/allocator_runtime.hpp"

namespace tarnwick::allocator_runtime {
namespace {
// glibc otherwise creates up to eight arenas per CPU; each keeps its own
// freed memory, which on a many-core host multiplies the resident size of a
// scan. Two arenas keep contention low for the scan pool.
constexpr int kArenaMax = 2;
// malloc_trim pad: keep nothing spare at the top of the heap.
constexpr std::size_t kTrimPad = 0;
}  // namespace

void configure_mallopt() noexcept { (void)::mallopt(M_ARENA_MAX, kArenaMax); }

void glibc_malloc_trim() noexcept {
#if defined(TARNWICK_SANITIZE)
  // Under AddressSanitizer the sanitizer owns the heap; glibc's trim walks
  // arenas that hold nothing and crashes there.
  return;
#else
  (void)::malloc_trim(kTrimPad);
#endif
}

}  // namespace tarnwick::allocator_runtime
