#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "allocator_runtime/allocator_runtime.hpp"
#include "utils/sanitizers.hpp"

#ifdef TARNWICK_SANITIZE
// The tests ask the heap for impossible sizes to see the C library refuse;
// AddressSanitizer's heap aborts on those unless told to return null.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }
#endif

namespace tarnwick::allocator_runtime {
namespace {

bool aligned_to(const void* p, std::size_t align) {
  return reinterpret_cast<std::uintptr_t>(p) % align == 0;
}

TEST(DiagnosticAllocator, ChargesRequestedSizesAndGivesThemBack) {
  DiagnosticAllocator a;
  void* first = a.alloc(100, 1);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(a.set_limit(150), LimitUpdate::Accepted);
  EXPECT_EQ(a.remaining(), 50u);

  void* second = a.alloc(50, 1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(a.remaining(), 0u);
  EXPECT_EQ(a.allocated(), 150u);

  a.dealloc(first, 100, 1);
  a.dealloc(second, 50, 1);
  EXPECT_EQ(a.allocated(), 0u);
  EXPECT_EQ(a.remaining(), 150u);
  EXPECT_EQ(a.limit(), 150u);
}

TEST(DiagnosticAllocator, LimitChanges) {
  DiagnosticAllocator a;
  void* block = a.alloc(1000, 8);
  ASSERT_NE(block, nullptr);

  // Below the bytes in use: refused, nothing moves.
  EXPECT_EQ(a.set_limit(999), LimitUpdate::Refused);
  EXPECT_EQ(a.limit(), kUnlimited);
  EXPECT_EQ(a.remaining(), kUnlimited - 1000);

  // Exactly the bytes in use: accepted with nothing left.
  EXPECT_EQ(a.set_limit(1000), LimitUpdate::Accepted);
  EXPECT_EQ(a.remaining(), 0u);
  EXPECT_EQ(a.set_limit(999), LimitUpdate::Refused);
  EXPECT_EQ(a.limit(), 1000u);
  EXPECT_EQ(a.remaining(), 0u);

  // Raising, then back to unlimited.
  EXPECT_EQ(a.set_limit(5000), LimitUpdate::Accepted);
  EXPECT_EQ(a.remaining(), 4000u);
  EXPECT_EQ(a.set_limit(kUnlimited), LimitUpdate::Accepted);
  EXPECT_EQ(a.remaining(), kUnlimited - 1000);
  EXPECT_EQ(a.allocated(), 1000u);
  a.dealloc(block, 1000, 8);
  EXPECT_EQ(a.remaining(), kUnlimited);
}

TEST(DiagnosticAllocator, ShrinkSucceedsWithNoBudgetLeftAndGivesTheDifferenceBack) {
  for (std::size_t align : {std::size_t{1}, std::size_t{64}}) {
    SCOPED_TRACE(align);
    DiagnosticAllocator a;
    auto* block = static_cast<unsigned char*>(a.alloc(1000, align));
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 1000; ++i) block[i] = static_cast<unsigned char>(i);
    ASSERT_EQ(a.set_limit(1000), LimitUpdate::Accepted);

    auto* shrunk = static_cast<unsigned char*>(a.realloc(block, 1000, align, 200));
    ASSERT_NE(shrunk, nullptr);
    EXPECT_TRUE(aligned_to(shrunk, align));
    EXPECT_EQ(a.remaining(), 800u);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(shrunk[i], static_cast<unsigned char>(i));
    a.dealloc(shrunk, 200, align);
    EXPECT_EQ(a.allocated(), 0u);
  }
}

TEST(DiagnosticAllocator, GrowthChargesTheDifferenceAndKeepsTheBytes) {
  for (std::size_t align : {std::size_t{1}, std::size_t{32}}) {
    SCOPED_TRACE(align);
    DiagnosticAllocator a;
    ASSERT_EQ(a.set_limit(5000), LimitUpdate::Accepted);
    auto* block = static_cast<unsigned char*>(a.alloc(1000, align));
    ASSERT_NE(block, nullptr);
    std::memset(block, 0xab, 1000);
    auto* grown = static_cast<unsigned char*>(a.realloc(block, 1000, align, 5000));
    ASSERT_NE(grown, nullptr);
    EXPECT_TRUE(aligned_to(grown, align));
    EXPECT_EQ(a.remaining(), 0u);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(grown[i], 0xab);
    a.dealloc(grown, 5000, align);
    EXPECT_EQ(a.remaining(), 5000u);
  }
}

TEST(DiagnosticAllocator, HonoursEveryAlignment) {
  struct Case {
    std::size_t size, align;
  };
  // Small sizes under a 16-byte alignment and over-aligned requests need
  // posix_memalign; the rest the plain calls.
  const Case cases[] = {{8, 4}, {8, 16}, {0, 1}, {1, 16}, {24, 32}, {100, 64}, {3, 4096}, {4096, 16}};
  DiagnosticAllocator a;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << "/" << c.align);
    void* block = a.alloc(c.size, c.align);
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(aligned_to(block, c.align));
    a.dealloc(block, c.size, c.align);

