/*
 * Builds interpreter errors and renders them as text from one constant table. The factories store
 * a kind with a count or a text, and both renderers look up the kind's row to learn which of the
 * two to print. The message wraps the payload in the row's fixed words, while the debug form uses
 * the row's name and parentheses.
 */
#include "php_vm/vm_error.hpp"

#include <fmt/format.h>

#include <array>

#include "php_vm/debug_writer.hpp"

namespace tarnwick::php_vm {
namespace {

enum class Payload : uint8_t { Count, Text, None };

struct KindInfo {
  std::string_view name;
  std::string_view before;  // the message up to the payload
  std::string_view after;   // the message after the payload
  Payload payload;
};

// Rows are found by the numeric value of VmErrorKind, so they must stay in the enum's order. A
// missing row would still compile, leaving an empty name and Payload::Count.
constexpr std::array<KindInfo, kVmErrorKindCount> kKinds{{
    {"InstructionLimit", "instruction limit exceeded (", ")", Payload::Count},
    {"EvalDepthLimit", "eval depth limit exceeded (", ")", Payload::Count},
    {"StringSizeLimit", "string size limit exceeded (", " bytes)", Payload::Count},
    {"ArraySizeLimit", "array size limit exceeded (", " entries)", Payload::Count},
    {"MemoryLimit", "memory limit exceeded (", " bytes)", Payload::Count},
    {"ParseError", "parse error: ", "", Payload::Text},
    {"RuntimeError", "runtime error: ", "", Payload::Text},
    {"TypeError", "type error: ", "", Payload::Text},
    {"DivisionByZero", "division by zero", "", Payload::None},
    {"Timeout", "wall-clock timeout exceeded", "", Payload::None},
}};

const KindInfo& info(VmErrorKind kind) { return kKinds[static_cast<size_t>(kind)]; }

}  // namespace

std::string_view vm_error_kind_name(VmErrorKind kind) { return info(kind).name; }

// Each factory leaves the payload it does not use at 0 or empty. Equality compares all the fields,
// so two errors of one kind differ only by their real payload.
VmError VmError::instruction_limit(uint64_t budget) {
  return {VmErrorKind::InstructionLimit, budget, {}};
}
VmError VmError::eval_depth_limit(uint32_t depth) {
  return {VmErrorKind::EvalDepthLimit, depth, {}};
}
VmError VmError::string_size_limit(uint64_t bytes) {
  return {VmErrorKind::StringSizeLimit, bytes, {}};
}
VmError VmError::array_size_limit(uint64_t entries) {
  return {VmErrorKind::ArraySizeLimit, entries, {}};
}
VmError VmError::memory_limit(uint64_t bytes) { return {VmErrorKind::MemoryLimit, bytes, {}}; }
VmError VmError::parse_error(std::string text) {
  return {VmErrorKind::ParseError, 0, std::move(text)};
}
VmError VmError::runtime_error(std::string text) {
  return {VmErrorKind::RuntimeError, 0, std::move(text)};
}
VmError VmError::type_error(std::string text) {
  return {VmErrorKind::TypeError, 0, std::move(text)};
}
VmError VmError::division_by_zero() { return {VmErrorKind::DivisionByZero, 0, {}}; }
VmError VmError::timeout() { return {VmErrorKind::Timeout, 0, {}}; }

std::string VmError::message() const {
  const KindInfo& k = info(kind_);
  std::string out(k.before);
  // A count of 70 with ArraySizeLimit gives "array size limit exceeded (70 entries)".
  if (k.payload == Payload::Count) out += std::to_string(count_);
  if (k.payload == Payload::Text) out += text_;
  out += k.after;
  return out;
}

void VmError::write_debug(DebugWriter& out) const {
  const KindInfo& k = info(kind_);
  out.raw(k.name);
  // Returning before the parenthesis makes Timeout print bare, not as "Timeout()".
  if (k.payload == Payload::None) return;
  out.raw("(");
  if (k.payload == Payload::Count) out.unsigned_integer(count_);
  if (k.payload == Payload::Text) out.text(text_);
  out.raw(")");
}

std::string VmError::debug_form() const {
  DebugWriter out;
  write_debug(out);
  return std::move(out).finish();
}

}  // namespace tarnwick::php_vm
