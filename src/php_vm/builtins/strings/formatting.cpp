// sprintf and str_pad.
//
// sprintf reads one conversion specification at a time (argument number,
// flags, width, precision, conversion byte), converts its argument into a
// small piece and pads it into the output. The format is measured in a
// first pass: widths are lowered to the string cap, and a format whose
// whole result would pass the cap (many wide conversions, each within it)
// is cut at the cap, as a concatenation is; the result is written into a
// buffer reserved at its exact size, so one call never holds more than its
// result.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "php_vm/builtins/numbers/functions.hpp"
#include "php_vm/builtins/state.hpp"
#include "php_vm/builtins/two_pass_writer.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using value::PhpValue;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads a run of decimal digits at `i`, saturating far above any cap.
uint64_t read_number(std::string_view f, size_t& i) {
  constexpr uint64_t kSaturate = uint64_t{1} << 60;
  uint64_t v = 0;
  while (i < f.size() && is_digit(f[i])) {
    if (v < kSaturate) v = v * 10 + static_cast<uint64_t>(f[i] - '0');
    ++i;
  }
  return v;
}

struct Spec {
  bool has_argnum = false;
  uint64_t argnum = 0;
  bool left = false;
  bool zero = false;
  char pad = ' ';
  uint64_t width = 0;
  bool has_precision = false;
  uint64_t precision = 0;
  char conversion = 0;
};

// Reads the specification after the "%" at `i`; false when the format ends
// before the conversion byte. On success `i` is past the conversion byte.
bool read_spec(std::string_view f, size_t& i, Spec& spec) {
  if (i < f.size() && is_digit(f[i])) {
    size_t j = i;
    const uint64_t n = read_number(f, j);
    if (j < f.size() && f[j] == '$') {
      spec.has_argnum = true;
      spec.argnum = n;
      i = j + 1;
    }
  }
  while (i < f.size()) {
    const char c = f[i];
    if (c == '-') {
      spec.left = true;
    } else if (c == '0') {
      spec.zero = true;
      spec.pad = '0';
    } else if (c == '\'') {
      if (i + 1 >= f.size()) return false;
      spec.pad = f[++i];
    } else if (c != ' ' && c != '+') {
      break;
    }
    ++i;
  }
  spec.width = read_number(f, i);
  if (i < f.size() && f[i] == '.') {
    ++i;
    spec.has_precision = true;
    spec.precision = read_number(f, i);
  }
  if (i >= f.size()) return false;
  spec.conversion = f[i++];
  return true;
}

// Digits of `v` in base 2^shift (shift 1, 3 or 4), most significant first.
size_t write_unsigned_pow2(char* out, uint64_t v, unsigned shift, const char* digits) {
  char tmp[64];
  size_t n = 0;
  const uint64_t mask = (uint64_t{1} << shift) - 1;
  do {
    tmp[n++] = digits[v & mask];
    v >>= shift;
  } while (v != 0);
  for (size_t k = 0; k < n; ++k) out[k] = tmp[n - 1 - k];
  return n;
}

// Rounds a digit text (digits and one optional '.') at its end up by one
// unit in the last place; returns true when a carry runs off the front.
bool increment_digits(std::string& s) {
  for (size_t k = s.size(); k-- > 0;) {
    if (s[k] == '.') continue;
    if (s[k] != '9') {
      ++s[k];
      return false;
    }
    s[k] = '0';
  }
  return true;
}

// Number of fractional binary digits of a finite double: its exact decimal
// expansion has exactly as many fractional decimal digits.
int fractional_bits(double x) {
  if (x == 0.0) return 0;
  int exp = 0;
  const double m = std::frexp(std::fabs(x), &exp);  // x = m * 2^exp, m in [0.5, 1)
  auto mantissa = static_cast<uint64_t>(std::ldexp(m, 53));
  const int tz = __builtin_ctzll(mantissa);
  return std::max(0, 53 - exp - tz);
}

