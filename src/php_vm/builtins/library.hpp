#pragma once
// The library's second half: pattern, string, number and text-format,
// array, serialisation, decoding and cipher builtins (private to the
// builtins module; each domain's segment binds them to their names).
//
// Every function here follows the library's calling convention
// (dispatch.hpp): it reads the argument positions it needs, ignores the
// rest, never changes an argument and answers a value, or no value for
// "not handled". None of them raises a VmError.
//
// Bounds. Each function whose result can grow beyond its arguments checks
// the calling thread's caps while it builds (`max_string_len`, or what is
// left of the run's byte budget when that is less, for strings;
// `max_array_len` for array entries) and answers not handled past them, so
// one hostile call never holds more than about one cap's worth of result.
// str_repeat and array_fill keep their own rules (the empty string past the
// string cap; not handled past the array cap).
// Recursive walkers (json_encode, array_merge_recursive) run each level
// with the stack guard of utils/stack_guard.hpp and json_encode stops at
// `kMaxNestingDepth` levels.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "php_vm/builtins/dispatch.hpp"
#include "php_vm/builtins/library_support.hpp"
#include "php_vm/builtins/serial/unserialize.hpp"

namespace tarnwick::php_vm::builtins {

// Patterns on the automaton engine. builtin_ereg_replace also serves
// eregi_replace and tells them apart by the lowered name.
[[nodiscard]] BuiltinAnswer builtin_preg_match(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_preg_split(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_ereg_replace(std::string_view lname, BuiltinArgs args);

// Byte-string functions.
[[nodiscard]] BuiltinAnswer builtin_str_rot13(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_str_split(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_str_getcsv(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_str_repeat(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_strip_tags(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_addcslashes(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_str_replace(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_str_ireplace(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_substr_count(BuiltinArgs args);

// The (search, replacement) byte pairs of strtr's array form, in the
// array's order: the key's text (integers in decimal) and the value's
// string form; entries whose key text is empty are left out.
using StrtrPairs = std::vector<std::pair<std::string, std::string>>;
[[nodiscard]] StrtrPairs strtr_pairs(const value::PhpArray& replacements);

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

// Serialisation. json_encode writes compact JSON without a UTF-8 check
// (only tab, line feed, carriage return, quote and backslash escaped);
// unserialize reads PHP's format leniently; http_build_query joins
// key=value pairs without encoding anything.
//
// Values nested deeper than this many levels (the outermost value is level
// 1) are refused by unserialize and json_encode alike.
inline constexpr size_t kMaxNestingDepth = kUnserializeMaxDepth;

// json_encode's writer (a type, so that the writer can be named
// builtin_json_encode::encode_value beside the builtin itself).
struct builtin_json_encode {
  // Appends the JSON text of `v`, which sits at nesting level `level`.
  // False when the text would pass the buffer's cap, the nesting passes
  // kMaxNestingDepth, or no stack segment can be had.
  static bool encode_value(const value::PhpValue& v, CappedBytes& out, size_t level);
};
[[nodiscard]] BuiltinAnswer builtin_json_encode(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_unserialize(BuiltinArgs args);
// The body of an S string: a backslash and two hexadecimal digits give
// that byte; every other byte is copied.
[[nodiscard]] std::string php_unserialize_unescape(std::string_view body);
[[nodiscard]] BuiltinAnswer builtin_http_build_query(BuiltinArgs args);

// Decoding and AES-CBC decryption.
[[nodiscard]] BuiltinAnswer builtin_openssl_decrypt(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_convert_uudecode(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_convert_uuencode(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_quoted_printable_decode(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_quoted_printable_encode(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_filter_var(BuiltinArgs args);

}  // namespace tarnwick::php_vm::builtins