    void* tracked = a.alloc_tracked(c.size, c.align);
    ASSERT_NE(tracked, nullptr);
    EXPECT_TRUE(aligned_to(tracked, c.align));
    EXPECT_EQ(a.allocated(), c.size);
    a.dealloc_tracked(tracked);
  }
  EXPECT_EQ(a.allocated(), 0u);
}

TEST(DiagnosticAllocator, ZeroedBlocksAreZeroOnTheAlignedPathToo) {
  DiagnosticAllocator a;
  for (std::size_t align : {std::size_t{1}, std::size_t{16}, std::size_t{64}}) {
    SCOPED_TRACE(align);
    // Dirty a block of the same size first, so a reused block would show.
    auto* dirty = static_cast<unsigned char*>(a.alloc(8, align));
    ASSERT_NE(dirty, nullptr);
    std::memset(dirty, 0xff, 8);
    a.dealloc(dirty, 8, align);

    auto* zeroed = static_cast<unsigned char*>(a.alloc_zeroed(8, align));
    ASSERT_NE(zeroed, nullptr);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(zeroed[i], 0) << i;
    a.dealloc(zeroed, 8, align);
  }
}

TEST(DiagnosticAllocator, CLibraryFailureWithinBudgetReturnsNullAndChargesNothing) {
  DiagnosticAllocator a;
  constexpr std::size_t kImpossible = SIZE_MAX / 2;  // no heap can give this
  EXPECT_EQ(a.alloc(kImpossible, 1), nullptr);
  EXPECT_EQ(a.alloc_zeroed(kImpossible, 64), nullptr);
  EXPECT_EQ(a.alloc_tracked(SIZE_MAX - 4, 1), nullptr);  // header would overflow
  EXPECT_EQ(a.alloc(64, 48), nullptr);                   // not a power of two
  EXPECT_EQ(a.allocated(), 0u);

  auto* block = static_cast<unsigned char*>(a.alloc(100, 1));
  ASSERT_NE(block, nullptr);
  block[99] = 7;
  EXPECT_EQ(a.realloc(block, 100, 1, kImpossible), nullptr);
  EXPECT_EQ(a.realloc(block, 100, 32, kImpossible), nullptr);
  EXPECT_EQ(a.allocated(), 100u);
  EXPECT_EQ(block[99], 7);  // the old block is still ours
  a.dealloc(block, 100, 1);
  EXPECT_EQ(a.allocated(), 0u);
}

TEST(DiagnosticAllocator, ConcurrentUseKeepsTheBudgetExact) {
  DiagnosticAllocator a;
  ASSERT_EQ(a.set_limit(1u << 30), LimitUpdate::Accepted);
  constexpr int kThreads = 8;
  constexpr int kRounds = 20000;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&a, t] {
      for (int i = 0; i < kRounds; ++i) {
        std::size_t size = 1 + static_cast<std::size_t>((i * 7 + t) % 300);
        void* raw = a.alloc(size, i % 3 == 0 ? 32 : 8);
        void* tracked = a.alloc_tracked(size, i % 5 == 0 ? 64 : 16);
        void* grown = a.realloc(raw, size, i % 3 == 0 ? 32 : 8, size * 2);
        a.dealloc(grown, size * 2, i % 3 == 0 ? 32 : 8);
        a.dealloc_tracked(tracked);
      }
    });
  }
  // Move the limit around while the workers allocate; every change must
  // keep limit - remaining equal to the bytes in use.
  for (int i = 0; i < 2000; ++i) {
    (void)a.set_limit(i % 2 == 0 ? (1u << 30) + 4096 * i : 1u << 30);
  }
  for (auto& th : threads) th.join();
  ASSERT_EQ(a.set_limit(1u << 29), LimitUpdate::Accepted);
  EXPECT_EQ(a.allocated(), 0u);
  EXPECT_EQ(a.remaining(), 1u << 29);
}