// Fixed notation with `precision` digits, rounded from the exact binary
// value; an exact tie goes away from zero (the C library would go to even).
void format_fixed(std::string& out, double x, uint64_t precision) {
  if (std::isnan(x)) {
    out = "NaN";
    return;
  }
  if (std::isinf(x)) {
    out = x < 0 ? "-inf" : "inf";
    return;
  }
  const int prec = static_cast<int>(std::min(precision, kMaxFloatPrecision));
  const int frac = fractional_bits(x);
  // Largest text: 309 integer digits, sign, point and the precision.
  out.resize(static_cast<size_t>(prec) + 320);
  if (frac != prec + 1) {
    // Not a tie at this precision: the C library's correctly rounded digits.
    const int n = std::snprintf(out.data(), out.size(), "%.*f", prec, x);
    out.resize(static_cast<size_t>(n));
    return;
  }
  // The exact expansion ends in a 5 right after the last kept digit: drop it
  // and round the magnitude up.
  const int n = std::snprintf(out.data(), out.size(), "%.*f", prec + 1, std::fabs(x));
  out.resize(static_cast<size_t>(n) - 1);
  if (!out.empty() && out.back() == '.') out.pop_back();
  if (increment_digits(out)) out.insert(out.begin(), '1');
  if (std::signbit(x)) out.insert(out.begin(), '-');
}

// sprintf's conversions, run twice (see TwoPassWriter).
class Formatter : public TwoPassWriter<Formatter> {
 public:
  using TwoPassWriter::TwoPassWriter;

 private:
  friend class TwoPassWriter<Formatter>;

  // One pass over the format; it stops where the result reaches the cap
  // (the result is then cut there).
  bool scan(std::string_view f) {
    size_t i = 0;
    while (i < f.size()) {
      const size_t pct = f.find('%', i);
      const size_t run_end = pct == std::string_view::npos ? f.size() : pct;
      if (!append(f.substr(i, run_end - i))) return true;
      if (pct == std::string_view::npos || pct + 1 >= f.size()) break;
      i = pct + 1;
      if (f[i] == '%') {
        if (!append("%")) return true;
        ++i;
        continue;
      }
      Spec spec;
      if (!read_spec(f, i, spec)) break;
      if (!convert(spec)) return true;
    }
    return true;
  }

  bool fits(uint64_t more) const { return size_ + more <= cap_; }
  // Appends `s`, or as much of it as fits under the cap; false when cut.
  bool append(std::string_view s) {
    const bool whole = fits(s.size());
    if (!whole) s = s.substr(0, static_cast<size_t>(cap_ - std::min(cap_, size_)));
    size_ += s.size();
    if (!measuring_) out_.append(s);
    return whole;
  }

  const PhpValue& argument(const Spec& spec) {
    static const PhpValue kNull;
    size_t index = 0;
    if (spec.has_argnum) {
      if (spec.argnum >= args_.size()) return kNull;
      index = static_cast<size_t>(spec.argnum);
    } else {
      index = next_++;
    }
    return index < args_.size() ? args_[index] : kNull;
  }

