// The byte budget in front of the C library heap.
//
// Design note. The budget is two atomic counters: `limit_` and `remaining_`,
// with bytes in use = limit - remaining. An allocation subtracts its size
// from `remaining_` first (one fetch_sub, whose previous value tells whether
// the budget covered it) and only then asks the C library; a request the
// budget cannot cover is never passed on. Releases add the size back. A limit
// change moves `limit_` by compare-and-swap and `remaining_` by the same
// amount, so the invariant holds between the two steps up to a transient
// that `allocated()` reads around.
//
// Blocks for the global operators carry a 16-byte header (or one alignment
// unit, for over-aligned requests) in front of the user bytes: the requested
// size and the header's own length. Unsized delete reads both back, so every
// delete form gives back exactly what was charged.
#include <malloc.h>
#include <stdlib.h>

#include <algorithm>
#include <cstring>

#include "allocator_runtime/allocator_runtime.hpp"

namespace tarnwick::allocator_runtime {
namespace {

// A limit change in flight makes the three reads of `allocated()` disagree
// for a moment; a bogus release (remaining above limit) would make them
// disagree forever, and the out-of-memory report must not hang on it.
constexpr int kConsistentReadAttempts = 1024;

struct BlockHeader {
  std::uint64_t size;    // bytes the caller asked for (the charge)
  std::uint64_t offset;  // from the C library block to the user bytes
};
static_assert(sizeof(BlockHeader) == kPlainAlignment);

[[gnu::always_inline]] inline bool uses_plain_calls(std::size_t size, std::size_t align) {
  return align <= kPlainAlignment && align <= size;
}

// Straight from the C library, no budget. Inlined: it is on the path of
// every operator new.
[[gnu::always_inline]] inline void* c_alloc(std::size_t size, std::size_t align, bool zeroed) {
  if (uses_plain_calls(size, align)) return zeroed ? std::calloc(size, 1) : std::malloc(size);
  void* block = nullptr;
  if (::posix_memalign(&block, std::max(align, kMinMemalignAlignment), size) != 0) return nullptr;
  if (block != nullptr && zeroed) std::memset(block, 0, size);
  return block;
}

// Resizes straight in the C library, no budget; nullptr leaves `block` valid.
void* c_realloc(void* block, std::size_t old_size, std::size_t align, std::size_t new_size) {
  if (uses_plain_calls(new_size, align)) return std::realloc(block, new_size);
  void* moved = c_alloc(new_size, align, false);
  if (moved == nullptr) return nullptr;
  std::memcpy(moved, block, std::min(old_size, new_size));
  std::free(block);
  return moved;
}

[[gnu::always_inline]] inline std::size_t normalised(std::size_t align) { return align == 0 ? 1 : align; }

}  // namespace

namespace {

// Largest per-thread reserve: 256 KiB is thousands of small blocks between
// two touches of the shared counter.
constexpr std::uint64_t kMaxReserveChunk = 256 * 1024;
// A chunk is at most this fraction of the limit, so a small budget (tests,
// tight --memory values) is charged block by block, exactly.
constexpr std::uint64_t kReserveChunkDivisor = 1024;

// The calling thread's reserve. Trivial thread-locals: no guard on the hot
// path, and still usable while the thread's destructors run.
thread_local std::uint64_t t_reserve = 0;
thread_local bool t_reserve_retired = false;

// Gives the reserve back when the thread ends. Touched only when a thread
// first takes a chunk, so its registration cost stays off the hot path.
struct ReserveReturner {
  DiagnosticAllocator* owner = nullptr;
  ~ReserveReturner() {
    if (owner != nullptr) owner->release_thread_reserve();
    t_reserve_retired = true;  // later blocks of this thread are charged exactly
  }
};
thread_local ReserveReturner t_returner;

}  // namespace

std::uint64_t DiagnosticAllocator::reserve_chunk() const noexcept {
  return std::min(kMaxReserveChunk, limit_.load(std::memory_order_relaxed) / kReserveChunkDivisor);
}

bool DiagnosticAllocator::charge_from_reserve(std::uint64_t size) noexcept {
  if (t_reserve >= size) [[likely]] {
    t_reserve -= size;
    return true;
  }
  // What the shared budget must give beyond the reserve left.
  std::uint64_t need = size - t_reserve;
  std::uint64_t chunk = t_reserve_retired ? 0 : reserve_chunk();
  if (chunk != 0 && size <= chunk) {
    // One shared operation takes the block and a fresh chunk together.
    std::uint64_t take = need + chunk;
    if (remaining_.fetch_sub(take) >= take) [[likely]] {
      t_reserve = chunk;
      t_returner.owner = this;
      return true;
    }
    refund_shared(take);
  }
  // Large block, exact budget, or a budget that cannot give a chunk.
  if (!charge_shared(need)) return false;
  t_reserve = 0;
  return true;
}

void DiagnosticAllocator::refund_to_reserve(std::uint64_t size) noexcept {
  if (t_reserve_retired) return refund_shared(size);
  t_reserve += size;
  std::uint64_t chunk = reserve_chunk();
  if (t_reserve > 2 * chunk) [[unlikely]] {
    refund_shared(t_reserve - chunk);
    t_reserve = chunk;
  }
}

void DiagnosticAllocator::release_thread_reserve() noexcept {
  if (t_reserve == 0) return;
  refund_shared(t_reserve);
  t_reserve = 0;
}

void DiagnosticAllocator::exit_if_budget_short(std::uint64_t needed,
                                               std::size_t reported) noexcept {
  if (remaining() < needed) oom_exit(reported);
}

void* DiagnosticAllocator::alloc(std::size_t size, std::size_t align) noexcept {
  if (charge(size)) {
    if (void* block = c_alloc(size, normalised(align), false)) return block;
    refund(size);
  }
  exit_if_budget_short(size, size);
  return nullptr;
}

void* DiagnosticAllocator::alloc_zeroed(std::size_t size, std::size_t align) noexcept {
  if (charge(size)) {
    if (void* block = c_alloc(size, normalised(align), true)) return block;
    refund(size);
  }
  exit_if_budget_short(size, size);
  return nullptr;
}

void DiagnosticAllocator::dealloc(void* block, std::size_t size, std::size_t) noexcept {
  if (block == nullptr) return;  // nothing was charged for it
  std::free(block);
  refund(size);
}

void* DiagnosticAllocator::realloc(void* block, std::size_t old_size, std::size_t align,
                                   std::size_t new_size) noexcept {
  align = normalised(align);
  if (new_size > old_size) {
    std::size_t growth = new_size - old_size;
    if (charge(growth)) {
      if (void* moved = c_realloc(block, old_size, align, new_size)) return moved;
      refund(growth);
    }
    // The report names the whole new size: that is what the caller asked for.
    exit_if_budget_short(growth, new_size);
    return nullptr;
  }
  void* moved = c_realloc(block, old_size, align, new_size);
  if (moved != nullptr) refund(old_size - new_size);
  return moved;
}

void* DiagnosticAllocator::alloc_tracked(std::size_t size, std::size_t align) noexcept {
  align = normalised(align);
  std::size_t header = std::max(align, sizeof(BlockHeader));
  if (charge(size)) {
    void* block = size <= SIZE_MAX - header ? c_alloc(size + header, align, false) : nullptr;
    if (block != nullptr) {
      char* user = static_cast<char*>(block) + header;
      BlockHeader h{size, header};
      std::memcpy(user - sizeof h, &h, sizeof h);
      return user;
    }
    refund(size);
  }
  exit_if_budget_short(size, size);
  return nullptr;
}

void DiagnosticAllocator::dealloc_tracked(void* block) noexcept {
  if (block == nullptr) return;
  char* user = static_cast<char*>(block);
  BlockHeader h;
  std::memcpy(&h, user - sizeof h, sizeof h);
  std::free(user - h.offset);
  refund(h.size);
}

LimitUpdate DiagnosticAllocator::set_limit(std::uint64_t new_limit) noexcept {
  // The caller's own reserve is not in use: hand it back so that it does not
  // count against the new limit (and a small limit is charged exactly).
  if (thread_reserves_) release_thread_reserve();
  for (;;) {
    std::uint64_t old = limit_.load();
    if (new_limit >= old) {
      if (!limit_.compare_exchange_strong(old, new_limit)) continue;
      remaining_.fetch_add(new_limit - old);
      return LimitUpdate::Accepted;
    }
    std::uint64_t drop = old - new_limit;
    if (remaining_.fetch_sub(drop) < drop) {
      refund(drop);
      return LimitUpdate::Refused;
    }
    if (limit_.compare_exchange_strong(old, new_limit)) return LimitUpdate::Accepted;
    refund(drop);  // another thread changed the limit meanwhile: start over
  }
}

std::uint64_t DiagnosticAllocator::remaining() const noexcept {
  std::uint64_t rem = remaining_.load();
  std::uint64_t own = thread_reserves_ ? t_reserve : 0;
  return rem > UINT64_MAX - own ? UINT64_MAX : rem + own;
}

std::uint64_t DiagnosticAllocator::allocated() const noexcept {
  for (int attempt = 1;; ++attempt) {
    std::uint64_t before = limit_.load();
    std::uint64_t rem = remaining();
    std::uint64_t after = limit_.load();
    if (before == after && after >= rem) return after - rem;
    if (attempt >= kConsistentReadAttempts) return after >= rem ? after - rem : 0;
  }
}

}  // namespace tarnwick::allocator_runtime
