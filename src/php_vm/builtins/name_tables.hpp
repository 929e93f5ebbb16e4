#pragma once
// The two fixed sets of PHP function names the library answers for.
//
// `is_direct_builtin`: names the library claims (the builtin half of
// `BuiltinRegistry::has`). `is_known_function`: names PHP code sees as
// existing through the library's function_exists. Both compare bytes
// exactly and case-sensitively (callers lower ASCII letters first); neither
// allocates.
#include <span>
#include <string_view>

namespace tarnwick::php_vm::builtins {

[[nodiscard]] bool is_direct_builtin(std::string_view name);
[[nodiscard]] bool is_known_function(std::string_view name);

// The two sets' names, in no particular order (for tests and tools).
[[nodiscard]] std::span<const std::string_view> direct_builtin_names();
[[nodiscard]] std::span<const std::string_view> known_function_names();

}  // namespace tarnwick::php_vm::builtins
