#pragma once
// Byte classes shared by the lexer and the passes of the PHP token
// normaliser. The whitespace sets differ between the passes on purpose: the
// lexer and the __halt_compiler split do not count VT, the text passes do.
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "scanner/php_tokenizer/php_tokenizer.hpp"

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

// Squeezes tokens as the lexer hands them over: comments dropped, each
// whitespace token one space (none at the start or after a space), code
// and strings copied. Also notes whether any token asks for normalising at
// all: a comment, or whitespace longer than one byte or a single LF.
//
// It writes into a caller's buffer of at least the walked text's size: the
// tokens spell that text exactly and none grows, so the output never
// outruns it.
class SqueezeSink {
 public:
  explicit SqueezeSink(char* buffer) : begin_(buffer), w_(buffer) {}

  void on_token(const PhpToken& t) {
    switch (t.kind) {
      case PhpTokenKind::Comment:
        needed = true;
        break;  // dropped; a<comment>b joins to ab
      case PhpTokenKind::Whitespace:
        if (t.text.size() > 1 || t.text[0] == '\n') needed = true;
        if (!last_is_space_ && w_ != begin_) {
          *w_++ = ' ';
          last_is_space_ = true;
        }
        break;
      case PhpTokenKind::Code:
      case PhpTokenKind::String:
        std::memcpy(w_, t.text.data(), t.text.size());
        w_ += t.text.size();
        last_is_space_ = t.text.back() == ' ';
        break;
    }
  }

  // Bytes written so far.
  std::size_t size() const { return static_cast<std::size_t>(w_ - begin_); }

  bool needed = false;

 private:
  char* begin_;
  char* w_;
  bool last_is_space_ = false;
};

// The tokenize walk, handing each token to the squeezer instead of building
// a list.
void tokenize_into(std::string_view text, SqueezeSink& sink);

}  // namespace tarnwick::scanner::php_tokenizer::detail
