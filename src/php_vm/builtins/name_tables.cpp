#include "php_vm/builtins/name_tables.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace tarnwick::php_vm::builtins {
namespace {

// Both sets are kept sorted by length, then bytes (easy to check by eye and
// by the compiler); membership goes through hash tables that the compiler
// builds from them, so nothing is built or allocated at run time.
constexpr std::array<std::string_view, 313> kDirect = {
    "abs", "chr", "log", "max", "md5", "min", "ord", "pow", "ceil", "copy", "date", "each",
    "ereg", "fmod", "glob", "is_a", "join", "link", "pack", "rand", "sha1", "sort", "sqrt",
    "time", "trim", "asort", "chdir", "chmod", "count", "crc32", "crypt", "eregi", "fgets",
    "floor", "fopen", "fputs", "fread", "ksort", "ltrim", "mkdir", "nl2br", "range", "rmdir",
    "round", "rsort", "rtrim", "srand", "strtr", "touch", "usort", "arsort", "bindec", "decbin",
    "dechex", "decoct", "fclose", "fwrite", "getenv", "gmdate", "header", "hexdec", "intdiv",
    "intval", "is_dir", "is_int", "krsort", "octdec", "printf", "putenv", "rename", "sizeof",
    "strlen", "strpos", "strrev", "strspn", "strtok", "strval", "substr", "uasort", "uksort",
    "uniqid", "unlink", "bin2hex", "compact", "dirname", "explode", "extract", "getmxrr",
    "gettype", "hex2bin", "implode", "ini_get", "ini_set", "is_bool", "is_file", "is_link",
    "is_long", "is_null", "is_real", "lcfirst", "mt_rand", "phpinfo", "print_r", "settype",
    "sprintf", "str_pad", "strcspn", "strrchr", "strrpos", "symlink", "tempnam", "ucfirst",
    "ucwords", "basename", "compress", "floatval", "gzencode", "in_array", "is_array", "is_float",
    "mt_srand", "pathinfo", "readlink", "realpath", "wordwrap", "array_map", "array_pad",
    "array_pop", "array_sum", "curl_exec", "curl_init", "get_class", "gzdeflate", "is_double",
    "is_object", "is_string", "microtime", "parse_str", "parse_url", "php_uname", "serialize",
    "str_rot13", "str_split", "urldecode", "urlencode", "array_diff", "array_fill", "array_flip",
    "array_keys", "array_push", "array_rand", "checkdnsrr", "curl_close", "curl_errno",
    "curl_error", "filter_var", "gzcompress", "instanceof", "is_integer", "is_numeric",
    "pcntl_exec", "pcntl_fork", "phpversion", "preg_match", "preg_quote", "session_id",
    "str_repeat", "strip_tags", "strtolower", "strtoupper", "var_export", "addcslashes",
    "array_chunk", "array_merge", "array_shift", "array_slice", "chunk_split", "ctype_alnum",
    "ctype_alpha", "ctype_digit", "curl_setopt", "file_exists", "is_callable", "is_readable",
    "is_writable", "json_decode", "json_encode", "mysql_close", "mysql_query", "posix_uname",
    "socket_read", "str_replace", "str_shuffle", "unserialize", "array_column", "array_search",
    "array_splice", "array_unique", "array_values", "base_convert", "class_exists",
    "curl_getinfo", "ereg_replace", "func_get_arg", "headers_list", "headers_sent",
    "is_writeable", "mysqli_close", "mysqli_query", "pcntl_signal", "posix_getgid",
    "posix_getpid", "posix_getuid", "rawurldecode", "rawurlencode", "session_name",
    "socket_close", "socket_write", "str_contains", "str_ireplace", "substr_count",
    "trait_exists", "array_combine", "array_product", "array_replace", "array_reverse",
    "array_unshift", "diskfreespace", "eregi_replace", "func_get_args", "func_num_args",
    "header_remove", "is_executable", "method_exists", "mysql_connect", "number_format",
    "pcntl_waitpid", "php_sapi_name", "posix_getegid", "posix_geteuid", "posix_getppid",
    "session_start", "socket_create", "str_ends_with", "stripcslashes", "array_diff_key",
    "array_key_last", "dns_get_record", "mysql_db_query", "mysql_num_rows", "mysqli_connect",
    "posix_getgrgid", "posix_getgrnam", "posix_getpwnam", "posix_getpwuid", "preg_match_all",
    "set_time_limit", "socket_connect", "str_word_count", "array_fill_keys", "array_intersect",
    "array_key_first", "array_multisort", "debug_backtrace", "disk_free_space", "error_reporting",
    "get_object_vars", "mysql_select_db", "mysqli_num_rows", "openssl_decrypt", "openssl_encrypt",
    "preg_last_error", "property_exists", "session_destroy", "socket_strerror", "str_starts_with",
    "array_key_exists", "convert_uudecode", "disk_total_space", "get_defined_vars",
    "get_parent_class", "http_build_query", "interface_exists", "memory_get_usage",
    "mysqli_select_db", "sys_get_temp_dir", "curl_setopt_array", "file_get_contents",
    "file_put_contents", "get_class_methods", "mysql_free_result", "session_save_path",
    "set_error_handler", "socket_last_error", "array_count_values", "mysqli_free_result",
    "array_intersect_key", "array_walk_recursive", "array_merge_recursive",
    "debug_print_backtrace", "get_defined_functions", "memory_get_peak_usage",
    "preg_replace_callback", "restore_error_handler", "session_cache_limiter",
    "session_regenerate_id", "set_exception_handler", "stream_context_create",
    "quoted_printable_decode", "quoted_printable_encode", "mysql_real_escape_string",
    "mysqli_real_escape_string", "restore_exception_handler",
};

constexpr std::array<std::string_view, 443> kKnown = {
    "abs", "chr", "end", "key", "log", "max", "md5", "min", "ord", "pos", "pow", "ceil", "chop",
    "copy", "date", "echo", "ereg", "eval", "exec", "feof", "file", "fmod", "glob", "is_a",
    "join", "link", "mail", "next", "pack", "prev", "rand", "sha1", "sort", "sqrt", "time",
    "trim", "asort", "chdir", "chmod", "count", "crc32", "crypt", "eregi", "fgets", "flock",
    "floor", "flush", "fopen", "fputs", "fread", "fseek", "ftell", "ksort", "ltrim", "mkdir",
    "nl2br", "popen", "print", "range", "reset", "rmdir", "round", "rsort", "rtrim", "sleep",
    "srand", "strtr", "touch", "usort", "arsort", "assert", "bindec", "decbin", "dechex",
    "decoct", "define", "fclose", "fflush", "fwrite", "getcwd", "getenv", "gmdate", "header",
    "hexdec", "intdiv", "intval", "is_dir", "is_int", "krsort", "mktime", "octdec", "pclose",
    "printf", "putenv", "rename", "rewind", "sizeof", "strchr", "strcmp", "strlen", "strpos",
    "strrev", "strspn", "strstr", "strtok", "strval", "substr", "system", "uasort", "uksort",
    "uniqid", "unlink", "unpack", "usleep", "bin2hex", "compact", "current", "defined", "dirname",
    "explode", "extract", "getmxrr", "gettype", "hex2bin", "implode", "ini_get", "ini_set",
    "ip2long", "is_bool", "is_file", "is_link", "is_long", "is_null", "is_real", "lcfirst",
    "long2ip", "mt_rand", "opendir", "phpinfo", "print_r", "readdir", "scandir", "settype",
    "sprintf", "str_pad", "strcspn", "stripos", "stristr", "strncmp", "strrchr", "strrpos",
    "symlink", "tempnam", "ucfirst", "ucwords", "basename", "closedir", "compress", "filesize",
    "floatval", "getmygid", "getmypid", "getmyuid", "gmmktime", "gzdecode", "gzencode",
    "in_array", "is_array", "is_float", "mt_srand", "ob_flush", "ob_start", "passthru",
    "pathinfo", "readfile", "readlink", "realpath", "strripos", "wordwrap", "array_map",
    "array_pad", "array_pop", "array_sum", "curl_exec", "curl_init", "fileatime", "filectime",
    "filegroup", "filemtime", "fileowner", "fileperms", "fsockopen", "ftruncate", "get_class",
    "gzdeflate", "gzinflate", "hash_hmac", "ini_alter", "is_double", "is_object", "is_string",
    "mb_strlen", "mb_strpos", "mb_substr", "microtime", "parse_str", "parse_url", "php_uname",
    "proc_open", "serialize", "setcookie", "str_rot13", "str_split", "strtotime", "urldecode",
    "urlencode", "addslashes", "array_diff", "array_fill", "array_flip", "array_keys",
    "array_push", "array_rand", "array_walk", "checkdnsrr", "curl_close", "curl_errno",
    "curl_error", "filter_var", "getlastmod", "gzcompress", "is_integer", "is_numeric",
    "pcntl_exec", "pcntl_fork", "pfsockopen", "phpversion", "preg_match", "preg_quote",
    "preg_split", "proc_close", "session_id", "shell_exec", "str_getcsv", "str_repeat",
    "strcasecmp", "strip_tags", "strtolower", "strtoupper", "user_error", "var_export",
    "addcslashes", "array_chunk", "array_merge", "array_shift", "array_slice", "chunk_split",
    "ctype_alnum", "ctype_alpha", "ctype_digit", "curl_setopt", "file_exists", "get_cfg_var",
    "gethostname", "ini_restore", "is_callable", "is_readable", "is_writable", "json_decode",
    "json_encode", "mysql_close", "mysql_query", "posix_uname", "socket_read", "str_replace",
    "str_shuffle", "strncasecmp", "unserialize", "array_column", "array_filter", "array_search",
    "array_splice", "array_unique", "array_values", "base_convert", "class_exists",
    "curl_getinfo", "ereg_replace", "func_get_arg", "gzuncompress", "headers_list",
    "headers_sent", "htmlentities", "is_writeable", "mysqli_close", "mysqli_query",
    "ob_end_clean", "ob_end_flush", "pcntl_signal", "posix_getgid", "posix_getpid",
    "posix_getuid", "preg_replace", "rawurldecode", "rawurlencode", "session_name",
    "setrawcookie", "socket_close", "socket_write", "str_contains", "str_ireplace",
    "stripslashes", "substr_count", "trait_exists", "array_combine", "array_product",
    "array_replace", "array_reverse", "array_unshift", "base64_decode", "base64_encode",
    "diskfreespace", "eregi_replace", "func_get_args", "func_num_args", "gethostbyaddr",
    "gethostbyname", "header_remove", "is_executable", "mb_strtolower", "mb_strtoupper",
    "method_exists", "mysql_connect", "number_format", "pcntl_waitpid", "php_sapi_name",
    "posix_getegid", "posix_geteuid", "posix_getppid", "session_start", "socket_create",
    "str_ends_with", "stripcslashes", "trigger_error", "array_diff_key", "array_key_last",
    "assert_options", "call_user_func", "clearstatcache", "dns_get_record", "mysql_db_query",
    "mysql_num_rows", "mysqli_connect", "posix_getgrgid", "posix_getgrnam", "posix_getpwnam",
    "posix_getpwuid", "preg_match_all", "set_time_limit", "socket_connect", "str_word_count",
    "substr_replace", "time_nanosleep", "array_fill_keys", "array_intersect", "array_key_first",
    "array_multisort", "create_function", "debug_backtrace", "disk_free_space", "error_reporting",
    "function_exists", "get_object_vars", "mysql_select_db", "mysqli_num_rows", "ob_get_contents",
    "openssl_decrypt", "openssl_encrypt", "preg_last_error", "property_exists", "session_destroy",
    "socket_strerror", "str_starts_with", "version_compare", "array_key_exists",
    "convert_uudecode", "convert_uuencode", "disk_total_space", "extension_loaded",
    "get_current_user", "get_defined_vars", "get_parent_class", "htmlspecialchars",
    "http_build_query", "interface_exists", "is_uploaded_file", "memory_get_usage",
    "mysqli_select_db", "sys_get_temp_dir", "file_get_contents", "file_put_contents",
    "get_class_methods", "ignore_user_abort", "mysql_free_result", "ob_implicit_flush",
    "session_save_path", "set_error_handler", "socket_last_error", "array_count_values",
    "html_entity_decode", "http_response_code", "mb_detect_encoding", "move_uploaded_file",
    "mysqli_free_result", "array_intersect_key", "mb_convert_encoding", "session_write_close",
    "stream_get_contents", "array_walk_recursive", "call_user_func_array", "get_magic_quotes_gpc",
    "mb_internal_encoding", "array_merge_recursive", "debug_print_backtrace",
    "get_defined_functions", "memory_get_peak_usage", "preg_replace_callback",
    "restore_error_handler", "session_cache_limiter", "session_regenerate_id",
    "set_exception_handler", "spl_autoload_register", "stream_context_create",
    "htmlspecialchars_decode", "quoted_printable_decode", "quoted_printable_encode",
    "spl_autoload_unregister", "get_magic_quotes_runtime", "mysql_real_escape_string",
    "set_magic_quotes_runtime", "mysqli_real_escape_string", "restore_exception_handler",
    "register_shutdown_function",
};

constexpr bool shorter_or_less(std::string_view a, std::string_view b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

static_assert(std::is_sorted(kDirect.begin(), kDirect.end(), shorter_or_less));
static_assert(std::is_sorted(kKnown.begin(), kKnown.end(), shorter_or_less));

// Names are 3 to 26 bytes long; the two sets bound the lengths again.
constexpr size_t kShortestName = 3;
constexpr size_t kLongestName = 26;

// Up to 8 bytes of `s` from `at`, little-endian (the bytes past the end
// count as 0).
constexpr uint64_t load_word(std::string_view s, size_t at, size_t n) {
  if (!std::is_constant_evaluated() && n == 8) {
    uint64_t w;
    std::memcpy(&w, s.data() + at, 8);
    return w;
  }
  uint64_t w = 0;
  for (size_t i = 0; i < n; ++i) w |= uint64_t{static_cast<unsigned char>(s[at + i])} << (8 * i);
  return w;
}

// A hash of the first and last eight bytes and the length: every name of
// the sets differs from the others in one of those.
constexpr uint64_t name_hash(std::string_view s) {
  const size_t n = s.size();
  const uint64_t head = load_word(s, 0, n < 8 ? n : 8);
  const uint64_t tail = n > 8 ? load_word(s, n - 8, 8) : 0;
  uint64_t h = (head * 0x9E3779B97F4A7C15ULL) ^ (tail * 0xC2B2AE3D27D4EB4FULL) ^ n;
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ULL;
  h ^= h >> 29;
  return h;
}

// An open-addressing table of a name set, built by the compiler: each slot
// holds a name's index + 1 (0 for empty) and 16 bits of its hash, so a
// look-up hashes once and compares bytes only on a matching tag.
template <size_t N>
class NameSet {
 public:
  static constexpr size_t kSlots = 2048;  // load factor below a quarter

  constexpr explicit NameSet(const std::array<std::string_view, N>& names) : names_(names) {
    for (size_t i = 0; i < N; ++i) {
      const uint64_t h = name_hash(names[i]);
      size_t at = h & (kSlots - 1);
      while (index_[at] != 0) at = (at + 1) & (kSlots - 1);
      index_[at] = static_cast<uint16_t>(i + 1);
      tag_[at] = tag_of(h);
    }
  }

  [[nodiscard]] bool contains(std::string_view name) const {
    if (name.size() < kShortestName || name.size() > kLongestName) return false;
    const uint64_t h = name_hash(name);
    const uint16_t tag = tag_of(h);
    for (size_t at = h & (kSlots - 1); index_[at] != 0; at = (at + 1) & (kSlots - 1)) {
      if (tag_[at] != tag) continue;
      const std::string_view candidate = names_[index_[at] - 1];
      if (candidate.size() == name.size() &&
          std::memcmp(candidate.data(), name.data(), name.size()) == 0) {
        return true;
      }
    }
    return false;
  }

 private:
  static constexpr uint16_t tag_of(uint64_t h) { return static_cast<uint16_t>(h >> 48); }

  const std::array<std::string_view, N>& names_;
  std::array<uint16_t, kSlots> index_{};
  std::array<uint16_t, kSlots> tag_{};
};

constexpr NameSet<kDirect.size()> kDirectSet(kDirect);
constexpr NameSet<kKnown.size()> kKnownSet(kKnown);

}  // namespace

bool is_direct_builtin(std::string_view name) { return kDirectSet.contains(name); }

bool is_known_function(std::string_view name) { return kKnownSet.contains(name); }

std::span<const std::string_view> direct_builtin_names() { return kDirect; }

std::span<const std::string_view> known_function_names() { return kKnown; }

}  // namespace tarnwick::php_vm::builtins
