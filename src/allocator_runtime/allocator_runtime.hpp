#pragma once
// allocator_runtime: the process memory budget and the C library heap.
//
// What it is for
//   A hosting server must never be taken down by its scanner. Every block the
//   program's own C++ code allocates (all forms of the global operator new and
//   delete, which this module replaces) is charged to one process-wide byte
//   budget held by `ALLOCATOR`. When the budget cannot cover a request the
//   process creates the detached done marker (through a hook), prints a fixed
//   out-of-memory report with a short stack trace on standard error and ends
//   at once with exit status 7. Memory that linked C libraries get straight
//   from malloc is not charged. The module also holds the three heap
//   operations the program uses: the two-arena limit set once at start-up, a
//   single `malloc_trim`, and `MallocTrimmer`, a thread that trims the heap
//   at a fixed period while a scan runs.
//
// Ownership
//   `ALLOCATOR` is a constant-initialised static, ready before `main` and
//   never torn down. A `MallocTrimmer` handle owns its thread: `stop()` waits
//   for it, dropping the handle only tells it to end.
//
// Thread-safety
//   Every `DiagnosticAllocator` entry may be called from any thread at any
//   time. The budget lives in atomic counters changed only by
//   read-modify-write operations: at most one per allocation, release or
//   resize, and no lock. `set_limit` may run while other threads allocate.
//
// Per-thread reserves (the process allocator only)
//   One counter written by every allocation of every thread makes that cache
//   line the bottleneck of a busy scan pool. The process allocator therefore
//   lets each thread take budget in chunks (`reserve_chunk`: 256 KiB, or
//   1/1024 of the limit when that is smaller, so small budgets stay exact)
//   and charge small blocks against its own reserve without touching shared
//   memory. A thread gives back what exceeds two chunks, and everything when
//   it ends. The budget is thus exact up to the reserves the threads hold:
//   `allocated()` counts other threads' reserves as in use.
//
// Bounds
//   The budget itself (unlimited until a limit is set). The out-of-memory
//   report captures at most `kOomBacktraceFrames` return addresses and never
//   allocates. The trimmer allocates nothing once started.
//
// Per-thread cache of released blocks (the process allocator only)
//   Each thread keeps up to sixteen released blocks of 1 KiB..1 MiB (2 MiB
//   in all) and hands them out again to requests they fit, so a scan pool's
//   per-file buffers do not take an arena lock on every make and drop. The
//   budget is charged and refunded per request as without the cache; larger
//   blocks go back to the C library at once, and a thread's cache when the
//   thread ends.
//
// Exact charging of unsized delete
//   C++ `operator delete(void*)` carries no size, so blocks handed out by the
//   global operators carry a small header in front of the user bytes that
//   holds the requested size; release reads it back. The charge is always
//   the size the caller asked for, whichever delete form releases the block.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "utils/error.hpp"
#include "utils/thread.hpp"

namespace tarnwick::allocator_runtime {

// The "unlimited" budget: the largest 64-bit value.
inline constexpr std::uint64_t kUnlimited = UINT64_MAX;
// The one-shot run's budget when none is given, and the budget that stays in
// force when a requested limit is refused: 1 GiB.
inline constexpr std::uint64_t kDefaultMemoryLimit = 1ull << 30;
// Exit status of the out-of-memory exit.
inline constexpr int kOomExitStatus = 7;
// Return addresses printed by the out-of-memory report: enough to locate the
// failing call, small enough for a fixed stack buffer.
inline constexpr int kOomBacktraceFrames = 64;
// The C library's own guaranteed alignment; requests up to it (and up to
// their size) take malloc/calloc/realloc, others posix_memalign.
inline constexpr std::size_t kPlainAlignment = 16;
// posix_memalign needs at least pointer alignment.
inline constexpr std::size_t kMinMemalignAlignment = 8;
// Cache line size of the x86-64 and arm64 servers the scanner runs on.
inline constexpr std::size_t kCacheLine = 64;

// Outcome of a limit change.
enum class LimitUpdate : std::uint8_t {
  Accepted,
  Refused,  // the bytes in use exceed the new limit; nothing changed
};

// Called first on the out-of-memory exit (creates a detached run's done
// marker). It must use only async-signal-safe calls and must not allocate.
using DoneMarkerHook = void (*)() noexcept;

// The process-wide byte budget in front of the C library heap.
//
// The raw entries (`alloc`, `alloc_zeroed`, `dealloc`, `realloc`) take the
// size from the caller, charge exactly that and hand out plain C library
// blocks. The global operators use `alloc_tracked`/`dealloc_tracked`, which
// keep the size in a header so that unsized delete gives back the same
// amount. Instances other than `ALLOCATOR` exist only in tests.
class DiagnosticAllocator {
 public:
  constexpr DiagnosticAllocator() = default;
  // `thread_reserves`: charge through per-thread reserves (the process
  // allocator); instances made for tests charge every block exactly.
  constexpr explicit DiagnosticAllocator(bool thread_reserves) : thread_reserves_(thread_reserves) {}
  DiagnosticAllocator(const DiagnosticAllocator&) = delete;
  DiagnosticAllocator& operator=(const DiagnosticAllocator&) = delete;

