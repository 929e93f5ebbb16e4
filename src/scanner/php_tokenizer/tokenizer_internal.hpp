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

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "scanner/php_tokenizer/php_tokenizer.hpp"
#include "utils/text.hpp"
#include "utils/text_wide.hpp"

namespace tarnwick::scanner::php_tokenizer::detail {

// TAB, LF, FF, CR, SPACE (not VT).
constexpr bool is_lexer_ws(char c) { return utils::is_php_space(c); }

// TAB, LF, VT, FF, CR, SPACE.
inline bool is_pass_ws(char c) { return utils::is_ascii_space(c); }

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

#if defined(__SSE2__)
// The stops among the 16 bytes at `p` of a set whose stops are the bytes
// `Cs` and those of 0x80 and above.
template <char... Cs>
[[gnu::always_inline]] inline uint32_t stop_hits16(const char* p) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  __m128i hit = v;  // the sign bit: bytes of 0x80 and above
  ((hit = _mm_or_si128(hit, _mm_cmpeq_epi8(v, _mm_set1_epi8(Cs)))), ...);
  return static_cast<uint32_t>(_mm_movemask_epi8(hit));
}

// Calls `f.template operator()<Cs...>()` with the stop bytes below 0x80 of
// every set but the code set (whose stops the wide forms do not look for;
// it gets none).
template <typename F>
[[gnu::always_inline]] inline decltype(auto) with_stop_bytes(StopSet set, F&& f) {
  switch (set) {
    case StopSet::Html: return f.template operator()<'<'>();
    case StopSet::SingleQuoted: return f.template operator()<'\'', '\\'>();
    case StopSet::DoubleQuoted: return f.template operator()<'"', '\\'>();
    case StopSet::LineComment: return f.template operator()<'\n', '\r', '?'>();
    case StopSet::BlockComment: return f.template operator()<'*'>();
    case StopSet::Code: break;
  }
  return f.template operator()<>();
}

// stop_mask64 for the 16 bytes at `p`, inline: the lexer's first look past a
// stop, where the next one is often a few bytes away. Not for the code set.
[[gnu::always_inline]] inline uint32_t stop_mask16(StopSet set, const char* p) {
  return with_stop_bytes(set, [p]<char... Cs>() { return stop_hits16<Cs...>(p); });
}
#endif

// The bytes a run of plain code ends at: everything in the code stop set
// but the lexer's whitespace (" ' # / < ? and bytes of 0x80 and above).
constexpr bool is_code_special(unsigned char b) {
  return is_stop(StopSet::Code, b) && !is_lexer_ws(static_cast<char>(b));
}

// One 64-byte block of a text as the squeezing walk over code reads it: the
// block's bytes with every lexer whitespace byte turned into a space (and 64
// more bytes, zero, so a run can be copied in one 64-byte piece), and one bit
// per byte for lexer whitespace, LF and the code specials.
struct CodeBlock {
  char spaced[128] = {};
  uint64_t ws = 0;
  uint64_t lf = 0;
  uint64_t special = 0;
};

// Fills `block` from the 64 readable bytes at `p`, in the widest form the
// CPU has (chosen once, as the utils kernels choose theirs).
void load_code_block(const char* p, CodeBlock& block);

// The forms of load_code_block, for the tests: a byte loop, SSE2 compares
// and AVX2 nibble tables. Each gives the same block; the wide ones may be
// called only where utils::detail::form_available says so.
void load_code_block(utils::detail::WideForm form, const char* p, CodeBlock& block);

// The forms of fuse_at_ws_ops_in_place, for the tests: the AVX2 block form
// (callable only where utils::detail::form_available says so) and, for any
// other form, the byte loop. Both give the same text.
void fuse_at_ws_ops_in_place(utils::detail::WideForm form, std::string& text);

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
//
// Runs of plain code reach it a block at a time (on_code_block): it then
// copies each stretch of kept bytes as one 64-byte piece, hence the slack.
inline constexpr std::size_t kSqueezeSlack = 64;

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

  // A stretch of plain code and lexer whitespace inside one block: the bits
  // of `region` (contiguous) mark its bytes in `block`. The result is that of
  // the Code and Whitespace tokens the stretch splits into, each handed to
  // on_token. `ws_before` says the byte before the stretch is whitespace of
  // the same run (a run that goes on from the block before).
  [[gnu::always_inline]] void on_code_block(const CodeBlock& block, uint64_t region,
                                            bool ws_before) {
    if (region == 0) return;
    const uint64_t ws = block.ws & region;
    const uint64_t first = region & (~region + 1);
    // Whitespace bytes after whitespace: the second and later bytes of a run.
    const uint64_t repeat = ws & ((ws << 1) | (ws_before ? first : 0));
    if (!needed) needed = (repeat | (block.lf & region)) != 0;
    uint64_t drop = repeat;
    // A run at the start of the stretch after a space, or at the output's
    // start, gives no space.
    if (!ws_before && (ws & first) != 0 && (last_is_space_ || w_ == begin_)) drop |= first;
    uint64_t keep = region & ~drop;
    if (keep == 0) return;
    last_is_space_ = ((ws >> (63 - __builtin_clzll(keep))) & 1) != 0;
    while (keep != 0) {
      const unsigned s = static_cast<unsigned>(__builtin_ctzll(keep));
      const uint64_t from_s = keep >> s;
      const unsigned len = ~from_s == 0 ? 64 - s : static_cast<unsigned>(__builtin_ctzll(~from_s));
      std::memcpy(w_, block.spaced + s, 64);
      w_ += len;
      keep = s + len >= 64 ? 0 : keep & (~uint64_t{0} << (s + len));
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
