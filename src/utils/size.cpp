#include "utils/size.hpp"

#include <array>
#include <limits>
#include <optional>

namespace tarnwick::utils {
namespace {

// Unicode White_Space characters, as UTF-8 byte sequences. The single-byte
// ones come first; the parser trims whole sequences from either end.
constexpr std::array<std::string_view, 25> kWhiteSpace = {
    "\t", "\n", "\v", "\f", "\r", " ",
    "\xC2\x85",      // U+0085 NEXT LINE
    "\xC2\xA0",      // U+00A0 NO-BREAK SPACE
    "\xE1\x9A\x80",  // U+1680 OGHAM SPACE MARK
    "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84",
    "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89",
    "\xE2\x80\x8A",  // U+2000..U+200A
    "\xE2\x80\xA8",  // U+2028 LINE SEPARATOR
    "\xE2\x80\xA9",  // U+2029 PARAGRAPH SEPARATOR
    "\xE2\x80\xAF",  // U+202F NARROW NO-BREAK SPACE
    "\xE2\x81\x9F",  // U+205F MEDIUM MATHEMATICAL SPACE
    "\xE3\x80\x80",  // U+3000 IDEOGRAPHIC SPACE
};

std::string_view trim_white_space(std::string_view s) {
  bool changed = true;
  while (changed && !s.empty()) {
    changed = false;
    for (std::string_view ws : kWhiteSpace) {
      if (s.starts_with(ws)) {
        s.remove_prefix(ws.size());
        changed = true;
      }
      if (s.ends_with(ws)) {
        s.remove_suffix(ws.size());
        changed = true;
      }
    }
  }
  return s;
}

std::optional<std::uint64_t> unit_multiplier(char c) {
  switch (c) {
    case 'k': case 'K': return std::uint64_t{1} << 10;
    case 'm': case 'M': return std::uint64_t{1} << 20;
    case 'g': case 'G': return std::uint64_t{1} << 30;
    default: return std::nullopt;
  }
}

// Splits `s` (trimmed, non-empty) into its number part and multiplier.
std::expected<std::pair<std::string_view, std::uint64_t>, SizeParseError> split_unit(
    std::string_view s) {
  const char last = s.back();
  if (auto mult = unit_multiplier(last)) {
    if (s.size() == 1) return std::unexpected(SizeParseError::InvalidNumber);
    return std::pair{s.substr(0, s.size() - 1), *mult};
  }
  if (last == 'b' || last == 'B') {
    if (s.size() == 1) return std::unexpected(SizeParseError::InvalidNumber);
    if (auto mult = unit_multiplier(s[s.size() - 2])) {
      if (s.size() == 2) return std::unexpected(SizeParseError::InvalidNumber);
      return std::pair{s.substr(0, s.size() - 2), *mult};
    }
    return std::pair{s.substr(0, s.size() - 1), std::uint64_t{1}};
  }
  return std::pair{s, std::uint64_t{1}};
}

std::expected<std::uint64_t, SizeParseError> parse_number(std::string_view s) {
  if (s.starts_with('+')) s.remove_prefix(1);
  if (s.empty()) return std::unexpected(SizeParseError::InvalidNumber);
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::unexpected(SizeParseError::InvalidNumber);
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (value > (kMax - digit) / 10) return std::unexpected(SizeParseError::InvalidNumber);
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace

std::string_view size_parse_error_text(SizeParseError e) {
  switch (e) {
    case SizeParseError::Empty: return "Empty size string";
    case SizeParseError::InvalidNumber: return "Invalid number in size string";
    case SizeParseError::Overflow: return "Size value overflow";
  }
  return "Invalid number in size string";
}

std::string_view size_parse_error_name(SizeParseError e) {
  switch (e) {
    case SizeParseError::Empty: return "Empty";
    case SizeParseError::InvalidNumber: return "InvalidNumber";
    case SizeParseError::Overflow: return "Overflow";
  }
  return "InvalidNumber";
}

std::expected<std::uint64_t, SizeParseError> parse_size(std::string_view text) {
  const std::string_view s = trim_white_space(text);
  if (s.empty()) return std::unexpected(SizeParseError::Empty);
  const auto split = split_unit(s);
  if (!split) return std::unexpected(split.error());
  const auto [number, multiplier] = *split;
  const auto value = parse_number(number);
  if (!value) return value;
  std::uint64_t product = 0;
  if (__builtin_mul_overflow(*value, multiplier, &product)) {
    return std::unexpected(SizeParseError::Overflow);
  }
  return product;
}

}  // namespace tarnwick::utils
