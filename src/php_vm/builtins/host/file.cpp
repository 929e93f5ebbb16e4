// The emulated script file. A dropper that reads itself (to find data after
// its own code) must see its own bytes: the run's text is the file at any
// path ending in "/file.php", and handle 1 reads it with a per-run cursor.
// Every other path is missing; nothing here touches the real file system.
#include <algorithm>
#include <limits>
#include <optional>

#include "php_vm/builtins/host/internal.hpp"
#include "php_vm/builtins/state.hpp"

namespace tarnwick::php_vm::builtins::host {
namespace {

using value::PhpArray;
using value::PhpArrayKey;
using value::PhpString;
using value::PhpValue;

constexpr std::string_view kScriptSuffix = "/file.php";
// The one handle the emulated host hands out.
constexpr int64_t kHandle = 1;

// The run's text when `path` names the script, else none.
std::optional<PhpString> script_at(const PhpValue& path) {
  if (!path.to_php_string().view().ends_with(kScriptSuffix)) return std::nullopt;
  return current_script();
}

// Only the integer 1 is a handle; the string "1" or a float is not.
bool is_handle(BuiltinArgs args) {
  return !args.empty() && args[0].is_int() && args[0].int_value() == kHandle;
}

int64_t int_arg(BuiltinArgs args, size_t i) { return i < args.size() ? args[i].to_int() : 0; }

uint64_t saturating_add(uint64_t a, uint64_t b) {
  return b > std::numeric_limits<uint64_t>::max() - a ? std::numeric_limits<uint64_t>::max()
                                                      : a + b;
}

PhpValue bytes_value(std::string_view bytes) { return PhpValue::from_bytes(bytes); }

}  // namespace

BuiltinAnswer file_get_contents(std::string_view, BuiltinArgs args) {
  if (args.empty()) return PhpValue::from_bool(false);
  auto text = script_at(args[0]);
  if (!text) return PhpValue::from_bool(false);
  return PhpValue::from_string(std::move(*text));  // shared, not copied
}

BuiltinAnswer file(std::string_view, BuiltinArgs args) {
  if (args.empty()) return PhpValue::from_array(PhpArray());
  const auto text = script_at(args[0]);
  if (!text) return PhpValue::from_array(PhpArray());
  const std::string_view bytes = text->view();
  const uint64_t cap = thread_state().max_array_len;
  value::ArrayMap lines;
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t nl = bytes.find('\n', start);
    const size_t end = nl == std::string_view::npos ? bytes.size() : nl + 1;
    // One entry per line: a text of line feeds alone must not outgrow the cap.
    if (lines.size() >= cap) return std::nullopt;
    lines.insert(PhpArrayKey(static_cast<int64_t>(lines.size())),
                 bytes_value(bytes.substr(start, end - start)));
    start = end;
  }
  return PhpValue::from_array(PhpArray::from(std::move(lines)));
}

BuiltinAnswer filesize(std::string_view, BuiltinArgs args) {
  if (args.empty()) return PhpValue::from_bool(false);
  const auto text = script_at(args[0]);
  if (!text) return PhpValue::from_bool(false);
  return PhpValue::from_int(static_cast<int64_t>(text->size()));
}

BuiltinAnswer fopen(std::string_view, BuiltinArgs) {
  auto& s = thread_state();
  s.script_cursor = 0;
  s.script_opened = false;
  return PhpValue::from_int(kHandle);
}

BuiltinAnswer fread(std::string_view, BuiltinArgs args) {
  const auto text = current_script();
  if (!is_handle(args) || !text) return PhpValue::from_bool(false);
  const int64_t length = std::max<int64_t>(int_arg(args, 1), 0);
  auto& s = thread_state();
  const uint64_t end = std::min<uint64_t>(saturating_add(s.script_cursor, length), text->size());
  if (end <= s.script_cursor) return PhpValue::from_string(PhpString::empty());
  const std::string_view piece = text->view().substr(s.script_cursor, end - s.script_cursor);
  s.script_cursor = end;
  return bytes_value(piece);
}

BuiltinAnswer fseek(std::string_view, BuiltinArgs args) {
  const auto text = current_script();
  if (!is_handle(args) || !text) return PhpValue::from_int(-1);
  auto& s = thread_state();
  const __int128 offset = int_arg(args, 1);
  __int128 pos = s.script_cursor;
  switch (int_arg(args, 2)) {
    case 0: pos = offset; break;
    case 1: pos += offset; break;
    case 2: pos = static_cast<__int128>(text->size()) + offset; break;
    default: break;  // an unknown whence keeps the position
  }
  pos = std::clamp<__int128>(pos, 0, std::numeric_limits<uint64_t>::max());
  s.script_cursor = static_cast<uint64_t>(pos);
  s.script_opened = true;
  return PhpValue::from_int(0);
}

BuiltinAnswer rewind(std::string_view, BuiltinArgs args) {
  if (is_handle(args)) thread_state().script_cursor = 0;
  return PhpValue::from_bool(true);
}

BuiltinAnswer stream_get_contents(std::string_view, BuiltinArgs args) {
  auto& s = thread_state();
  const auto text = current_script();
  // Without an fseek since the last fopen a stream read yields nothing.
  if (!is_handle(args) || !s.script_opened || !text || s.script_cursor >= text->size()) {
    return PhpValue::from_string(PhpString::empty());
  }
  const std::string_view rest = text->view().substr(s.script_cursor);
  s.script_cursor = text->size();
  return bytes_value(rest);
}

}  // namespace tarnwick::php_vm::builtins::host
