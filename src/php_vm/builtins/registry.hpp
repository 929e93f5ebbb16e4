#pragma once
// The front door of the interpreter's PHP function library.
//
// `BuiltinRegistry` is what the evaluator holds: `has` says whether a name
// is a library function, `call` runs one. `call` asks the dispatcher first
// and, when it does not handle the call, the normalisation helpers' native
// safe functions. `execute_via_vm` is the byte-string bridge for code
// outside the interpreter (signature engines, normalisation helpers).
//
// The library never reaches the real host; see state.hpp for its
// per-thread state. No locks: everything is per thread.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "php_vm/builtins/dispatch.hpp"

namespace tarnwick::php_vm::builtins {

class BuiltinRegistry {
 public:
  // True when the ASCII-lowercased name is a direct builtin or a safe
  // function. Narrower than `call`: some names `call` handles are not here.
  [[nodiscard]] bool has(std::string_view name) const;
  // Runs the named function; no value means not handled.
  [[nodiscard]] BuiltinAnswer call(std::string_view name, BuiltinArgs args) const;
};

// The fallback after the dispatcher: runs an allow-listed safe function on
// the arguments' string forms, one character per byte and back. Not handled
// when the deadline has passed (before or after the work) or the name is no
// safe function; false when the safe function gives nothing.
[[nodiscard]] BuiltinAnswer delegate_to_safe_exec(std::string_view lname, BuiltinArgs args);

// Runs the named function on string arguments (each exactly its bytes).
// No value when nothing handles the call; otherwise the result's string
// form as text, invalid UTF-8 replaced by U+FFFD.
[[nodiscard]] std::optional<std::string> execute_via_vm(std::string_view name,
                                                        std::span<const std::string> args);

}  // namespace tarnwick::php_vm::builtins
