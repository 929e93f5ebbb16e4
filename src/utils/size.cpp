/*
 * Parses a size string in three steps: trim the text, split off the unit suffix as a multiplier,
 * then read the remaining digits and multiply. Each step hands its error straight back to the
 * caller. Overflow is reported only by the final multiplication; digits that do not fit 64 bits by
 * themselves count as an invalid number.
 */
#include "utils/size.hpp"

#include <limits>
#include <optional>

#include "utils/text.hpp"

namespace tarnwick::utils {
namespace {

std::optional<std::uint64_t> unit_multiplier(char c) {
  switch (c) {
    case 'k':
    case 'K':
      return std::uint64_t{1} << 10;
    case 'm':
    case 'M':
      return std::uint64_t{1} << 20;
    case 'g':
    case 'G':
      return std::uint64_t{1} << 30;
    default:
      return std::nullopt;
  }
}

// Splits `s` (trimmed, non-empty) into its number part and multiplier.
std::expected<std::pair<std::string_view, std::uint64_t>, SizeParseError> split_unit(
    std::string_view s) {
  // Looks at the last character first, then at the one before a "B": "20M" and "20MB" both give
  // "20" and 1 << 20, while "20B" gives "20" and 1. The number part is not checked here, so "20 M"
  // leaves "20 " and fails in `parse_number`.
  const char last = s.back();
  if (auto mult = unit_multiplier(last)) {
    if (s.size() == 1) return std::unexpected(SizeParseError::InvalidNumber);
    return std::pair{s.substr(0, s.size() - 1), *mult};
  }
  if (last == 'b' || last == 'B') {
    if (s.size() == 1) return std::unexpected(SizeParseError::InvalidNumber);
    if (auto mult = unit_multiplier(s[s.size() - 2])) {
      // "KB" alone has a unit but no digits.
      if (s.size() == 2) return std::unexpected(SizeParseError::InvalidNumber);
      return std::pair{s.substr(0, s.size() - 2), *mult};
    }
    return std::pair{s.substr(0, s.size() - 1), std::uint64_t{1}};
  }
  return std::pair{s, std::uint64_t{1}};
}

std::expected<std::uint64_t, SizeParseError> parse_number(std::string_view s) {
  if (s.starts_with('+')) s.remove_prefix(1);
  // Also catches a lone "+", as left over from "+K".
  if (s.empty()) return std::unexpected(SizeParseError::InvalidNumber);
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::unexpected(SizeParseError::InvalidNumber);
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tests before multiplying, so `value` never wraps. After 1844674407370955161 a digit 5 still
    // fits and gives the 64-bit maximum, but a 6 is rejected.
    if (value > (kMax - digit) / 10) return std::unexpected(SizeParseError::InvalidNumber);
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace

std::string_view size_parse_error_text(SizeParseError e) {
  switch (e) {
    case SizeParseError::Empty:
      return "Empty size string";
    case SizeParseError::InvalidNumber:
      return "Invalid number in size string";
    case SizeParseError::Overflow:
      return "Size value overflow";
  }
  // Reached only by a value outside the enumerators.
  return "Invalid number in size string";
}

std::string_view size_parse_error_name(SizeParseError e) {
  switch (e) {
    case SizeParseError::Empty:
      return "Empty";
    case SizeParseError::InvalidNumber:
      return "InvalidNumber";
    case SizeParseError::Overflow:
      return "Overflow";
  }
  return "InvalidNumber";
}

std::expected<std::uint64_t, SizeParseError> parse_size(std::string_view text) {
  const std::string_view s = trim_unicode_whitespace(text);
  if (s.empty()) return std::unexpected(SizeParseError::Empty);
  const auto split = split_unit(s);
  if (!split) return std::unexpected(split.error());
  const auto [number, multiplier] = *split;
  const auto value = parse_number(number);
  if (!value) return value;
  std::uint64_t product = 0;
  // "17179869184G" is 2^34 times 2^30, one past the 64-bit maximum, and so an Overflow.
  if (__builtin_mul_overflow(*value, multiplier, &product)) {
    return std::unexpected(SizeParseError::Overflow);
  }
  return product;
}

}  // namespace tarnwick::utils
