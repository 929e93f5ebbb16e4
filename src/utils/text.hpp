#pragma once
// Small byte-text helpers shared by the readers and the scanner: Unicode
// whitespace trimming, byte-order-mark removal with strict UTF-16 to UTF-8
// conversion, and line-ending normalisation.
//
// All functions are stateless and thread-safe. Results that change nothing
// are views of the input (`BytesView::is_borrowed()`), so callers must keep
// the input alive for as long as they use such a result.
//
// The byte scans run in wide blocks: 32 bytes where the CPU has AVX2 (found
// once, at the first scan), sixteen (SSE2) elsewhere; every form gives the
// same answers (text_wide.hpp).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace tarnwick::utils {

// Appends the UTF-8 encoding of a code point (callers pass values up to
// 0x10FFFF; surrogates are encoded as they are, as PHP does).
void append_utf8(std::string& out, std::uint32_t code_point);

// Every occurrence of a non-empty `from` replaced by `to`, left to right,
// non-overlapping (an empty `from` leaves the text as it is).
std::string replace_every(std::string_view text, std::string_view from, std::string_view to);

// Non-overlapping occurrences of a non-empty needle, counted left to right.
std::size_t count_occurrences(std::string_view text, std::string_view needle);

// Length of the leading run of ASCII bytes (below 0x80), read in wide
// blocks: the fast path of the UTF-8 readers.
[[nodiscard]] std::size_t ascii_prefix_length(std::string_view bytes);

// Whether `text` may hold two quoted literals joined by an operator: a
// quote, optional whitespace, a run of "." or "+", optional whitespace and a
// quote. False means the literal-joining pass has nothing to join. Bytes
// 0x85 and 0xA0 count as whitespace too, so the answer errs only to "may".
[[nodiscard]] bool may_hold_literal_join(std::string_view text);

// SPACE and TAB..CR (TAB, LF, VT, FF, CR): the ASCII bytes with the White_Space
// property, and C's isspace in the C locale.
constexpr bool is_ascii_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Whitespace as PHP's lexer and numeric strings see it: TAB, LF, FF, CR and
// SPACE. Unlike `is_ascii_space` (C's isspace) a vertical tab is not one:
// PHP leaves it in place where it skips the others.
constexpr bool is_php_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

// The Unicode White_Space property: TAB..CR, SPACE, U+0085, U+00A0, U+1680,
// U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000 (NUL is none).
constexpr bool is_unicode_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

// The ASCII letter A-Z lowered; every other byte unchanged.
constexpr char ascii_lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `needle` occurs in `text` (exact bytes). Candidates are the
// places of the needle's first two bytes, found a block at a time, so a
// needle whose first byte is common ("chr") costs no more than a rare one.
[[nodiscard]] bool contains_bytes(std::string_view text, std::string_view needle);

// The first place of `needle` in `text` at or after `from` (exact bytes,
// searched as contains_bytes does), or npos.
[[nodiscard]] std::size_t find_bytes(std::string_view text, std::string_view needle,
                                     std::size_t from);

// Copies `n` bytes from `src` to `dst` below it (dst < src, ranges may
// overlap): the compaction step of the in-place passes. Short spans, the
// common case between two spaces, are copied inline.
inline void move_down(char* dst, const char* src, std::size_t n) {
  // Both halves are loaded before either is stored, so overlap is safe.
  if (n >= 8 && n <= 16) {
    std::uint64_t a, b;
    __builtin_memcpy(&a, src, 8);
    __builtin_memcpy(&b, src + n - 8, 8);
    __builtin_memcpy(dst, &a, 8);
    __builtin_memcpy(dst + n - 8, &b, 8);
  } else if (n >= 4 && n < 8) {
    std::uint32_t a, b;
    __builtin_memcpy(&a, src, 4);
    __builtin_memcpy(&b, src + n - 4, 4);
    __builtin_memcpy(dst, &a, 4);
    __builtin_memcpy(dst + n - 4, &b, 4);
  } else if (n > 0 && n < 4) {
    const char a = src[0], b = src[n / 2], c = src[n - 1];
    dst[0] = a;
    dst[n / 2] = b;
    dst[n - 1] = c;
  } else if (n > 16) {
    __builtin_memmove(dst, src, n);
  }
}

