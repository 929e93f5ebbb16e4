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
#include "utils/sanitizers.hpp"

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
constinit thread_local RunAccount* t_run_account = nullptr;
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

namespace {

// ---- Per-thread cache of released blocks -------------------------------------
//
// A file's road through the scanner makes and drops a few buffers of about
// the file's size (read, normalised and derived texts); the next file asks
// for the same sizes again. With many scanning threads on the C library's two
// arenas, every such block is an arena lock taken on allocation and again on
// release. The process allocator therefore keeps the last few released
// header-carrying blocks of a middle size range per thread and hands them out
// again for a request they fit. The budget does not see the cache: a cached
// block was released (its charge given back) and is charged anew when it is
// handed out, exactly as a block fresh from the C library.
//
// Bounds: blocks of kCachedBlockMin..kCachedBlockMax usable bytes, at most
// kCachedBlocks of them and kCachedBytesMax together per thread. A larger
// block (an oversized file's buffer) is released to the C library at once; a
// request takes a cached block only up to kCachedWasteFactor times its size.
// Everything cached goes back to the C library when the thread ends.
//
// Under AddressSanitizer the cache is off: it would hide a use after free.
constexpr bool kBlockCacheOn = !utils::kUnderAsan;

constexpr std::size_t kCachedBlockMin = 1024;
constexpr std::size_t kCachedBlockMax = 1024 * 1024;
constexpr std::size_t kCachedBytesMax = 2 * 1024 * 1024;
constexpr std::size_t kCachedWasteFactor = 8;
constexpr int kCachedBlocks = 16;

struct CachedBlock {
  void* raw;           // the C library block
  std::size_t usable;  // its usable size
};

// Trivial, so reading it costs no guard; the releaser below is touched only
// when a thread caches its first block.
struct BlockCache {
  CachedBlock slots[kCachedBlocks];
  int count;
  std::size_t bytes;
};
thread_local BlockCache t_blocks{};
thread_local bool t_blocks_retired = false;
thread_local bool t_blocks_armed = false;

void drop_cached(int i) noexcept {
  BlockCache& c = t_blocks;
  std::free(c.slots[i].raw);
  c.bytes -= c.slots[i].usable;
  c.slots[i] = c.slots[--c.count];
}

struct BlockCacheReleaser {
  bool armed = false;
  ~BlockCacheReleaser() {
    while (t_blocks.count > 0) drop_cached(t_blocks.count - 1);
    t_blocks_retired = true;  // blocks released later go straight back
  }
};
thread_local BlockCacheReleaser t_block_releaser;

// The smallest cached block that holds `total` bytes without wasting more
// than the factor allows, taken out of the cache; nullptr when none fits.
void* take_cached(std::size_t total) noexcept {
  BlockCache& c = t_blocks;
  int best = -1;
  for (int i = 0; i < c.count; ++i) {
    const std::size_t usable = c.slots[i].usable;
    if (usable < total || usable / kCachedWasteFactor > total) continue;
    if (best < 0 || usable < c.slots[best].usable) best = i;
  }
  if (best < 0) return nullptr;
  void* raw = c.slots[best].raw;
  c.bytes -= c.slots[best].usable;
  c.slots[best] = c.slots[--c.count];
  return raw;
}

// Keeps a released block when it is of the cached range and the cache has
// room, making room by dropping smaller blocks; false leaves it to the caller.
bool keep_cached(void* raw) noexcept {
  if (t_blocks_retired) return false;
  const std::size_t usable = ::malloc_usable_size(raw);
  if (usable < kCachedBlockMin || usable > kCachedBlockMax) return false;
  BlockCache& c = t_blocks;
  while (c.count == kCachedBlocks || c.bytes + usable > kCachedBytesMax) {
    int smallest = -1;
    for (int i = 0; i < c.count; ++i) {
      if (smallest < 0 || c.slots[i].usable < c.slots[smallest].usable) smallest = i;
    }
    if (smallest < 0 || c.slots[smallest].usable >= usable) return false;
    drop_cached(smallest);
  }
  if (!t_blocks_armed) {
    t_block_releaser.armed = true;  // registers its destructor for this thread
    t_blocks_armed = true;
  }
  c.slots[c.count++] = CachedBlock{raw, usable};
  c.bytes += usable;
  return true;
}

}  // namespace

std::size_t DiagnosticAllocator::cached_block_bytes() noexcept { return t_blocks.bytes; }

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
    void* block = nullptr;
    if (size <= SIZE_MAX - header) {
      const std::size_t total = size + header;
      const bool cacheable = kBlockCacheOn && thread_reserves_ && header == sizeof(BlockHeader) &&
                             total >= kCachedBlockMin &&
                             total <= kCachedBlockMax && t_blocks.count != 0;
      if (cacheable) block = take_cached(total);
      if (block == nullptr) block = c_alloc(total, align, false);
    }
    if (block != nullptr) {
      char* user = static_cast<char*>(block) + header;
      BlockHeader h{size, header};
      std::memcpy(user - sizeof h, &h, sizeof h);
      if (t_run_account != nullptr) t_run_account->bytes += static_cast<std::int64_t>(size);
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
  void* raw = user - h.offset;
  const bool cacheable = kBlockCacheOn && thread_reserves_ && h.offset == sizeof(BlockHeader) &&
                         h.size + sizeof(BlockHeader) >= kCachedBlockMin;
  if (!cacheable || !keep_cached(raw)) std::free(raw);
  refund(h.size);
  if (t_run_account != nullptr) t_run_account->bytes -= static_cast<std::int64_t>(h.size);
}

RunAccount* install_thread_run_account(RunAccount* account) noexcept {
  RunAccount* previous = t_run_account;
  t_run_account = account;
  return previous;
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
