// The strings segment of the dispatcher's table: the string functions the
// dispatcher computes itself (string_text.cpp, string_escape.cpp) and the
// search, slicing and replacement builtins it forwards to
// (string_builtins.cpp).
#include "php_vm/builtins/dispatch.hpp"
#include "php_vm/builtins/string_builtins.hpp"
#include "php_vm/builtins/strings_internal.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

// Forwarding: the whole argument slice goes to the library function.
template <BuiltinAnswer (*F)(BuiltinArgs)>
BuiltinAnswer forward(std::string_view, BuiltinArgs args) {
  // The called name stops here: F receives only the arguments, so names forwarded to the same
  // builtin cannot give different answers. An empty answer from F is returned as it is and still
  // means not handled. F is a template argument, not a stored pointer, so each builtin gets its
  // own plain function with the signature the table's handlers have.
  return F(args);
}

namespace s = strings;

// Names that share a handler differ only if that handler reads the name it is passed. The
// forwarded rows cannot do so: mb_strpos and strpos both end in builtin_strpos with nothing to
// tell them apart. Rows are grouped by topic, not sorted, so a binary search would not work on
// them as they stand. Each name appears once; keep it so, or the answer could depend on which row
// a lookup meets first.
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
};

}  // namespace

// The span refers to the array itself, which has static storage, so it stays valid for the whole
// run. Its length comes from the array type, so a new row needs no count changed.
std::span<const DispatchEntry> string_entries() { return kEntries; }

}  // namespace tarnwick::php_vm::builtins
