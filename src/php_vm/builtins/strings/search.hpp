#pragma once
// The library's search, slicing and replacement builtins on byte strings:
// strlen, the strpos family, substr, explode and strtr. Each takes the
// dispatcher's whole argument slice and answers an optional value (none:
// not handled, for too few arguments or refused ones). Positions and
// lengths are byte counts; the mb_ names the dispatcher routes here behave
// exactly like their byte-wise twins.
//
// Bounds: explode builds at most the run's array cap of pieces and strtr at
// most `result_byte_limit()` bytes (the string cap, or the rest of the run's
// byte budget); past either they answer not handled.
#include "php_vm/builtins/dispatch.hpp"

namespace tarnwick::php_vm::builtins {

[[nodiscard]] BuiltinAnswer builtin_strlen(BuiltinArgs args);
// haystack, needle, offset: the first occurrence at or after the offset.
[[nodiscard]] BuiltinAnswer builtin_strpos(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_stripos(BuiltinArgs args);
// haystack, needle: the last occurrence (a third argument is ignored).
[[nodiscard]] BuiltinAnswer builtin_strrpos(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_strripos(BuiltinArgs args);
// string, start, length.
[[nodiscard]] BuiltinAnswer builtin_substr(BuiltinArgs args);
// separator, string, limit.
[[nodiscard]] BuiltinAnswer builtin_explode(BuiltinArgs args);
// string and a replacement array, or string, from and to.
[[nodiscard]] BuiltinAnswer builtin_strtr(BuiltinArgs args);

}  // namespace tarnwick::php_vm::builtins
