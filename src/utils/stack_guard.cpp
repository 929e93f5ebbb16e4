#include "utils/stack_guard.hpp"

#include <pthread.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstdint>
#include <exception>
#include <vector>

#include "utils/sanitizers.hpp"
#include "utils/sys/env.hpp"

#ifdef TW_UNDER_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace tarnwick::utils {
namespace {

// One extra stack: a guard page at the low end, then the usable bytes.
struct Segment {
  void* map = nullptr;
  size_t map_size = 0;
  char* low = nullptr;  // lowest usable byte
  size_t size = 0;      // usable bytes
};

// The calling thread's stack state: the bounds being checked (the thread's
// own stack, or the segment a step runs on) and the segments made so far.
struct ThreadStacks {
  bool probed = false;
  char* low = nullptr;  // lowest usable address of the current stack; null: unknown
  std::vector<Segment> segments;
  size_t in_use = 0;  // segments currently running a step (a stack of them)

  ~ThreadStacks() {
    for (auto& s : segments) sys::default_env().munmap(s.map, s.map_size);
  }
};

thread_local ThreadStacks t_stacks;

// The thread's own stack bounds, read once.
void probe(ThreadStacks& ts) {
  ts.probed = true;
  pthread_attr_t attr;
  if (pthread_getattr_np(pthread_self(), &attr) != 0) return;
  void* addr = nullptr;
  size_t size = 0;
  if (pthread_attr_getstack(&attr, &addr, &size) == 0 && addr != nullptr && size > 0) {
    size_t guard = 0;
    pthread_attr_getguardsize(&attr, &guard);
    // The guard area lies inside the reported range on glibc threads; not
    // counting it keeps the answer on the safe side for the main thread too.
    ts.low = static_cast<char*>(addr) + guard;
  }
  pthread_attr_destroy(&attr);
}

char* current_low(ThreadStacks& ts) {
  if (!ts.probed) probe(ts);
  return ts.low;
}

Segment* segment_for(ThreadStacks& ts, size_t index) {
  if (index < ts.segments.size()) return &ts.segments[index];
  if (index >= kMaxStackSegments) return nullptr;
  sys::Env& env = sys::default_env();
  size_t page = static_cast<size_t>(env.sysconf(_SC_PAGESIZE));
  size_t map_size = kStackSegmentSize + page;
  void* map = env.mmap(nullptr, map_size, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
  if (map == MAP_FAILED) return nullptr;
  if (env.mprotect(map, page, PROT_NONE) != 0) {
    env.munmap(map, map_size);
    return nullptr;
  }
  Segment s;
  s.map = map;
  s.map_size = map_size;
  s.low = static_cast<char*>(map) + page;
  s.size = kStackSegmentSize;
  ts.segments.push_back(s);
  return &ts.segments.back();
}

// What a switch to a segment and back needs on both sides.
struct Switch {
  void (*fn)(void*) = nullptr;
  void* arg = nullptr;
  ucontext_t caller{};
  ucontext_t callee{};
  std::exception_ptr escaped;
#ifdef TW_UNDER_ASAN
  void* caller_fake_stack = nullptr;
  const void* caller_bottom = nullptr;
  size_t caller_size = 0;
#endif
};

thread_local Switch* t_pending = nullptr;

void segment_entry() {
  Switch* sw = t_pending;
#ifdef TW_UNDER_ASAN
  __sanitizer_finish_switch_fiber(nullptr, &sw->caller_bottom, &sw->caller_size);
#endif
  try {
    sw->fn(sw->arg);
  } catch (...) {
    sw->escaped = std::current_exception();
  }
#ifdef TW_UNDER_ASAN
  // This context is never resumed: its fake stack can go.
  __sanitizer_start_switch_fiber(nullptr, sw->caller_bottom, sw->caller_size);
#endif
  setcontext(&sw->caller);
}

}  // namespace

std::optional<size_t> stack_room_left() {
  char* low = current_low(t_stacks);
  if (low == nullptr) return std::nullopt;
  char* here = static_cast<char*>(__builtin_frame_address(0));
  if (here <= low) return size_t{0};
  return static_cast<size_t>(here - low);
}

size_t stack_segments_made() { return t_stacks.segments.size(); }

bool has_stack_headroom() {
  char* low = current_low(t_stacks);
  if (low == nullptr) return false;
  char* here = static_cast<char*>(__builtin_frame_address(0));
  return here > low && static_cast<size_t>(here - low) >= kStackHeadroom;
}

namespace stack_guard_detail {

bool run_on_segment(void (*fn)(void*), void* arg) {
  ThreadStacks& ts = t_stacks;
  if (!ts.probed) probe(ts);
  Segment* seg = segment_for(ts, ts.in_use);
  if (seg == nullptr) return false;

  Switch sw;
  sw.fn = fn;
  sw.arg = arg;
  if (getcontext(&sw.callee) != 0) return false;
  sw.callee.uc_stack.ss_sp = seg->low;
  sw.callee.uc_stack.ss_size = seg->size;
  sw.callee.uc_link = nullptr;
  makecontext(&sw.callee, segment_entry, 0);

  char* saved_low = ts.low;
  ts.low = seg->low;
  ++ts.in_use;
  Switch* saved_pending = t_pending;
  t_pending = &sw;
#ifdef TW_UNDER_ASAN
  __sanitizer_start_switch_fiber(&sw.caller_fake_stack, seg->low, seg->size);
#endif
  int rc = swapcontext(&sw.caller, &sw.callee);
#ifdef TW_UNDER_ASAN
  __sanitizer_finish_switch_fiber(sw.caller_fake_stack, nullptr, nullptr);
#endif
  t_pending = saved_pending;
  --ts.in_use;
  ts.low = saved_low;
  if (rc != 0) return false;
  if (sw.escaped) std::rethrow_exception(sw.escaped);
  return true;
}

}  // namespace stack_guard_detail
}  // namespace tarnwick::utils
