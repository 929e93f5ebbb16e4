#pragma once
// Conversions between PHP byte strings and texts, and the lenient base64
// decoder used by the inline base64 expansion.
//
// A PHP string is a byte string; the safe-function layer passes it around as
// a UTF-8 text. Three conversions connect the two worlds:
//   bytes_to_latin1  the bytes themselves when they are valid UTF-8,
//                    otherwise one character per byte (code point = byte);
//   latin1_text      always one character per byte;
//   byte_view        back from text to bytes: each character's code point
//                    cut to its low 8 bits (U+00E9 -> 0xE9, U+263A -> 0x3A).
// A "text" handed to these functions that is not valid UTF-8 is read with
// each invalid byte standing for the character of that code point, so raw
// bytes survive a byte_view unchanged.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::deobfuscator::helpers::decode_ops {

// Text of bytes: valid UTF-8 is kept as is, anything else becomes Latin-1.
std::string bytes_to_latin1(std::string_view bytes);

// Latin-1 text of bytes: every byte becomes the character with that code
// point, without any UTF-8 test.
std::string latin1_text(std::string_view bytes);

// Byte view of a text: each character's code point truncated to 8 bits.
std::string byte_view(std::string_view text);

// Lenient base64: the text as is (strict codec), then only the alphabet
// and "=" kept, then trailing "=" removed and re-padded. No result when none
// of the three attempts decodes.
std::optional<std::string> decode_base64_bytes(std::string_view text);

// One character of a text: its code point and the bytes it takes. An
// invalid UTF-8 byte reads as the character of its own value, one byte long.
struct TextChar {
  uint32_t code_point;
  size_t length;
};
TextChar next_char(std::string_view text, size_t pos);

// Appends the UTF-8 encoding of a code point (callers pass scalar values).
void append_utf8(std::string& out, uint32_t code_point);

}  // namespace tarnwick::deobfuscator::helpers::decode_ops
