#pragma once
// Size strings such as "650K", "20M", "1G" or "1048576".
//
// Units are powers of 1,024 whether written "K" or "KB" (either case); a
// bare "B" means bytes. No fractions, no "T" unit, no decimal units. The
// parser is stateless, never logs, and fails only with one of the three
// `SizeParseError` variants; callers wrap it in an error of their own.
#include <cstdint>
#include <expected>
#include <string_view>

namespace tarnwick::utils {

enum class SizeParseError : std::uint8_t { Empty, InvalidNumber, Overflow };

// Display text: "Empty size string", "Invalid number in size string",
// "Size value overflow".
std::string_view size_parse_error_text(SizeParseError e);
// Debug form: the bare variant name ("Empty", "InvalidNumber", "Overflow").
std::string_view size_parse_error_name(SizeParseError e);

// Parses a size string into a byte count. Leading and trailing Unicode
// White_Space is ignored; one leading "+" is allowed.
[[nodiscard]] std::expected<std::uint64_t, SizeParseError> parse_size(std::string_view text);

}  // namespace tarnwick::utils
