// The dispatcher's table: exact names, nothing more.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "php_vm/builtins/dispatch.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

// Every name the dispatcher may bind (extract among them, which it leaves
// to the evaluator and so answers not handled).
const std::set<std::string_view> kTableNames = {
    "__halt_compiler", "abs", "addcslashes", "addslashes", "array_chunk", "array_column",
    "array_combine", "array_count_values", "array_diff", "array_diff_key", "array_fill",
    "array_fill_keys", "array_flip", "array_intersect", "array_intersect_key", "array_key_exists",
    "array_key_first", "array_key_last", "array_keys", "array_map", "array_merge",
    "array_merge_recursive", "array_multisort", "array_pad", "array_pop", "array_product",
    "array_push", "array_rand", "array_replace", "array_reverse", "array_search", "array_shift",
    "base64_decode", "base64_encode", "stripslashes", "utf8_decode", "utf8_encode",
    "array_slice", "array_splice", "array_sum", "array_unique", "array_unshift", "array_values",
    "array_walk", "arsort", "asort", "assert_options", "base_convert", "basename", "bin2hex",
    "bindec", "ceil", "chdir", "checkdnsrr", "chmod", "chop", "chr", "chunk_split",
    "class_exists", "clearstatcache", "closedir", "compact", "compress", "convert_uudecode",
    "convert_uuencode", "copy", "count", "crc32", "crypt", "ctype_alnum", "ctype_alpha",
    "ctype_digit", "curl_close", "curl_errno", "curl_error", "curl_exec", "curl_getinfo",
    "curl_init", "curl_setopt", "curl_setopt_array", "current", "date",
    "date_default_timezone_get", "date_default_timezone_set", "debug_backtrace",
    "debug_print_backtrace", "decbin", "dechex", "decoct", "dirname", "disk_free_space",
    "disk_total_space", "diskfreespace", "dns_get_record", "each", "end", "ereg", "ereg_replace",
    "eregi", "eregi_replace", "error_log", "error_reporting", "exec", "explode",
    "extension_loaded", "extract", "fclose", "feof", "fflush", "fgets", "file", "file_exists",
    "file_get_contents", "file_put_contents", "fileatime", "filectime", "filegroup", "filemtime",
    "fileowner", "fileperms", "filesize", "filter_var", "floatval", "flock", "floor", "flush",
    "fmod", "fopen", "fputs", "fread", "fseek", "fsockopen", "ftell", "ftruncate", "func_get_arg",
    "func_get_args", "func_num_args", "function_exists", "fwrite", "get_cfg_var", "get_class",
    "get_class_methods", "get_current_user", "get_defined_functions", "get_defined_vars",
    "get_magic_quotes_gpc", "get_magic_quotes_runtime", "get_object_vars", "get_parent_class",
    "getcwd", "getenv", "gethostbyaddr", "gethostbyname", "gethostname", "getlastmod", "getmxrr",
    "getmygid", "getmypid", "getmyuid", "gettype", "glob", "gmdate", "gmmktime", "gzcompress",
    "gzdeflate", "gzencode", "hash", "hash_hmac", "header", "header_remove", "headers_list",
    "headers_sent", "hex2bin", "hexdec", "html_entity_decode", "htmlentities", "htmlspecialchars",
    "htmlspecialchars_decode", "http_build_query", "http_response_code", "ignore_user_abort",
    "implode", "in_array", "ini_alter", "ini_get", "ini_restore", "ini_set", "intdiv",
    "interface_exists", "intval", "ip2long", "is_a", "is_array", "is_bool", "is_dir", "is_double",
    "is_executable", "is_file", "is_float", "is_int", "is_integer", "is_link", "is_long",
    "is_null", "is_numeric", "is_object", "is_readable", "is_real", "is_resource", "is_string",
    "is_uploaded_file", "is_writable", "is_writeable", "join", "json_decode", "json_encode",
    "key", "krsort", "ksort", "lcfirst", "link", "log", "long2ip", "ltrim", "mail", "max",
    "mb_convert_encoding", "mb_detect_encoding", "mb_internal_encoding", "mb_strlen", "mb_strpos",
    "mb_strtolower", "mb_strtoupper", "mb_substr", "md5", "memory_get_peak_usage",
    "memory_get_usage", "method_exists", "microtime", "min", "mkdir", "mktime",
    "move_uploaded_file", "mt_rand", "mt_srand", "mysql_close", "mysql_connect", "mysql_db_query",
    "mysql_free_result", "mysql_num_rows", "mysql_query", "mysql_real_escape_string",
    "mysql_select_db", "mysqli_close", "mysqli_connect", "mysqli_free_result", "mysqli_num_rows",
    "mysqli_query", "mysqli_real_escape_string", "mysqli_select_db", "next", "nl2br",
    "number_format", "ob_clean", "ob_end_clean", "ob_end_flush", "ob_flush", "ob_get_clean",
    "ob_get_contents", "ob_get_flush", "ob_get_length", "ob_get_level", "ob_implicit_flush",
    "ob_start", "octdec", "opendir", "openssl_decrypt", "openssl_encrypt", "ord", "pack",
    "parse_str", "parse_url", "passthru", "pathinfo", "pclose", "pcntl_exec", "pcntl_fork",
    "pcntl_signal", "pcntl_waitpid", "pfsockopen", "php_sapi_name", "php_uname", "phpinfo",
    "phpversion", "popen", "pos", "posix_getegid", "posix_geteuid", "posix_getgid",
    "posix_getgrgid", "posix_getgrnam", "posix_getpid", "posix_getppid", "posix_getpwnam",
    "posix_getpwuid", "posix_getuid", "posix_uname", "pow", "preg_last_error", "preg_match",
    "preg_match_all", "preg_quote", "preg_split", "prev", "print_r", "printf", "proc_close",
    "proc_open", "property_exists", "putenv", "quoted_printable_decode",
    "quoted_printable_encode", "rand", "range", "rawurldecode", "rawurlencode", "readdir",
    "readfile", "readlink", "realpath", "register_shutdown_function", "rename", "reset",
    "restore_error_handler", "restore_exception_handler", "rewind", "rmdir", "round", "rsort",
    "rtrim", "scandir", "serialize", "session_cache_limiter", "session_destroy", "session_id",
    "session_name", "session_regenerate_id", "session_save_path", "session_start",
    "session_write_close", "set_error_handler", "set_exception_handler",
    "set_magic_quotes_runtime", "set_time_limit", "setcookie", "setrawcookie", "settype", "sha1",
    "shell_exec", "sizeof", "sleep", "socket_close", "socket_connect", "socket_create",
    "socket_last_error", "socket_read", "socket_strerror", "socket_write", "sort",
    "spl_autoload_register", "spl_autoload_unregister", "sprintf", "sqrt", "srand",
    "str_contains", "str_ends_with", "str_getcsv", "str_ireplace", "str_pad", "str_repeat",
    "str_replace", "str_rot13", "str_shuffle", "str_split", "str_starts_with", "str_word_count",
    "strcasecmp", "strchr", "strcmp", "strcspn", "stream_context_create", "stream_get_contents",
    "strip_tags", "stripcslashes", "stripos", "stristr", "strlen", "strncasecmp", "strncmp",
    "strpos", "strrchr", "strrev", "strripos", "strrpos", "strspn", "strstr", "strtok",
    "strtolower", "strtotime", "strtoupper", "strtr", "strval", "substr", "substr_count",
    "substr_replace", "symlink", "sys_get_temp_dir", "system", "tempnam", "time",
    "time_nanosleep", "touch", "trait_exists", "trigger_error", "trim", "uasort", "ucfirst",
    "ucwords", "uksort", "uniqid", "unlink", "unpack", "unserialize", "urldecode", "urlencode",
    "user_error", "usleep", "usort", "var_dump", "var_export", "version_compare", "wordwrap",
};

