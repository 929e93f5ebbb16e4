/*
 * Keeps one state object per thread and gives the builtins small operations on it. A run begins
 * with set_vm_deadline, which clears what the previous run left; long steps then report their
 * bytes to note_work, which reads the clock only now and then through deadline_passed. A deadline
 * once found passed stays noted until the next set_vm_deadline.
 */
#include "php_vm/builtins/state.hpp"

namespace tarnwick::php_vm::builtins {

BuiltinThreadState& thread_state() {
  thread_local BuiltinThreadState state;
  return state;
}

void set_vm_deadline(VmDeadline deadline) {
  auto& s = thread_state();
  s.vm_deadline = deadline;
  s.work_since_clock = 0;
  s.deadline_seen = false;
  s.current_script.reset();
  s.script_cursor = 0;
  // Swapping with an empty map releases the buckets, not just the entries.
  std::unordered_map<uint64_t, uint64_t>().swap(s.array_cursors);
  s.script_opened = false;
}

void set_vm_deadline(uint64_t secs, uint32_t nanos) {
  set_vm_deadline(VmDeadline{secs, nanos});
}

bool deadline_passed() {
  auto& s = thread_state();
  // Reset before the early return, so that without a deadline the count also starts afresh and
  // note_work does not come here on every call.
  s.work_since_clock = 0;
  if (!s.vm_deadline.is_set()) return false;
  if (!(s.deadline_clock != nullptr ? s.deadline_clock(s.vm_deadline) : s.vm_deadline.passed())) {
    return false;
  }
  s.deadline_seen = true;
  return true;
}

bool note_work(uint64_t bytes) {
  auto& s = thread_state();
  if (s.deadline_seen || run_account_over()) return true;
  // With steps of 100 KiB the first two calls only add up; the third reaches 300 KiB, past the 256
  // KiB mark, and reads the clock.
  s.work_since_clock += bytes;
  if (s.work_since_clock < kWorkPerClockRead) return false;
  return deadline_passed();
}

VmResult<void> check_deadline() {
  if (deadline_passed()) return std::unexpected(VmError::timeout());
  return {};
}

std::optional<value::PhpString> current_script() { return thread_state().current_script; }

void remember_current_script(std::string_view bytes) {
  auto& s = thread_state();
  if (s.current_script) return;
  s.current_script = value::PhpString::from_latin1(bytes);
}

uint64_t array_cursor_get(uint64_t id) {
  // Looked up with find, since operator[] would add an entry for each array merely asked about.
  const auto& cursors = thread_state().array_cursors;
  const auto it = cursors.find(id);
  return it == cursors.end() ? 0 : it->second;
}

void array_cursor_set(uint64_t id, uint64_t pos) { thread_state().array_cursors[id] = pos; }

void array_cursor_step_forward(uint64_t id) { ++thread_state().array_cursors[id]; }

void array_cursor_step_back(uint64_t id) {
  auto& pos = thread_state().array_cursors[id];
  if (pos > 0) --pos;
}

void array_cursor_forget(uint64_t id) { thread_state().array_cursors.erase(id); }

const value::PhpString& key_str() {
  thread_local const value::PhpString s = value::PhpString::from_latin1("key");
  return s;
}

const value::PhpString& value_str() {
  thread_local const value::PhpString s = value::PhpString::from_latin1("value");
  return s;
}

}  // namespace tarnwick::php_vm::builtins
