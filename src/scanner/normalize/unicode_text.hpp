#pragma once
// UTF-8 helpers private to the normalisation passes: strict decoding of one
// character, encoding, and the Unicode properties the passes rely on
// (White_Space, lower-casing), both taken from ICU's character data.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "utils/text.hpp"

namespace tarnwick::scanner::normalize::detail {

// One decoded character: its code point and the bytes it takes.
struct Utf8Char {
  char32_t code_point = 0;
  std::size_t length = 0;
};

// The expected length of a UTF-8 sequence from its lead byte (1 for ASCII and
// for stray continuation bytes, then 2, 3 or 4 by the lead byte's range).
inline std::size_t utf8_lead_length(unsigned char lead) {
  if (lead < 0xC0) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

// Decodes the character at `pos` when the bytes there form one well-formed
// UTF-8 sequence (no overlong forms, no surrogates, at most U+10FFFF).
std::optional<Utf8Char> decode_utf8_at(std::string_view text, std::size_t pos);

// Appends the UTF-8 form of a Unicode scalar value.
void append_utf8(std::string& out, char32_t code_point);

// Whether the code point has the Unicode White_Space property.
bool is_white_space(char32_t code_point);

// Removes leading and trailing White_Space characters.
std::string_view trim_white_space(std::string_view text);

inline bool is_ascii_word(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

using utils::ascii_lower;

// Case-insensitive (ASCII letters only) equality and substring search.
bool ascii_iequals(std::string_view a, std::string_view b);
bool ascii_icontains(std::string_view haystack, std::string_view needle);

using utils::replace_every;

}  // namespace tarnwick::scanner::normalize::detail
