// The two name sets, the dispatcher's function_exists and the registry's
// has over them, the safe-function delegation, and what a run leaves in
// the per-thread state.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "builtin_values.hpp"
#include "deobfuscator/helpers/safe_exec.hpp"
#include "php_vm/builtins/builtins.hpp"
#include "php_vm/builtins/name_tables.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using namespace testing;  // NOLINT

// Every name the library claims.
const std::vector<std::string_view> kClaimed = {
    "abs", "addcslashes", "array_chunk", "array_column", "array_combine", "array_count_values",
    "array_diff", "array_diff_key", "array_fill", "array_fill_keys", "array_flip",
    "array_intersect", "array_intersect_key", "array_key_exists", "array_key_first",
    "array_key_last", "array_keys", "array_map", "array_merge", "array_merge_recursive",
    "array_multisort", "array_pad", "array_pop", "array_product", "array_push", "array_rand",
    "array_replace", "array_reverse", "array_search", "array_shift", "array_slice", "array_splice",
    "array_sum", "array_unique", "array_unshift", "array_values", "array_walk_recursive", "arsort",
    "asort", "base_convert", "basename", "bin2hex", "bindec", "ceil", "chdir", "checkdnsrr",
    "chmod", "chr", "chunk_split", "class_exists", "compact", "compress", "convert_uudecode",
    "copy", "count", "crc32", "crypt", "ctype_alnum", "ctype_alpha", "ctype_digit", "curl_close",
    "curl_errno", "curl_error", "curl_exec", "curl_getinfo", "curl_init", "curl_setopt",
    "curl_setopt_array", "date", "debug_backtrace", "debug_print_backtrace", "decbin", "dechex",
    "decoct", "dirname", "disk_free_space", "disk_total_space", "diskfreespace", "dns_get_record",
    "each", "ereg", "ereg_replace", "eregi", "eregi_replace", "error_reporting", "explode",
    "extract", "fclose", "fgets", "file_exists", "file_get_contents", "file_put_contents",
    "filter_var", "floatval", "floor", "fmod", "fopen", "fputs", "fread", "func_get_arg",
    "func_get_args", "func_num_args", "fwrite", "get_class", "get_class_methods",
    "get_defined_functions", "get_defined_vars", "get_object_vars", "get_parent_class", "getenv",
    "getmxrr", "gettype", "glob", "gmdate", "gzcompress", "gzdeflate", "gzencode", "header",
    "header_remove", "headers_list", "headers_sent", "hex2bin", "hexdec", "http_build_query",
    "implode", "in_array", "ini_get", "ini_set", "instanceof", "intdiv", "interface_exists",
    "intval", "is_a", "is_array", "is_bool", "is_callable", "is_dir", "is_double", "is_executable",
    "is_file", "is_float", "is_int", "is_integer", "is_link", "is_long", "is_null", "is_numeric",
    "is_object", "is_readable", "is_real", "is_string", "is_writable", "is_writeable", "join",
    "json_decode", "json_encode", "krsort", "ksort", "lcfirst", "link", "log", "ltrim", "max",
    "md5", "memory_get_peak_usage", "memory_get_usage", "method_exists", "microtime", "min",
    "mkdir", "mt_rand", "mt_srand", "mysql_close", "mysql_connect", "mysql_db_query",
    "mysql_free_result", "mysql_num_rows", "mysql_query", "mysql_real_escape_string",
    "mysql_select_db", "mysqli_close", "mysqli_connect", "mysqli_free_result", "mysqli_num_rows",
    "mysqli_query", "mysqli_real_escape_string", "mysqli_select_db", "nl2br", "number_format",
    "octdec", "openssl_decrypt", "openssl_encrypt", "ord", "pack", "parse_str", "parse_url",
    "pathinfo", "pcntl_exec", "pcntl_fork", "pcntl_signal", "pcntl_waitpid", "php_sapi_name",
    "php_uname", "phpinfo", "phpversion", "posix_getegid", "posix_geteuid", "posix_getgid",
    "posix_getgrgid", "posix_getgrnam", "posix_getpid", "posix_getppid", "posix_getpwnam",
    "posix_getpwuid", "posix_getuid", "posix_uname", "pow", "preg_last_error", "preg_match",
    "preg_match_all", "preg_quote", "preg_replace_callback", "print_r", "printf", "property_exists",
    "putenv", "quoted_printable_decode", "quoted_printable_encode", "rand", "range", "rawurldecode",
    "rawurlencode", "readlink", "realpath", "rename", "restore_error_handler",
    "restore_exception_handler", "rmdir", "round", "rsort", "rtrim", "serialize",
    "session_cache_limiter", "session_destroy", "session_id", "session_name",
    "session_regenerate_id", "session_save_path", "session_start", "set_error_handler",
    "set_exception_handler", "set_time_limit", "settype", "sha1", "sizeof", "socket_close",
    "socket_connect", "socket_create", "socket_last_error", "socket_read", "socket_strerror",
    "socket_write", "sort", "sprintf", "sqrt", "srand", "str_contains", "str_ends_with",
    "str_ireplace", "str_pad", "str_repeat", "str_replace", "str_rot13", "str_shuffle", "str_split",
    "str_starts_with", "str_word_count", "strcspn", "stream_context_create", "strip_tags",
    "stripcslashes", "strlen", "strpos", "strrchr", "strrev", "strrpos", "strspn", "strtok",
    "strtolower", "strtoupper", "strtr", "strval", "substr", "substr_count", "symlink",
    "sys_get_temp_dir", "tempnam", "time", "touch", "trait_exists", "trim", "uasort", "ucfirst",
    "ucwords", "uksort", "uniqid", "unlink", "unserialize", "urldecode", "urlencode", "usort",
    "var_export", "wordwrap",
};

