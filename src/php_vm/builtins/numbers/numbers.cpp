// The numbers segment of the dispatcher: floating-point helpers, radix and
// address conversions and type tests, computed here, and the number and
// number-format functions of functions.cpp and formats.cpp bound by name.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "php_vm/builtins/dispatch.hpp"
#include "php_vm/builtins/codecs/url_path.hpp"
#include "php_vm/builtins/library.hpp"
#include "php_vm/builtins/numbers/functions.hpp"
#include "php_vm/builtins/strings/scan.hpp"
#include "utils/debug_form.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using value::PhpValue;

PhpValue boolean(bool b) { return PhpValue::from_bool(b); }

// This arm and the ones below ignore the called name, which they take only to fit the table's
// handler type. Too few arguments answer not handled. The result stays a float even when it is
// whole: 3.7 gives 3.0.
BuiltinAnswer floor_arm(std::string_view, BuiltinArgs a) {
  if (a.empty()) return std::nullopt;
  return PhpValue::from_float(std::floor(a[0].to_float()));
}
BuiltinAnswer ceil_arm(std::string_view, BuiltinArgs a) {
  if (a.empty()) return std::nullopt;
  return PhpValue::from_float(std::ceil(a[0].to_float()));
}
BuiltinAnswer sqrt_arm(std::string_view, BuiltinArgs a) {
  if (a.empty()) return std::nullopt;
  return PhpValue::from_float(std::sqrt(a[0].to_float()));
}
BuiltinAnswer floatval_arm(std::string_view, BuiltinArgs a) {
  if (a.empty()) return std::nullopt;
  return PhpValue::from_float(a[0].to_float());
}
BuiltinAnswer log_arm(std::string_view, BuiltinArgs a) {
  if (a.empty()) return std::nullopt;
  const double x = std::log(a[0].to_float());
  if (a.size() < 2) return PhpValue::from_float(x);
  // The second argument is the base, applied by dividing natural logarithms: 8 in base 2 is about
  // 2.079 / 0.693, or 3. A base of 1 divides by zero, which yields an infinity or NaN, not a
  // failure.
  return PhpValue::from_float(x / std::log(a[1].to_float()));
}
BuiltinAnswer fmod_arm(std::string_view, BuiltinArgs a) {
  if (a.size() < 2) return std::nullopt;
  // The remainder takes the sign of the first operand, so -7 and 3 give -1. A zero divisor gives
  // NaN.
  return PhpValue::from_float(std::fmod(a[0].to_float(), a[1].to_float()));
}
BuiltinAnswer intdiv_arm(std::string_view, BuiltinArgs a) {
  if (a.size() < 2) return std::nullopt;
  const int64_t x = a[0].to_int(), y = a[1].to_int();
  // The smallest integer by -1 has no 64-bit quotient: false, like a zero divisor.
  if (y == 0 || (y == -1 && x == INT64_MIN)) return boolean(false);
  // The quotient is cut toward zero: -7 by 2 gives -3.
  return PhpValue::from_int(x / y);
}
BuiltinAnswer is_numeric_arm(std::string_view, BuiltinArgs a) {
  if (a.empty()) return std::nullopt;
  return boolean(a[0].as_numeric().has_value());
}

// The integer's two's-complement pattern in base 2^shift, no leading zeros.
BuiltinAnswer radix_out(BuiltinArgs a, unsigned shift) {
  if (a.empty()) return std::nullopt;
  // The unsigned type makes the right shift bring in zeros, so the loop ends for negative input
  // too; -1 comes out in hex as sixteen f digits.
  auto v = static_cast<uint64_t>(a[0].to_int());
  // Base 2 is the longest case, with one character for each of the 64 bits.
  char buf[64];
  size_t n = 0;
  const uint64_t mask = (uint64_t{1} << shift) - 1;
  // The body runs at least once, so that 0 gives "0" and not an empty string.
  do {
    // Digits come out lowest first and fill the buffer from its end, which saves a reversal. For
    // 26 in hex, "a" goes to index 63 and "1" to 62, and the view then starts at 62 with length 2.
    buf[63 - n++] = "0123456789abcdef"[v & mask];
    v >>= shift;
  } while (v != 0);
  return PhpValue::from_bytes(std::string_view(buf + 64 - n, n));
}
BuiltinAnswer dechex_arm(std::string_view, BuiltinArgs a) { return radix_out(a, 4); }
BuiltinAnswer decbin_arm(std::string_view, BuiltinArgs a) { return radix_out(a, 1); }
BuiltinAnswer decoct_arm(std::string_view, BuiltinArgs a) { return radix_out(a, 3); }