  // A block of `size` bytes aligned to `align`, or nullptr when the C library
  // fails although the budget would allow it. A budget too short for `size`
  // ends the process (`oom_exit`).
  [[nodiscard]] void* alloc(std::size_t size, std::size_t align) noexcept;
  [[nodiscard]] void* alloc_zeroed(std::size_t size, std::size_t align) noexcept;
  // Releases a block from `alloc`/`alloc_zeroed`/`realloc` of `size` bytes.
  void dealloc(void* block, std::size_t size, std::size_t align) noexcept;
  // Resizes a block; nullptr leaves the old block valid and the budget as it
  // was. Growth beyond the budget ends the process, reporting `new_size`.
  [[nodiscard]] void* realloc(void* block, std::size_t old_size, std::size_t align,
                              std::size_t new_size) noexcept;

  // Header-carrying blocks for the global operators: `dealloc_tracked` needs
  // neither size nor alignment. Same failure rules as `alloc`.
  [[nodiscard]] void* alloc_tracked(std::size_t size, std::size_t align) noexcept;
  void dealloc_tracked(void* block) noexcept;

  // Raises or lowers the budget. Lowering below the bytes in use is refused
  // and changes nothing; lowering to exactly them leaves `remaining()` at 0.
  [[nodiscard]] LimitUpdate set_limit(std::uint64_t new_limit) noexcept;

  // Bytes in use: allocated through this allocator and not yet released
  // (other threads' reserves included).
  [[nodiscard]] std::uint64_t allocated() const noexcept;
  [[nodiscard]] std::uint64_t limit() const noexcept { return limit_.load(); }
  // Budget not yet taken, counting the calling thread's own reserve as free.
  [[nodiscard]] std::uint64_t remaining() const noexcept;

  // Done-marker hook, report, `_exit(7)`; no unwinding, no exit handlers.
  [[noreturn]] void oom_exit(std::size_t requested) noexcept;
  // Writes the out-of-memory report to standard error unless another report
  // is being written. Used by `oom_exit`.
  void report_oom(std::size_t requested) noexcept;

 private:
  // Takes `size` from the budget; false (and nothing taken) when short.
  bool charge(std::uint64_t size) noexcept {
    if (thread_reserves_) return charge_from_reserve(size);
    return charge_shared(size);
  }
  void refund(std::uint64_t size) noexcept {
    if (thread_reserves_) return refund_to_reserve(size);
    refund_shared(size);
  }
  bool charge_shared(std::uint64_t size) noexcept {
    if (remaining_.fetch_sub(size) >= size) [[likely]] return true;
    refund_shared(size);
    return false;
  }
  void refund_shared(std::uint64_t size) noexcept { remaining_.fetch_add(size); }
  bool charge_from_reserve(std::uint64_t size) noexcept;
  void refund_to_reserve(std::uint64_t size) noexcept;
  // Chunk size taken from the shared budget at once for the current limit.
  [[nodiscard]] std::uint64_t reserve_chunk() const noexcept;

 public:
  // Hands the calling thread's reserve back to the shared budget (at thread
  // end; also usable by tests that need exact shared figures).
  void release_thread_reserve() noexcept;
  // Usable bytes of the released blocks the calling thread keeps for reuse
  // (the process allocator only; tests).
  [[nodiscard]] static std::size_t cached_block_bytes() noexcept;

 private:
  // After a failed request: the budget was short -> out-of-memory exit,
  // otherwise the C library failed -> the caller returns nullptr.
  void exit_if_budget_short(std::uint64_t needed, std::size_t reported) noexcept;

