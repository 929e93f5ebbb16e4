// abs, chr, ord, max, min, pow, round and intval.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "php_vm/builtins/numbers/functions.hpp"
#include "php_vm/builtins/strings/wrapping.hpp"
#include "utils/text.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using value::PhpValue;

// The value 99 for a character that is no digit lies above each base used here, so the one test `d
// >= base` in parse_signed_radix refuses stray characters and digits too large for the base alike.
int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return 99;
}

// An optional sign and one or more digits of `base`, nothing else, within
// the signed 64-bit range.
std::optional<int64_t> parse_signed_radix(std::string_view s, int base) {
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;
  // The negative side reaches one further than the positive, to 2^63, so that the text of the
  // smallest integer still parses.
  const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
  uint64_t v = 0;
  for (const char c : s) {
    const int d = digit_value(c);
    if (d >= base) return std::nullopt;
    // This asks whether v * base + d would pass the limit, rearranged so that the test itself
    // can't overflow. It has to come before the multiplication, because a wrapped v would look
    // like a valid smaller number.
    if (v > (limit - static_cast<uint64_t>(d)) / static_cast<uint64_t>(base)) return std::nullopt;
    v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
  }
  // Negating in unsigned arithmetic turns a magnitude of 2^63 into the smallest integer without
  // signed overflow.
  return negative ? static_cast<int64_t>(uint64_t{0} - v) : static_cast<int64_t>(v);
}

// Only `a` is lowered, so `b` must already be in lower case.
bool equals_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != b[i]) return false;
  }
  return true;
}

