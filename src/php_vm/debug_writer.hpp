#pragma once
// The writer of the interpreter's debug forms: tokens, syntax-tree nodes,
// errors and runtime values all print through it.
//
// A debug form is a one-line text that may end up inside an error message,
// so the writer is bounded: past `cap` bytes it keeps nothing more and
// `full()` turns true, so that callers walking a large structure stop
// descending; `finish()` then ends the text with "...". Texts print quoted
// and escaped (the project's one quoting rule), byte strings as a list of
// decimal byte values, floats by `format_debug_float`.
//
// Not thread-safe; one writer per formatting call.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tarnwick::php_vm {

class DebugWriter {
 public:
  // How much of a debug form a message shows.
  static constexpr size_t kMessageCap = 4096;

  explicit DebugWriter(size_t cap = kMessageCap) : cap_(cap) {}

  // True once the cap is reached: nothing more is kept.
  [[nodiscard]] bool full() const { return truncated_; }

  // Appends `s` unchanged (cut at the cap).
  void raw(std::string_view s);
  // Appends `s` quoted and escaped ("a\"b\n").
  void text(std::string_view s);
  // Appends the bytes as a list of decimal values ([104, 105]).
  void bytes(std::string_view b);
  void integer(int64_t v);
  void unsigned_integer(uint64_t v);
  void floating(double v);
  void flag(bool v);

  // The text written so far (without the truncation mark).
  [[nodiscard]] const std::string& str() const { return out_; }
  // The finished text: what was written, then "..." when it was cut.
  [[nodiscard]] std::string finish() &&;

 private:
  size_t cap_;
  bool truncated_ = false;
  std::string out_;
};

// A float in the shortest form that reads back to the same value: a plain
// decimal with ".0" added to integral values when the magnitude is zero or
// from 0.0001 up to below 1e16 (1.0, 1000000000000000.0, -0.0), else in
// exponent form (1e16, 1.5e-5); "inf", "-inf" and "NaN".
std::string format_debug_float(double v);

// The debug form of `value` as a message shows it: written by the
// `write_debug(DebugWriter&, const T&)` found beside `T`, cut at the
// message cap.
template <class T>
std::string message_form(const T& value) {
  DebugWriter out;
  write_debug(out, value);
  return std::move(out).finish();
}

// The diagnostic switch: when on, the parser and the evaluator write their
// "DBG " lines to standard error. It is process-wide, off until the entry
// sets it from VM_DEBUG at start-up; safe to read from any thread.
[[nodiscard]] bool vm_debug_enabled();
void set_vm_debug(bool on);
// VM_DEBUG's rule: on when the variable is set to any valid UTF-8 text (the
// empty one included).
[[nodiscard]] bool vm_debug_from(const std::optional<std::string>& value);

}  // namespace tarnwick::php_vm