// The replacement operators are linked into this test binary, so the
// process budget sees what ordinary C++ code allocates.
class GlobalOperators : public testing::Test {
 protected:
  std::uint64_t in_use() const { return ALLOCATOR.allocated(); }
};

struct alignas(64) Wide {
  unsigned char bytes[64];
};

TEST_F(GlobalOperators, EveryFormIsChargedAndReleasedExactly) {
  struct Form {
    const char* name;
    std::size_t size;
    void* (*make)(std::size_t);
    void (*drop)(void*, std::size_t);
  };
  const Form forms[] = {
      {"new/delete", 100, [](std::size_t n) { return ::operator new(n); },
       [](void* p, std::size_t) { ::operator delete(p); }},
      {"new/sized delete", 100, [](std::size_t n) { return ::operator new(n); },
       [](void* p, std::size_t n) { ::operator delete(p, n); }},
      {"new[]/delete[]", 333, [](std::size_t n) { return ::operator new[](n); },
       [](void* p, std::size_t) { ::operator delete[](p); }},
      {"new[]/sized delete[]", 333, [](std::size_t n) { return ::operator new[](n); },
       [](void* p, std::size_t n) { ::operator delete[](p, n); }},
      {"nothrow", 17, [](std::size_t n) { return ::operator new(n, std::nothrow); },
       [](void* p, std::size_t) { ::operator delete(p, std::nothrow); }},
      {"nothrow[]", 17, [](std::size_t n) { return ::operator new[](n, std::nothrow); },
       [](void* p, std::size_t) { ::operator delete[](p, std::nothrow); }},
      {"aligned", 96, [](std::size_t n) { return ::operator new(n, std::align_val_t{64}); },
       [](void* p, std::size_t) { ::operator delete(p, std::align_val_t{64}); }},
      {"aligned sized", 96, [](std::size_t n) { return ::operator new(n, std::align_val_t{64}); },
       [](void* p, std::size_t n) { ::operator delete(p, n, std::align_val_t{64}); }},
      {"aligned[]", 8, [](std::size_t n) { return ::operator new[](n, std::align_val_t{256}); },
       [](void* p, std::size_t n) { ::operator delete[](p, n, std::align_val_t{256}); }},
      {"aligned nothrow", 40,
       [](std::size_t n) { return ::operator new(n, std::align_val_t{32}, std::nothrow); },
       [](void* p, std::size_t) { ::operator delete(p, std::align_val_t{32}, std::nothrow); }},
      {"aligned nothrow[]", 40,
       [](std::size_t n) { return ::operator new[](n, std::align_val_t{32}, std::nothrow); },
       [](void* p, std::size_t) { ::operator delete[](p, std::align_val_t{32}, std::nothrow); }},
      {"zero bytes", 0, [](std::size_t n) { return ::operator new(n); },
       [](void* p, std::size_t) { ::operator delete(p); }},
  };
  for (const Form& f : forms) {
    SCOPED_TRACE(f.name);
    std::uint64_t before = in_use();
    void* p = f.make(f.size);
    std::uint64_t during = in_use();
    ASSERT_NE(p, nullptr);
    f.drop(p, f.size);
    std::uint64_t after = in_use();
    EXPECT_EQ(during - before, f.size);
    EXPECT_EQ(after, before);
  }
}

TEST_F(GlobalOperators, ContainersAndOverAlignedTypesGoThroughTheBudget) {
  std::uint64_t before = in_use();
  {
    std::vector<unsigned char> bytes(1000);
    auto wide = std::make_unique<Wide[]>(3);
    EXPECT_TRUE(aligned_to(wide.get(), alignof(Wide)));
    EXPECT_EQ(in_use() - before, 1000u + 3 * sizeof(Wide));
  }
  EXPECT_EQ(in_use(), before);
}

