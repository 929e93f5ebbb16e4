/*
 * Answers whether a PHP function name is a direct builtin and whether PHP code sees it as
 * existing. One hand-kept table gives each name its set bits; static asserts check the table,
 * templates filter it into one array per set, and a hash table is laid over each array. A look-up
 * hashes the name, probes the table of the set in question and compares bytes before it says yes.
 * The same arrays are handed out as spans, so listing and look-up draw on the same data.
 * Everything is constant, so the queries can come in any order.
 */
#include "php_vm/builtins/name_tables.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace tarnwick::php_vm::builtins {
namespace {

// One table of every name the library knows, sorted by length, then bytes
// (easy to check by eye and by the compiler), with a column for each set:
// whether PHP code sees the function as existing, and whether the name is a
// direct builtin. The two sets are drawn from it when the program is built;
// membership goes through hash tables the compiler builds from them, so
// nothing is built or allocated at run time.
// The sets a row's name belongs to, one bit per set.
enum Sets : unsigned char {
  // The two bits are independent: "each" has only InDirect and "preg_split" only InKnown, so
  // neither set contains the other.
  InKnown = 1,   // is_known_function
  InDirect = 2,  // is_direct_builtin
  // The value is 3. Used as a mask it matches a row that has either bit, not just rows that have
  // both.
  InBoth = InKnown | InDirect,
};

// `name` views a string literal, which lives as long as the program, so the column arrays can copy
// the view without copying text.
struct Row {
  std::string_view name;
  Sets sets;
};

// A new row must go in at its sorted place or the build stops. The order is length first, then
// byte value, where '_' comes before the lower-case letters: "str_pad" stands before "strcspn".
// Names are written in lower case, and the look-up compares them as they stand.
constexpr Row kNames[] = {
    {"abs", InBoth}, {"chr", InBoth}, {"end", InKnown}, {"key", InKnown}, {"log", InBoth},
    {"max", InBoth}, {"md5", InBoth}, {"min", InBoth}, {"ord", InBoth}, {"pos", InKnown},
    {"pow", InBoth}, {"ceil", InBoth}, {"chop", InKnown}, {"copy", InBoth}, {"date", InBoth},
    {"each", InDirect}, {"echo", InKnown}, {"ereg", InBoth}, {"eval", InKnown},
    {"exec", InKnown}, {"feof", InKnown}, {"file", InKnown}, {"fmod", InBoth},
    {"glob", InBoth}, {"is_a", InBoth}, {"join", InBoth}, {"link", InBoth}, {"mail", InKnown},
    {"next", InKnown}, {"pack", InBoth}, {"prev", InKnown}, {"rand", InBoth}, {"sha1", InBoth},
    {"sort", InBoth}, {"sqrt", InBoth}, {"time", InBoth}, {"trim", InBoth}, {"asort", InBoth},
    {"chdir", InBoth}, {"chmod", InBoth}, {"count", InBoth}, {"crc32", InBoth}, {"crypt", InBoth},
    {"eregi", InBoth}, {"fgets", InBoth}, {"flock", InKnown}, {"floor", InBoth},
    {"flush", InKnown}, {"fopen", InBoth}, {"fputs", InBoth}, {"fread", InBoth},
    {"fseek", InKnown}, {"ftell", InKnown}, {"ksort", InBoth}, {"ltrim", InBoth},
    {"mkdir", InBoth}, {"nl2br", InBoth}, {"popen", InKnown}, {"print", InKnown},
    {"range", InBoth}, {"reset", InKnown}, {"rmdir", InBoth}, {"round", InBoth}, {"rsort", InBoth},
    {"rtrim", InBoth}, {"sleep", InKnown}, {"srand", InBoth}, {"strtr", InBoth}, {"touch", InBoth},
    {"usort", InBoth}, {"arsort", InBoth}, {"assert", InKnown}, {"bindec", InBoth},
    {"decbin", InBoth}, {"dechex", InBoth}, {"decoct", InBoth}, {"define", InKnown},
    {"fclose", InBoth}, {"fflush", InKnown}, {"fwrite", InBoth}, {"getcwd", InKnown},
    {"getenv", InBoth}, {"gmdate", InBoth}, {"header", InBoth}, {"hexdec", InBoth}, {"intdiv", InBoth},
    {"intval", InBoth}, {"is_dir", InBoth}, {"is_int", InBoth}, {"krsort", InBoth},
    {"mktime", InKnown}, {"octdec", InBoth}, {"pclose", InKnown}, {"printf", InBoth},
    {"putenv", InBoth}, {"rename", InBoth}, {"rewind", InKnown}, {"sizeof", InBoth},
    {"strchr", InKnown}, {"strcmp", InKnown}, {"strlen", InBoth}, {"strpos", InBoth},
    {"strrev", InBoth}, {"strspn", InBoth}, {"strstr", InKnown}, {"strtok", InBoth},
    {"strval", InBoth}, {"substr", InBoth}, {"system", InKnown}, {"uasort", InBoth},
    {"uksort", InBoth}, {"uniqid", InBoth}, {"unlink", InBoth}, {"unpack", InKnown},
    {"usleep", InKnown}, {"bin2hex", InBoth}, {"compact", InBoth}, {"current", InKnown},
    {"defined", InKnown}, {"dirname", InBoth}, {"explode", InBoth}, {"extract", InBoth},
    {"getmxrr", InBoth}, {"gettype", InBoth}, {"hex2bin", InBoth}, {"implode", InBoth},
    {"ini_get", InBoth}, {"ini_set", InBoth}, {"ip2long", InKnown}, {"is_bool", InBoth},
    {"is_file", InBoth}, {"is_link", InBoth}, {"is_long", InBoth}, {"is_null", InBoth},
    {"is_real", InBoth}, {"lcfirst", InBoth}, {"long2ip", InKnown}, {"mt_rand", InBoth},
    {"opendir", InKnown}, {"phpinfo", InBoth}, {"print_r", InBoth}, {"readdir", InKnown},
    {"scandir", InKnown}, {"settype", InBoth}, {"sprintf", InBoth}, {"str_pad", InBoth},
    {"strcspn", InBoth}, {"stripos", InKnown}, {"stristr", InKnown}, {"strncmp", InKnown},
    {"strrchr", InBoth}, {"strrpos", InBoth}, {"symlink", InBoth}, {"tempnam", InBoth},
    {"ucfirst", InBoth}, {"ucwords", InBoth}, {"basename", InBoth}, {"closedir", InKnown},
    {"compress", InBoth}, {"filesize", InKnown}, {"floatval", InBoth}, {"getmygid", InKnown},
    {"getmypid", InKnown}, {"getmyuid", InKnown}, {"gmmktime", InKnown},
    {"gzdecode", InKnown}, {"gzencode", InBoth}, {"in_array", InBoth}, {"is_array", InBoth},
    {"is_float", InBoth}, {"mt_srand", InBoth}, {"ob_flush", InKnown}, {"ob_start", InKnown},
    {"passthru", InKnown}, {"pathinfo", InBoth}, {"readfile", InKnown}, {"readlink", InBoth},
    {"realpath", InBoth}, {"strripos", InKnown}, {"wordwrap", InBoth}, {"array_map", InBoth},
    {"array_pad", InBoth}, {"array_pop", InBoth}, {"array_sum", InBoth}, {"curl_exec", InBoth},
    {"curl_init", InBoth}, {"fileatime", InKnown}, {"filectime", InKnown},
    {"filegroup", InKnown}, {"filemtime", InKnown}, {"fileowner", InKnown},
    {"fileperms", InKnown}, {"fsockopen", InKnown}, {"ftruncate", InKnown},
    {"get_class", InBoth}, {"gzdeflate", InBoth}, {"gzinflate", InKnown},
    {"hash_hmac", InKnown}, {"ini_alter", InKnown}, {"is_double", InBoth},
    {"is_object", InBoth}, {"is_string", InBoth}, {"mb_strlen", InKnown},
    {"mb_strpos", InKnown}, {"mb_substr", InKnown}, {"microtime", InBoth},
    {"parse_str", InBoth}, {"parse_url", InBoth}, {"php_uname", InBoth}, {"proc_open", InKnown},
    {"serialize", InBoth}, {"setcookie", InKnown}, {"str_rot13", InBoth}, {"str_split", InBoth},
    {"strtotime", InKnown}, {"urldecode", InBoth}, {"urlencode", InBoth},
    {"addslashes", InKnown}, {"array_diff", InBoth}, {"array_fill", InBoth}, {"array_flip", InBoth},
    {"array_keys", InBoth}, {"array_push", InBoth}, {"array_rand", InBoth}, {"array_walk", InKnown},
    {"checkdnsrr", InBoth}, {"curl_close", InBoth}, {"curl_errno", InBoth}, {"curl_error", InBoth},
    {"filter_var", InBoth}, {"getlastmod", InKnown}, {"gzcompress", InBoth},
    {"instanceof", InDirect}, {"is_integer", InBoth}, {"is_numeric", InBoth},
    {"pcntl_exec", InBoth}, {"pcntl_fork", InBoth}, {"pfsockopen", InKnown}, {"phpversion", InBoth},
    {"preg_match", InBoth}, {"preg_quote", InBoth}, {"preg_split", InKnown},
    {"proc_close", InKnown}, {"session_id", InBoth}, {"shell_exec", InKnown},
    {"str_getcsv", InKnown}, {"str_repeat", InBoth}, {"strcasecmp", InKnown},
    {"strip_tags", InBoth}, {"strtolower", InBoth}, {"strtoupper", InBoth}, {"user_error", InKnown},
    {"var_export", InBoth}, {"addcslashes", InBoth}, {"array_chunk", InBoth}, {"array_merge", InBoth},
    {"array_shift", InBoth}, {"array_slice", InBoth}, {"chunk_split", InBoth}, {"ctype_alnum", InBoth},
    {"ctype_alpha", InBoth}, {"ctype_digit", InBoth}, {"curl_setopt", InBoth}, {"file_exists", InBoth},
    {"get_cfg_var", InKnown}, {"gethostname", InKnown}, {"ini_restore", InKnown},
    {"is_callable", InBoth}, {"is_readable", InBoth}, {"is_writable", InBoth}, {"json_decode", InBoth},
    {"json_encode", InBoth}, {"mysql_close", InBoth}, {"mysql_query", InBoth}, {"posix_uname", InBoth},
    {"socket_read", InBoth}, {"str_replace", InBoth}, {"str_shuffle", InBoth},
    {"strncasecmp", InKnown}, {"unserialize", InBoth}, {"array_column", InBoth},
    {"array_filter", InKnown}, {"array_search", InBoth}, {"array_splice", InBoth},
    {"array_unique", InBoth}, {"array_values", InBoth}, {"base_convert", InBoth},
    {"class_exists", InBoth}, {"curl_getinfo", InBoth}, {"ereg_replace", InBoth},
    {"func_get_arg", InBoth}, {"gzuncompress", InKnown}, {"headers_list", InBoth},
    {"headers_sent", InBoth}, {"htmlentities", InKnown}, {"is_writeable", InBoth},
    {"mysqli_close", InBoth}, {"mysqli_query", InBoth}, {"ob_end_clean", InKnown},
    {"ob_end_flush", InKnown}, {"pcntl_signal", InBoth}, {"posix_getgid", InBoth},
    {"posix_getpid", InBoth}, {"posix_getuid", InBoth}, {"preg_replace", InKnown},
    {"rawurldecode", InBoth}, {"rawurlencode", InBoth}, {"session_name", InBoth},
    {"setrawcookie", InKnown}, {"socket_close", InBoth}, {"socket_write", InBoth},
    {"str_contains", InBoth}, {"str_ireplace", InBoth}, {"stripslashes", InKnown},
    {"substr_count", InBoth}, {"trait_exists", InBoth}, {"array_combine", InBoth},
    {"array_product", InBoth}, {"array_replace", InBoth}, {"array_reverse", InBoth},
    {"array_unshift", InBoth}, {"base64_decode", InKnown}, {"base64_encode", InKnown},
    {"diskfreespace", InBoth}, {"eregi_replace", InBoth}, {"func_get_args", InBoth},
    {"func_num_args", InBoth}, {"gethostbyaddr", InKnown}, {"gethostbyname", InKnown},
    {"header_remove", InBoth}, {"is_executable", InBoth}, {"mb_strtolower", InKnown},
    {"mb_strtoupper", InKnown}, {"method_exists", InBoth}, {"mysql_connect", InBoth},
    {"number_format", InBoth}, {"pcntl_waitpid", InBoth}, {"php_sapi_name", InBoth},
    {"posix_getegid", InBoth}, {"posix_geteuid", InBoth}, {"posix_getppid", InBoth},
    {"session_start", InBoth}, {"socket_create", InBoth}, {"str_ends_with", InBoth},
    {"stripcslashes", InBoth}, {"trigger_error", InKnown}, {"array_diff_key", InBoth},
    {"array_key_last", InBoth}, {"assert_options", InKnown}, {"call_user_func", InKnown},
    {"clearstatcache", InKnown}, {"dns_get_record", InBoth}, {"mysql_db_query", InBoth},
    {"mysql_num_rows", InBoth}, {"mysqli_connect", InBoth}, {"posix_getgrgid", InBoth},
    {"posix_getgrnam", InBoth}, {"posix_getpwnam", InBoth}, {"posix_getpwuid", InBoth},
    {"preg_match_all", InBoth}, {"set_time_limit", InBoth}, {"socket_connect", InBoth},
    {"str_word_count", InBoth}, {"substr_replace", InKnown}, {"time_nanosleep", InKnown},
    {"array_fill_keys", InBoth}, {"array_intersect", InBoth}, {"array_key_first", InBoth},
    {"array_multisort", InBoth}, {"create_function", InKnown}, {"debug_backtrace", InBoth},
    {"disk_free_space", InBoth}, {"error_reporting", InBoth}, {"function_exists", InKnown},
    {"get_object_vars", InBoth}, {"mysql_select_db", InBoth}, {"mysqli_num_rows", InBoth},
    {"ob_get_contents", InKnown}, {"openssl_decrypt", InBoth}, {"openssl_encrypt", InBoth},
    {"preg_last_error", InBoth}, {"property_exists", InBoth}, {"session_destroy", InBoth},
    {"socket_strerror", InBoth}, {"str_starts_with", InBoth}, {"version_compare", InKnown},
    {"array_key_exists", InBoth}, {"convert_uudecode", InBoth}, {"convert_uuencode", InKnown},
    {"disk_total_space", InBoth}, {"extension_loaded", InKnown}, {"get_current_user", InKnown},
    {"get_defined_vars", InBoth}, {"get_parent_class", InBoth}, {"htmlspecialchars", InKnown},
    {"http_build_query", InBoth}, {"interface_exists", InBoth}, {"is_uploaded_file", InKnown},
    {"memory_get_usage", InBoth}, {"mysqli_select_db", InBoth}, {"sys_get_temp_dir", InBoth},
    {"curl_setopt_array", InDirect}, {"file_get_contents", InBoth}, {"file_put_contents", InBoth},
    {"get_class_methods", InBoth}, {"ignore_user_abort", InKnown}, {"mysql_free_result", InBoth},
    {"ob_implicit_flush", InKnown}, {"session_save_path", InBoth}, {"set_error_handler", InBoth},
    {"socket_last_error", InBoth}, {"array_count_values", InBoth}, {"html_entity_decode", InKnown},
    {"http_response_code", InKnown}, {"mb_detect_encoding", InKnown},
    {"move_uploaded_file", InKnown}, {"mysqli_free_result", InBoth},
    {"array_intersect_key", InBoth}, {"mb_convert_encoding", InKnown},
    {"session_write_close", InKnown}, {"stream_get_contents", InKnown},
    {"array_walk_recursive", InBoth}, {"call_user_func_array", InKnown},
    {"get_magic_quotes_gpc", InKnown}, {"mb_internal_encoding", InKnown},
    {"array_merge_recursive", InBoth}, {"debug_print_backtrace", InBoth},
    {"get_defined_functions", InBoth}, {"memory_get_peak_usage", InBoth},
    {"preg_replace_callback", InBoth}, {"restore_error_handler", InBoth},
    {"session_cache_limiter", InBoth}, {"session_regenerate_id", InBoth},
    {"set_exception_handler", InBoth}, {"spl_autoload_register", InKnown},
    {"stream_context_create", InBoth}, {"htmlspecialchars_decode", InKnown},
    {"quoted_printable_decode", InBoth}, {"quoted_printable_encode", InBoth},
    {"spl_autoload_unregister", InKnown}, {"get_magic_quotes_runtime", InKnown},
    {"mysql_real_escape_string", InBoth}, {"set_magic_quotes_runtime", InKnown},
    {"mysqli_real_escape_string", InBoth}, {"restore_exception_handler", InBoth},
    {"register_shutdown_function", InKnown},
};

// Length decides first, so "pow" comes before "ceil" although 'c' is less than 'p'; only names of
// equal length are compared by bytes. Two equal names give false in both directions, which lets
// the check below catch duplicates as well as misplaced rows.
constexpr bool shorter_or_less(std::string_view a, std::string_view b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// Sorted strictly: every name has one row.
static_assert(std::adjacent_find(std::begin(kNames), std::end(kNames),
                                 [](const Row& a, const Row& b) {
                                   // True for a pair whose second name does not come strictly
                                   // after the first. Looking at neighbours is enough to prove the
                                   // whole table, since the order is transitive.
                                   return !shorter_or_less(a.name, b.name);
                                 }) == std::end(kNames));
// A row with no bit set would land in neither array and no query could find it, so it is refused
// when the program is built.
static_assert(std::all_of(std::begin(kNames), std::end(kNames),
                          [](const Row& r) { return (r.sets & InBoth) != 0; }));

// The names of one column, in the table's order.
template <Sets Column>
constexpr size_t count_of() {
  // The count is taken in a pass of its own because the size of a `std::array` must be a constant
  // before the array can be filled.
  size_t n = 0;
  for (const Row& r : kNames) n += (r.sets & Column) ? 1 : 0;
  return n;
}

// Filters the table into an array of exactly the right size. The test must stay the same as in
// `count_of`: a looser one here would write past the end, a stricter one would leave empty names
// at the back. For "each", whose bits are 2, `2 & InKnown` is 0 and `2 & InDirect` is 2, so it
// goes into the direct array only.
template <Sets Column>
constexpr auto column_names() {
  std::array<std::string_view, count_of<Column>()> out{};
  size_t i = 0;
  for (const Row& r : kNames) {
    if (r.sets & Column) out[i++] = r.name;
  }
  return out;
}

// These arrays need static storage and must come before the hash tables, which keep a reference to
// them and store positions in them.
constexpr auto kDirect = column_names<InDirect>();
constexpr auto kKnown = column_names<InKnown>();

// Names are 3 to 26 bytes long; the two sets bound the lengths again.
constexpr size_t kShortestName = 3;
// Set by "register_shutdown_function", which has 26 bytes. The bounds are not derived from the
// table: a longer name added there would be listed in the spans, but `contains` would turn it away
// until this is raised.
constexpr size_t kLongestName = 26;

// Up to 8 bytes of `s` from `at`, little-endian (the bytes past the end
// count as 0).
constexpr uint64_t load_word(std::string_view s, size_t at, size_t n) {
  // Copying bytes into an integer with `memcpy` is not possible during constant evaluation, so the
  // compiler takes the loop below and a running program takes this path for full words. Both must
  // give the same word, because the tables are hashed in one way and the queries in the other; on
  // a little-endian machine they do.
  if (!std::is_constant_evaluated() && n == 8) {
    uint64_t w;
    std::memcpy(&w, s.data() + at, 8);
    return w;
  }
  uint64_t w = 0;
  // The first byte goes into the lowest bits: "abs" gives 0x736261. The cast to unsigned keeps a
  // byte of 0x80 or more from being sign-extended over the higher bytes.
  for (size_t i = 0; i < n; ++i) w |= uint64_t{static_cast<unsigned char>(s[at + i])} << (8 * i);
  return w;
}

// A hash of the first and last eight bytes and the length: every name of
// the sets differs from the others in one of those.
constexpr uint64_t name_hash(std::string_view s) {
  // The length is mixed in because missing bytes count as 0: without it "abs" and "abs" followed
  // by a zero byte would hash alike.
  const size_t n = s.size();
  const uint64_t head = load_word(s, 0, n < 8 ? n : 8);
  // For 9 to 16 bytes the two words overlap or meet, so every byte counts: with 12 bytes they
  // cover 0 to 7 and 4 to 11. Longer names have a middle that is not hashed, 10 bytes at length
  // 26. A query that differs from a table name only there has the same hash, and the byte
  // comparison in `contains` has to tell them apart. Up to 8 bytes the head already holds the
  // whole name.
  const uint64_t tail = n > 8 ? load_word(s, n - 8, 8) : 0;
  // Head and tail get different multipliers, so swapping the two words does not simply give the
  // same value again. Unsigned arithmetic wraps, which is well defined and therefore allowed in
  // constant evaluation.
  uint64_t h = (head * 0x9E3779B97F4A7C15ULL) ^ (tail * 0xC2B2AE3D27D4EB4FULL) ^ n;
  // The shifts carry high bits down and the multiplication carries low bits up. Both ends need the
  // mixing, since the slot comes from the lowest 11 bits and the tag from the highest 16.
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
  // Must be a power of two, because `h & (kSlots - 1)` stands in for a remainder, and must stay
  // larger than N: both probe loops rely on meeting an empty slot to end.
  static constexpr size_t kSlots = 2048;  // load factor below a quarter

  // Inserts the names in array order with linear probing: a name whose slot is taken moves to the
  // next free one, going from 2047 back to 0. There is no check for duplicates here; the strict
  // order of the table has already ruled them out.
  constexpr explicit NameSet(const std::array<std::string_view, N>& names) : names_(names) {
    for (size_t i = 0; i < N; ++i) {
      const uint64_t h = name_hash(names[i]);
      size_t at = h & (kSlots - 1);
      while (index_[at] != 0) at = (at + 1) & (kSlots - 1);
      // Shifted by one so that index 0 can be told from an empty slot. The largest value stored is
      // N, which fits 16 bits because N is below kSlots.
      index_[at] = static_cast<uint16_t>(i + 1);
      tag_[at] = tag_of(h);
    }
  }

  // Follows the same path from the same first slot as the constructor did, so a stored name is met
  // before the first empty slot. Nothing is ever removed from the table, so a gap proves that the
  // name is absent. The comparison is by exact bytes: "strlen" is found in both sets, "STRLEN" in
  // neither.
  [[nodiscard]] bool contains(std::string_view name) const {
    // Settles empty and overlong names before any hashing, so a very long name costs no more than
    // a short one.
    if (name.size() < kShortestName || name.size() > kLongestName) return false;
    const uint64_t h = name_hash(name);
    const uint16_t tag = tag_of(h);
    // The loop tests the index and not the tag, because a real name may also have the tag 0 that
    // empty slots carry.
    for (size_t at = h & (kSlots - 1); index_[at] != 0; at = (at + 1) & (kSlots - 1)) {
      // A different tag proves a different name, since equal names have equal hashes. The probe
      // must go on and not stop here: the slot may belong to another name that was placed first in
      // the same run.
      if (tag_[at] != tag) continue;
      const std::string_view candidate = names_[index_[at] - 1];
      // An equal tag is only a hint. Comparing the lengths first also keeps `memcmp` within both
      // strings.
      if (candidate.size() == name.size() &&
          std::memcmp(candidate.data(), name.data(), name.size()) == 0) {
        return true;
      }
    }
    return false;
  }

 private:
  // Takes bits that play no part in choosing the slot, so names that collide on a slot can still
  // be told apart by their tags.
  static constexpr uint16_t tag_of(uint64_t h) { return static_cast<uint16_t>(h >> 48); }

  // A reference and not a copy: the array passed in must outlive the set, so it cannot be a
  // temporary.
  const std::array<std::string_view, N>& names_;
  // Runs in parallel with `tag_`: the same position in both describes one name. Starting at zero
  // marks all slots as empty, which the constructor depends on.
  std::array<uint16_t, kSlots> index_{};
  std::array<uint16_t, kSlots> tag_{};
};

// Being `constexpr`, the tables are filled during compilation, and a failure while filling them
// would be a build error.
constexpr NameSet<kDirect.size()> kDirectSet(kDirect);
constexpr NameSet<kKnown.size()> kKnownSet(kKnown);

}  // namespace

// True does not imply `is_known_function`: "instanceof" and "curl_setopt_array" are direct
// builtins that the other set lacks.
bool is_direct_builtin(std::string_view name) { return kDirectSet.contains(name); }

// True does not imply `is_direct_builtin`: "echo" and "eval" are known without being direct.
bool is_known_function(std::string_view name) { return kKnownSet.contains(name); }

// The span views static storage, so callers may keep it. Names come by length, then bytes, not in
// plain alphabetical order, so a binary search over them has to use that same order.
std::span<const std::string_view> direct_builtin_names() { return kDirect; }

std::span<const std::string_view> known_function_names() { return kKnown; }

}  // namespace tarnwick::php_vm::builtins