  // Every allocation touches `remaining_`: alone on its cache line (with the
  // rarely written fields), it shares no line with other hot data.
  alignas(kCacheLine) std::atomic<std::uint64_t> remaining_{kUnlimited};
  std::atomic<std::uint64_t> limit_{kUnlimited};
  std::atomic<bool> reporting_{false};
  bool thread_reserves_ = false;
};

// The process's allocator: every global operator new/delete goes through it.
extern DiagnosticAllocator ALLOCATOR;

// A thread's run account: while one is installed on a thread, every block
// that thread gets from the global operators adds its requested size and
// every block it releases takes the size off (blocks made before the account
// was installed may thus bring it below zero). Lets a sandboxed run measure
// all it holds without each producer counting for itself. One plain store to
// a thread-local pointer per install; none is installed by default.
struct RunAccount {
  std::int64_t bytes = 0;
};
// Installs `account` on the calling thread (nullptr: none) and returns the
// previous one.
RunAccount* install_thread_run_account(RunAccount* account) noexcept;

// Installs the hook the out-of-memory exit calls before its report (detached
// mode's done marker). nullptr, the initial value, does nothing.
void set_done_marker_hook(DoneMarkerHook hook) noexcept;

// Start-up: limits the C library heap to two arenas (result ignored). Call
// once, before the logger and before any other thread exists.
void configure_mallopt() noexcept;
// Start-up: one `backtrace` call, so that the C library loads its unwinder
// now and not inside the out-of-memory report.
void prime_stack_trace() noexcept;
// Returns as much freed heap memory to the system as possible (result
// ignored).
void glibc_malloc_trim() noexcept;

// Sets the budget asked for with `--memory` on `allocator` (the one-shot
// run's step) and logs the outcome, target "tarnwick":
//   kUnlimited      -> nothing is set and nothing logged;
//   accepted        -> INFO "Memory limit: {}MB (source: CLI --memory)", or
//                      "(source: default)" when `given` is false (the
//                      option's default value);
//   refused         -> WARN "Cannot set memory limit to {}MB — already allocated {}MB",
//                      then the default 1 GiB budget is put in force instead
//                      (a refused value must not leave the run unbudgeted),
//                      logged INFO "Memory limit: 1024MB (source: default)".
enum class CliLimitOutcome : std::uint8_t {
  LeftUnlimited,
  Applied,
  DefaultApplied,  // the requested value was refused, the default holds
  Refused,         // both the requested value and the default were refused
};
CliLimitOutcome apply_cli_memory_limit(DiagnosticAllocator& allocator, std::uint64_t requested,
                                       bool given = true);
inline CliLimitOutcome apply_cli_memory_limit(std::uint64_t requested, bool given) {
  return apply_cli_memory_limit(ALLOCATOR, requested, given);
}

// Trimmer period, in whole milliseconds.
using TrimInterval = std::chrono::duration<std::uint64_t, std::milli>;
inline constexpr TrimInterval kDefaultTrimInterval{1000};
inline constexpr std::string_view kTrimIntervalEnv = "TARNWICK_TRIM_INTERVAL_MS";

// The value of TARNWICK_TRIM_INTERVAL_MS (read by the entry): an optional
// "+" and ASCII digits fitting in 64 bits, nothing else; anything else (or
// unset) is the default.
[[nodiscard]] TrimInterval parse_trim_interval(std::optional<std::string_view> value) noexcept;

// The "malloc-trimmer" thread: trims the heap once per interval until told
// to stop. A stop request also cuts a sleep short, so stopping costs at most
// one trim in progress.
class MallocTrimmer {
 public:
  using TrimFn = void (*)() noexcept;

  // Starts the thread ("failed to spawn malloc-trimmer thread: {}" when the
  // system refuses). `trim` is the heap operation, replaceable in tests.
  [[nodiscard]] static utils::Result<MallocTrimmer> start(TrimInterval interval,
                                                          TrimFn trim = glibc_malloc_trim);
  // The one-shot run's and resident mode's trimmer, at the interval the
  // entry read (TARNWICK_TRIM_INTERVAL_MS).
  [[nodiscard]] static utils::Result<MallocTrimmer> for_detached(TrimInterval interval);
  [[nodiscard]] static utils::Result<MallocTrimmer> for_resident(TrimInterval interval);

  MallocTrimmer(MallocTrimmer&&) noexcept = default;
  MallocTrimmer& operator=(MallocTrimmer&& other) noexcept;
  MallocTrimmer(const MallocTrimmer&) = delete;
  MallocTrimmer& operator=(const MallocTrimmer&) = delete;
  // Dropping a handle that was not stopped tells the thread to end and does
  // not wait for it.
  ~MallocTrimmer();

  // Tells the thread to end and waits for it; consumes the handle.
  void stop() &&;

  struct StopRecord;  // shared between the handle and the thread

 private:
  MallocTrimmer(std::shared_ptr<StopRecord> record, utils::NamedThread thread) noexcept;
  void signal_stop() noexcept;

  std::shared_ptr<StopRecord> record_;
  utils::NamedThread thread_;
};

}  // namespace tarnwick::allocator_runtime
