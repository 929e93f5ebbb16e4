// The strings segment of the dispatcher's table: the string functions the
// dispatcher computes itself (text.cpp, escape.cpp) and the search,
// slicing, splitting, replacement and formatting builtins it forwards to
// (search.cpp, split_replace.cpp, formatting.cpp, numbers/formats.cpp).
#include "php_vm/builtins/dispatch.hpp"
#include "php_vm/builtins/library.hpp"
#include "php_vm/builtins/numbers/functions.hpp"
#include "php_vm/builtins/strings/search.hpp"
#include "php_vm/builtins/strings/internal.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

// This is a constant of type Handling, not a function, so a row can hold it directly beside the
// handlers from `s`. F must have exactly the signature that takes BuiltinArgs alone; a builtin
// that also wants the called name does not compile here and has to be listed as a handler instead.
template <BuiltinAnswer (*F)(BuiltinArgs)>
constexpr Handling forward = forwarded<F>;

namespace s = strings;

// The spelling of a name can change the result, because some shared handlers compare it. For
// "&#65;", html_entity_decode gives "A", while htmlspecialchars_decode leaves the text alone; a
// further alias on that handler would also skip numeric references. Likewise "a+b" becomes "a b"
// under urldecode and stays "a+b" under rawurldecode. Forwarded builtins count from the script's
// first argument: builtin_str_pad takes its text from index 0 and the target length from index 1,
// and in sprintf "%1$s" picks index 1, the value after the format.
constexpr DispatchEntry kEntries[] = {
    // computed in the dispatcher
    {"strtolower", s::strtolower}, {"mb_strtolower", s::strtolower},
    {"strtoupper", s::strtoupper}, {"mb_strtoupper", s::strtoupper},
    {"ucfirst", s::ucfirst}, {"lcfirst", s::lcfirst}, {"ucwords", s::ucwords},
    {"trim", s::trim}, {"ltrim", s::trim}, {"rtrim", s::trim}, {"chop", s::trim},
    {"strrev", s::strrev},
    {"str_contains", s::str_contains}, {"str_starts_with", s::str_starts_with},
    {"str_ends_with", s::str_ends_with},
    {"strstr", s::strstr}, {"strchr", s::strstr}, {"stristr", s::stristr},
    {"strrchr", s::strrchr},
    {"strcmp", s::strcmp}, {"strcasecmp", s::strcmp}, {"strncmp", s::strcmp},
    {"strncasecmp", s::strcmp},
    {"strspn", s::strspn}, {"strcspn", s::strspn}, {"strtok", s::strtok},
    {"version_compare", s::version_compare},
    {"nl2br", s::nl2br}, {"addslashes", s::addslashes}, {"stripcslashes", s::stripcslashes},
    {"chunk_split", s::chunk_split}, {"preg_quote", s::preg_quote},
    {"mysql_real_escape_string", s::mysql_real_escape_string},
    {"mysqli_real_escape_string", s::mysql_real_escape_string},
    {"htmlspecialchars", s::htmlspecialchars}, {"htmlentities", s::htmlspecialchars},
    {"html_entity_decode", s::html_entity_decode},
    {"htmlspecialchars_decode", s::html_entity_decode},
    {"urlencode", s::urlencode}, {"rawurlencode", s::urlencode},
    {"urldecode", s::urldecode}, {"rawurldecode", s::urldecode},
    {"implode", s::implode}, {"join", s::implode},
    {"print_r", s::strval}, {"var_export", s::strval}, {"strval", s::strval},
    {"wordwrap", s::first_argument}, {"mb_convert_encoding", s::first_argument},
    {"mb_strlen", s::mb_strlen}, {"basename", s::basename}, {"dirname", s::dirname},
    // forwarded to the search, slicing and replacement builtins
    {"explode", forward<builtin_explode>}, {"mb_strpos", forward<builtin_strpos>},
    {"mb_substr", forward<builtin_substr>}, {"stripos", forward<builtin_stripos>},
    {"strlen", forward<builtin_strlen>}, {"strpos", forward<builtin_strpos>},
    {"strripos", forward<builtin_strripos>}, {"strrpos", forward<builtin_strrpos>},
    {"strtr", forward<builtin_strtr>}, {"substr", forward<builtin_substr>},
    {"str_rot13", forward<builtin_str_rot13>}, {"str_split", forward<builtin_str_split>},
    {"str_getcsv", forward<builtin_str_getcsv>}, {"str_repeat", forward<builtin_str_repeat>},
    {"strip_tags", forward<builtin_strip_tags>}, {"addcslashes", forward<builtin_addcslashes>},
    {"str_replace", forward<builtin_str_replace>},
    {"str_ireplace", forward<builtin_str_ireplace>},
    {"substr_count", forward<builtin_substr_count>},
    {"substr_replace", forward<builtin_substr_replace>},
    {"str_word_count", forward<builtin_str_word_count>},
    {"sprintf", forward<builtin_sprintf>}, {"str_pad", forward<builtin_str_pad>},
};

}  // namespace

// Callers get a read-only view and no copy is made. The array is constexpr, so its rows are in
// place before any dynamic initialization runs, and this may be called while other static objects
// are still being built.
std::span<const DispatchEntry> string_entries() { return kEntries; }

}  // namespace tarnwick::php_vm::builtins