// A whole decimal float text: optional sign, digits with an optional
// fraction and exponent, or inf, infinity, nan in any case.
std::optional<double> parse_float_text(std::string_view s) {
  bool negative = false;
  std::string_view body = s;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  if (equals_ignoring_case(body, "inf") || equals_ignoring_case(body, "infinity")) {
    return negative ? -HUGE_VAL : HUGE_VAL;
  }
  if (equals_ignoring_case(body, "nan")) return std::nan("");
  size_t i = 0, digits = 0;
  auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  while (i < body.size() && is_digit(body[i])) ++i, ++digits;
  // Digits on both sides of the point feed the same count, so "5." and ".5" pass while a lone "."
  // is refused.
  if (i < body.size() && body[i] == '.') {
    ++i;
    while (i < body.size() && is_digit(body[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  // An exponent mark needs at least one digit after it: "1e" and "1e+" are refused whole, not read
  // as 1.
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    ++i;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
    size_t exp_digits = 0;
    while (i < body.size() && is_digit(body[i])) ++i, ++exp_digits;
    if (exp_digits == 0) return std::nullopt;
  }
  if (i != body.size()) return std::nullopt;
  // The text is now plain C syntax; strtod rounds correctly and overflows
  // to an infinity.
  const std::string copy(body);
  const double v = std::strtod(copy.c_str(), nullptr);
  // The sign is applied after the conversion, so "-0" gives negative zero.
  return negative ? -v : v;
}

// Removes each leading copy, so "0x0x1F" becomes "1F". The prefix must not be empty, or the loop
// would never end.
std::string_view strip_repeated_prefix(std::string_view s, std::string_view prefix) {
  while (s.starts_with(prefix)) s.remove_prefix(prefix.size());
  return s;
}

int64_t intval_in_base(const PhpValue& v, int64_t base) {
  const std::string text = v.to_php_string().to_string_lossy();
  std::string_view s = utils::trim_unicode_whitespace(text);
  switch (base) {
    case 16:
      s = strip_repeated_prefix(strip_repeated_prefix(s, "0x"), "0X");
      return parse_signed_radix(s, 16).value_or(0);
    case 2:
      s = strip_repeated_prefix(strip_repeated_prefix(s, "0b"), "0B");
      return parse_signed_radix(s, 2).value_or(0);
    case 8:
      while (s.starts_with('0')) s.remove_prefix(1);
      // Stripping the zeros from "000" leaves an empty text, which the parser refuses; the
      // fallback of 0 is then the right value.
      return parse_signed_radix(s, 8).value_or(0);
    default: {
      const auto f = parse_float_text(s);
      return f ? value::float_to_int(*f) : 0;
    }
  }
}

// The winner of max (`keep_later_on_tie`) or min over the candidates.
BuiltinAnswer extreme(BuiltinArgs args, bool is_max) {
  if (args.empty()) return std::nullopt;
  // Candidates are ranked by their float views, but the winning value itself is returned with its
  // own type: max of the integer 3 and the float 2.5 gives the integer 3.
  const PhpValue* best = nullptr;
  double best_view = 0.0;
  auto visit = [&](const PhpValue& cand) {
    const double view = cand.to_float();
    if (best == nullptr) {
      best = &cand;
      best_view = view;
      return;
    }
    // max: the candidate wins unless the best is greater (so equal views and
    // NaN let it win); min: it wins only when the best is greater.
    const bool best_greater = best_view > view;
    // On a tie, max takes the later candidate and min keeps the earlier one: for 1 and 1.0, max
    // gives the float and min the integer.
    if (is_max ? !best_greater : best_greater) {
      best = &cand;
      best_view = view;
    }
  };
  // A single array supplies its items as the candidates. With two or more arguments each argument
  // is itself a candidate, arrays included.
  if (args.size() == 1 && args[0].is_array()) {
    const auto& map = args[0].array_value().map();
    if (map.empty()) return std::nullopt;
    for (const auto item : map) visit(item.value);
  } else if (args.size() == 1) {
    visit(args[0]);
  } else {
    for (const auto& a : args) visit(a);
  }
  return *best;
}

}  // namespace

BuiltinAnswer builtin_abs(BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const PhpValue& v = args[0];
  if (v.is_int()) return PhpValue::from_int(wrapping_abs(v.int_value()));
  if (v.is_float()) return PhpValue::from_float(std::fabs(v.float_value()));
  const double x = v.to_float();
  const int64_t truncated = value::float_to_int(x);
  // Other kinds go through a float, and a whole result comes back as an integer: a float view of
  // -5.0 gives the integer 5, one of -5.5 the float 5.5.
  if (x == static_cast<double>(truncated)) return PhpValue::from_int(wrapping_abs(truncated));
  return PhpValue::from_float(std::fabs(x));
}

BuiltinAnswer builtin_chr(BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  // Only the low eight bits count, so 256 gives byte 0 and -1 gives byte 255.
  const char byte = static_cast<char>(static_cast<uint64_t>(args[0].to_int()) & 0xFF);
  return PhpValue::from_bytes(std::string_view(&byte, 1));
}

BuiltinAnswer builtin_ord(BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const auto s = args[0].to_php_string();
  // The unsigned cast keeps bytes from 0x80 up positive: 0xE9 gives 233.
  return PhpValue::from_int(s.is_empty() ? 0 : static_cast<unsigned char>(s.view()[0]));
}

BuiltinAnswer builtin_max(BuiltinArgs args) { return extreme(args, true); }
BuiltinAnswer builtin_min(BuiltinArgs args) { return extreme(args, false); }

BuiltinAnswer builtin_pow(BuiltinArgs args) {
  if (args.size() < 2) return std::nullopt;
  const PhpValue& base = args[0];
  const PhpValue& exp = args[1];
  // Integer exponents from 0 to 63 are computed by repeated squaring in integers. Negative ones
  // need a fraction, as 2 to the -1 is 0.5, so they take the float path with the rest.
  if (base.is_int() && exp.is_int() && exp.int_value() >= 0 && exp.int_value() <= 63) {
    int64_t result = 1;
    int64_t square = base.int_value();
    for (int64_t e = exp.int_value(); e > 0; e >>= 1) {
      // For 3 to the 5th, the set bits of 5 pick the squares 3 and 81, and the result goes from 3
      // to 243.
      if ((e & 1) != 0) result = wrapping_mul(result, square);
      square = wrapping_mul(square, square);
    }
    return PhpValue::from_int(result);
  }
  return PhpValue::from_float(std::pow(base.to_float(), exp.to_float()));
}

BuiltinAnswer builtin_round(BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const double x = args[0].to_float();
  if (args.size() < 2) return PhpValue::from_float(std::round(x));
  // The precision is the low 32 bits read as signed, so a negative one rounds left of the point:
  // 1234 at -2 scales to 12.34, rounds to 12 and comes back as 1200.
  const auto precision =
      static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(args[1].to_int())));
  const double factor = std::pow(10.0, precision);
  // A factor that overflows to infinity (precision above about 308) would
  // give inf / inf = NaN: no digit is lost at such a precision, so x stays.
  // One that underflows to 0 would give 0 / 0: every digit is rounded away.
  if (factor == 0.0) return PhpValue::from_float(std::copysign(0.0, x));
  const double scaled = x * factor;
  // This also covers a finite factor whose product overflows, such as 1e300 at precision 20, and
  // an x that is itself infinite or NaN.
  if (!std::isfinite(scaled)) return PhpValue::from_float(x);
  return PhpValue::from_float(std::round(scaled) / factor);
}

// A missing base and base 10 use the value's own integer conversion; another base reads the
// argument as text, so "1F" in base 16 gives 31.
BuiltinAnswer builtin_intval(BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  if (args.size() < 2) return PhpValue::from_int(args[0].to_int());
  const int64_t base = args[1].to_int();
  if (base == 10) return PhpValue::from_int(args[0].to_int());
  return PhpValue::from_int(intval_in_base(args[0], base));
}

}  // namespace tarnwick::php_vm::builtins
