/*
 * Checks the text of a command-line option against its kind and turns an accepted text into a
 * number. A check first parses the whole text and then compares the value with the inclusive range
 * of the kind; its result is a reason text, where an empty string means accepted. The value
 * getters parse the text a second time and give 0 when that fails, so a caller must run
 * check_value first to tell a real 0 from a refused text.
 */
#include "main/value_kinds.hpp"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <limits>

#include "main/cli.hpp"
#include "utils/debug_form.hpp"
#include "utils/text.hpp"

namespace tarnwick::cli_values {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Digits only (no sign), accumulated with an overflow check.
std::expected<uint64_t, std::string> parse_digits(std::string_view digits) {
  // Reached with empty input when the text was a sign alone: "+" gives the invalid digit reason,
  // while "" gets the empty-string reason from the callers.
  if (digits.empty()) return std::unexpected(std::string(kInvalidDigit));
  uint64_t value = 0;
  bool overflow = false;
  for (char c : digits) {
    if (!is_digit(c)) return std::unexpected(std::string(kInvalidDigit));
    const uint64_t d = static_cast<uint64_t>(c - '0');
    // Tests before multiplying, so value never wraps. With value 1844674407370955161, a next digit
    // 5 gives exactly the 64-bit maximum and passes; for 6 the bound drops to 1844674407370955160
    // and the flag is set.
    if (value > (std::numeric_limits<uint64_t>::max() - d) / 10) overflow = true;
    if (!overflow) value = value * 10 + d;
  }
  // An invalid digit anywhere wins over an overflow, so the loop runs to the
  // end before the overflow is reported.
  if (overflow) return std::unexpected(std::string(kTooLarge));
  return value;
}

using utils::ascii_lower;

// The decimal literal grammar: digits with an optional point (at least one
// digit overall), then an optional exponent with at least one digit.
bool is_decimal_literal(std::string_view s) {
  size_t i = 0;
  size_t mantissa_digits = 0;
  while (i < s.size() && is_digit(s[i])) ++i, ++mantissa_digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && is_digit(s[i])) ++i, ++mantissa_digits;
  }
  // The count spans both sides of the point, so "5." and ".5" pass and "." fails.
  if (mantissa_digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exponent_digits = 0;
    while (i < s.size() && is_digit(s[i])) ++i, ++exponent_digits;
    // An exponent mark needs digits after it: "1e" and "1e+" are refused.
    if (exponent_digits == 0) return false;
  }
  // Leftover text refuses the literal: "1.5x" stops at index 3 of 4.
  return i == s.size();
}

std::string invalid(std::string_view text, std::string_view reason) {
  return fmt::format("invalid value '{}': {}", utils::escape_for_log(text), reason);
}

template <typename T>
std::string out_of_range(T value, long long lo, unsigned long long hi) {
  return fmt::format("{} is not in {}..={}", value, lo, hi);
}

// Both bounds are inclusive. lo is signed and hi unsigned so that one type can hold -2147483648 as
// well as the 64-bit unsigned maximum; comparisons have to allow for the mixed signs.
struct Range {
  long long lo;
  unsigned long long hi;
};

// Ranges of the bounded integer kinds.
Range range_of(ValueKind kind) {
  switch (kind) {
    case ValueKind::ScanMode: return {0, 2};
    case ValueKind::Seconds: return {1, 3600};
    case ValueKind::JobCount: return {0, kMaxScanThreads};
    case ValueKind::Unsigned32: return {0, std::numeric_limits<uint32_t>::max()};
    case ValueKind::Signed32:
      return {std::numeric_limits<int32_t>::min(),
              static_cast<unsigned long long>(std::numeric_limits<int32_t>::max())};
    default: return {0, std::numeric_limits<uint64_t>::max()};
  }
}

std::string check_unsigned(ValueKind kind, std::string_view text) {
  auto v = parse_unsigned_decimal(text);
  if (!v) return invalid(text, v.error());
  const Range r = range_of(kind);
  // The cast of lo is harmless because the kinds sent here have a lower bound of 0 or 1. For
  // Seconds, "0" is below 1 and yields "0 is not in 1..=3600".
  if (*v < static_cast<unsigned long long>(r.lo) || *v > r.hi) {
    return invalid(text, out_of_range(*v, r.lo, r.hi));
  }
  return {};
}

std::string check_signed(ValueKind kind, std::string_view text) {
  auto v = parse_signed_decimal(text);
  if (!v) return invalid(text, v.error());
  const Range r = range_of(kind);
  const bool below = *v < r.lo;
  // The sign test must come first: -1 cast to unsigned becomes the 64-bit maximum and would count
  // as above the range.
  const bool above = *v >= 0 && static_cast<unsigned long long>(*v) > r.hi;
  if (below || above) return invalid(text, out_of_range(*v, r.lo, r.hi));
  return {};
}

}  // namespace

