#pragma once
// The library's second half: pattern, string, number and text-format,
// array, serialisation, decoding and cipher builtins (private to the
// builtins module; the dispatcher binds them in library.cpp).
//
// Every function here follows the library's calling convention
// (dispatch.hpp): it reads the argument positions it needs, ignores the
// rest, never changes an argument and answers a value, or no value for
// "not handled". None of them raises a VmError.
//
// Bounds. Each function whose result can grow beyond its arguments checks
// the calling thread's caps while it builds (`max_string_len` for strings,
// `max_array_len` for array entries) and answers not handled past them, so
// one hostile call never holds more than about one cap's worth of result.
// Recursive walkers (json_encode, array_merge_recursive) run each level
// with the stack guard of utils/stack_guard.hpp and json_encode stops at
// `kMaxNestingDepth` levels.
#include <string_view>

#include "php_vm/builtins/dispatch.hpp"

namespace tarnwick::php_vm::builtins {

// Numbers and text formats.
[[nodiscard]] BuiltinAnswer builtin_base_convert(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_number_format(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_str_word_count(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_substr_replace(BuiltinArgs args);

// Arrays. Results are new arrays (or share an argument's storage); keys
// are never normalised.
[[nodiscard]] BuiltinAnswer builtin_array_keys(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_array_values(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_array_flip(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_array_reverse(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_array_fill(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_array_chunk(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_array_slice(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_array_splice(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_array_shift(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_array_search(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_array_column(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_array_combine(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_array_merge(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_array_replace(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_array_merge_recursive(BuiltinArgs args);
// The merge itself; no value when a level runs out of stack segments or a
// result would pass the array cap.
[[nodiscard]] BuiltinAnswer builtin_array_merge_recursive_inner(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_array_diff(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_array_intersect(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_array_diff_key(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_array_unique(BuiltinArgs args);

// Decoding and AES-CBC decryption.
[[nodiscard]] BuiltinAnswer builtin_openssl_decrypt(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_convert_uudecode(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_convert_uuencode(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_quoted_printable_decode(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_quoted_printable_encode(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_filter_var(BuiltinArgs args);

}  // namespace tarnwick::php_vm::builtins
