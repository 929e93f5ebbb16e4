#pragma once
// Stack growth on demand for recursive readers and walkers of hostile input.
//
// A recursive step asks `with_stack_room(step)`: when the calling thread has
// at least `kStackHeadroom` bytes of stack left, the step runs right there;
// otherwise it runs on a fresh stack segment of `kStackSegmentSize` bytes and
// its result is handed back. The thread's own stack bounds come from
// `pthread_getattr_np` (read once per thread); while a step runs on a segment
// the segment's bounds are the ones checked, so a step that runs low again
// on a segment moves on to the next one.
//
// Segments are made on first need and kept for the life of the thread, so a
// deep parse pays for its segments once; at most `kMaxStackSegments` exist
// per thread. When no segment can be had (the cap, or mmap failing) the step
// is not run and the answer is empty: the caller ends that one operation
// with its own depth error instead of overflowing the stack.
//
// Results and errors cross a segment as values. An exception that escapes
// a step on a segment is caught there and thrown again on the caller's side
// (no unwinding ever crosses a segment boundary). Under AddressSanitizer the
// switches are announced with its fiber annotations.
//
// Thread-safety: all state is per thread; nothing is shared.
#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace tarnwick::utils {

// Below this much stack left, a step moves to a fresh segment: enough for
// the deepest run of frames any guarded reader makes between two checks.
inline constexpr size_t kStackHeadroom = 64 * 1024;
// Size of one extra stack segment.
inline constexpr size_t kStackSegmentSize = 2 * 1024 * 1024;
// Most segments one thread keeps (32 MiB of extra stack): the readers'
// depth limits keep real needs to a few.
inline constexpr size_t kMaxStackSegments = 16;

// Bytes of stack left below the caller on the stack it runs on, or none
// when the bounds cannot be determined.
[[nodiscard]] std::optional<size_t> stack_room_left();

// Number of segments the calling thread has made so far (they are reused).
[[nodiscard]] size_t stack_segments_made();

// True when at least kStackHeadroom bytes are known to be left, so a step
// may run right here.
[[nodiscard]] bool has_stack_headroom();

namespace stack_guard_detail {
// Runs fn(arg) on the next free segment of this thread. False when no
// segment could be had (fn not run). An exception escaping fn is rethrown
// here, after the switch back.
[[nodiscard]] bool run_on_segment(void (*fn)(void*), void* arg);
}  // namespace stack_guard_detail

// Runs `step` with at least kStackHeadroom bytes of stack, on the current
// stack or on a fresh segment. Empty when no segment could be had.
template <typename F>
[[nodiscard]] auto with_stack_room(F&& step) -> std::optional<std::invoke_result_t<F&>> {
  using R = std::invoke_result_t<F&>;
  static_assert(!std::is_void_v<R>, "a guarded step returns its result as a value");
  if (has_stack_headroom()) return std::optional<R>(step());
  using Step = std::remove_reference_t<F>;
  struct Call {
    Step* step;
    std::optional<R> out;
  } call{&step, std::nullopt};
  auto thunk = [](void* p) {
    auto* c = static_cast<Call*>(p);
    c->out.emplace((*c->step)());
  };
  if (!stack_guard_detail::run_on_segment(thunk, &call)) return std::nullopt;
  return std::move(call.out);
}

}  // namespace tarnwick::utils
