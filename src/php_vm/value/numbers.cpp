// Number texts: PHP's leading-number and numeric-string readings, and the
// positional float text.
//
// Floats are read by scanning the candidate prefix ourselves and handing it
// whole to std::from_chars: a prefix that does not parse whole ("1e",
// "-.") reads as 0.0 rather than as some shorter prefix, out-of-range texts
// give ±INF or ±0 as strtod would, and no locale is consulted.
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "php_vm/value/value.hpp"
#include "utils/text.hpp"

namespace tarnwick::php_vm::value {
namespace {

// Whitespace of numeric texts; vertical tab (11) is not among them.
bool is_space(char c) { return utils::is_php_space(c); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view skip_leading_space(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && is_space(s[i])) ++i;
  return s.substr(i);
}

std::string_view trim_space(std::string_view s) {
  s = skip_leading_space(s);
  size_t n = s.size();
  while (n > 0 && is_space(s[n - 1])) --n;
  return s.substr(0, n);
}

// A signed decimal integer made of an optional sign and digits only, in
// range; none otherwise.
std::optional<int64_t> parse_decimal_int(std::string_view s) {
  if (!s.empty() && s[0] == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s[0] == '-') return std::nullopt;
  }
  if (s.empty()) return std::nullopt;
  int64_t v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// True when `s` is a decimal float text: [+-] digits [. digits] or
// [+-] . digits, then an optional exponent e/E [+-] digits. "1." and ".5"
// are floats; "1e", "." and "e5" are not.
bool is_decimal_float_text(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && is_digit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && is_digit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exp_digits = 0;
    while (i < s.size() && is_digit(s[i])) ++i, ++exp_digits;
    if (exp_digits == 0) return false;
  }
  return i == s.size();
}

// Whether an out-of-range decimal text overflowed (rather than underflowed):
// its leading significant digit lies above the decimal point once the
// exponent is applied.
bool overflows(std::string_view s) {
  size_t i = 0;
  int64_t int_digits = 0;  // significant digits before the point
  int64_t lead_zeros = 0;  // zeros after the point before the first digit
  bool seen = false;
  while (i < s.size() && is_digit(s[i])) {
    if (s[i] != '0') seen = true;
    if (seen) ++int_digits;
    ++i;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && is_digit(s[i])) {
      if (!seen && s[i] == '0') ++lead_zeros;
      if (s[i] != '0') seen = true;
      ++i;
    }
  }
  int64_t exp = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    constexpr int64_t kCap = int64_t{1} << 40;  // far beyond any double
    while (i < s.size() && is_digit(s[i])) {
      if (exp < kCap) exp = exp * 10 + (s[i] - '0');
      ++i;
    }
    if (neg) exp = -exp;
  }
  const int64_t magnitude = (int_digits > 0 ? int_digits : -lead_zeros) + exp;
  return magnitude > 0;
}

// The value of a decimal float text (`is_decimal_float_text` holds).
double decimal_float_value(std::string_view s) {
  bool negative = false;
  if (s[0] == '+' || s[0] == '-') {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  double v = 0.0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec == std::errc::result_out_of_range) {
    v = overflows(s) ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (ec != std::errc() || end != s.data() + s.size()) {
    v = 0.0;
  }
  return negative ? -v : v;
}

// A hexadecimal integer with an optional sign, in range; none otherwise.
std::optional<int64_t> parse_signed_hex(std::string_view s) {
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;
  uint64_t v = 0;
  const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
  for (char c : s) {
    const int d = hex_digit(c);
    if (d < 0) return std::nullopt;
    if (v > (limit - static_cast<uint64_t>(d)) / 16) return std::nullopt;
    v = v * 16 + static_cast<uint64_t>(d);
  }
  return negative ? static_cast<int64_t>(0 - v) : static_cast<int64_t>(v);
}

}  // namespace

int64_t parse_leading_int(std::string_view bytes) {
  std::string_view s = skip_leading_space(bytes);
  if (s.empty()) return 0;
  size_t i = 0;
  bool negative = false;
  if (s[0] == '-' || s[0] == '+') {
    negative = s[0] == '-';
    ++i;
  }
  if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    uint64_t v = 0;
    for (i += 2; i < s.size() && hex_digit(s[i]) >= 0; ++i) {
      v = v * 16 + static_cast<uint64_t>(hex_digit(s[i]));  // wraps modulo 2^64
    }
    return static_cast<int64_t>(negative ? 0 - v : v);
  }
  const size_t first_digit = i;
  int64_t v = 0;
  bool overflow = false;
  for (; i < s.size() && is_digit(s[i]); ++i) {
    if (!overflow && (__builtin_mul_overflow(v, 10, &v) || __builtin_add_overflow(v, s[i] - '0', &v))) {
      overflow = true;
    }
  }
  if (i == first_digit) return 0;
  if (overflow) {
    // Only the text of the smallest integer reads back; any other
    // overflowing number is 0.
    return parse_decimal_int(s.substr(0, i)).value_or(0);
  }
  return negative ? static_cast<int64_t>(0 - static_cast<uint64_t>(v)) : v;
}

