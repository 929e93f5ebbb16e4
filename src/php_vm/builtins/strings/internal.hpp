#pragma once
// Private to the builtin library: the string functions the dispatcher
// computes itself, bound in entries.cpp's table, and the small helpers they
// share. Texts are byte strings; nothing here decodes UTF-8.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "php_vm/builtins/dispatch.hpp"

namespace tarnwick::php_vm::builtins::strings {

// The string form of argument `i`; the caller has checked the count.
inline value::PhpString text_arg(BuiltinArgs args, size_t i) { return args[i].to_php_string(); }

// A new string value holding `bytes`.
inline value::PhpValue string_value(std::string bytes) {
  return value::PhpValue::from_string(value::PhpString(std::move(bytes)));
}

// True when a result of `size` bytes fits `result_byte_limit()` (the run's
// string cap, or the rest of its byte budget). Functions that grow their
// input compute the result's size first and answer not handled when it
// does not fit, so an over-long result is never built.
bool fits_result_limit(uint64_t size);

inline char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
inline char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// Case mapping, trimming, searching, comparing, joining, paths
// (text.cpp).
BuiltinAnswer strtolower(std::string_view, BuiltinArgs args);
BuiltinAnswer strtoupper(std::string_view, BuiltinArgs args);
BuiltinAnswer ucfirst(std::string_view, BuiltinArgs args);
BuiltinAnswer lcfirst(std::string_view, BuiltinArgs args);
BuiltinAnswer ucwords(std::string_view, BuiltinArgs args);
BuiltinAnswer trim(std::string_view lname, BuiltinArgs args);  // also ltrim, rtrim, chop
BuiltinAnswer strrev(std::string_view, BuiltinArgs args);
BuiltinAnswer str_contains(std::string_view, BuiltinArgs args);
BuiltinAnswer str_starts_with(std::string_view, BuiltinArgs args);
BuiltinAnswer str_ends_with(std::string_view, BuiltinArgs args);
BuiltinAnswer strstr(std::string_view, BuiltinArgs args);  // also strchr
BuiltinAnswer stristr(std::string_view, BuiltinArgs args);
BuiltinAnswer strrchr(std::string_view, BuiltinArgs args);
BuiltinAnswer strcmp(std::string_view lname, BuiltinArgs args);  // and the case/length variants
BuiltinAnswer strspn(std::string_view lname, BuiltinArgs args);  // also strcspn
BuiltinAnswer strtok(std::string_view, BuiltinArgs args);
BuiltinAnswer version_compare(std::string_view, BuiltinArgs args);
BuiltinAnswer implode(std::string_view, BuiltinArgs args);
BuiltinAnswer strval(std::string_view, BuiltinArgs args);  // also print_r, var_export
BuiltinAnswer first_argument(std::string_view, BuiltinArgs args);
BuiltinAnswer mb_strlen(std::string_view, BuiltinArgs args);
BuiltinAnswer basename(std::string_view, BuiltinArgs args);
BuiltinAnswer dirname(std::string_view, BuiltinArgs args);

// Escaping and unescaping, HTML and URL coding (escape.cpp).
BuiltinAnswer addslashes(std::string_view, BuiltinArgs args);
BuiltinAnswer mysql_real_escape_string(std::string_view, BuiltinArgs args);
BuiltinAnswer preg_quote(std::string_view, BuiltinArgs args);
BuiltinAnswer stripcslashes(std::string_view, BuiltinArgs args);
BuiltinAnswer nl2br(std::string_view, BuiltinArgs args);
BuiltinAnswer chunk_split(std::string_view, BuiltinArgs args);
BuiltinAnswer htmlspecialchars(std::string_view, BuiltinArgs args);
BuiltinAnswer html_entity_decode(std::string_view lname, BuiltinArgs args);  // and htmlspecialchars_decode
BuiltinAnswer urlencode(std::string_view, BuiltinArgs args);
BuiltinAnswer urldecode(std::string_view lname, BuiltinArgs args);  // and rawurldecode

}  // namespace tarnwick::php_vm::builtins::strings
