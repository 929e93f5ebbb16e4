#pragma once
// The one reader of "optional plus sign, then decimal digits" unsigned
// integers, as found in feature-flag parameters, environment budgets and
// answer headers. Nothing else is accepted: no blanks, no minus sign, no
// second sign, no empty digit run, no value above the 64-bit range.
// Callers that allow surrounding blanks trim before calling.
#include <cstdint>
#include <optional>
#include <string_view>

namespace tarnwick::utils {

// The value of `text` when it is an optional leading '+' followed by one or
// more ASCII digits that fit an unsigned 64-bit integer; none otherwise.
[[nodiscard]] constexpr std::optional<uint64_t> parse_plus_digits_u64(std::string_view text) {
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
