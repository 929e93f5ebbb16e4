// The emulated host's segment of the dispatcher's table.
//
// Host functions never reach the real machine: each answers from one fixed,
// harmless host (see values.cpp and file.cpp), most of them with a
// fixed result whatever their arguments. What a script would write, run or
// send is captured by the evaluator, not here.
#include <algorithm>
#include <array>
#include <cstddef>

#include "php_vm/builtins/dispatch.hpp"
#include "php_vm/builtins/host/internal.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using value::PhpArray;
using value::PhpString;
using value::PhpValue;

// A text literal usable as a template argument.
template <size_t N>
struct Literal {
  // The array must stay public: a class type can be a template parameter only if all its members
  // are public. It includes the terminating zero, so "/tmp" makes N 5.
  char bytes[N];
  // Left implicit so that a bare literal can stand as the argument, as in text_result<"/tmp">,
  // with N deduced from it. The bytes are copied because a template argument may not point at a
  // string literal.
  constexpr Literal(const char (&text)[N]) { std::copy_n(text, N, bytes); }  // NOLINT
  // Drops the terminating zero: for "/tmp" N is 5 and the view has 4 bytes. An empty literal gives
  // an empty view.
  [[nodiscard]] constexpr std::string_view view() const { return {bytes, N - 1}; }
};

// Fixed results: the same answer for any arguments, also for none.
BuiltinAnswer null_result(std::string_view, BuiltinArgs) { return PhpValue(); }
// The answer is a template argument, so each value makes its own stateless function with the
// signature the table needs, and no per-entry data has to be stored.
template <bool B>
BuiltinAnswer bool_result(std::string_view, BuiltinArgs) {
  return PhpValue::from_bool(B);
}
template <int64_t I>
BuiltinAnswer int_result(std::string_view, BuiltinArgs) {
  return PhpValue::from_int(I);
}
// A floating-point template parameter needs C++20. The values bound here are whole numbers below
// 2^53, so a double holds them exactly.
template <double F>
BuiltinAnswer float_result(std::string_view, BuiltinArgs) {
  return PhpValue::from_float(F);
}
template <Literal L>
BuiltinAnswer text_result(std::string_view, BuiltinArgs) {
  // L is a template parameter object with static storage, so the view it gives stays valid after
  // this call returns.
  return PhpValue::from_bytes(L.view());
}
// An empty string is still an answer. It differs from std::nullopt, which means the call was not
// handled.
BuiltinAnswer empty_text(std::string_view, BuiltinArgs) {
  return PhpValue::from_string(PhpString::empty());
}
BuiltinAnswer empty_array(std::string_view, BuiltinArgs) {
  return PhpValue::from_array(PhpArray());
}

constexpr auto kTrue = bool_result<true>;
constexpr auto kFalse = bool_result<false>;
// Zero reads differently by name: no error for curl_errno, no bytes written for fwrite. A script
// that tests file_put_contents with !== false sees success, while a plain truth test sees failure.
constexpr auto kZero = int_result<0>;
// Process, parent, user and group ids, and the script's modification time.
constexpr auto kId = int_result<1000>;
// strtotime and mktime ignore their arguments and answer the same instant as time(), so a script's
// time() - strtotime(x) is 0 and time() > strtotime(x) is false for any x. The "date" row below
// and gmdate's fields in values.cpp spell this instant out as text, so a change to kClockSeconds
// has to be repeated there.
constexpr auto kClock = int_result<host::kClockSeconds>;
// 2 * 1024 * 1024 bytes, given for both current and peak use, so the peak is never below the
// current figure.
constexpr auto kMemory = int_result<2'097'152>;
// PHP's pcntl_fork gives 0 in the child and a positive id in the parent, so -1 sends a script into
// neither branch. For pcntl_waitpid it means an error, which ends a loop that waits while the
// result is above 0.
constexpr auto kFailedFork = int_result<-1>;
// Shared by getcwd, sys_get_temp_dir and session_save_path; chdir answers true but does not alter
// it. The tempnam row repeats the directory in its own literal, so the two have to change
// together.
constexpr auto kTmp = text_result<"/tmp">;
// Any host name "resolves" to this without a DNS query. gethostbyaddr and gethostname give the
// same address text rather than a name.
constexpr auto kLoopback = text_result<"127.0.0.1">;
// 2^30 bytes, kept below the disk_total_space row's 10 * 2^30, so a script that subtracts free
// from total gets a positive 9,663,676,416.
constexpr auto kFreeDisk = float_result<1'073'741'824.0>;

