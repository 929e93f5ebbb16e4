#include "php_vm/builtins/registry.hpp"

#include <algorithm>
#include <vector>

#include "deobfuscator/helpers/decode_ops.hpp"
#include "deobfuscator/helpers/safe_exec.hpp"
#include "php_vm/builtins/name_tables.hpp"
#include "php_vm/builtins/state.hpp"
#include "php_vm/builtins/strings/scan.hpp"
#include "utils/debug_form.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

namespace decode_ops = deobfuscator::helpers::decode_ops;
namespace safe_exec = deobfuscator::helpers::safe_exec;

// ASCII letters are lowered, every other byte kept. Copies only when there
// is something to lower; `storage` holds the copy.
std::string_view lower_name(std::string_view name, std::string& storage) {
  const auto is_upper = [](char c) { return c >= 'A' && c <= 'Z'; };
  if (std::none_of(name.begin(), name.end(), is_upper)) return name;
  storage.assign(name);
  for (char& c : storage) {
    if (is_upper(c)) c = static_cast<char>(c + ('a' - 'A'));
  }
  return storage;
}

}  // namespace

bool BuiltinRegistry::has(std::string_view name) const {
  std::string storage;
  const std::string_view lowered = lower_name(name, storage);
  return is_direct_builtin(lowered) || safe_exec::convert_to_safe_func(lowered).has_value();
}

BuiltinAnswer BuiltinRegistry::call(std::string_view name, BuiltinArgs args) const {
  std::string storage;
  const std::string_view lowered = lower_name(name, storage);
  if (auto answer = call_direct(lowered, args)) return answer;
  return delegate_to_safe_exec(lowered, args);
}

BuiltinAnswer delegate_to_safe_exec(std::string_view lname, BuiltinArgs args) {
  if (deadline_passed()) return std::nullopt;
  if (!safe_exec::convert_to_safe_func(lname)) return std::nullopt;
  // One character per byte, so binary layers (gz streams, ciphertext) reach
  // the safe function exactly as the script holds them.
  std::vector<std::string> texts;
  texts.reserve(args.size());
  for (const auto& arg : args) texts.push_back(decode_ops::latin1_text(arg.to_php_string().view()));
  const auto result = safe_exec::execute_wrapper_core(lname, texts);
  if (!result) return value::PhpValue::from_bool(false);
  if (deadline_passed()) return std::nullopt;
  std::string bytes = decode_ops::byte_view(*result);
  // The string cap binds the safe functions' results like every other
  // builtin's.
  if (bytes.size() > result_byte_limit()) return std::nullopt;
  return value::PhpValue::from_string(value::PhpString(std::move(bytes)));
}

std::optional<std::string> execute_via_vm(std::string_view name,
                                          std::span<const std::string> args) {
  std::vector<value::PhpValue> wrapped;
  wrapped.reserve(args.size());
  for (const auto& arg : args) {
    wrapped.push_back(value::PhpValue::from_string(value::PhpString::from_latin1(arg)));
  }
  const auto answer = BuiltinRegistry().call(name, wrapped);
  if (!answer) return std::nullopt;
  if (answer->is_string()) return utils::utf8_lossy(answer->string_value().view());
  return utils::utf8_lossy(answer->to_php_string().view());
}

}  // namespace tarnwick::php_vm::builtins
