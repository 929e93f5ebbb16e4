// The dispatcher's segment for the library's second half: each name is
// forwarded with the whole argument slice to the builtin of that name.
#include "php_vm/builtins/library.hpp"

#include <array>

#include "php_vm/builtins/dispatch.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

// Binds a builtin that does not need the name it was called by.
template <BuiltinAnswer (*F)(BuiltinArgs)>
BuiltinAnswer forward(std::string_view /*lname*/, BuiltinArgs args) {
  // Passes the builtin's answer on unchanged, including no value for "not handled". F is a
  // template argument, so each builtin gets its own plain function that fits a DispatchEntry
  // without a stored pointer.
  return F(args);
}

// Each row names DispatchEntry because std::array deduces its element type and length from the
// initialisers; bare braces would not compile. The two ereg rows skip forward, since their shared
// builtin takes the name as well and needs it to choose between them. Rows are in byte order of
// their lower-case names, where '_' sorts before letters, so ereg_replace precedes eregi_replace.
// A builtin declared in library.hpp is not reachable through this segment until it has a row here;
// builtin_array_merge_recursive_inner has none, as it is the inner step of array_merge_recursive.
constexpr std::array kEntries = {
    DispatchEntry{"addcslashes", forward<builtin_addcslashes>},
    DispatchEntry{"array_chunk", forward<builtin_array_chunk>},
    DispatchEntry{"array_column", forward<builtin_array_column>},
    DispatchEntry{"array_combine", forward<builtin_array_combine>},
    DispatchEntry{"array_diff", forward<builtin_array_diff>},
    DispatchEntry{"array_diff_key", forward<builtin_array_diff_key>},
    DispatchEntry{"array_fill", forward<builtin_array_fill>},
    DispatchEntry{"array_flip", forward<builtin_array_flip>},
    DispatchEntry{"array_intersect", forward<builtin_array_intersect>},
    DispatchEntry{"array_keys", forward<builtin_array_keys>},
    DispatchEntry{"array_merge", forward<builtin_array_merge>},
    DispatchEntry{"array_merge_recursive", forward<builtin_array_merge_recursive>},
    DispatchEntry{"array_replace", forward<builtin_array_replace>},
    DispatchEntry{"array_reverse", forward<builtin_array_reverse>},
    DispatchEntry{"array_search", forward<builtin_array_search>},
    DispatchEntry{"array_shift", forward<builtin_array_shift>},
    DispatchEntry{"array_slice", forward<builtin_array_slice>},
    DispatchEntry{"array_splice", forward<builtin_array_splice>},
    DispatchEntry{"array_unique", forward<builtin_array_unique>},
    DispatchEntry{"array_values", forward<builtin_array_values>},
    DispatchEntry{"base_convert", forward<builtin_base_convert>},
    DispatchEntry{"convert_uudecode", forward<builtin_convert_uudecode>},
    DispatchEntry{"convert_uuencode", forward<builtin_convert_uuencode>},
    DispatchEntry{"ereg_replace", builtin_ereg_replace},
    DispatchEntry{"eregi_replace", builtin_ereg_replace},
    DispatchEntry{"filter_var", forward<builtin_filter_var>},
    DispatchEntry{"http_build_query", forward<builtin_http_build_query>},
    DispatchEntry{"json_encode", forward<builtin_json_encode>},
    DispatchEntry{"number_format", forward<builtin_number_format>},
    DispatchEntry{"openssl_decrypt", forward<builtin_openssl_decrypt>},
    DispatchEntry{"preg_match", forward<builtin_preg_match>},
    DispatchEntry{"preg_split", forward<builtin_preg_split>},
    DispatchEntry{"quoted_printable_decode", forward<builtin_quoted_printable_decode>},
    DispatchEntry{"quoted_printable_encode", forward<builtin_quoted_printable_encode>},
    DispatchEntry{"str_getcsv", forward<builtin_str_getcsv>},
    DispatchEntry{"str_ireplace", forward<builtin_str_ireplace>},
    DispatchEntry{"str_repeat", forward<builtin_str_repeat>},
    DispatchEntry{"str_replace", forward<builtin_str_replace>},
    DispatchEntry{"str_rot13", forward<builtin_str_rot13>},
    DispatchEntry{"str_split", forward<builtin_str_split>},
    DispatchEntry{"str_word_count", forward<builtin_str_word_count>},
    DispatchEntry{"strip_tags", forward<builtin_strip_tags>},
    DispatchEntry{"substr_count", forward<builtin_substr_count>},
    DispatchEntry{"substr_replace", forward<builtin_substr_replace>},
    DispatchEntry{"unserialize", forward<builtin_unserialize>},
};

}  // namespace

// Hands out a view of the constant table, not a copy. The table has static storage, so a caller
// may keep the span, and its length follows the number of rows.
std::span<const DispatchEntry> library_entries() { return kEntries; }

}  // namespace tarnwick::php_vm::builtins