// Rows are grouped by answer and not sorted by name, so a reader of this table must not rely on
// its order. Names are in lower case, and a new one should be too. Fixed rows always give a value,
// whereas a host:: function may answer std::nullopt, as gmdate does without arguments. Only the
// rows bound to file.cpp's functions use the read cursor: ftell and fclose neither read nor move
// it. feof is always true, so a while (!feof($h)) loop ends before its first pass.
constexpr DispatchEntry kEntries[] = {
    // NULL
    {"__halt_compiler", null_result}, {"clearstatcache", null_result},
    {"closedir", null_result}, {"curl_close", null_result}, {"exec", null_result},
    {"flush", null_result}, {"header", null_result}, {"header_remove", null_result},
    {"ini_alter", null_result}, {"ini_restore", null_result}, {"json_decode", null_result},
    {"mt_srand", null_result}, {"ob_implicit_flush", null_result}, {"passthru", null_result},
    {"popen", null_result}, {"proc_open", null_result},
    {"register_shutdown_function", null_result}, {"set_error_handler", null_result},
    {"set_exception_handler", null_result}, {"set_time_limit", null_result},
    {"shell_exec", null_result}, {"socket_close", null_result},
    {"spl_autoload_register", null_result}, {"spl_autoload_unregister", null_result},
    {"srand", null_result}, {"stream_context_create", null_result}, {"system", null_result},
    {"var_dump", null_result},
    // true
    {"array_multisort", kTrue}, {"array_walk", kTrue}, {"arsort", kTrue}, {"asort", kTrue},
    {"chdir", kTrue}, {"date_default_timezone_set", kTrue}, {"error_log", kTrue},
    {"fclose", kTrue}, {"feof", kTrue}, {"krsort", kTrue}, {"ksort", kTrue},
    {"mysql_close", kTrue}, {"mysql_free_result", kTrue}, {"mysqli_close", kTrue},
    {"mysqli_free_result", kTrue}, {"ob_clean", kTrue}, {"ob_end_clean", kTrue},
    {"ob_end_flush", kTrue}, {"ob_flush", kTrue}, {"ob_start", kTrue}, {"pcntl_signal", kTrue},
    {"phpinfo", kTrue}, {"putenv", kTrue}, {"restore_error_handler", kTrue},
    {"restore_exception_handler", kTrue}, {"rsort", kTrue}, {"session_destroy", kTrue},
    {"session_regenerate_id", kTrue}, {"session_start", kTrue}, {"session_write_close", kTrue},
    {"setcookie", kTrue}, {"setrawcookie", kTrue}, {"settype", kTrue}, {"sort", kTrue},
    {"trigger_error", kTrue}, {"uasort", kTrue}, {"uksort", kTrue}, {"user_error", kTrue},
    {"usort", kTrue},
    // false
    {"assert_options", kFalse}, {"checkdnsrr", kFalse}, {"chmod", kFalse},
    {"class_exists", kFalse}, {"copy", kFalse}, {"curl_exec", kFalse}, {"curl_init", kFalse},
    {"curl_setopt", kFalse}, {"curl_setopt_array", kFalse}, {"extension_loaded", kFalse},
    {"fgets", kFalse}, {"file_exists", kFalse}, {"fileatime", kFalse}, {"filectime", kFalse},
    {"filegroup", kFalse}, {"filemtime", kFalse}, {"fileowner", kFalse}, {"fileperms", kFalse},
    {"fsockopen", kFalse}, {"func_get_arg", kFalse}, {"get_magic_quotes_gpc", kFalse},
    {"get_magic_quotes_runtime", kFalse}, {"get_parent_class", kFalse}, {"getenv", kFalse},
    {"getmxrr", kFalse}, {"headers_sent", kFalse}, {"interface_exists", kFalse},
    {"is_a", kFalse}, {"is_dir", kFalse}, {"is_executable", kFalse}, {"is_file", kFalse},
    {"is_link", kFalse}, {"is_readable", kFalse}, {"is_uploaded_file", kFalse},
    {"is_writable", kFalse}, {"is_writeable", kFalse}, {"link", kFalse}, {"mail", kFalse},
    {"method_exists", kFalse}, {"mkdir", kFalse}, {"move_uploaded_file", kFalse},
    {"mysql_connect", kFalse}, {"mysql_db_query", kFalse}, {"mysql_query", kFalse},
    {"mysql_select_db", kFalse}, {"mysqli_connect", kFalse}, {"mysqli_query", kFalse},
    {"mysqli_select_db", kFalse}, {"opendir", kFalse}, {"openssl_encrypt", kFalse},
    {"pcntl_exec", kFalse}, {"pfsockopen", kFalse}, {"property_exists", kFalse},
    {"readdir", kFalse}, {"readlink", kFalse}, {"realpath", kFalse}, {"rename", kFalse},
    {"rmdir", kFalse}, {"set_magic_quotes_runtime", kFalse}, {"socket_connect", kFalse},
    {"socket_create", kFalse}, {"socket_write", kFalse}, {"symlink", kFalse}, {"touch", kFalse},
    {"trait_exists", kFalse}, {"unlink", kFalse},
    // integer 0
    {"curl_errno", kZero}, {"error_reporting", kZero}, {"fflush", kZero},
    {"file_put_contents", kZero}, {"flock", kZero}, {"fputs", kZero}, {"ftell", kZero},
    {"ftruncate", kZero}, {"func_num_args", kZero}, {"fwrite", kZero},
    {"ignore_user_abort", kZero}, {"mysql_num_rows", kZero}, {"mysqli_num_rows", kZero},
    {"ob_get_length", kZero}, {"ob_get_level", kZero}, {"pclose", kZero},
    {"preg_last_error", kZero}, {"printf", kZero}, {"proc_close", kZero}, {"readfile", kZero},
    {"sleep", kZero}, {"socket_last_error", kZero}, {"time_nanosleep", kZero},
    {"usleep", kZero},
    // other fixed integers
    {"getlastmod", kId}, {"getmygid", kId}, {"getmypid", kId}, {"getmyuid", kId},
    {"posix_getegid", kId}, {"posix_geteuid", kId}, {"posix_getgid", kId},
    {"posix_getpid", kId}, {"posix_getppid", kId}, {"posix_getuid", kId},
    {"gmmktime", kClock}, {"mktime", kClock}, {"strtotime", kClock}, {"time", kClock},
    {"memory_get_peak_usage", kMemory}, {"memory_get_usage", kMemory},
    {"http_response_code", int_result<200>},
    {"pcntl_fork", kFailedFork}, {"pcntl_waitpid", kFailedFork},
    // empty array
    {"compact", empty_array}, {"debug_backtrace", empty_array},
    {"debug_print_backtrace", empty_array}, {"dns_get_record", empty_array},
    {"func_get_args", empty_array}, {"get_class_methods", empty_array},
    {"get_defined_functions", empty_array}, {"get_defined_vars", empty_array},
    {"get_object_vars", empty_array}, {"glob", empty_array}, {"headers_list", empty_array},
    {"scandir", empty_array},
    // empty string
    {"curl_error", empty_text}, {"curl_getinfo", empty_text}, {"get_cfg_var", empty_text},
    {"ini_get", empty_text}, {"ini_set", empty_text}, {"ob_get_clean", empty_text},
    {"ob_get_contents", empty_text}, {"ob_get_flush", empty_text}, {"session_id", empty_text},
    {"session_name", empty_text}, {"socket_read", empty_text},
    // emulated host values, the emulated file, the fixed clock, fixed chance
    {"date", text_result<"2024-01-01">},
    {"date_default_timezone_get", text_result<"UTC">},
    {"disk_free_space", kFreeDisk}, {"diskfreespace", kFreeDisk},
    {"disk_total_space", float_result<10'737'418'240.0>},
    {"file", host::file}, {"file_get_contents", host::file_get_contents},
    {"filesize", host::filesize}, {"fopen", host::fopen}, {"fread", host::fread},
    {"fseek", host::fseek}, {"rewind", host::rewind},
    {"stream_get_contents", host::stream_get_contents},
    {"function_exists", host::function_exists}, {"get_class", host::get_class},
    {"get_current_user", text_result<"www-data">}, {"getcwd", kTmp},
    {"gethostbyaddr", kLoopback}, {"gethostbyname", kLoopback}, {"gethostname", kLoopback},
    {"gmdate", host::gmdate}, {"mb_detect_encoding", text_result<"UTF-8">},
    {"mb_internal_encoding", host::mb_internal_encoding},
    {"microtime", float_result<static_cast<double>(host::kClockSeconds)>},
    {"mt_rand", host::rand}, {"rand", host::rand},
    {"php_sapi_name", text_result<"cli">}, {"php_uname", text_result<"Linux">},
    {"phpversion", text_result<"7.4.0">},
    {"posix_getgrgid", host::posix_group}, {"posix_getgrnam", host::posix_group},
    {"posix_getpwnam", host::posix_user}, {"posix_getpwuid", host::posix_user},
    {"posix_uname", host::posix_uname},
    {"session_cache_limiter", text_result<"nocache">}, {"session_save_path", kTmp},
    {"socket_strerror", text_result<"Operation not permitted">},
    {"str_shuffle", host::str_shuffle}, {"sys_get_temp_dir", kTmp},
    {"tempnam", text_result<"/tmp/php_vm_tmp">}, {"uniqid", host::uniqid},
};

}  // namespace

// The span's length comes from the array, so a new row needs no other edit. The table is a
// namespace-scope constant, so the span stays valid for the whole run and can be read even during
// static initialisation.
std::span<const DispatchEntry> host_entries() { return kEntries; }

}  // namespace tarnwick::php_vm::builtins
