#pragma once
// The one error type of the embedded PHP interpreter.
//
// The tokenizer and the parser stop with a `VmError`, the evaluator ends a
// run with one and the builtins fail a call with one. The set of kinds is
// closed; each has a fixed message with at most one payload: a count
// (decimal in the message) or an owned UTF-8 text (unchanged in the
// message). The debug form is the kind's name, then the payload in
// parentheses when there is one (`InstructionLimit(5000000)`,
// `ParseError("x")`, `Timeout`).
//
// Values are plain data: copyable, comparable, safe to move between threads.
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace tarnwick::php_vm {

class DebugWriter;

// Numbered in this order.
enum class VmErrorKind : uint8_t {
  InstructionLimit,  // count: the instruction budget that was spent
  EvalDepthLimit,    // count (32-bit): the eval nesting limit
  StringSizeLimit,   // count: bytes
  ArraySizeLimit,    // count: entries the array would have held
  MemoryLimit,       // count: bytes
  ParseError,        // text
  RuntimeError,      // text
  TypeError,         // text
  DivisionByZero,    // no payload
  Timeout,           // no payload
};

inline constexpr size_t kVmErrorKindCount = 10;

// The kind's name as the debug form shows it ("InstructionLimit").
std::string_view vm_error_kind_name(VmErrorKind kind);

class VmError {
 public:
  static VmError instruction_limit(uint64_t budget);
  static VmError eval_depth_limit(uint32_t depth);
  static VmError string_size_limit(uint64_t bytes);
  static VmError array_size_limit(uint64_t entries);
  static VmError memory_limit(uint64_t bytes);
  static VmError parse_error(std::string text);
  static VmError runtime_error(std::string text);
  static VmError type_error(std::string text);
  static VmError division_by_zero();
  static VmError timeout();

  [[nodiscard]] VmErrorKind kind() const { return kind_; }
  // True for the bounds of the whole run (instructions, memory, time): met
  // inside an eval or a callback they end the run, not just that call.
  [[nodiscard]] bool ends_run() const {
    return kind_ == VmErrorKind::InstructionLimit || kind_ == VmErrorKind::MemoryLimit ||
           kind_ == VmErrorKind::Timeout;
  }
  // The count payload; 0 for kinds without one.
  [[nodiscard]] uint64_t count() const { return count_; }
  // The text payload; empty for kinds without one.
  [[nodiscard]] const std::string& text() const { return text_; }

  // The message: the kind's fixed text with the payload put in its place,
  // nothing before or after ("instruction limit exceeded (5)").
  [[nodiscard]] std::string message() const;
  // The debug form (`MemoryLimit(1024)`, `RuntimeError("boom")`, `Timeout`),
  // capped like every debug form in a message.
  [[nodiscard]] std::string debug_form() const;
  void write_debug(DebugWriter& out) const;

  friend bool operator==(const VmError&, const VmError&) = default;

 private:
  VmError(VmErrorKind kind, uint64_t count, std::string text)
      : kind_(kind), count_(count), text_(std::move(text)) {}

  VmErrorKind kind_;
  uint64_t count_;
  std::string text_;
};

template <class T>
using VmResult = std::expected<T, VmError>;

}  // namespace tarnwick::php_vm