// The names PHP code sees as existing besides those claimed (all but
// curl_setopt_array, each and instanceof).
const std::vector<std::string_view> kOnlyKnown = {
    "addslashes", "array_filter", "array_walk", "assert", "assert_options", "base64_decode",
    "base64_encode", "call_user_func", "call_user_func_array", "chop", "clearstatcache", "closedir",
    "convert_uuencode", "create_function", "current", "define", "defined", "echo", "end", "eval",
    "exec", "extension_loaded", "feof", "fflush", "file", "fileatime", "filectime", "filegroup",
    "filemtime", "fileowner", "fileperms", "filesize", "flock", "flush", "fseek", "fsockopen",
    "ftell", "ftruncate", "function_exists", "get_cfg_var", "get_current_user",
    "get_magic_quotes_gpc", "get_magic_quotes_runtime", "getcwd", "gethostbyaddr", "gethostbyname",
    "gethostname", "getlastmod", "getmygid", "getmypid", "getmyuid", "gmmktime", "gzdecode",
    "gzinflate", "gzuncompress", "hash_hmac", "html_entity_decode", "htmlentities",
    "htmlspecialchars", "htmlspecialchars_decode", "http_response_code", "ignore_user_abort",
    "ini_alter", "ini_restore", "ip2long", "is_uploaded_file", "key", "long2ip", "mail",
    "mb_convert_encoding", "mb_detect_encoding", "mb_internal_encoding", "mb_strlen", "mb_strpos",
    "mb_strtolower", "mb_strtoupper", "mb_substr", "mktime", "move_uploaded_file", "next",
    "ob_end_clean", "ob_end_flush", "ob_flush", "ob_get_contents", "ob_implicit_flush", "ob_start",
    "opendir", "passthru", "pclose", "pfsockopen", "popen", "pos", "preg_replace", "preg_split",
    "prev", "print", "proc_close", "proc_open", "readdir", "readfile", "register_shutdown_function",
    "reset", "rewind", "scandir", "session_write_close", "set_magic_quotes_runtime", "setcookie",
    "setrawcookie", "shell_exec", "sleep", "spl_autoload_register", "spl_autoload_unregister",
    "str_getcsv", "strcasecmp", "strchr", "strcmp", "stream_get_contents", "stripos",
    "stripslashes", "stristr", "strncasecmp", "strncmp", "strripos", "strstr", "strtotime",
    "substr_replace", "system", "time_nanosleep", "trigger_error", "unpack", "user_error", "usleep",
    "version_compare",
};

