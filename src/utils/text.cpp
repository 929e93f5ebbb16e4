/*
 * Gathers the text helpers for trimming, decoding, line ends, replacement, counting and case, and
 * below them the byte searches that test many bytes at a time. A public search gets the CPU's form
 * from cached_form and passes it to an inlined run_ function, which settles the cases its kernels
 * cannot take and switches to the form. A wide kernel works in whole blocks and gives its position
 * to a narrower one for the rest, so the forms must agree on every answer. Searches for single
 * bytes answer the text size when nothing is found, while searches for a needle answer npos. The
 * one thing kept between calls is the detected form.
 */
#include "utils/text.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cstring>

#include <string.h>
#include <cstdint>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "utils/text_wide.hpp"

namespace tarnwick::utils {
namespace {

// Unicode White_Space characters as UTF-8 sequences.
constexpr std::array<std::string_view, 25> kWhiteSpace = {
    "\t",           "\n",           "\v",           "\f",           "\r",           " ",
    "\xC2\x85",      // U+0085 NEXT LINE
    "\xC2\xA0",      // U+00A0 NO-BREAK SPACE
    "\xE1\x9A\x80",  // U+1680 OGHAM SPACE MARK
    "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85",
    "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89",
    "\xE2\x80\x8A",  // U+2000..U+200A
    "\xE2\x80\xA8",  // U+2028 LINE SEPARATOR
    "\xE2\x80\xA9",  // U+2029 PARAGRAPH SEPARATOR
    "\xE2\x80\xAF",  // U+202F NARROW NO-BREAK SPACE
    "\xE2\x81\x9F",  // U+205F MEDIUM MATHEMATICAL SPACE
    "\xE3\x80\x80",  // U+3000 IDEOGRAPHIC SPACE
};

// Cuts at most one character from the front and tells whether it did, so that the caller can loop
// until nothing more comes off.
bool strip_one_prefix(std::string_view& s) {
  // No entry is the beginning of another, because each is one whole UTF-8 sequence. At most one
  // can match, and the order of the table does not affect the result.
  for (std::string_view ws : kWhiteSpace) {
    if (s.starts_with(ws)) {
      s.remove_prefix(ws.size());
      return true;
    }
  }
  return false;
}

// The mirror of strip_one_prefix. Each table entry starts with an ASCII or lead byte, so in
// well-formed UTF-8 a match at the end cannot begin in the middle of a longer character.
bool strip_one_suffix(std::string_view& s) {
  for (std::string_view ws : kWhiteSpace) {
    if (s.ends_with(ws)) {
      s.remove_suffix(ws.size());
      return true;
    }
  }
  return false;
}

// Strict UTF-16 (code units after the mark, even length) to UTF-8; none on
// an unpaired surrogate.
std::optional<std::string> utf16_to_utf8(std::string_view units, bool little_endian) {
  // Reads the two bytes at `i` as one code unit. The bytes go through uint8_t first, because a
  // plain char of 0x80 or more may be negative and would spread its sign over the upper bits.
  // Bytes 3D D8 give 0xD83D when little_endian is set and 0x3DD8 otherwise.
  auto unit_at = [&](std::size_t i) -> std::uint32_t {
    const auto a = static_cast<std::uint8_t>(units[i]);
    const auto b = static_cast<std::uint8_t>(units[i + 1]);
    return little_endian ? (std::uint32_t{b} << 8 | a) : (std::uint32_t{a} << 8 | b);
  };
  std::string out;
  // One and a half times the input is the upper bound: a two-byte unit becomes at most three bytes
  // of UTF-8, and a four-byte surrogate pair becomes four. The appends below therefore never have
  // to grow the string.
  out.reserve(units.size() + units.size() / 2);
  for (std::size_t i = 0; i + 1 < units.size(); i += 2) {
    const std::uint32_t u = unit_at(i);
    if (u >= 0xDC00 && u <= 0xDFFF) return std::nullopt;  // lone low surrogate
    if (u >= 0xD800 && u <= 0xDBFF) {
      // The low half occupies bytes i + 2 and i + 3, so both must exist before unit_at reads them.
      // A high surrogate as the last unit fails here.
      if (i + 3 >= units.size()) return std::nullopt;
      const std::uint32_t low = unit_at(i + 2);
      if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
      // Each half carries ten bits above a base of 0x10000. For D83D DE00 this is 0x10000 + (0x3D
      // << 10) + 0x200 = 0x1F600.
      append_utf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
      // Steps over the low half; the loop's own step then passes the high half. Without it the low
      // half would be read next and rejected as unpaired.
      i += 2;
      continue;
    }
    append_utf8(out, u);
  }
  return out;
}

}  // namespace

// Both loops end because each successful strip removes at least one byte. Text made up of
// whitespace alone is used up by the first loop and comes back empty. The result is a view into
// the caller's bytes.
std::string_view trim_unicode_whitespace(std::string_view text) {
  while (strip_one_prefix(text)) {
  }
  while (strip_one_suffix(text)) {
  }
  return text;
}

// Looks at the mark at the front to choose the treatment. A UTF-8 mark is cut off, a UTF-16 mark
// leads to a conversion without the mark, and anything else passes through as it came.
BytesView strip_bom_and_convert(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return BytesView::borrowed(bytes.substr(3));
  // UTF-16 needs an even length, and four bytes means the mark plus at least one unit. A lone
  // two-byte mark is thus not converted and keeps its bytes.
  const bool utf16_shape = bytes.size() >= 4 && bytes.size() % 2 == 0;
  if (utf16_shape && bytes.starts_with("\xFF\xFE")) {
    if (auto s = utf16_to_utf8(bytes.substr(2), true)) return BytesView::owned(std::move(*s));
  } else if (utf16_shape && bytes.starts_with("\xFE\xFF")) {
    if (auto s = utf16_to_utf8(bytes.substr(2), false)) return BytesView::owned(std::move(*s));
  }
  // Also reached when a UTF-16 conversion fails on an unpaired surrogate: the input then goes back
  // whole, with its mark still in front.
  return BytesView::borrowed(bytes);
}

// Turns CR LF and a lone CR into one LF each, so "a\r\nb\rc" becomes "a\nb\nc". Text without a CR
// returns early and no string is built.
BytesView normalize_line_endings(std::string_view bytes) {
  std::size_t cr = bytes.find('\r');
  if (cr == std::string_view::npos) return BytesView::borrowed(bytes);
  std::string out;
  // The output is never longer than the input, since one or two bytes become one, so a single
  // reservation is enough.
  out.reserve(bytes.size());
  std::size_t from = 0;
  while (cr != std::string_view::npos) {
    out.append(bytes.substr(from, cr - from));
    out.push_back('\n');
    from = cr + 1;
    // Swallows the LF of a CR LF pair, as its LF has been written already; otherwise the pair
    // would yield two line ends. In "\r\r\n" the first CR stands alone and the result is two line
    // ends.
    if (from < bytes.size() && bytes[from] == '\n') ++from;
    cr = bytes.find('\r', from);
  }
  out.append(bytes.substr(from));
  return BytesView::owned(std::move(out));
}

// Picks the sequence length from the size of `cp` and writes six bits in each trailing byte.
// U+20AC takes the three-byte branch and gives E2 82 AC. The value is encoded as given, so callers
// must keep surrogates and values above 0x10FFFF out, as utf16_to_utf8 does by pairing its units
// first.
void append_utf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Replaces from left to right without overlap and does not search the inserted text again.
// Replacing "aa" with "b" in "aaa" gives "ba".
std::string replace_every(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` would be found at every position without moving `pos` on, and the loop would
  // not end.
  if (from.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  for (std::size_t hit = text.find(from); hit != std::string_view::npos;
       hit = text.find(from, pos)) {
    out.append(text.substr(pos, hit - pos)).append(to);
    pos = hit + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

// A cheap first test for two quoted literals joined by "." or "+". In `'a' . 'b'` the operator is
// at 4, the quote before it at 2 and the one after it at 6, so the answer is true. Quotes are
// neither paired nor told apart as opening or closing, so the single literal '.' also answers
// true; a true result means only that a closer look is worthwhile.
bool may_hold_literal_join(std::string_view text) {
  const auto is_space = [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b == ' ' || (b >= '\t' && b <= '\r') || b == 0x85 || b == 0xA0;
  };
  const auto is_quote = [](char c) { return c == '\'' || c == '"'; };
  const auto is_join = [](char c) { return c == '.' || c == '+'; };
  // Walked from the operators, which code holds fewer of than quotes: each
  // run of "." and "+" is looked at once, with the whitespace on either side
  // (the stretches read never overlap, so the walk stays linear).
  const std::size_t n = text.size();
  // The first flag is false so that whitespace is not marked, and the finder stops at "." and "+"
  // alone. A position of `n` or more ends the walk.
  ByteFinder joins(text, false, '.', '+');
  for (std::size_t j = joins.next(0); j < n;) {
    std::size_t k = j + 1;
    while (k < n && is_join(text[k])) ++k;
    std::size_t before = j;
    while (before > 0 && is_space(text[before - 1])) --before;
    // The left side is checked first, and the right side is scanned only when a quote stands
    // there. An operator at the very start of the text leaves `before` at 0 and has no left side.
    if (before > 0 && is_quote(text[before - 1])) {
      std::size_t after = k;
      while (after < n && is_space(text[after])) ++after;
      if (after < n && is_quote(text[after])) return true;
    }
    // Resumes after the whole run, so that "..." is handled once and not once for each dot.
    j = joins.next(k);
  }
  return false;
}

// ---------------------------------------------------------------------------
// The byte kernels. Each comes as a plain loop (scalar), in sixteen-byte SSE2
// blocks and in 32-byte AVX2 blocks (text_avx2.cpp); the public function runs
// the widest form the CPU has. The wide forms hand their last partial block
// to the next narrower form, down to the byte loop.

namespace detail {
namespace {

// AVX2 counts only where the system also saves the 32-byte registers, which
// the compiler's CPU check includes.
WideForm detect_best_form() {
#if defined(__SSE2__)
  // Also called from static initialisers: the CPU model must be read first.
  __builtin_cpu_init();
  // No test for SSE2 is needed: a build with __SSE2__ defined already requires it of the CPU. Only
  // AVX2 has to be asked for at run time.
  return __builtin_cpu_supports("avx2") ? WideForm::avx2 : WideForm::sse2;
#else
  return WideForm::scalar;
#endif
}

namespace scalar {

// The scalar kernels take `from` so that a wide kernel can hand over where its blocks ended. Here
// the bytes before `from` are taken to be ASCII already, and the result counts from the start of
// the text.
std::size_t ascii_prefix_length(std::string_view bytes, std::size_t from) {
  const char* p = bytes.data();
  std::size_t i = from;
  while (i < bytes.size() && static_cast<unsigned char>(p[i]) < 0x80) ++i;
  return i;
}

std::size_t find_ascii_space_or(std::string_view bytes, std::size_t from, char extra) {
  for (std::size_t i = from; i < bytes.size(); ++i) {
    if (is_ascii_space(bytes[i]) || bytes[i] == extra) return i;
  }
  return bytes.size();
}

// Finds the first place where whitespace is not a single plain space: a TAB, CR or the like, or a
// space with more whitespace after it. "a b  c" gives 3, the first of the two spaces. One space at
// the very end is not reported, as nothing follows it.
std::size_t first_unsqueezed_space(std::string_view bytes, std::size_t from) {
  const char* p = bytes.data();
  const std::size_t n = bytes.size();
  for (std::size_t i = from; i < n; ++i) {
    if (p[i] != ' ' && is_ascii_space(p[i])) return i;
    if (p[i] == ' ' && i + 1 < n && is_ascii_space(p[i + 1])) return i;
  }
  return n;
}

// Needle of one byte or more, from at most its last possible start + 1.
std::size_t find_ascii_icase(std::string_view text, std::string_view needle, std::size_t from) {
  // Would wrap round if the needle were longer than the text; run_find_ascii_icase turns that case
  // away first.
  const std::size_t last = text.size() - needle.size();
  for (std::size_t i = from; i <= last; ++i) {
    if (icase_equal_at(text.data() + i, needle)) return i;
  }
  return std::string_view::npos;
}

bool contains_any_bytes(std::string_view text, std::initializer_list<std::string_view> needles,
                        std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (any_needle_at(text, i, needles)) return true;
  }
  return false;
}

std::size_t find_byte_at_least(std::string_view text, std::size_t from, unsigned char least) {
  // Compared as unsigned, because where char is signed a byte such as 0xC3 would be negative and
  // fall below every `least`.
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  for (std::size_t i = from; i < text.size(); ++i) {
    if (p[i] >= least) return i;
  }
  return text.size();
}

// Needle of two bytes or more, from at most its last possible start + 1.
std::size_t find_bytes(std::string_view text, std::string_view needle, std::size_t from) {
  const char* p = text.data();
  const std::size_t last = text.size() - needle.size();
  for (std::size_t i = from; i <= last; ++i) {
    // Two inline comparisons reject most positions before memcmp is called. For a needle of two
    // bytes the remaining length is 0 and memcmp reports equality.
    if (p[i] == needle[0] && p[i + 1] == needle[1] &&
        std::memcmp(p + i + 2, needle.data() + 2, needle.size() - 2) == 0) {
      return i;
    }
  }
  return std::string_view::npos;
}

std::size_t find_either(std::string_view bytes, std::size_t from, char a, char b) {
  for (std::size_t i = from; i < bytes.size(); ++i) {
    if (bytes[i] == a || bytes[i] == b) return i;
  }
  return bytes.size();
}

// Bit i of the result stands for byte i. With `a` as '.' and `b` as '+', "a.b+" sets bits 1 and 3,
// which is 10. `len` may be at most 64, the width of the mask.
std::uint64_t byte_marks(const char* p, std::size_t len, bool space, char a, char b) {
  std::uint64_t mask = 0;
  for (std::size_t i = 0; i < len; ++i) {
    const char c = p[i];
    if ((space && is_ascii_space(c)) || c == a || c == b) mask |= std::uint64_t{1} << i;
  }
  return mask;
}

}  // namespace scalar
}  // namespace

#if defined(__SSE2__)
namespace sse2 {
namespace {

// The unaligned load is needed because the kernels start at any `from`, and some also load from
// one byte further on.
__m128i load(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
// The lowest set bit is the earliest byte of the block. __builtin_ctz has no defined result for 0,
// so callers test the mask before calling.
std::size_t first_bit(int mask) {
  return static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
}
// TAB..CR and SPACE: v - TAB, read unsigned, is at most 4 for TAB..CR.
__m128i ascii_space(__m128i v) {
  // The subtraction wraps, so bytes below TAB become large: 0x08 turns into 0xFF. SPACE becomes
  // 0x17, which is above 4 and so needs its own comparison. SSE2 has no unsigned byte comparison,
  // hence the test that min(t, 4) equals t.
  const __m128i t = _mm_sub_epi8(v, _mm_set1_epi8('\t'));
  return _mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(t, _mm_set1_epi8(4)), t),
                      _mm_cmpeq_epi8(v, _mm_set1_epi8(' ')));
}
// Bytes of `v` equal to `c`, where a letter matches in either case: setting
// bit 0x20 folds exactly the two cases of a letter onto its lower case.
__m128i icase_eq(__m128i v, char c) {
  // Anything but a letter must match exactly. Setting bit 0x20 there would merge different
  // characters, for example '[' (0x5B) with '{' (0x7B).
  if (!is_ascii_letter(c)) return _mm_cmpeq_epi8(v, _mm_set1_epi8(c));
  return _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(0x20)), _mm_set1_epi8(fold_ascii(c)));
}

}  // namespace

std::size_t ascii_prefix_length(std::string_view bytes) {
  const char* p = bytes.data();
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  for (; i + 64 <= n; i += 64) {
    // ORing four blocks keeps every top bit, and a set top bit is exactly what makes a byte
    // non-ASCII. One test thus covers 64 bytes, but it cannot tell which of them was hit.
    const __m128i any = _mm_or_si128(_mm_or_si128(load(p + i), load(p + i + 16)),
                                     _mm_or_si128(load(p + i + 32), load(p + i + 48)));
    // Leaves the loop without moving `i`, so that the 16-byte loop below goes over the same 64
    // bytes and finds the exact position.
    if (_mm_movemask_epi8(any) != 0) break;
  }
  for (; i + 16 <= n; i += 16) {
    const int mask = _mm_movemask_epi8(load(p + i));
    if (mask != 0) return i + first_bit(mask);
  }
  return scalar::ascii_prefix_length(bytes, i);
}

std::size_t find_ascii_space_or(std::string_view bytes, std::size_t from, char extra) {
  const char* p = bytes.data();
  std::size_t i = from;
  const __m128i other = _mm_set1_epi8(extra);
  for (; i + 16 <= bytes.size(); i += 16) {
    const __m128i v = load(p + i);
    const int mask = _mm_movemask_epi8(_mm_or_si128(ascii_space(v), _mm_cmpeq_epi8(v, other)));
    if (mask != 0) return i + first_bit(mask);
  }
  // Fewer than 16 bytes are left here. Going on from `i` avoids a second look at the blocks
  // already cleared.
  return scalar::find_ascii_space_or(bytes, i, extra);
}

std::size_t first_unsqueezed_space(std::string_view bytes, std::size_t from) {
  const char* p = bytes.data();
  std::size_t i = from;
  const __m128i space = _mm_set1_epi8(' ');
  // Each block also reads the byte after it, so it stops one byte early.
  for (; i + 17 <= bytes.size(); i += 16) {
    const __m128i v = load(p + i);
    const __m128i is_space = _mm_cmpeq_epi8(v, space);
    // Whitespace other than the plain space is a hit by itself, whatever follows it.
    const __m128i ctl = _mm_andnot_si128(is_space, ascii_space(v));
    // Loading from one byte further on puts each byte's successor in the same lane, so the AND
    // keeps spaces that are followed by whitespace. The last lane needs byte i + 16, which would
    // lie outside the block.
    const __m128i hit = _mm_or_si128(ctl, _mm_and_si128(is_space, ascii_space(load(p + i + 1))));
    const int mask = _mm_movemask_epi8(hit);
    if (mask != 0) return i + first_bit(mask);
  }
  return scalar::first_unsqueezed_space(bytes, i);
}

std::size_t find_ascii_icase(std::string_view text, std::string_view needle, std::size_t from) {
  const char* p = text.data();
  const std::size_t last = text.size() - needle.size();
  std::size_t i = from;
  // The block test compares the first two needle bytes, and a one-byte needle has no second one.
  // It goes straight to the scalar search.
  if (needle.size() >= 2) {
    // All 16 candidate starts must be possible starts, and the second load must end inside the
    // text. With 40 bytes of text and a needle of 5, `last` is 35: blocks run at 0 and 16, and the
    // scalar search takes starts 32 to 35.
    for (; i + 16 <= last + 1 && i + 17 <= text.size(); i += 16) {
      auto mask = static_cast<unsigned>(_mm_movemask_epi8(
          _mm_and_si128(icase_eq(load(p + i), needle[0]), icase_eq(load(p + i + 1), needle[1]))));
      // mask & (mask - 1) clears the lowest set bit, so candidates are tried from left to right
      // and the first full match is the earliest one.
      for (; mask != 0; mask &= mask - 1) {
        const std::size_t at = i + first_bit(static_cast<int>(mask));
        if (icase_equal_at(p + at, needle)) return at;
      }
    }
  }
  return scalar::find_ascii_icase(text, needle, i);
}

bool contains_any_bytes(std::string_view text, std::initializer_list<std::string_view> needles,
                        std::size_t from) {
  const char* p = text.data();
  std::size_t i = from;
  // The arrays below have room for four needles. With more than four the block loop is skipped and
  // the scalar search covers the whole range.
  if (needles.size() <= 4) {
    __m128i first[4], second[4];
    std::size_t count = 0;
    for (std::string_view needle : needles) {
      // The first two bytes of each needle are read without a check, so needles must be at least
      // two bytes long.
      first[count] = _mm_set1_epi8(needle[0]);
      second[count] = _mm_set1_epi8(needle[1]);
      ++count;
    }
    for (; i + 17 <= text.size(); i += 16) {
      const __m128i a = load(p + i);
      const __m128i b = load(p + i + 1);
      __m128i hit = _mm_setzero_si128();
      for (std::size_t k = 0; k < count; ++k) {
        hit = _mm_or_si128(
            hit, _mm_and_si128(_mm_cmpeq_epi8(a, first[k]), _mm_cmpeq_epi8(b, second[k])));
      }
      // A set bit says only that the first two bytes of some needle match. any_needle_at settles
      // it, and it is given the whole text because a needle may run past the end of the block.
      for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(hit)); mask != 0; mask &= mask - 1) {
        if (any_needle_at(text, i + first_bit(static_cast<int>(mask)), needles)) return true;
      }
    }
  }
  return scalar::contains_any_bytes(text, needles, i);
}

std::size_t find_byte_at_least(std::string_view text, std::size_t from, unsigned char least) {
  const char* p = text.data();
  std::size_t i = from;
  // The cast keeps the bit pattern of `least`; the unsigned maximum below then treats it as a
  // value from 0 to 255.
  const __m128i floor = _mm_set1_epi8(static_cast<char>(least));
  for (; i + 16 <= text.size(); i += 16) {
    const __m128i v = load(p + i);
    // Unsigned v >= least exactly when max(v, least) == v.
    const int mask = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(v, floor), v));
    if (mask != 0) return i + first_bit(mask);
  }
  return scalar::find_byte_at_least(text, i, least);
}

std::size_t find_bytes(std::string_view text, std::string_view needle, std::size_t from) {
  const char* p = text.data();
  const std::size_t last = text.size() - needle.size();  // last possible start
  const std::size_t rest = needle.size() - 2;
  const __m128i first = _mm_set1_epi8(needle[0]);
  const __m128i second = _mm_set1_epi8(needle[1]);
  std::size_t i = from;
  // Both loads of a block stay inside the text: i + 16 < size.
  for (; i + 16 <= last + 1 && i + 17 <= text.size(); i += 16) {
    auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(
        _mm_cmpeq_epi8(load(p + i), first), _mm_cmpeq_epi8(load(p + i + 1), second))));
    for (; mask != 0; mask &= mask - 1) {
      // `at` is never above `last`, so the memcmp of the remaining bytes ends inside the text.
      const std::size_t at = i + first_bit(static_cast<int>(mask));
      if (std::memcmp(p + at + 2, needle.data() + 2, rest) == 0) return at;
    }
  }
  return scalar::find_bytes(text, needle, i);
}

std::size_t find_either(std::string_view bytes, std::size_t from, char a, char b) {
  const char* p = bytes.data();
  std::size_t i = from;
  const __m128i va = _mm_set1_epi8(a);
  const __m128i vb = _mm_set1_epi8(b);
  for (; i + 16 <= bytes.size(); i += 16) {
    const __m128i v = load(p + i);
    const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb)));
    if (mask != 0) return i + first_bit(mask);
  }
  return scalar::find_either(bytes, i, a, b);
}

// Reads exactly 64 bytes from `p`, however long the text is, so the caller must provide that many.
// run_byte_marks pads shorter blocks for this reason.
std::uint64_t byte_marks(const char* p, bool space, char a, char b) {
  const __m128i va = _mm_set1_epi8(a);
  const __m128i vb = _mm_set1_epi8(b);
  std::uint64_t mask = 0;
  for (int k = 0; k < 4; ++k) {
    const __m128i v = load(p + 16 * k);
    __m128i hit = _mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb));
    if (space) hit = _mm_or_si128(hit, ascii_space(v));
    // Each 16-byte block fills its own quarter of the mask: a hit at byte 2 of the second block
    // becomes bit 18. The value is widened before the shift, as shifts of 32 and 48 do not fit in
    // an int.
    mask |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(hit))) << (16 * k);
  }
  return mask;
}

}  // namespace sse2
#endif

namespace {

// Found once; the check of the guard on later calls is one load and branch.
[[gnu::always_inline]] inline WideForm cached_form() {
  // A local static is set on the first call, so callers that run during static initialisation also
  // get a detected value. The language makes this first call thread-safe.
  static const WideForm form = detect_best_form();
  return form;
}

// Each dispatcher below runs the given form; the cases of a form this build
// lacks fall through to the next narrower one.
[[gnu::always_inline]] inline std::size_t run_ascii_prefix_length(WideForm form,
                                                                  std::string_view bytes) {
  // `form` must be one that form_available accepts: the avx2 case runs its kernel without asking
  // the CPU again. In a build without SSE2 both wide cases are gone and the default takes over.
  switch (form) {
#if defined(__SSE2__)
    case WideForm::avx2:
      return avx2::ascii_prefix_length(bytes);
    case WideForm::sse2:
      return sse2::ascii_prefix_length(bytes);
#endif
    default:
      return scalar::ascii_prefix_length(bytes, 0);
  }
}

[[gnu::always_inline]] inline std::size_t run_find_ascii_space_or(WideForm form,
                                                                  std::string_view bytes,
                                                                  std::size_t from, char extra) {
  switch (form) {
#if defined(__SSE2__)
    case WideForm::avx2:
      return avx2::find_ascii_space_or(bytes, from, extra);
    case WideForm::sse2:
      return sse2::find_ascii_space_or(bytes, from, extra);
#endif
    default:
      return scalar::find_ascii_space_or(bytes, from, extra);
  }
}

[[gnu::always_inline]] inline std::size_t run_first_unsqueezed_space(WideForm form,
                                                                     std::string_view bytes) {
  switch (form) {
#if defined(__SSE2__)
    case WideForm::avx2:
      return avx2::first_unsqueezed_space(bytes, 0);
    case WideForm::sse2:
      return sse2::first_unsqueezed_space(bytes, 0);
#endif
    default:
      return scalar::first_unsqueezed_space(bytes, 0);
  }
}

[[gnu::always_inline]] inline std::size_t run_find_ascii_icase(WideForm form, std::string_view text,
                                                               std::string_view needle,
                                                               std::size_t from) {
  // The order of these three tests matters. This one keeps `text.size() - from` below from
  // wrapping. An empty needle is then found at `from`, even at the end of the text. The last one
  // guarantees the kernels a possible start at or after `from`: with 10 bytes of text, `from` 8
  // and a needle of 3, the answer is npos.
  if (from > text.size()) return std::string_view::npos;
  if (needle.empty()) return from;
  if (needle.size() > text.size() - from) return std::string_view::npos;
  switch (form) {
#if defined(__SSE2__)
    case WideForm::avx2:
      return avx2::find_ascii_icase(text, needle, from);
    case WideForm::sse2:
      return sse2::find_ascii_icase(text, needle, from);
#endif
    default:
      return scalar::find_ascii_icase(text, needle, from);
  }
}

[[gnu::always_inline]] inline bool run_contains_any_bytes(
    WideForm form, std::string_view text, std::initializer_list<std::string_view> needles) {
  // The kernels expect needles of two bytes or more, and nothing here checks it.
  switch (form) {
#if defined(__SSE2__)
    case WideForm::avx2:
      return avx2::contains_any_bytes(text, needles, 0);
    case WideForm::sse2:
      return sse2::contains_any_bytes(text, needles, 0);
#endif
    default:
      return scalar::contains_any_bytes(text, needles, 0);
  }
}

[[gnu::always_inline]] inline std::size_t run_find_byte_at_least(WideForm form,
                                                                 std::string_view text,
                                                                 std::size_t from,
                                                                 unsigned char least) {
  switch (form) {
#if defined(__SSE2__)
    case WideForm::avx2:
      return avx2::find_byte_at_least(text, from, least);
    case WideForm::sse2:
      return sse2::find_byte_at_least(text, from, least);
#endif
    default:
      return scalar::find_byte_at_least(text, from, least);
  }
}

[[gnu::always_inline]] inline std::size_t run_find_bytes(WideForm form, std::string_view text,
                                                         std::string_view needle,
                                                         std::size_t from) {
  constexpr std::size_t npos = std::string_view::npos;
  if (from > text.size()) return npos;
  if (needle.empty()) return from;
  if (needle.size() > text.size() - from) return npos;
  // The kernels compare two needle bytes at once, so a single byte is left to memchr.
  if (needle.size() == 1) {
    const void* hit = std::memchr(text.data() + from, needle[0], text.size() - from);
    // The result counts from the start of the text, not from `from`, as in the kernels.
    return hit == nullptr ? npos
                          : static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
  }
  switch (form) {
#if defined(__SSE2__)
    case WideForm::avx2:
      return avx2::find_bytes(text, needle, from);
    case WideForm::sse2:
      return sse2::find_bytes(text, needle, from);
#endif
    default:
      return scalar::find_bytes(text, needle, from);
  }
}

[[gnu::always_inline]] inline std::size_t run_find_either(WideForm form, std::string_view bytes,
                                                          std::size_t from, char a, char b) {
  switch (form) {
#if defined(__SSE2__)
    case WideForm::avx2:
      return avx2::find_either(bytes, from, a, b);
    case WideForm::sse2:
      return sse2::find_either(bytes, from, a, b);
#endif
    default:
      return scalar::find_either(bytes, from, a, b);
  }
}

// The whole-block mark kernel of a form: ByteFinder keeps it as a pointer,
// the other callers call it at once.
using WholeBlockMarks = std::uint64_t (*)(const char* p, bool space, char a, char b);
WholeBlockMarks whole_block_marks_of(WideForm form) {
  switch (form) {
#if defined(__SSE2__)
    case WideForm::avx2:
      return &avx2::byte_marks;
    case WideForm::sse2:
      return &sse2::byte_marks;
#endif
    default:
      // A lambda without captures converts to a plain function pointer. It fixes the length at 64
      // so that the scalar kernel fits the same signature as the wide ones.
      return [](const char* p, bool space, char a, char b) {
        return scalar::byte_marks(p, 64, space, a, b);
      };
  }
}

[[gnu::always_inline]] inline std::uint64_t run_whole_block_marks(WideForm form, const char* p,
                                                                  bool space, char a, char b) {
  return whole_block_marks_of(form)(p, space, a, b);
}

// A block shorter than 64 bytes is copied into a zeroed one first, so the
// wide forms read nothing past its end; the marks of the padding are cut.
[[gnu::always_inline]] inline std::uint64_t run_byte_marks(WideForm form, const char* p,
                                                           std::size_t len, bool space, char a,
                                                           char b) {
  // A full block needs no copy. Taking it out here also keeps `len` below 64 for the shift at the
  // end, where a shift by 64 would be undefined.
  if (len == 64) return run_whole_block_marks(form, p, space, a, b);
  // The scalar loop stops at `len` by itself and needs no padding. An empty block gives 0 without
  // touching `p`.
  if (form == WideForm::scalar || len == 0) return scalar::byte_marks(p, len, space, a, b);
  char block[64] = {};
  std::memcpy(block, p, len);
  // The zero padding would be marked if `a` or `b` were the zero byte, so the bits from `len` up
  // are cleared. With `len` 3 the mask is 7 and keeps bits 0 to 2.
  return run_whole_block_marks(form, block, space, a, b) & ((std::uint64_t{1} << len) - 1);
}

}  // namespace

// SSE2 is a matter of the build, AVX2 of the CPU as well. A caller that names a form itself should
// ask here first, since the dispatchers do not.
bool form_available(WideForm form) {
  switch (form) {
    case WideForm::scalar:
      return true;
    case WideForm::sse2:
#if defined(__SSE2__)
      return true;
#else
      return false;
#endif
    case WideForm::avx2:
      return cached_form() == WideForm::avx2;
  }
  // Reached only by a value that none of the cases covers, which counts as not available.
  return false;
}

WideForm best_form() { return cached_form(); }

// The form-taking entry points (for tests) and the public functions run the
// same inlined dispatch.
std::size_t ascii_prefix_length(WideForm form, std::string_view bytes) {
  return run_ascii_prefix_length(form, bytes);
}
std::size_t find_ascii_space_or(WideForm form, std::string_view bytes, std::size_t from,
                                char extra) {
  return run_find_ascii_space_or(form, bytes, from, extra);
}
std::size_t first_unsqueezed_space(WideForm form, std::string_view bytes) {
  return run_first_unsqueezed_space(form, bytes);
}
std::size_t find_ascii_icase(WideForm form, std::string_view text, std::string_view needle,
                             std::size_t from) {
  return run_find_ascii_icase(form, text, needle, from);
}
bool contains_any_bytes(WideForm form, std::string_view text,
                        std::initializer_list<std::string_view> needles) {
  return run_contains_any_bytes(form, text, needles);
}
std::size_t find_byte_at_least(WideForm form, std::string_view text, std::size_t from,
                               unsigned char least) {
  return run_find_byte_at_least(form, text, from, least);
}
std::size_t find_bytes(WideForm form, std::string_view text, std::string_view needle,
                       std::size_t from) {
  return run_find_bytes(form, text, needle, from);
}
std::size_t find_either(WideForm form, std::string_view bytes, std::size_t from, char a, char b) {
  return run_find_either(form, bytes, from, a, b);
}
std::uint64_t byte_marks(WideForm form, const char* p, std::size_t len, bool space, char a,
                         char b) {
  return run_byte_marks(form, p, len, space, a, b);
}

}  // namespace detail

std::size_t ascii_prefix_length(std::string_view bytes) {
  return detail::run_ascii_prefix_length(detail::cached_form(), bytes);
}

std::size_t find_ascii_space_or(std::string_view bytes, std::size_t from, char extra) {
  return detail::run_find_ascii_space_or(detail::cached_form(), bytes, from, extra);
}

std::size_t first_unsqueezed_space(std::string_view bytes) {
  return detail::run_first_unsqueezed_space(detail::cached_form(), bytes);
}

std::size_t find_ascii_icase(std::string_view text, std::string_view needle, std::size_t from) {
  return detail::run_find_ascii_icase(detail::cached_form(), text, needle, from);
}

bool contains_any_bytes(std::string_view text, std::initializer_list<std::string_view> needles) {
  return detail::run_contains_any_bytes(detail::cached_form(), text, needles);
}

std::size_t find_byte_at_least(std::string_view text, std::size_t from, unsigned char least) {
  return detail::run_find_byte_at_least(detail::cached_form(), text, from, least);
}

ByteFinder::WholeBlockMarks ByteFinder::whole_block_kernel() {
  return detail::whole_block_marks_of(detail::cached_form());
}

// Gives the marks of the 64-byte block numbered `block`, with bit 0 for its first byte and zeros
// past the end of the text. The block must begin inside the text; otherwise the length below would
// wrap, or be 0 and make the shift a full 64.
std::uint64_t ByteFinder::block_mask(std::size_t block) const {
  const std::size_t start = block << 6;
  const std::size_t len = std::min<std::size_t>(64, text_.size() - start);
  const detail::WideForm form = detail::cached_form();
  // Reading back from the end avoids the copy into a padded block. It needs a text of at least 64
  // bytes; shorter ones take the padded path below.
  if (len < 64 && text_.size() >= 64 && form != detail::WideForm::scalar) {
    // The last, partial block of a longer text: the marks of the text's last
    // 64 bytes, shifted so that bit 0 is the block's first byte. The bytes
    // before the block are read but their marks are shifted out.
    const char* last = text_.data() + text_.size() - 64;
    // With 100 bytes of text, block 1 starts at 64 and has 36 bytes. The window starts at 36, so
    // the block's first byte is at bit 28, and shifting by 64 - 36 = 28 moves it to bit 0.
    return detail::run_whole_block_marks(form, last, space_, a_, b_) >> (64 - len);
  }
  return detail::run_byte_marks(form, text_.data() + start, len, space_, a_, b_);
}

std::size_t find_bytes(std::string_view text, std::string_view needle, std::size_t from) {
  return detail::run_find_bytes(detail::cached_form(), text, needle, from);
}

// An empty needle counts as contained, even in an empty text, because find_bytes finds it at 0.
bool contains_bytes(std::string_view text, std::string_view needle) {
  return find_bytes(text, needle, 0) != std::string_view::npos;
}

std::size_t find_either(std::string_view bytes, std::size_t from, char a, char b) {
  return detail::run_find_either(detail::cached_form(), bytes, from, a, b);
}

// Tells whether anything was replaced. When nothing matches, the text is left as it is and no new
// string is allocated. Matches are taken as in replace_every, without overlap and without
// searching the inserted text.
bool replace_every_in_place(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return false;
  const std::size_t first = find_bytes(text, from, 0);
  if (first == std::string_view::npos) return false;
  std::string out;
  // The input size is enough when replacements do not grow. When they do, an eighth is added as a
  // guess, and the string may still have to grow beyond it.
  out.reserve(text.size() + (to.size() > from.size() ? text.size() / 8 : 0));
  // A view of the old text, which must stay unchanged until the move at the end. For the same
  // reason `from` and `to` may themselves point into `text`.
  const std::string_view in(text);
  out.append(in.substr(0, first)).append(to);
  std::size_t pos = first + from.size();
  for (std::size_t hit = find_bytes(in, from, pos); hit != std::string_view::npos;
       hit = find_bytes(in, from, pos)) {
    out.append(in.substr(pos, hit - pos)).append(to);
    pos = hit + from.size();
  }
  out.append(in.substr(pos));
  text = std::move(out);
  return true;
}

// Counts matches that do not overlap, so "aa" occurs twice in "aaaa". An empty needle has to
// return early: it would be found at the same position again and again.
std::size_t count_occurrences(std::string_view text, std::string_view needle) {
  if (needle.empty()) return 0;
  std::size_t n = 0;
  // The block-at-a-time finder: a first-byte search stops at nearly every
  // word when the needle opens with a byte common in code.
  for (std::size_t pos = find_bytes(text, needle, 0); pos != std::string_view::npos;
       pos = find_bytes(text, needle, pos + needle.size())) {
    ++n;
  }
  return n;
}

// Cuts after `n` code points, not bytes, and never between a character and its continuation bytes.
// For C3 A9 61 and an `n` of 1 the result is the two bytes C3 A9. A text with fewer characters
// comes back whole.
std::string_view utf8_prefix(std::string_view text, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t count = 0; i < text.size() && count < n; ++count) {
    // Moves on by one byte whatever it is, so a stray continuation byte cannot stall the loop.
    // Together with any continuation bytes after it, it counts as one character.
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return text.substr(0, i);
}

// Changes A to Z only, whatever the locale. Bytes of 0x80 and above stay as they are, so
// multi-byte UTF-8 sequences remain intact.
std::string ascii_lower(std::string_view bytes) {
  std::string out(bytes);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
  }
  return out;
}

// Folding never changes a length, so texts of different sizes cannot be equal. Bytes outside A to
// Z must match exactly, which means accented letters that differ in case count as different.
bool ascii_iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto x = static_cast<unsigned char>(a[i]);
    auto y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + ('a' - 'A'));
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + ('a' - 'A'));
    if (x != y) return false;
  }
  return true;
}

std::string unicode_lower(std::string_view utf8) {
  const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  // For pure ASCII the root locale's mapping gives the same result, so the detour through UTF-16
  // in ICU is spared.
  if (ascii) return ascii_lower(utf8);
  std::string out;
  // The root locale keeps the result independent of the machine's language; Turkish rules, for
  // example, would map "I" to a dotless i. The lowered text may differ in length from the input,
  // so it goes into a new string.
  icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())))
      .toLower(icu::Locale::getRoot())
      .toUTF8String(out);
  return out;
}

}  // namespace tarnwick::utils
