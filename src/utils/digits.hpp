#pragma once
// The one reader of "optional plus sign, then decimal digits" unsigned
// numbers that settings, budgets and ports are written in.
//
// Accepted: an optional single leading "+", then one or more ASCII digits,
// nothing else (no blanks, no "-", no second sign), with a value that fits
// in 64 bits. Pure and thread-safe.
#include <cstdint>
#include <optional>
#include <string_view>

namespace tarnwick::utils {

[[nodiscard]] inline std::optional<uint64_t> parse_plus_digits_u64(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<uint64_t>(c - '0');
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace tarnwick::utils