// A whole signed number in `base` after trimming ASCII whitespace; 0 for
// anything else, including text that is not valid UTF-8, stray characters
// (a "0x" prefix among them) and values outside the 64-bit range.
BuiltinAnswer radix_in(BuiltinArgs a, unsigned base) {
  if (a.empty()) return std::nullopt;
  // The string is kept in a local because the trimmed view points into its bytes.
  const auto str = a[0].to_php_string();
  std::string_view s = trim_ascii(str.view());
  if (!utils::is_valid_utf8(s)) return PhpValue::from_int(0);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return PhpValue::from_int(0);
  // The limit depends on the sign, as the smallest integer has a magnitude one above the largest.
  const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
  uint64_t v = 0;
  for (const char c : s) {
    unsigned d = 99;
    if (c >= '0' && c <= '9') d = static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f') d = static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') d = static_cast<unsigned>(c - 'A' + 10);
    // The 99 set for a character that is no digit fails the first test in each base. The second
    // test runs before v grows, so v * base + d stays within the limit: "7F" in base 16 goes from
    // 7 to 7 * 16 + 15 = 127.
    if (d >= base || v > (limit - d) / base) return PhpValue::from_int(0);
    v = v * base + d;
  }
  return PhpValue::from_int(negative ? static_cast<int64_t>(uint64_t{0} - v) : static_cast<int64_t>(v));
}
BuiltinAnswer hexdec_arm(std::string_view, BuiltinArgs a) { return radix_in(a, 16); }
BuiltinAnswer bindec_arm(std::string_view, BuiltinArgs a) { return radix_in(a, 2); }
BuiltinAnswer octdec_arm(std::string_view, BuiltinArgs a) { return radix_in(a, 8); }

// One dotted-quad part: an optional "+" and decimal digits, at most 255.
bool quad_part(std::string_view p, uint64_t& out) {
  // A minus sign gets no such treatment and is refused in the loop as a character that is no
  // digit.
  if (p.starts_with('+')) p.remove_prefix(1);
  if (p.empty()) return false;
  uint64_t v = 0;
  for (const char c : p) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<uint64_t>(c - '0');
    // Checking after each digit keeps v at 2559 or less, so a long run of digits can't overflow
    // it. Leading zeros are accepted and don't switch to octal: "010" is 10.
    if (v > 255) return false;
  }
  out = v;
  return true;
}
BuiltinAnswer ip2long_arm(std::string_view, BuiltinArgs a) {
  if (a.empty()) return std::nullopt;
  const auto str = a[0].to_php_string();
  std::string_view s = str.view();
  if (!utils::is_valid_utf8(s)) return boolean(false);
  uint64_t result = 0;
  for (int k = 0; k < 4; ++k) {
    const size_t dot = s.find('.');
    // The first three parts must be followed by a dot and the fourth must not be. Text with three
    // parts fails at k = 2, and text with five fails at k = 3.
    if ((k < 3) == (dot == std::string_view::npos)) return boolean(false);
    uint64_t part = 0;
    if (!quad_part(s.substr(0, dot), part)) return boolean(false);
    // Each part pushes the earlier ones up by eight bits, so the parts 1, 2, 3 and 4 give
    // 0x01020304, or 16909060. The result stays below 2^32 and is never negative as a 64-bit
    // integer.
    result = result << 8 | part;
    s = dot == std::string_view::npos ? std::string_view() : s.substr(dot + 1);
  }
  return PhpValue::from_int(static_cast<int64_t>(result));
}
BuiltinAnswer long2ip_arm(std::string_view, BuiltinArgs a) {
  if (a.empty()) return std::nullopt;
  // Only the low 32 bits are used, so -1 gives 255 in all four parts.
  const auto v = static_cast<uint32_t>(static_cast<uint64_t>(a[0].to_int()));
  const std::string text = std::to_string(v >> 24) + '.' + std::to_string((v >> 16) & 0xFF) + '.' +
                           std::to_string((v >> 8) & 0xFF) + '.' + std::to_string(v & 0xFF);
  return PhpValue::from_bytes(text);
}

