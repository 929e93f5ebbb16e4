#pragma once
// The builtin library's per-thread run state.
//
// Everything a builtin needs beyond its arguments lives in one
// `BuiltinThreadState` per thread: the run's deadline, the size caps the
// interpreter publishes at the start of a run, the run's own text (seen by
// the emulated file functions as the script's file), the emulated file's
// read position, and the internal pointers of arrays. Each thread gets its
// own copy with the defaults on first use; nothing is shared, so nothing is
// locked. Accessors take the state for one operation only: a builtin must
// not hold a reference across a call that can reach the state again.
//
// Lifecycle: `set_vm_deadline` starts a run (deadline stored, script text,
// file position, pointer table and the fseek flag reset); the interpreter
// calls it again with no deadline when the run ends. The caps stay as last
// written.
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "allocator_runtime/allocator_runtime.hpp"
#include "php_vm/value/value.hpp"
#include "php_vm/vm_deadline.hpp"
#include "php_vm/vm_error.hpp"

namespace tarnwick::php_vm::builtins {

using VmDeadline = php_vm::VmDeadline;

struct BuiltinThreadState {
  // Default caps, seen by a thread that never ran the interpreter.
  static constexpr uint64_t kDefaultMaxStringLen = 10'485'760;
  static constexpr uint64_t kDefaultMaxArrayLen = 100'000;

  // The run's deadline; none outside a run.
  VmDeadline vm_deadline;
  // Longest string (bytes) and largest array (entries) a builtin may build.
  uint64_t max_string_len = kDefaultMaxStringLen;
  uint64_t max_array_len = kDefaultMaxArrayLen;
  // The first text tokenized in the current run.
  std::optional<value::PhpString> current_script;
  // Read position in the emulated script file (handle 1).
  uint64_t script_cursor = 0;
  // Set by fseek on the emulated file since the last fopen.
  bool script_opened = false;
  // Internal array pointers, keyed by the array's storage id; an absent
  // entry is position 0.
  std::unordered_map<uint64_t, uint64_t> array_cursors;
  // The run's byte budget: the most bytes of strings, arrays, output and
  // captures a run may hold (unlimited outside a run), and the bytes
  // charged so far. A producer adds what it is about to allocate to
  // `run_bytes_charged`; the interpreter tests the sum at every tick and
  // recounts what is really live before it stops the run.
  uint64_t run_memory_limit = UINT64_MAX;
  uint64_t run_bytes_charged = 0;
  // The run's allocation account: every block the thread allocates while a
  // run is on adds to it (allocator_runtime), whatever made it (tokens,
  // trees, functions, arrays, objects, strings, output, captures). Over
  // `run_account_limit` the run ends with MemoryLimit. None outside a run.
  const allocator_runtime::RunAccount* run_account = nullptr;
  int64_t run_account_limit = INT64_MAX;
  // Work done since the clock was last read, in bytes walked or produced
  // (see note_work), and whether a reading found the deadline passed: the
  // interpreter tests the flag at every tick, so a long step that noticed
  // the deadline ends the run at the next tick.
  uint64_t work_since_clock = 0;
  bool deadline_seen = false;
  // Reads the clock against the deadline; null: the monotonic clock. The
  // interpreter publishes its own clock here for the run (a test seam).
  bool (*deadline_clock)(const VmDeadline&) = nullptr;
};

// The clock is read once this many bytes of work were noted: about a
// millisecond of copying, comparing or hashing, and well under the 100 ms a
// run may go on past its deadline even for the slowest step (compression).
inline constexpr uint64_t kWorkPerClockRead = 256 * 1024;

// This thread's state (created with the defaults on first use).
BuiltinThreadState& thread_state();

// Starts a run of the library's state with `deadline` (none: no deadline):
// stores it, drops the script text, resets the file position and the fseek
// flag, and empties the pointer table (releasing its storage).
void set_vm_deadline(VmDeadline deadline);
// The same with the deadline as seconds and nanoseconds; nanoseconds of
// 1,000,000,000 mean no deadline.
void set_vm_deadline(uint64_t secs, uint32_t nanos);

// True when the run's deadline is set and the monotonic clock reads later
// (and then remembered in `deadline_seen`). Reads the clock on every call.
[[nodiscard]] bool deadline_passed();

// True when the run's allocation account holds more than its limit, or
// would once `more` bytes were allocated.
[[nodiscard]] inline bool run_account_over(uint64_t more = 0) {
  const BuiltinThreadState& s = thread_state();
  if (s.run_account == nullptr) return false;
  const int64_t room = s.run_account_limit - s.run_account->bytes;
  return room < 0 || more > static_cast<uint64_t>(room);
}

// Notes `bytes` of work a long step did (walked, copied, compared or
// produced) and reads the clock once enough was noted. True when the step
// must stop: the deadline has passed or the run is over its memory.
[[nodiscard]] bool note_work(uint64_t bytes);
// Timeout when the deadline has passed, success otherwise.
[[nodiscard]] VmResult<void> check_deadline();

// A shared handle on the run's text, or none.
[[nodiscard]] std::optional<value::PhpString> current_script();
// Keeps a copy of `bytes` as the run's text unless one is already kept:
// the first text of a run wins.
void remember_current_script(std::string_view bytes);

// The internal pointer of the array with storage id `id`.
[[nodiscard]] uint64_t array_cursor_get(uint64_t id);
void array_cursor_set(uint64_t id, uint64_t pos);
// Adds one, starting from 0 when absent (a first step stores 1).
void array_cursor_step_forward(uint64_t id);
// Subtracts one unless at 0; stores 0 when absent.
void array_cursor_step_back(uint64_t id);
// Removes the entry; the position reads 0 again.
void array_cursor_forget(uint64_t id);

// The interned strings "key" and "value" (per thread).
[[nodiscard]] const value::PhpString& key_str();
[[nodiscard]] const value::PhpString& value_str();

}  // namespace tarnwick::php_vm::builtins