TEST_F(GlobalOperators, HeapRefusalWithinBudgetThrowsOrGivesNull) {
  std::uint64_t before = in_use();
  constexpr std::size_t kImpossible = SIZE_MAX / 2;
  EXPECT_THROW((void)::operator new(kImpossible), std::bad_alloc);
  EXPECT_EQ(::operator new(kImpossible, std::nothrow), nullptr);
  EXPECT_EQ(::operator new[](kImpossible, std::align_val_t{64}, std::nothrow), nullptr);
  EXPECT_EQ(in_use(), before);
}

}  // namespace
}  // namespace tarnwick::allocator_runtime

namespace tarnwick::allocator_runtime {
namespace {

// The process allocator lets threads charge small blocks against reserves
// taken in chunks; what a thread still holds when it ends goes back, so no
// budget leaks however many pool threads come and go.
TEST(ThreadReserves, ReservesOfEndedThreadsGoBackToTheBudget) {
  ALLOCATOR.release_thread_reserve();
  const std::uint64_t before = ALLOCATOR.allocated();
  {
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
      threads.emplace_back([] {
        std::vector<std::unique_ptr<char[]>> kept;
        for (int i = 0; i < 20000; ++i) {
          kept.emplace_back(new char[24 + i % 200]);
          if (kept.size() > 64) kept.erase(kept.begin());
        }
      });
    }
    for (auto& th : threads) th.join();
  }
  EXPECT_EQ(ALLOCATOR.allocated(), before);
}

// A small budget is charged block by block: a chunk is at most a 1/1024 of
// the limit, so the out-of-memory point does not move with reserves.
TEST(ThreadReserves, SmallBudgetStaysExactOnEveryThread) {
  ALLOCATOR.release_thread_reserve();
  const std::uint64_t limit_before = ALLOCATOR.limit();
  ASSERT_EQ(ALLOCATOR.set_limit(ALLOCATOR.allocated() + 1000), LimitUpdate::Accepted);
  std::uint64_t remaining_inside = 0;
  std::thread th([&] {
    void* p = ::operator new(600);
    remaining_inside = ALLOCATOR.remaining();
    ::operator delete(p);
  });
  th.join();
  EXPECT_LE(remaining_inside, 400u);
  EXPECT_GE(remaining_inside, 300u);  // whatever the thread object took besides
  ASSERT_EQ(ALLOCATOR.set_limit(limit_before), LimitUpdate::Accepted);
}

}  // namespace
}  // namespace tarnwick::allocator_runtime

#include <malloc.h>

