#pragma once
// Byte classes shared by the lexer and the passes of the PHP token
// normaliser. The whitespace sets differ between the passes on purpose: the
// lexer and the __halt_compiler split do not count VT, the text passes do.
#include <cstddef>

namespace tarnwick::scanner::php_tokenizer::detail {

// TAB, LF, FF, CR, SPACE (not VT).
inline bool is_lexer_ws(char c) {
  return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

// TAB, LF, VT, FF, CR, SPACE.
inline bool is_pass_ws(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

inline bool is_ident_byte(char c) {
  return c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The length a UTF-8 lead byte announces (continuation bytes count as 2:
// the lexer does not validate, it only steps).
inline std::size_t utf8_step(unsigned char b) {
  if (b < 0x80) return 1;
  if (b < 0xE0) return 2;
  if (b < 0xF0) return 3;
  return 4;
}

}  // namespace tarnwick::scanner::php_tokenizer::detail