std::expected<uint64_t, std::string> parse_unsigned_decimal(std::string_view text) {
  if (text.empty()) return std::unexpected(std::string(kEmptyInteger));
  // Drops one sign only, so "++5" still fails on its second "+".
  if (text.front() == '+') text.remove_prefix(1);
  return parse_digits(text);
}

std::expected<int64_t, std::string> parse_signed_decimal(std::string_view text) {
  if (text.empty()) return std::unexpected(std::string(kEmptyInteger));
  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  auto magnitude = parse_digits(text);
  if (!magnitude) {
    // parse_digits sees only the magnitude, so its "too large" has to become "too small" for a
    // negative number.
    if (negative && magnitude.error() == kTooLarge) return std::unexpected(std::string(kTooSmall));
    return std::unexpected(magnitude.error());
  }
  constexpr uint64_t kMaxPositive = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  if (negative) {
    if (*magnitude > kMaxPositive + 1) return std::unexpected(std::string(kTooSmall));
    // The magnitude 9223372036854775808 is one more than int64_t can hold as a positive number, so
    // the minimum is returned directly instead of by negating a cast value.
    if (*magnitude == kMaxPositive + 1) return std::numeric_limits<int64_t>::min();
    return -static_cast<int64_t>(*magnitude);
  }
  if (*magnitude > kMaxPositive) return std::unexpected(std::string(kTooLarge));
  return static_cast<int64_t>(*magnitude);
}

std::expected<double, std::string> parse_number(std::string_view text) {
  std::string_view body = text;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) body.remove_prefix(1);
  // The words are compared after the sign is removed, so "-INF" is accepted.
  const std::string word = ascii_lower(body);
  const bool special = word == "inf" || word == "infinity" || word == "nan";
  if (!special && !is_decimal_literal(body)) {
    return std::unexpected(std::string("invalid float literal"));
  }
  // strtod reads exactly this grammar (the program keeps the "C" locale, so
  // the decimal point is "."); overflow gives infinity, underflow zero, as a
  // correctly rounded parser would.
  const std::string copy(text);
  errno = 0;
  // Reads the copy with its sign, null-terminated as strtod needs. No end pointer is taken because
  // the grammar check has already covered the whole text.
  return std::strtod(copy.c_str(), nullptr);
}

std::string check_value(ValueKind kind, std::string_view text) {
  switch (kind) {
    case ValueKind::Flag: return {};
    case ValueKind::Path:
      return text.empty() ? std::string("a non-empty path is required") : std::string();
    case ValueKind::Text:
    case ValueKind::SizeText:
      return utils::is_valid_utf8(text) ? std::string() : invalid(text, "invalid UTF-8");
    case ValueKind::ScanMode:
    case ValueKind::Unsigned32:
    // The first two kinds have no negative values but use the signed parser, so "-1" as a ScanMode
    // gives "-1 is not in 0..=2" instead of an invalid digit.
    case ValueKind::Signed32: return check_signed(kind, text);
    case ValueKind::Seconds:
    case ValueKind::Unsigned64:
    case ValueKind::Count:
    case ValueKind::JobCount: return check_unsigned(kind, text);
    case ValueKind::PositiveCount: {
      auto v = parse_positive_count(text);
      return v ? std::string() : invalid(text, v.error());
    }
    case ValueKind::Number: {
      auto v = parse_number(text);
      return v ? std::string() : invalid(text, v.error());
    }
  }
  return {};
}

uint64_t unsigned_value(ValueKind kind, std::string_view text) {
  // Follows the choice of parser in check_value. For these two kinds the accepted range starts at
  // 0, so the cast cannot turn a negative number into a huge one.
  if (kind == ValueKind::ScanMode || kind == ValueKind::Unsigned32) {
    return static_cast<uint64_t>(parse_signed_decimal(text).value_or(0));
  }
  return parse_unsigned_decimal(text).value_or(0);
}

int64_t signed_value(ValueKind, std::string_view text) {
  return parse_signed_decimal(text).value_or(0);
}

}  // namespace tarnwick::cli_values

namespace tarnwick {

std::expected<std::size_t, std::string> parse_positive_count(std::string_view text) {
  if (!utils::is_valid_utf8(text)) return std::unexpected(std::string("invalid UTF-8"));
  auto v = cli_values::parse_unsigned_decimal(text);
  if (!v) return std::unexpected(v.error());
  // Tested on the parsed value, so "+0" and "000" are refused too.
  if (*v == 0) return std::unexpected(std::string("value must be greater than 0"));
  return static_cast<std::size_t>(*v);
}

}  // namespace tarnwick