// The type tests read the kind only.
template <PhpValue::Kind K>
BuiltinAnswer kind_test(std::string_view, BuiltinArgs a) {
  if (a.empty()) return std::nullopt;
  return boolean(a[0].kind() == K);
}
// Answers false whatever the kind of the value, but still needs an argument to count as handled.
BuiltinAnswer is_resource_arm(std::string_view, BuiltinArgs a) {
  if (a.empty()) return std::nullopt;
  return boolean(false);
}

// These tests spell out the ASCII ranges, so the result doesn't depend on the locale, and bytes
// from 0x80 up fail each of them even where char is signed.
bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_alnum(char c) { return is_alpha(c) || is_digit(c); }
template <bool (*Test)(char)>
BuiltinAnswer ctype(std::string_view, BuiltinArgs a) {
  if (a.empty()) return std::nullopt;
  const auto s = a[0].to_php_string();
  // An empty string has to be turned away here, because the loop below would find no failing byte
  // and answer true.
  if (s.is_empty()) return boolean(false);
  for (const char c : s.view()) {
    if (!Test(c)) return boolean(false);
  }
  return boolean(true);
}

// Adapts a function that takes only the argument list, so that it can sit in the same table as the
// arms that also take the name.
template <BuiltinAnswer (*F)(BuiltinArgs)>
constexpr Handling forward = forwarded<F>;

using K = PhpValue::Kind;
// Binds each name to its handler. Aliases share one instance, as is_int, is_integer and is_long
// do, so a change to that handler reaches all of its names.
constexpr auto kEntries = std::to_array<DispatchEntry>({
    {"floor", floor_arm},
    {"ceil", ceil_arm},
    {"sqrt", sqrt_arm},
    {"log", log_arm},
    {"fmod", fmod_arm},
    {"intdiv", intdiv_arm},
    {"floatval", floatval_arm},
    {"is_numeric", is_numeric_arm},
    {"dechex", dechex_arm},
    {"decbin", decbin_arm},
    {"decoct", decoct_arm},
    {"hexdec", hexdec_arm},
    {"bindec", bindec_arm},
    {"octdec", octdec_arm},
    {"ip2long", ip2long_arm},
    {"long2ip", long2ip_arm},
    {"is_string", kind_test<K::String>},
    {"is_array", kind_test<K::Array>},
    {"is_bool", kind_test<K::Bool>},
    {"is_null", kind_test<K::Null>},
    {"is_object", kind_test<K::Object>},
    {"is_int", kind_test<K::Int>},
    {"is_integer", kind_test<K::Int>},
    {"is_long", kind_test<K::Int>},
    {"is_float", kind_test<K::Float>},
    {"is_double", kind_test<K::Float>},
    {"is_real", kind_test<K::Float>},
    {"is_resource", is_resource_arm},
    {"ctype_alnum", ctype<is_alnum>},
    {"ctype_alpha", ctype<is_alpha>},
    {"ctype_digit", ctype<is_digit>},
    {"abs", forward<builtin_abs>},
    {"chr", forward<builtin_chr>},
    {"intval", forward<builtin_intval>},
    {"max", forward<builtin_max>},
    {"min", forward<builtin_min>},
    {"ord", forward<builtin_ord>},
    {"pow", forward<builtin_pow>},
    {"round", forward<builtin_round>},
    {"base_convert", forward<builtin_base_convert>},
    {"number_format", forward<builtin_number_format>},
    {"gettype", forward<builtin_gettype>},
});

}  // namespace

// The span refers to a constant table with static storage, so it stays valid for the whole run and
// nothing is copied.
std::span<const DispatchEntry> number_entries() { return kEntries; }

}  // namespace tarnwick::php_vm::builtins
