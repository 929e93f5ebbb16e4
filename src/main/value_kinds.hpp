#pragma once
// The value kinds of the command-line options and their parsers (private to
// the entry). Each parser accepts exactly the documented text and gives the
// reason text that the usage error shows; none of them allocates beyond its
// error message or loops beyond the length of its input.
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "scanner/limits.hpp"

namespace tarnwick::cli_values {

enum class ValueKind : uint8_t {
  Flag,           // no value
  Path,           // any non-empty text, taken byte for byte
  Text,           // valid UTF-8
  SizeText,       // valid UTF-8, read later as a size string
  ScanMode,       // signed decimal, 0..=2
  Seconds,        // unsigned decimal, 1..=3600
  Unsigned64,     // unsigned decimal
  Count,          // unsigned decimal, machine word
  JobCount,       // unsigned decimal, 0..=kMaxScanThreads
  PositiveCount,  // unsigned decimal, not 0
  Unsigned32,     // signed decimal, 0..=4294967295
  Signed32,       // signed decimal, -2147483648..=2147483647
  Number,         // floating-point literal, words for infinity and NaN
};

// Most scan threads --jobs may ask for: the scan pool's bound.
using scanner::kMaxScanThreads;

// Reason texts for the integer parsers.
inline constexpr std::string_view kEmptyInteger = "cannot parse integer from empty string";
inline constexpr std::string_view kInvalidDigit = "invalid digit found in string";
inline constexpr std::string_view kTooLarge = "number too large to fit in target type";
inline constexpr std::string_view kTooSmall = "number too small to fit in target type";

// Optional "+", then one or more ASCII digits.
std::expected<uint64_t, std::string> parse_unsigned_decimal(std::string_view text);
// Optional "+" or "-", then one or more ASCII digits.
std::expected<int64_t, std::string> parse_signed_decimal(std::string_view text);
// Optional sign, then digits with an optional point and exponent, or one of
// "inf", "infinity", "nan" in any letter case.
std::expected<double, std::string> parse_number(std::string_view text);

// Checks `text` against `kind`: the empty string when it is accepted, else
// the reason (without the option name, which the parser adds).
std::string check_value(ValueKind kind, std::string_view text);

// Integer value of an accepted text of an integer kind.
uint64_t unsigned_value(ValueKind kind, std::string_view text);
int64_t signed_value(ValueKind kind, std::string_view text);

}  // namespace tarnwick::cli_values