// Names that are claimed but that PHP code is told don't exist. The walk over kClaimed below
// expects the opposite answer from is_known_function for them.
const std::set<std::string_view> kClaimedOnly = {"curl_setopt_array", "each", "instanceof"};

// Size and membership together prove that the sets equal the lists. Of the 313 claimed names 3
// aren't known, which leaves 310 in both sets; with the 133 that are only known this makes the 443
// of the known set. When a name is added or removed, its list and the counts that include it have
// to change together.
TEST(NameSets, HoldExactlyTheListedNames) {
  // These two lines check the lists themselves. ASSERT ends the test at once, since counts derived
  // from a wrong list would say nothing about the sets.
  ASSERT_EQ(kClaimed.size(), 313u);
  ASSERT_EQ(kOnlyKnown.size(), 133u);
  const auto direct = direct_builtin_names();
  const auto known = known_function_names();
  EXPECT_EQ(direct.size(), 313u);
  EXPECT_EQ(known.size(), 443u);
  size_t shared = 0;
  for (const auto name : kClaimed) {
    EXPECT_TRUE(is_direct_builtin(name)) << name;
    // This fails in both directions: when an ordinary claimed name is missing from the known set,
    // and when one of the three exceptions turns up in it.
    EXPECT_EQ(is_known_function(name), !kClaimedOnly.contains(name)) << name;
    shared += is_known_function(name) ? 1 : 0;
  }
  EXPECT_EQ(shared, 310u);
  for (const auto name : kOnlyKnown) {
    EXPECT_TRUE(is_known_function(name)) << name;
    EXPECT_FALSE(is_direct_builtin(name)) << name;
  }
  // With the sizes above, no name outside the lists can be in either set.
  const std::set<std::string_view> listed_direct(direct.begin(), direct.end());
  // Compared as sets, because the order in which the names are handed out isn't part of the rule.
  EXPECT_EQ(listed_direct, std::set<std::string_view>(kClaimed.begin(), kClaimed.end()));
}

TEST(NameSets, NearMissesAreInNeither) {
  // Both lists go into one set, since a variant of a name can be a real name from either list:
  // eregi without its last letter is ereg.
  std::set<std::string> all;
  for (const auto n : kClaimed) all.emplace(n);
  for (const auto n : kOnlyKnown) all.emplace(n);
  for (const auto& name : all) {
    std::string upper = name;
    // Subtracts 32, which turns s into S. This relies on each listed name starting with a
    // lower-case letter.
    upper[0] = static_cast<char>(upper[0] - ('a' - 'A'));
    // Six narrow misses: a capital first letter, a blank behind, a blank in front, a NUL behind,
    // the last letter cut and the last letter doubled. They catch a lookup that folds case, trims,
    // stops at a NUL or compares only a prefix. Lowering and trimming are up to the callers; these
    // two functions take the name as it is.
    const std::string variants[] = {upper, name + " ", " " + name, name + std::string(1, '\0'),
                                    name.substr(0, name.size() - 1), name + name.back()};
    for (const auto& v : variants) {
      if (all.contains(v)) continue;  // (strchr, chop: some cuts are names too)
      EXPECT_FALSE(is_direct_builtin(v)) << show(S(v));
      EXPECT_FALSE(is_known_function(v)) << show(S(v));
    }
  }
  // The shortest listed names have 3 letters and the longest, register_shutdown_function, has 26.
  // The lengths tried here lie outside on both sides, with 2 and 27 right next to the limits, and
  // include the empty name.
  for (const size_t n : {0, 1, 2, 27, 40}) {
    EXPECT_FALSE(is_direct_builtin(std::string(n, 'a')));
    EXPECT_FALSE(is_known_function(std::string(n, 'a')));
  }
}