  bool convert(const Spec& spec) {
    const char c = spec.conversion;
    if (c == 0 || std::strchr("duxXobcsf", c) == nullptr) {
      // Unknown conversion: written as typed. It takes no argument, so the
      // next specification gets the one it would have used.
      const char text[2] = {'%', c};
      return append(std::string_view(text, 2));
    }
    const PhpValue& arg = argument(spec);
    char buf[72];
    std::string_view piece;
    switch (c) {
      case 'd': {
        const auto r = std::to_chars(buf, buf + sizeof buf, arg.to_int());
        piece = std::string_view(buf, static_cast<size_t>(r.ptr - buf));
        break;
      }
      case 'u': {
        const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<uint64_t>(arg.to_int()));
        piece = std::string_view(buf, static_cast<size_t>(r.ptr - buf));
        break;
      }
      case 'x':
        piece = {buf, write_unsigned_pow2(buf, static_cast<uint64_t>(arg.to_int()), 4,
                                          "0123456789abcdef")};
        break;
      case 'X':
        piece = {buf, write_unsigned_pow2(buf, static_cast<uint64_t>(arg.to_int()), 4,
                                          "0123456789ABCDEF")};
        break;
      case 'o':
        piece = {buf, write_unsigned_pow2(buf, static_cast<uint64_t>(arg.to_int()), 3,
                                          "01234567")};
        break;
      case 'b':
        piece = {buf, write_unsigned_pow2(buf, static_cast<uint64_t>(arg.to_int()), 1, "01")};
        break;
      case 'c':
        buf[0] = static_cast<char>(static_cast<uint64_t>(arg.to_int()) & 0xFF);
        piece = {buf, 1};
        break;
      case 's': {
        const auto s = arg.to_php_string();
        std::string_view v = s.view();
        if (spec.has_precision && spec.precision < v.size()) v = v.substr(0, spec.precision);
        return pad_in(spec, v);
      }
      default:  // 'f'
        format_fixed(float_text_, arg.to_float(), spec.has_precision ? spec.precision : 6);
        return pad_in(spec, float_text_);
    }
    return pad_in(spec, piece);
  }

  bool pad_in(const Spec& spec, std::string_view piece) {
    const uint64_t width = std::min(spec.width, cap_);
    const uint64_t fill = width > piece.size() ? width - piece.size() : 0;
    const char pad = spec.zero && !spec.left ? '0' : spec.pad;
    if (fits(piece.size() + fill)) {
      size_ += piece.size() + fill;
      if (measuring_) return true;
      if (!spec.left) out_.append(static_cast<size_t>(fill), pad);
      out_.append(piece);
      if (spec.left) out_.append(static_cast<size_t>(fill), pad);
      return true;
    }
    // Cut at the cap: the padded piece up to the room left.
    uint64_t room = cap_ - std::min(cap_, size_);
    size_ += room;
    if (measuring_) return false;
    const auto put_fill = [&] {
      const uint64_t n = std::min(fill, room);
      out_.append(static_cast<size_t>(n), pad);
      room -= n;
    };
    const auto put_piece = [&] {
      const uint64_t n = std::min<uint64_t>(piece.size(), room);
      out_.append(piece.substr(0, static_cast<size_t>(n)));
      room -= n;
    };
    if (!spec.left) put_fill();
    put_piece();
    if (spec.left) put_fill();
    return false;
  }

  std::string float_text_;
};

// `k` bytes of `pad` repeated from its first byte.
void append_padding(std::string& out, std::string_view pad, uint64_t k) {
  while (k > 0) {
    const size_t n = static_cast<size_t>(std::min<uint64_t>(k, pad.size()));
    out.append(pad.substr(0, n));
    k -= n;
  }
}

}  // namespace

BuiltinAnswer builtin_sprintf(BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  Formatter formatter(args, thread_state().max_string_len);
  auto text = formatter.run();
  if (!text) return std::nullopt;
  return PhpValue::from_string(value::PhpString(std::move(*text)));
}

BuiltinAnswer builtin_str_pad(BuiltinArgs args) {
  if (args.size() < 2) return std::nullopt;
  const auto input = args[0].to_php_string();
  const int64_t target = args[1].to_int();
  const auto pad = args.size() > 2 ? args[2].to_php_string() : value::PhpString::from_latin1(" ");
  const int64_t type = args.size() > 3 ? args[3].to_int() : 1;
  const uint64_t cap = thread_state().max_string_len;
  if (target < 0 || static_cast<uint64_t>(target) > cap ||
      static_cast<uint64_t>(target) <= input.size() || pad.is_empty()) {
    return PhpValue::from_string(input);
  }
  const uint64_t m = static_cast<uint64_t>(target) - input.size();
  std::string out;
  out.reserve(static_cast<size_t>(target));
  if (type == 0) {
    append_padding(out, pad.view(), m);
    out.append(input.view());
  } else if (type == 2) {
    append_padding(out, pad.view(), m / 2);
    out.append(input.view());
    append_padding(out, pad.view(), m - m / 2);
  } else {
    out.append(input.view());
    append_padding(out, pad.view(), m);
  }
  return PhpValue::from_string(value::PhpString(std::move(out)));
}

}  // namespace tarnwick::php_vm::builtins
