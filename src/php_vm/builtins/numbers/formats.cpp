// Number and text-format builtins: base_convert, number_format,
// str_word_count and substr_replace.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "deobfuscator/helpers/decode_ops.hpp"
#include "php_vm/builtins/library.hpp"
#include "php_vm/builtins/library_support.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using value::PhpString;
using value::PhpValue;

constexpr int64_t kMinBase = 2;
constexpr int64_t kMaxBase = 36;
// The formatter's precision is a 16-bit field: more fraction digits than
// this are clamped to it (fewer than 0 count as 0).
constexpr int64_t kMaxDecimals = 65535;

PhpValue string_value(std::string bytes) { return PhpValue::from_string(PhpString(std::move(bytes))); }

// --- base_convert ----------------------------------------------------------

bool is_unicode_space(uint32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

// `text` is valid UTF-8 (the lossy form of the argument).
std::string_view trim_unicode_space(std::string_view text) {
  namespace decode_ops = deobfuscator::helpers::decode_ops;
  size_t begin = 0;
  while (begin < text.size()) {
    const auto ch = decode_ops::next_char(text, begin);
    if (!is_unicode_space(ch.code_point)) break;
    begin += ch.length;
  }
  size_t end = text.size();
  while (end > begin) {
    size_t start = end - 1;
    while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    if (!is_unicode_space(decode_ops::next_char(text, start).code_point)) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

// The value of a digit character in bases up to 36, or 36 for none.
int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return 36;
}

// Unsigned magnitude of a run of digits of `base`; none on overflow.
std::optional<uint64_t> parse_magnitude(std::string_view digits, int base) {
  uint64_t v = 0;
  for (const char c : digits) {
    const uint64_t d = static_cast<uint64_t>(digit_value(c));
    if (v > (std::numeric_limits<uint64_t>::max() - d) / static_cast<uint64_t>(base)) {
      return std::nullopt;
    }
    v = v * static_cast<uint64_t>(base) + d;
  }
  return v;
}

size_t digit_run(std::string_view text, int base) {
  size_t n = 0;
  while (n < text.size() && digit_value(text[n]) < base) ++n;
  return n;
}

// A strict signed 64-bit parse: optional sign, then one or more digits and
// nothing else.
std::optional<int64_t> parse_signed(std::string_view text, int base) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || digit_run(text, base) != text.size()) return std::nullopt;
  const auto magnitude = parse_magnitude(text, base);
  if (!magnitude) return std::nullopt;
  constexpr uint64_t kMaxPositive = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  if (negative) {
    if (*magnitude > kMaxPositive + 1) return std::nullopt;
    return static_cast<int64_t>(0 - *magnitude);
  }
  if (*magnitude > kMaxPositive) return std::nullopt;
  return static_cast<int64_t>(*magnitude);
}

// The strict parse, else the leading run of digits (0 when it overflows).
int64_t base_convert_value(std::string_view text, int base) {
  if (const auto v = parse_signed(text, base)) return *v;
  const std::string_view run = text.substr(0, digit_run(text, base));
  const auto magnitude = parse_magnitude(run, base);
  if (!magnitude || *magnitude > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
    return 0;
  }
  return static_cast<int64_t>(*magnitude);
}

std::string write_in_base(int64_t v, int base) {
  if (base == 10) return std::to_string(v);
  if (v == 0) return "0";
  // The magnitude, without its sign (the smallest integer included).
  uint64_t m = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  std::string out;
  while (m != 0) {
    out.push_back("0123456789abcdefghijklmnopqrstuvwxyz"[m % static_cast<uint64_t>(base)]);
    m /= static_cast<uint64_t>(base);
  }
  std::reverse(out.begin(), out.end());
  return out;
}

// A base is the low 32 bits of the argument's integer form.
std::optional<int> base_of(const PhpValue& v) {
  const auto b = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v.to_int())));
  if (b < kMinBase || b > kMaxBase) return std::nullopt;
  return b;
}