// The compaction step of the in-place passes: copies the `len` bytes at
// `from` down to `to` (to <= from) in the text `d` of `size` bytes. Once the
// walk has dropped sixteen bytes or more (from - to >= 16) and sixteen bytes
// past the span can be read, it copies whole sixteen-byte blocks: the extra
// bytes land below `from + len`, on bytes the walk has already read, and the
// copy needs no branch on the span's length.
inline void compact_span(char* d, std::size_t to, std::size_t from, std::size_t len,
                         std::size_t size) {
  if (to == from) return;
  if (from - to >= 16 && from + len + 16 <= size) {
    for (std::size_t k = 0; k < len; k += 16) {
      char block[16];
      __builtin_memcpy(block, d + from + k, 16);
      __builtin_memcpy(d + to + k, block, 16);
    }
    return;
  }
  move_down(d + to, d + from, len);
}

// Offset of the first byte at or after `from` that is ASCII whitespace (TAB,
// LF, VT, FF, CR, SPACE) or equal to `extra`, or the size when there is none.
[[nodiscard]] std::size_t find_ascii_space_or(std::string_view bytes, std::size_t from,
                                              char extra);
// Offset of the first place where squeezing whitespace runs to one space
// changes anything: a TAB, LF, VT, FF or CR byte, or a space followed by one
// of these or by another space. The size when every run already is a single
// space. Read a block at a time.
[[nodiscard]] std::size_t first_unsqueezed_space(std::string_view bytes);
// The first place at or after `from` where `needle` stands with its ASCII
// letters matched in either case (other bytes exactly), or npos. Candidates
// are the places of the needle's first two bytes, found a block at a time.
[[nodiscard]] std::size_t find_ascii_icase(std::string_view text, std::string_view needle,
                                           std::size_t from);
// Whether any of up to four needles, each at least two bytes long, occurs in
// `text` (exact bytes), in one pass over the text.
[[nodiscard]] bool contains_any_bytes(std::string_view text,
                                      std::initializer_list<std::string_view> needles);
// Offset of the first byte at or after `from` whose value is at least
// `least`, or the size.
[[nodiscard]] std::size_t find_byte_at_least(std::string_view text, std::size_t from,
                                             unsigned char least);
// Offset of the first byte at or after `from` equal to `a` or `b`, or the size.
[[nodiscard]] std::size_t find_either(std::string_view bytes, std::size_t from, char a, char b);

// Finds, left to right, the bytes of a text that are ASCII whitespace (when
// asked for) or equal to `a` or `b`. Marks are computed 64 bytes at a time
// and kept for the current block, so a walk that asks again and again from
// nearby positions pays one block scan per 64 bytes. The text may be
// rewritten behind the walk (in-place passes): only the marks of bytes at or
// after the asked position are used (a block scan may read bytes behind it,
// inside the text, and drops their marks).
class ByteFinder {
 public:
  ByteFinder(std::string_view text, bool ascii_space, char a, char b)
      : text_(text), space_(ascii_space), a_(a), b_(b), whole_block_(whole_block_kernel()) {}

  // The first matching position at or after `from`, or the text's size.
  std::size_t next(std::size_t from) {
    const std::size_t n = text_.size();
    std::size_t block = from >> 6;
    std::uint64_t skip_low = ~std::uint64_t{0} << (from & 63);
    while ((block << 6) < n) {
      if (block != block_) {
        const std::size_t start = block << 6;
        mask_ = n - start >= 64 ? whole_block_(text_.data() + start, space_, a_, b_)
                                : block_mask(block);
        block_ = block;
      }
      const std::uint64_t m = mask_ & skip_low;
      if (m != 0) return (block << 6) + static_cast<std::size_t>(__builtin_ctzll(m));
      ++block;
      skip_low = ~std::uint64_t{0};
    }
    return n;
  }

