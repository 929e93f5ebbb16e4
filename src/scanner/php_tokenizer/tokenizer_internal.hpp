#pragma once
// Byte classes shared by the lexer and the passes of the PHP token
// normaliser. The whitespace sets differ between the passes on purpose: the
// lexer and the __halt_compiler split do not count VT, the text passes do.
#include <array>
#include <cstddef>
#include <cstdint>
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

// The byte sets at which a lexer state has something to decide. Every other
// ASCII byte is one plain step; bytes of 0x80 and above are in every set
// (they step by the length their lead byte announces).
enum class StopSet : uint8_t {
  Html,          // <
  Code,          // TAB LF FF CR SPACE " ' # / < ?
  SingleQuoted,  // ' backslash
  DoubleQuoted,  // " backslash
  LineComment,   // LF CR ?
  BlockComment,  // *
};
inline constexpr std::size_t kStopSetCount = 6;

// Whether a byte is in a stop set (the byte-wise form of the block masks).
constexpr bool is_stop(StopSet set, unsigned char b) {
  if (b >= 0x80) return true;
  const auto any = [b](std::string_view bytes) {
    return bytes.find(static_cast<char>(b)) != std::string_view::npos;
  };
  switch (set) {
    case StopSet::Html: return b == '<';
    case StopSet::Code: return any("\t\n\f\r \"'#/<?");
    case StopSet::SingleQuoted: return b == '\'' || b == '\\';
    case StopSet::DoubleQuoted: return b == '"' || b == '\\';
    case StopSet::LineComment: return b == '\n' || b == '\r' || b == '?';
    case StopSet::BlockComment: return b == '*';
  }
  return true;
}

// One bit per byte of the 64 bytes at `p`: set where the byte is in `set`.
// All 64 bytes must be readable.
uint64_t stop_mask64(StopSet set, const char* p);

// Finds, left to right, the next byte of a text that is in a stop set. The
// marks are computed 64 bytes at a time, per set, and kept for the block
// last asked about, so a walk that switches between sets and asks from
// nearby places pays one block scan per block and set. The text is read
// only, never past its end.
class StopFinder {
 public:
  explicit StopFinder(std::string_view text) : text_(text) { block_.fill(kNoBlock); }

  // The first position at or after `from` whose byte is in `set`, or the
  // text's size.
  std::size_t next(std::size_t from, StopSet set) {
    const std::size_t n = text_.size();
    const auto s = static_cast<std::size_t>(set);
    std::size_t block = from >> 6;
    uint64_t skip_low = ~uint64_t{0} << (from & 63);
    while ((block << 6) < n) {
      if (block_[s] != block) {
        mask_[s] = block_mask(block, set);
        block_[s] = block;
      }
      const uint64_t m = mask_[s] & skip_low;
      if (m != 0) return (block << 6) + static_cast<std::size_t>(__builtin_ctzll(m));
      ++block;
      skip_low = ~uint64_t{0};
    }
    return n;
  }

 private:
  static constexpr std::size_t kNoBlock = static_cast<std::size_t>(-1);

  // The block's mask; a last, short block is read through a zero-padded
  // copy (a zero byte is in no set).
  uint64_t block_mask(std::size_t block, StopSet set) const {
    const std::size_t at = block << 6;
    if (text_.size() - at >= 64) return stop_mask64(set, text_.data() + at);
    char padded[64] = {};
    std::memcpy(padded, text_.data() + at, text_.size() - at);
    return stop_mask64(set, padded);
  }

  std::string_view text_;
  std::array<std::size_t, kStopSetCount> block_;
  std::array<uint64_t, kStopSetCount> mask_{};
};

// Squeezes tokens as the lexer hands them over: comments dropped, each
// whitespace token one space (none at the start or after a space), code
// and strings copied. Also notes whether any token asks for normalising at
// all: a comment, or whitespace longer than one byte or a single LF.
//
// It writes into a caller's buffer of at least the walked text's size plus
// kSqueezeSlack bytes: the tokens spell that text exactly and none grows, so
// the output never outruns the text, and the slack lets a short token be
// copied as one 16-byte block (where 16 bytes of the text can be read from
// its start) and a space be written before it is known to stay.
inline constexpr std::size_t kSqueezeSlack = 16;

class SqueezeSink {
 public:
  SqueezeSink(char* buffer, const char* text_end) : begin_(buffer), w_(buffer), text_end_(text_end) {}

  [[gnu::always_inline]] void on_token(const PhpToken& t) {
    switch (t.kind) {
      case PhpTokenKind::Comment:
        needed = true;
        break;  // dropped; a<comment>b joins to ab
      case PhpTokenKind::Whitespace: {
        if (t.text.size() > 1 || t.text[0] == '\n') needed = true;
        const bool stays = !last_is_space_ & (w_ != begin_);
        *w_ = ' ';
        w_ += stays ? 1 : 0;
        last_is_space_ |= stays;
        break;
      }
      case PhpTokenKind::Code:
      case PhpTokenKind::String:
        copy(t.text.data(), t.text.size());
        last_is_space_ = t.text.back() == ' ';
        break;
    }
  }

  // Bytes written so far.
  std::size_t size() const { return static_cast<std::size_t>(w_ - begin_); }

  bool needed = false;

 private:
  [[gnu::always_inline]] void copy(const char* p, std::size_t len) {
    if (len <= 16 && text_end_ - p >= 16) {
      std::memcpy(w_, p, 16);
    } else {
      std::memcpy(w_, p, len);
    }
    w_ += len;
  }

  char* begin_;
  char* w_;
  const char* text_end_;
  bool last_is_space_ = false;
};

// The tokenize walk, handing each token to the squeezer instead of building
// a list.
void tokenize_into(std::string_view text, SqueezeSink& sink);

}  // namespace tarnwick::scanner::php_tokenizer::detail