// --- number_format ---------------------------------------------------------

// Plain decimal with exactly `decimals` fraction digits, the digits of the
// float's exact binary value rounded half to even.
std::string fixed_digits(double f, int decimals) {
  if (std::isnan(f)) return "NaN";
  if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
  // 309 integer digits at most, a sign, a point and the fraction.
  std::string out(static_cast<size_t>(decimals) + 320, '\0');
  const auto r = std::to_chars(out.data(), out.data() + out.size(), f, std::chars_format::fixed,
                               decimals);
  out.resize(static_cast<size_t>(r.ptr - out.data()));
  return out;
}

}  // namespace

BuiltinAnswer builtin_base_convert(BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const auto from = args.size() >= 2 ? base_of(args[1]) : std::optional<int>(10);
  const auto to = args.size() >= 3 ? base_of(args[2]) : std::optional<int>(10);
  if (!from || !to) return PhpValue::from_bool(false);
  const std::string text = lossy_text(args[0]);
  const int64_t v = base_convert_value(trim_unicode_space(text), *from);
  return string_value(write_in_base(v, *to));
}

BuiltinAnswer builtin_number_format(BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const double f = args[0].to_float();
  const int64_t asked = args.size() >= 2 ? args[1].to_int() : 0;
  const int decimals = static_cast<int>(std::clamp<int64_t>(asked, 0, kMaxDecimals));
  const PhpString point = args.size() >= 3 ? args[2].to_php_string() : PhpString::from_latin1(".");
  const PhpString sep = args.size() >= 4 ? args[3].to_php_string() : PhpString::from_latin1(",");

  const std::string digits = fixed_digits(f, decimals);
  std::string_view whole = digits;
  std::string_view fraction;
  if (const size_t dot = whole.find('.'); dot != std::string_view::npos) {
    fraction = whole.substr(dot + 1);
    whole = whole.substr(0, dot);
  }
  const bool negative = !whole.empty() && whole[0] == '-';
  if (negative) whole.remove_prefix(1);

  // Both separators are the caller's strings of any length: a long
  // thousands separator between 100 groups could make a huge result.
  CappedBytes out = CappedBytes::for_string_result();
  if (negative) out.push('-');
  for (size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) out.append(sep.view());
    out.push(whole[i]);
  }
  if (decimals != 0) {
    out.append(point.view());
    out.append(fraction);
  }
  if (out.failed()) return std::nullopt;
  return string_value(std::move(out).take());
}

BuiltinAnswer builtin_str_word_count(BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const PhpString s = args[0].to_php_string();
  const auto is_space = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
  };
  int64_t words = 0;
  bool in_word = false;
  for (const char c : s.view()) {
    const bool space = is_space(c);
    if (!space && !in_word) ++words;
    in_word = !space;
  }
  return PhpValue::from_int(words);
}

BuiltinAnswer builtin_substr_replace(BuiltinArgs args) {
  if (args.size() < 3) return std::nullopt;
  const PhpString s = args[0].to_php_string();
  const PhpString r = args[1].to_php_string();
  // Wide arithmetic: start and length are any 64-bit integers.
  const __int128 n = static_cast<__int128>(s.size());
  const __int128 start = args[2].to_int();
  const __int128 begin = start >= 0 ? std::min(start, n) : std::max<__int128>(start + n, 0);
  __int128 end = n;
  if (args.size() >= 4) {
    const __int128 length = args[3].to_int();
    end = length >= 0 ? std::min(n, begin + length) : std::max(n + length, begin);
  }
  const std::string_view sv = s.view();
  CappedBytes out = CappedBytes::for_string_result();
  out.append(sv.substr(0, static_cast<size_t>(begin)));
  out.append(r.view());
  out.append(sv.substr(static_cast<size_t>(end)));
  if (out.failed()) return std::nullopt;
  return string_value(std::move(out).take());
}

}  // namespace tarnwick::php_vm::builtins