// The evaluator asks `has`, the dispatcher's function_exists asks the
// known set: one name can get two answers depending on the road.
TEST(NameSets, HasAndFunctionExistsAnswerFromTheirOwnSets) {
  const BuiltinRegistry registry;
  struct Case {
    std::string name;
    bool has;
    std::string exists;
  };
  // has is true for a claimed name and also for one that the safe functions know, which is why
  // base64_decode and gzinflate get true without being in kClaimed. function_exists looks only in
  // the known set. The blank in "strlen " makes it miss both sets, so has owes its yes to the
  // safe-function test alone.
  const Case cases[] = {
      {"curl_setopt_array", true, "false"},
      {"each", true, "false"},
      {"instanceof", true, "false"},
      {"eval", false, "true"},
      {"exec", false, "true"},
      {"system", false, "true"},
      {"create_function", false, "true"},
      {"base64_decode", true, "true"},
      {"gzinflate", true, "true"},
      {"strlen", true, "true"},
      {"STRLEN", true, "true"},      // both lower the name first
      {"strlen ", true, "false"},    // the safe-function test trims blanks
      {"preg_split", false, "true"},  // answered by the dispatcher, not claimed
      {"no_such_function", false, "false"},
      {"\xFF", false, "false"},       // not UTF-8: looked up as the empty name
      {"", false, "false"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(registry.has(c.name), c.has) << show(S(c.name));
    EXPECT_EQ(shown("function_exists", {S(c.name)}), c.exists) << show(S(c.name));
  }
  // With no name to look up there is no answer, which is not the same as the false for a name that
  // was looked up and not found.
  EXPECT_EQ(shown("function_exists", {}), "unhandled");
  EXPECT_EQ(shown("function_exists", {S("strlen"), B(false)}), "true");  // extra arguments ignored
  // Among the names only PHP code sees, `has` holds for the safe functions.
  for (const auto name : kOnlyKnown) {
    // None of these names is claimed, so for them has rests on the safe-function test alone.
    // Asking that same test for the expected value keeps the loop right when a safe function is
    // added or removed.
    EXPECT_EQ(registry.has(name), deobfuscator::helpers::safe_exec::convert_to_safe_func(name).has_value()) << name;
  }
}

// Calls the delegation itself, past the registry and the dispatcher. Taking the vector by value
// lets a test write its arguments as a braced list.
BuiltinAnswer delegate(std::string_view name, std::vector<value::PhpValue> args) {
  return delegate_to_safe_exec(name, args);
}

// Takes the whole road through a registry made for this one call. The registry may go away at
// once, because the answer is returned by value and the deadline is kept per thread.
BuiltinAnswer registry_call(std::string_view name, std::vector<value::PhpValue> args) {
  return BuiltinRegistry().call(name, args);
}

// The tests here set deadlines that have passed or soon will. Without the reset, later calls on
// this thread could come back unhandled for being late and not for the reason their test looks at.
class Delegation : public ::testing::Test {
 protected:
  void TearDown() override { set_vm_deadline(VmDeadline::none()); }
};

// Valid UTF-8, a lone byte and a mix of both go through trim, which has nothing to cut from them,
// and must come back byte for byte. Narrowing would turn C3 A9 into the single byte E9, which is
// the second sample.
TEST_F(Delegation, BytesTravelOneCharacterEachWay) {
  // trim returns its input: valid UTF-8 must not be narrowed to Latin-1.
  for (const std::string bytes : {"\xC3\xA9", "\xE9", "\xE2\x82\xAC\xFF"}) {
    EXPECT_EQ(show(delegate("trim", {S(bytes)})), show(S(bytes)));
  }
  // Two kinds of failure are kept apart. The delegation has no answer for extract at all, so the
  // call is unhandled; hex2bin does take the call but has no result for three digits, and a script
  // sees that as false.
  EXPECT_EQ(show(delegate("extract", {S("x")})), "unhandled");
  EXPECT_EQ(show(delegate("hex2bin", {S("abc")})), "false");  // no result: false
}

TEST_F(Delegation, APassedDeadlineAnswersBeforeConvertingAnything) {
  // Converting this argument would take 128 MiB: far past the budget left.
  const auto huge = S(std::string(64 << 20, '\xFF'));
  // This deadline has passed already, so the first look at it must refuse the call.
  set_vm_deadline(VmDeadline{0, 0});
  // One MiB of room, measured once huge exists; its own 64 MiB would not fit if the budget came
  // first. Each FF byte becomes two bytes in UTF-8, hence the 128 MiB, so both calls below have to
  // refuse before they convert.
  BudgetHeadroom budget(1 << 20);
  EXPECT_EQ(show(delegate("trim", {huge})), "unhandled");
  // The registry's road for a safe function the dispatcher does not bind.
  EXPECT_EQ(show(registry_call("base64_encode", {huge})), "unhandled");
}

// A safe function that works past the deadline and then gives nothing is
// false, not "not handled": the second deadline test is only for results.
TEST_F(Delegation, NoResultIsFalseEvenWhenTheDeadlinePassedMeanwhile) {
  const auto odd_hex = S(std::string((8 << 20) + 1, 'a'));  // odd digit count: no result
  bool seen = false;
  // How long the work takes depends on the machine, so the budget doubles from 200 to 51,200
  // microseconds, nine tries at most, and the loop ends with the first try whose deadline passes
  // during the call.
  for (int budget_us = 200; budget_us <= 51'200 && !seen; budget_us *= 2) {
    // Each try needs a deadline of its own, counted from now and set right before the call, so
    // that little else uses up the time.
    set_vm_deadline(VmDeadline::after(std::chrono::microseconds(budget_us)));
    const auto answer = delegate("hex2bin", {odd_hex});
    // No answer means that the call was refused at the start, and an answer with time to spare
    // means that the work ended too early. Only an answer that comes after the deadline tells
    // whether the rule holds.
    if (!answer.has_value() || !deadline_passed()) continue;  // passed before, or not during
    EXPECT_EQ(show(answer), "false");
    seen = true;
  }
  // Without this check the test would pass without having compared anything when no try hits the
  // right moment.
  EXPECT_TRUE(seen) << "the deadline never fell inside the safe function's work";
}

TEST(RunCaps, OutliveARunWhileTheFirstScriptWins) {
  // Takes the caps as they stand now, so it has to come before the lines that change them.
  CapsScope restore(thread_state().max_string_len, thread_state().max_array_len);
  // What the interpreter does around a run with its own limits.
  set_vm_deadline(VmDeadline::after(std::chrono::hours(1)));
  thread_state().max_string_len = 2'097'152;
  thread_state().max_array_len = 10'000;
  remember_current_script("first");
  remember_current_script("second");
  // The second text was ignored and did not replace the first; only a new run makes room for
  // another script.
  EXPECT_EQ(current_script()->view(), "first");
  set_vm_deadline(VmDeadline::none());
  // The new run has dropped the script but not the caps. Code that sets caps for one run has to
  // put them back itself, or whatever uses this thread next inherits them.
  EXPECT_EQ(thread_state().max_string_len, 2'097'152u);
  // The array_fill below asks for 10,001 elements, one more than this cap, and is refused even
  // though the run that set the cap is over.
  EXPECT_EQ(thread_state().max_array_len, 10'000u);
  EXPECT_FALSE(current_script().has_value());
  // Later calls by name on this thread work under those caps.
  EXPECT_EQ(shown("array_fill", {I(0), I(10'001), I(0)}), "unhandled");
  remember_current_script("next run");
  // This text is accepted because the new run above cleared the first one.
  EXPECT_EQ(current_script()->view(), "next run");
  // This test has no fixture to clean up after it, so it drops its script text here.
  set_vm_deadline(VmDeadline::none());
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