 private:
  // The marks of the 64 bytes at a place, in the widest form the CPU has.
  using WholeBlockMarks = std::uint64_t (*)(const char* p, bool space, char a, char b);
  [[nodiscard]] static WholeBlockMarks whole_block_kernel();
  // The marks of any block, the last partial one included.
  [[nodiscard]] std::uint64_t block_mask(std::size_t block) const;

  std::string_view text_;
  bool space_;
  char a_;
  char b_;
  WholeBlockMarks whole_block_;
  std::size_t block_ = static_cast<std::size_t>(-1);
  std::uint64_t mask_ = 0;
};

// Every occurrence of a non-empty `from` replaced by `to` in `text` itself;
// a text without `from` is not touched (no copy). True when it changed.
bool replace_every_in_place(std::string& text, std::string_view from, std::string_view to);

// Either a view of the caller's bytes or a buffer of its own.
class BytesView {
 public:
  static BytesView borrowed(std::string_view v) { return BytesView(v); }
  static BytesView owned(std::string s) { return BytesView(std::move(s)); }

  [[nodiscard]] std::string_view view() const {
    if (const auto* s = std::get_if<std::string>(&data_)) return *s;
    return std::get<std::string_view>(data_);
  }
  [[nodiscard]] bool is_borrowed() const { return std::holds_alternative<std::string_view>(data_); }
  [[nodiscard]] std::string to_string() const { return std::string(view()); }
  // The owned buffer itself (moved out), or a copy of the borrowed bytes.
  [[nodiscard]] std::string take() && {
    if (auto* s = std::get_if<std::string>(&data_)) return std::move(*s);
    return std::string(std::get<std::string_view>(data_));
  }

 private:
  explicit BytesView(std::string_view v) : data_(v) {}
  explicit BytesView(std::string s) : data_(std::move(s)) {}
  std::variant<std::string_view, std::string> data_;
};

// Removes leading and trailing Unicode White_Space (tab, LF, VT, FF, CR,
// space, U+0085, U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029, U+202F,
// U+205F, U+3000), given as UTF-8.
[[nodiscard]] std::string_view trim_unicode_whitespace(std::string_view text);

// Drops a leading UTF-8 byte-order mark (as a narrowed view), or converts
// UTF-16 text with a LE/BE mark to UTF-8 (strictly: an unpaired surrogate
// or an odd length leaves the input unchanged, mark included).
[[nodiscard]] BytesView strip_bom_and_convert(std::string_view bytes);

// Turns every CR LF pair and every lone CR into LF. Input without CR comes
// back as a view, uncopied.
[[nodiscard]] BytesView normalize_line_endings(std::string_view bytes);

// The first `n` characters of a UTF-8 text (continuation bytes stay with
// their lead byte); the whole text when it has fewer.
[[nodiscard]] std::string_view utf8_prefix(std::string_view text, std::size_t n);
// A copy with the ASCII letters A-Z lowered; every other byte unchanged.
[[nodiscard]] std::string ascii_lower(std::string_view bytes);
// Equal when lowering ASCII letters (only) makes them equal.
[[nodiscard]] bool ascii_iequals(std::string_view a, std::string_view b);
// Full Unicode lower-casing of a UTF-8 text with the root locale's rules
// (one character may become several; a final sigma becomes U+03C2), as ICU
// does it for the whole text; a text of ASCII bytes only is lowered without
// ICU. Invalid UTF-8 comes out as ICU's U+FFFD replacement.
[[nodiscard]] std::string unicode_lower(std::string_view utf8);

}  // namespace tarnwick::utils