// Goes from the dispatcher to the list: a newly bound builtin fails here until its name is added
// to kTableNames. A listed name that nobody binds goes unnoticed in this direction; the next test
// catches that one.
TEST(DispatchTable, BindsOnlyListedNamesAndEachOnce) {
  // Holds views, not copies, so it relies on the text of the names living on through the whole
  // loop.
  std::set<std::string_view> seen;
  for (const auto name : dispatch_names()) {
    // EXPECT rather than ASSERT, so one run reports all the stray names instead of stopping at the
    // first.
    EXPECT_TRUE(kTableNames.contains(name)) << name;
    // insert() returns false in second when the name is already there: for "abs" bound twice, the
    // first pass gives true and the second false. It runs whether or not the name was listed, so a
    // name that is both unlisted and doubled is reported for both.
    EXPECT_TRUE(seen.insert(name).second) << "bound twice: " << name;
  }
}

// Goes the other way, from the list to the dispatcher. Together the two tests pin the bound names
// to exactly kTableNames without extract, so removing a binding also means removing its name from
// the list.
TEST(DispatchTable, BindsEveryListedNameButExtract) {
  // Kept in a local so that begin() and end() below belong to the same object, which two separate
  // calls would not ensure.
  const auto bound = dispatch_names();
  // Building a set drops repeated names silently, so this test can't see a name bound twice and
  // leaves that to the one above.
  const std::set<std::string_view> names(bound.begin(), bound.end());
  for (const auto name : kTableNames) {
    // Compares two booleans, so it fails in both directions: for "abs" the right side is true and
    // the name must be bound, for "extract" it is false and the name must not be. Binding extract
    // in the dispatcher therefore breaks this test even though the name is listed.
    EXPECT_EQ(names.contains(name), name != "extract") << name;
  }
}

TEST(DispatchTable, NamesOutsideTheTableAreNotHandled) {
  // A plain string argument that many builtins would accept, so an empty answer comes from the
  // name and not from a missing argument. It has to outlive the loop, because the calls get a
  // pointer to it.
  const value::PhpValue arg = value::PhpValue::from_bytes("abc");
  // Each name tries a different way of matching too much: the empty name, "ab" as the start of
  // "abs", a PHP function and a language construct that are not in the list, and extract, which is
  // listed but not bound. The last one is "strrev" with a NUL behind it: the explicit length 7
  // makes it differ from the 6-byte name, while a comparison that stops at the NUL would take them
  // as equal.
  const std::string_view names[] = {"", "ab", "gzinflate", "eval", "extract",
                                    std::string_view("strrev\0", 7)};
  for (const auto name : names) {
    // Passes the argument as a pointer and a count of one. An empty optional means not handled,
    // which is not the same as a PHP false or null: a name that was bound by mistake fails here
    // even if its builtin answers false.
    EXPECT_FALSE(call_direct(name, {&arg, 1}).has_value()) << name;
  }
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