double parse_leading_float(std::string_view bytes) {
  const std::string_view s = skip_leading_space(bytes);
  size_t i = 0;
  bool dot = false;
  bool exp = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  while (i < s.size()) {
    const char c = s[i];
    if (is_digit(c)) {
      ++i;
    } else if (c == '.' && !dot && !exp) {
      dot = true;
      ++i;
    } else if ((c == 'e' || c == 'E') && !exp && i > 0) {
      exp = true;
      ++i;
      if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    } else {
      break;
    }
  }
  const std::string_view prefix = s.substr(0, i);
  if (!is_decimal_float_text(prefix)) return 0.0;
  return decimal_float_value(prefix);
}

std::optional<Numeric> parse_numeric_string(std::string_view bytes) {
  const std::string_view s = trim_space(bytes);
  if (s.empty()) return std::nullopt;
  if (const auto i = parse_decimal_int(s)) return Numeric(*i);
  if (s.find_first_of(".eE") != std::string_view::npos && is_decimal_float_text(s)) {
    return Numeric(decimal_float_value(s));
  }
  if (s.size() >= 3 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    if (const auto h = parse_signed_hex(s.substr(2))) return Numeric(*h);
  }
  return std::nullopt;
}

int64_t float_to_int(double f) {
  if (std::isnan(f)) return 0;
  constexpr double kTwo63 = 9223372036854775808.0;
  if (f >= kTwo63) return std::numeric_limits<int64_t>::max();
  if (f < -kTwo63) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(f);
}

size_t write_float_text(double f, char* out) {
  const auto put = [out](std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return text.size();
  };
  if (std::isnan(f)) return put("NAN");
  if (std::isinf(f)) return put(f > 0 ? "INF" : "-INF");
  if (std::fabs(f) < 1e15 && f == std::trunc(f)) {
    return static_cast<size_t>(std::to_chars(out, out + kMaxFloatTextSize, static_cast<int64_t>(f)).ptr - out);
  }
  // The shortest round-trip digits come in scientific form "-d.ddde-XX";
  // they are then laid out positionally. (Fixed-form to_chars would give
  // the exact binary value's digits for large numbers instead.)
  char sci[32];
  const char* const end = std::to_chars(sci, sci + sizeof sci, f, std::chars_format::scientific).ptr;
  const char* p = sci;
  char* o = out;
  if (*p == '-') *o++ = *p++;
  // "d" or "d.ddd", then "e+XX" or "e-XXX": the 'e' is one of the last
  // five bytes (and the shortest whole text, "1e+22", has five).
  const char* e = end - 5;
  while (*e != 'e') ++e;
  char digits[20];
  digits[0] = p[0];
  size_t n = 1;
  if (p[1] == '.') {
    std::memcpy(digits + 1, p + 2, static_cast<size_t>(e - (p + 2)));
    n += static_cast<size_t>(e - (p + 2));
  }
  const bool negative_exp = e[1] == '-';
  int exp = 0;
  for (const char* q = e + 2; q < end; ++q) exp = exp * 10 + (*q - '0');
  if (negative_exp) {
    *o++ = '0';
    *o++ = '.';
    std::memset(o, '0', static_cast<size_t>(exp - 1));
    o += exp - 1;
    std::memcpy(o, digits, n);
    return static_cast<size_t>(o + n - out);
  }
  const size_t int_digits = static_cast<size_t>(exp) + 1;
  if (n <= int_digits) {
    std::memcpy(o, digits, n);
    std::memset(o + n, '0', int_digits - n);
    return static_cast<size_t>(o + int_digits - out);
  }
  std::memcpy(o, digits, int_digits);
  o += int_digits;
  *o++ = '.';
  std::memcpy(o, digits + int_digits, n - int_digits);
  return static_cast<size_t>(o + n - int_digits - out);
}

std::string float_to_text(double f) {
  char buf[kMaxFloatTextSize];
  return std::string(buf, write_float_text(f, buf));
}

}  // namespace tarnwick::php_vm::value