namespace tarnwick::allocator_runtime {
namespace {

// Released blocks of the middle size range are kept by the thread and handed
// out again; each test runs on a fresh thread so it starts with an empty
// cache. AddressSanitizer builds keep nothing (a cache would hide a use
// after free).
class BlockCache : public testing::Test {
 protected:
  void SetUp() override {
    if (utils::kUnderAsan) GTEST_SKIP() << "the block cache is off under AddressSanitizer";
  }
  template <typename F>
  static void on_fresh_thread(F&& body) {
    std::thread th(std::forward<F>(body));
    th.join();
  }
};

TEST_F(BlockCache, ARequestReusesOnlyABlockItFitsWithoutWaste) {
  struct Case {
    std::size_t released;
    std::size_t requested;
    bool reused;
  };
  const Case cases[] = {
      {64 * 1024, 64 * 1024, true},
      {64 * 1024, 40 * 1024, true},
      {64 * 1024, 96 * 1024, false},      // does not fit
      {64 * 1024, 4 * 1024, false},       // would waste most of the block
      {64 * 1024, 9 * 1024, true},
      {2000, 1500, true},
      {600, 600, false},                  // below the range: the C library's own cache
      {2 * 1024 * 1024, 2 * 1024 * 1024, false},  // oversized: never kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.released) + " -> " + std::to_string(c.requested));
    on_fresh_thread([&] {
      char* first = new char[c.released];
      std::memset(first, 'a', c.released);
      delete[] first;
      const std::size_t kept = DiagnosticAllocator::cached_block_bytes();
      if (c.released >= 1024 && c.released <= 1024 * 1024) {
        EXPECT_GE(kept, c.released);
      } else {
        EXPECT_EQ(kept, 0u);
      }
      const std::uint64_t before = ALLOCATOR.allocated();
      char* second = new char[c.requested];
      EXPECT_EQ(ALLOCATOR.allocated() - before, c.requested);  // charged as a fresh block
      std::memset(second, 'b', c.requested);                   // all of it is usable
      // Taken from the cache, or left in it (the C library's own reuse may
      // still give the same address for a block that was not kept).
      if (c.reused) {
        EXPECT_EQ(second, first);
        EXPECT_EQ(DiagnosticAllocator::cached_block_bytes(), 0u);
      } else {
        EXPECT_EQ(DiagnosticAllocator::cached_block_bytes(), kept);
      }
      delete[] second;
      EXPECT_EQ(ALLOCATOR.allocated(), before);
    });
  }
}

TEST_F(BlockCache, KeepsAtMostItsBoundAndPrefersLargerBlocks) {
  on_fresh_thread([] {
    std::vector<char*> blocks;
    for (int i = 0; i < 40; ++i) blocks.push_back(new char[300 * 1024]);
    for (char* b : blocks) delete[] b;
    EXPECT_LE(DiagnosticAllocator::cached_block_bytes(), 2u * 1024 * 1024);
    EXPECT_GE(DiagnosticAllocator::cached_block_bytes(), 1u * 1024 * 1024);
    // Small blocks do not push the larger ones out of a full cache.
    const std::size_t full = DiagnosticAllocator::cached_block_bytes();
    for (int i = 0; i < 40; ++i) delete[] new char[2048];
    EXPECT_GE(DiagnosticAllocator::cached_block_bytes(), full);
    EXPECT_LE(DiagnosticAllocator::cached_block_bytes(), 2u * 1024 * 1024);
  });
}

TEST_F(BlockCache, AThreadsCacheGoesBackToTheCLibraryWhenTheThreadEnds) {
  const auto heap_in_use = [] {
    const struct mallinfo2 mi = ::mallinfo2();
    return mi.uordblks + mi.hblkhd;
  };
  const std::size_t before = heap_in_use();
  for (int round = 0; round < 4; ++round) {
    on_fresh_thread([] {
      for (int i = 0; i < 8; ++i) delete[] new char[200 * 1024];
      std::vector<char*> held;
      for (int i = 0; i < 8; ++i) held.push_back(new char[200 * 1024]);
      for (char* b : held) delete[] b;
      EXPECT_GE(DiagnosticAllocator::cached_block_bytes(), 1024u * 1024);
    });
  }
  // Four ended threads that each kept over a MiB hold none of it now.
  EXPECT_LT(heap_in_use(), before + 512 * 1024);
}

// Live blocks never share storage, whichever thread made or released them:
// each buffer keeps the bytes it was filled with until it is dropped, while
// threads reuse their own releases and blocks released by other threads.
TEST_F(BlockCache, LiveBlocksNeverShareStorageAcrossThreads) {
  struct Buffer {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    char fill = 0;
  };
  const auto holds_its_fill = [](const Buffer& b) {
    for (std::size_t i = 0; i < b.size; i += 97) {
      if (b.bytes[i] != b.fill) return false;
    }
    return b.size == 0 || b.bytes[b.size - 1] == b.fill;
  };
  std::mutex shared_mutex;
  std::vector<Buffer> shared;  // handed from thread to thread
  std::atomic<int> bad{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      std::uint32_t seed = 12345u + static_cast<std::uint32_t>(t);
      const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
      };
      std::vector<Buffer> ring;
      for (int step = 0; step < 3000; ++step) {
        Buffer b;
        b.size = 900 + next() % (1200 * 1024);
        b.fill = static_cast<char>('A' + (step + t * 7) % 50);
        b.bytes.reset(new char[b.size]);
        std::memset(b.bytes.get(), b.fill, b.size);
        ring.push_back(std::move(b));
        if (next() % 3 == 0) {
          std::lock_guard lock(shared_mutex);
          shared.push_back(std::move(ring.back()));
          ring.pop_back();
          if (shared.size() > 6) {
            if (!holds_its_fill(shared.front())) ++bad;
            shared.erase(shared.begin());  // released on this thread
          }
        }
        if (ring.size() > 6) {
          if (!holds_its_fill(ring.front())) ++bad;
          ring.erase(ring.begin());
        }
      }
      for (const Buffer& b : ring) {
        if (!holds_its_fill(b)) ++bad;
      }
    });
  }
  for (auto& th : threads) th.join();
  for (const Buffer& b : shared) EXPECT_TRUE(holds_its_fill(b));
  EXPECT_EQ(bad.load(), 0);
}

}  // namespace
}  // namespace tarnwick::allocator_runtime
