#pragma once
// Private to the helpers module: text and number parsing shared by the safe
// PHP functions.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "utils/text.hpp"

namespace tarnwick::deobfuscator::helpers::safe_exec::text {

using utils::is_unicode_space;
std::string_view trim(std::string_view text, bool left, bool right);

// Unicode lower-casing one character at a time, each with ICU's rules for a
// character alone (no context: a final sigma stays U+03C3, unlike
// utils::unicode_lower), decoding as the safe functions decode their texts.
std::string unicode_lower(std::string_view text);
// Lower-casing of one character, appended as UTF-8.
void append_lower(std::string& out, uint32_t code_point);
using utils::ascii_lower;

// "integer": optional sign and decimal digits only, signed 64-bit range.
std::optional<int64_t> parse_integer(std::string_view text);
// "unsigned": optional "+" and decimal digits only, within `max`.
std::optional<uint64_t> parse_unsigned(std::string_view text, uint64_t max = UINT64_MAX);
// Signed number in `base` (2..36): optional sign, digits of the base in
// either case, no other character, signed 64-bit range.
std::optional<int64_t> parse_radix(std::string_view text, unsigned base);
// Decimal floating point with optional sign, fraction and exponent, or the
// words inf, infinity and nan in any case.
std::optional<double> parse_float(std::string_view text);

// Lists travel as NUL-joined texts; splitting keeps empty elements.
std::vector<std::string_view> split_nul(std::string_view text);
std::string join(const std::vector<std::string_view>& items, std::string_view glue);

// Whether an output of `bytes` fits the process-wide output cap.
bool within_output_cap(uint64_t bytes);
// Appends `piece` unless the output would pass the cap (then false).
bool append_capped(std::string& out, std::string_view piece);

}  // namespace tarnwick::deobfuscator::helpers::safe_exec::text
