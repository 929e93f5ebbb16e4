/*
 * Trims, lower-cases, splits and joins texts, parses numbers that must fill their whole text, and
 * checks output sizes against the process-wide cap. Trimming and lower-casing step through
 * characters with next_char, while splitting, joining and number parsing work on bytes. The
 * integer parsers share one digit loop that takes a limit and handle the sign around it;
 * parse_float checks the grammar itself before using strtod. trim and split_nul return views into
 * the caller's text, which must outlive them.
 */
#include "deobfuscator/helpers/safe_text.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cmath>
#include <cstdlib>

#include "deobfuscator/helpers/decode_ops.hpp"
#include "deobfuscator/helpers/decompress.hpp"

namespace tarnwick::deobfuscator::helpers::safe_exec::text {

using decode_ops::next_char;

std::string_view trim(std::string_view text, bool left, bool right) {
  size_t begin = 0;
  if (left) {
    while (begin < text.size()) {
      const auto ch = next_char(text, begin);
      if (!is_unicode_space(ch.code_point)) break;
      begin += ch.length;
    }
  }
  size_t end = text.size();
  if (right) {
    // Walk forward to find the end of the last non-space character, since
    // UTF-8 cannot be decoded backwards without re-synchronising.
    size_t last_end = begin;
    for (size_t pos = begin; pos < text.size();) {
      const auto ch = next_char(text, pos);
      pos += ch.length;
      if (!is_unicode_space(ch.code_point)) last_end = pos;
    }
    // If no non-space character was found, this is still `begin`, so a text of spaces trims to
    // empty.
    end = last_end;
  }
  return text.substr(begin, end - begin);
}

void append_lower(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp >= 'A' && cp <= 'Z' ? cp + 32 : cp));
    return;
  }
  // The root locale keeps the result independent of the process's language settings; Turkish
  // rules, for instance, treat "I" differently. One character may become several: U+0130 gives "i"
  // and U+0307.
  icu::UnicodeString one(static_cast<UChar32>(cp));
  one.toLower(icu::Locale::getRoot());
  one.toUTF8String(out);
}

std::string unicode_lower(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const auto ch = next_char(text, pos);
    append_lower(out, ch.code_point);
    pos += ch.length;
  }
  return out;
}

namespace {

int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  // Larger than any base up to 36, so the caller's digit test rejects the character.
  return 99;
}

// Magnitude of the digits in `base`, at most `max`; none on any other
// character, on no digits or on overflow.
std::optional<uint64_t> parse_magnitude(std::string_view digits, unsigned base, uint64_t max) {
  if (digits.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : digits) {
    const int d = digit_value(c);
    if (d >= static_cast<int>(base)) return std::nullopt;
    // Tested before multiplying, because a wrapped product could look small. With base 10 and max
    // 255, a value of 25 may take the digit 5, as (255 - 5) / 10 is 25, but not 6, where the
    // quotient is 24.
    if (value > (max - static_cast<uint64_t>(d)) / base) return std::nullopt;
    value = value * base + static_cast<uint64_t>(d);
  }
  return value;
}

// Only `a` is folded, so `b` must already be lower-case.
bool equals_ascii_caseless(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (c != b[i]) return false;
  }
  return true;
}

bool is_decimal_float(std::string_view s) {
  size_t i = 0, int_digits = 0, frac_digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++int_digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++frac_digits;
  }
  // One side of the point may be empty: "5." and ".5" pass, "." does not.
  if (int_digits + frac_digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exp_digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++exp_digits;
    if (exp_digits == 0) return false;
  }
  // Anything left over fails, including trailing spaces and the hexadecimal forms strtod would
  // accept.
  return i == s.size();
}

}  // namespace

std::optional<int64_t> parse_radix(std::string_view text, unsigned base) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  // The negative range reaches one further, so -9223372036854775808 parses while the same digits
  // without the sign do not.
  const uint64_t max = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
  const auto magnitude = parse_magnitude(text, base, max);
  if (!magnitude) return std::nullopt;
  if (!negative) return static_cast<int64_t>(*magnitude);
  return static_cast<int64_t>(~*magnitude + 1);  // two's complement, no overflow
}

std::optional<int64_t> parse_integer(std::string_view text) { return parse_radix(text, 10); }

std::optional<uint64_t> parse_unsigned(std::string_view text, uint64_t max) {
  // A "-" is left in place and then fails as a digit, so even "-0" has no result.
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  return parse_magnitude(text, 10, max);
}

std::optional<double> parse_float(std::string_view text) {
  std::string_view body = text;
  bool negative = false;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    negative = body[0] == '-';
    body.remove_prefix(1);
  }
  if (equals_ascii_caseless(body, "inf") || equals_ascii_caseless(body, "infinity")) {
    return negative ? -HUGE_VAL : HUGE_VAL;
  }
  if (equals_ascii_caseless(body, "nan")) return std::nan("");
  if (!is_decimal_float(body)) return std::nullopt;
  const std::string copy(text);  // strtod needs a terminated string
  // Reads the original text, sign included. A magnitude too large for a double comes back as
  // infinity, not as a failed parse.
  return std::strtod(copy.c_str(), nullptr);
}

// A text with n NULs gives n + 1 items, so an empty text gives one empty item and the result is
// never an empty list. Calling join with a NUL as glue restores the text.
std::vector<std::string_view> split_nul(std::string_view text) {
  std::vector<std::string_view> items;
  size_t start = 0;
  for (;;) {
    const size_t nul = text.find('\0', start);
    if (nul == std::string_view::npos) {
      items.push_back(text.substr(start));
      return items;
    }
    items.push_back(text.substr(start, nul - start));
    start = nul + 1;
  }
}

std::string join(const std::vector<std::string_view>& items, std::string_view glue) {
  // Counts one glue too many, which is harmless for a reservation.
  size_t total = 0;
  for (const auto& item : items) total += item.size() + glue.size();
  std::string out;
  out.reserve(total);
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out.append(glue);
    out.append(items[i]);
  }
  return out;
}

bool within_output_cap(uint64_t bytes) { return bytes <= max_decompress_size(); }

// The size is tested before appending, so a refused piece leaves `out` unchanged.
bool append_capped(std::string& out, std::string_view piece) {
  if (!text::within_output_cap(static_cast<uint64_t>(out.size()) + piece.size())) return false;
  out.append(piece);
  return true;
}

}  // namespace tarnwick::deobfuscator::helpers::safe_exec::text
