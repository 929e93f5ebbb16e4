// The AVX2 forms of the byte kernels: the SSE2 loops of text.cpp on 32-byte
// blocks. Each function is compiled for AVX2 by its own attribute (the rest
// of the program stays on the baseline instruction set) and is only called
// once the CPU has been found to have AVX2. What is left after the last
// whole block goes to the SSE2 form.
#include <immintrin.h>

#include "utils/text_wide.hpp"

#if defined(__SSE2__)

// The small helpers carry this too: the compiler refuses to inline an AVX2 intrinsic into a
// function whose target lacks AVX2. A function that touches only plain integers, such as
// first_bit, goes without it.
#define TARNWICK_AVX2 __attribute__((target("avx2")))

namespace tarnwick::utils::detail::avx2 {
namespace {

// Unaligned load, so any offset works, but all 32 bytes from p must be readable; the loop bounds
// below see to that.
TARNWICK_AVX2 __m256i load(const char* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
// Bit k is the top bit of byte k. On a comparison result it marks the bytes that matched; on raw
// text it marks the bytes of 0x80 and above.
TARNWICK_AVX2 unsigned bits(__m256i v) { return static_cast<unsigned>(_mm256_movemask_epi8(v)); }
// The mask must not be zero, since __builtin_ctz(0) is undefined; callers test it first.
std::size_t first_bit(unsigned mask) { return static_cast<std::size_t>(__builtin_ctz(mask)); }
// TAB..CR and SPACE: v - TAB, read unsigned, is at most 4 for TAB..CR.
TARNWICK_AVX2 __m256i ascii_space(__m256i v) {
  // AVX2 has no unsigned byte comparison, so min(t, 4) == t stands in for t <= 4. CR (0x0D) gives
  // t = 4 and passes, 0x0E gives 5 and fails, and NUL wraps round to 0xF7 and fails.
  const __m256i t = _mm256_sub_epi8(v, _mm256_set1_epi8('\t'));
  return _mm256_or_si256(_mm256_cmpeq_epi8(_mm256_min_epu8(t, _mm256_set1_epi8(4)), t),
                         _mm256_cmpeq_epi8(v, _mm256_set1_epi8(' ')));
}
// Bytes equal to `c`, a letter in either case (bit 0x20 folds the cases).
TARNWICK_AVX2 __m256i icase_eq(__m256i v, char c) {
  // Other bytes need an exact test: with bit 0x20 forced on, '@' (0x40) would also match a
  // backquote (0x60). For a letter, only its two cases fold to the same value.
  if (!is_ascii_letter(c)) return _mm256_cmpeq_epi8(v, _mm256_set1_epi8(c));
  return _mm256_cmpeq_epi8(_mm256_or_si256(v, _mm256_set1_epi8(0x20)),
                           _mm256_set1_epi8(fold_ascii(c)));
}

}  // namespace

TARNWICK_AVX2 std::size_t ascii_prefix_length(std::string_view bytes) {
  const char* p = bytes.data();
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  // Four blocks are ORed so that long ASCII text costs one test per 128 bytes.
  for (; i + 128 <= n; i += 128) {
    const __m256i any = _mm256_or_si256(_mm256_or_si256(load(p + i), load(p + i + 32)),
                                        _mm256_or_si256(load(p + i + 64), load(p + i + 96)));
    // The break leaves i at the start of the group, because the OR does not tell which block held
    // the byte; the next loop finds it within four steps.
    if (bits(any) != 0) break;
  }
  for (; i + 32 <= n; i += 32) {
    const unsigned mask = bits(load(p + i));
    if (mask != 0) return i + first_bit(mask);
  }
  // The SSE2 form takes no start offset, so it gets the remaining bytes and its answer is shifted
  // back by i.
  return i + sse2::ascii_prefix_length(bytes.substr(i));
}

TARNWICK_AVX2 std::size_t find_ascii_space_or(std::string_view bytes, std::size_t from,
                                              char extra) {
  const char* p = bytes.data();
  std::size_t i = from;
  const __m256i other = _mm256_set1_epi8(extra);
  for (; i + 32 <= bytes.size(); i += 32) {
    const __m256i v = load(p + i);
    const unsigned mask = bits(_mm256_or_si256(ascii_space(v), _mm256_cmpeq_epi8(v, other)));
    if (mask != 0) return i + first_bit(mask);
  }
  // Passing i instead of from avoids a second scan of the finished blocks, and the result is still
  // an offset into the whole text.
  return sse2::find_ascii_space_or(bytes, i, extra);
}

TARNWICK_AVX2 std::size_t first_unsqueezed_space(std::string_view bytes, std::size_t from) {
  const char* p = bytes.data();
  std::size_t i = from;
  const __m256i space = _mm256_set1_epi8(' ');
  // Each block also reads the byte after it, so it stops one byte early.
  for (; i + 33 <= bytes.size(); i += 32) {
    const __m256i v = load(p + i);
    const __m256i is_space = _mm256_cmpeq_epi8(v, space);
    // Whitespace other than a plain space is a hit by itself, whatever follows it.
    const __m256i ctl = _mm256_andnot_si256(is_space, ascii_space(v));
    // A plain space is a hit only when the byte after it is whitespace. In "a  b" the space at
    // offset 1 is marked and the one at offset 2 is not. The load at i + 1 lets the block's last
    // byte see its neighbour in the next block.
    const __m256i hit =
        _mm256_or_si256(ctl, _mm256_and_si256(is_space, ascii_space(load(p + i + 1))));
    const unsigned mask = bits(hit);
    if (mask != 0) return i + first_bit(mask);
  }
  return sse2::first_unsqueezed_space(bytes, i);
}

TARNWICK_AVX2 std::size_t find_ascii_icase(std::string_view text, std::string_view needle,
                                           std::size_t from) {
  const char* p = text.data();
  // The needle must be no longer than the text, or this unsigned subtraction wraps.
  const std::size_t last = text.size() - needle.size();
  std::size_t i = from;
  if (needle.size() >= 2) {
    // The first bound keeps every candidate at or before the last possible start, so
    // icase_equal_at stays inside the text. With 100 bytes and a needle of 5, last is 95 and a
    // block may begin at 64, covering starts 64 to 95. The second bound covers the load at i + 1.
    for (; i + 32 <= last + 1 && i + 33 <= text.size(); i += 32) {
      unsigned mask = bits(
          _mm256_and_si256(icase_eq(load(p + i), needle[0]), icase_eq(load(p + i + 1), needle[1])));
      // Clearing the lowest set bit each time tries candidates from left to right, so the first
      // full match is the leftmost one.
      for (; mask != 0; mask &= mask - 1) {
        const std::size_t at = i + first_bit(mask);
        if (icase_equal_at(p + at, needle)) return at;
      }
    }
  }
  return sse2::find_ascii_icase(text, needle, i);
}

TARNWICK_AVX2 bool contains_any_bytes(std::string_view text,
                                      std::initializer_list<std::string_view> needles,
                                      std::size_t from) {
  const char* p = text.data();
  std::size_t i = from;
  // With more needles than the arrays hold, i stays at from and the SSE2 form searches the whole
  // range.
  if (needles.size() <= 4) {
    __m256i first[4], second[4];
    std::size_t count = 0;
    for (std::string_view needle : needles) {
      // Reading needle[1] relies on each needle having at least two bytes.
      first[count] = _mm256_set1_epi8(needle[0]);
      second[count] = _mm256_set1_epi8(needle[1]);
      ++count;
    }
    // Only the two-byte pair has to fit here. A longer needle may run past the end of the text,
    // which any_needle_at checks before comparing.
    for (; i + 33 <= text.size(); i += 32) {
      const __m256i a = load(p + i);
      const __m256i b = load(p + i + 1);
      __m256i hit = _mm256_setzero_si256();
      for (std::size_t k = 0; k < count; ++k) {
        hit = _mm256_or_si256(
            hit, _mm256_and_si256(_mm256_cmpeq_epi8(a, first[k]), _mm256_cmpeq_epi8(b, second[k])));
      }
      for (unsigned mask = bits(hit); mask != 0; mask &= mask - 1) {
        // The merged mask does not say which needle's pair matched, so all needles are compared in
        // full at this place.
        if (any_needle_at(text, i + first_bit(mask), needles)) return true;
      }
    }
  }
  return sse2::contains_any_bytes(text, needles, i);
}

TARNWICK_AVX2 std::size_t find_byte_at_least(std::string_view text, std::size_t from,
                                             unsigned char least) {
  const char* p = text.data();
  std::size_t i = from;
  // The cast only changes the type the intrinsic takes; the bits stay the same and the maximum
  // below reads them as unsigned.
  const __m256i floor = _mm256_set1_epi8(static_cast<char>(least));
  for (; i + 32 <= text.size(); i += 32) {
    const __m256i v = load(p + i);
    // Unsigned v >= least exactly when max(v, least) == v.
    const unsigned mask = bits(_mm256_cmpeq_epi8(_mm256_max_epu8(v, floor), v));
    if (mask != 0) return i + first_bit(mask);
  }
  return sse2::find_byte_at_least(text, i, least);
}

TARNWICK_AVX2 std::size_t find_bytes(std::string_view text, std::string_view needle,
                                     std::size_t from) {
  const char* p = text.data();
  const std::size_t last = text.size() - needle.size();  // last possible start
  // Needs a needle of at least two bytes, or the subtraction wraps.
  const std::size_t rest = needle.size() - 2;
  const __m256i first = _mm256_set1_epi8(needle[0]);
  const __m256i second = _mm256_set1_epi8(needle[1]);
  std::size_t i = from;
  // Both loads of a block stay inside the text: i + 32 < size.
  for (; i + 32 <= last + 1 && i + 33 <= text.size(); i += 32) {
    unsigned mask = bits(_mm256_and_si256(_mm256_cmpeq_epi8(load(p + i), first),
                                          _mm256_cmpeq_epi8(load(p + i + 1), second)));
    for (; mask != 0; mask &= mask - 1) {
      const std::size_t at = i + first_bit(mask);
      // The mask has already proved the first two bytes. For a two-byte needle rest is 0, memcmp
      // returns 0 and the candidate is accepted.
      if (std::memcmp(p + at + 2, needle.data() + 2, rest) == 0) return at;
    }
  }
  return sse2::find_bytes(text, needle, i);
}

TARNWICK_AVX2 std::size_t find_either(std::string_view bytes, std::size_t from, char a, char b) {
  const char* p = bytes.data();
  std::size_t i = from;
  const __m256i va = _mm256_set1_epi8(a);
  const __m256i vb = _mm256_set1_epi8(b);
  for (; i + 32 <= bytes.size(); i += 32) {
    const __m256i v = load(p + i);
    const unsigned mask = bits(_mm256_or_si256(_mm256_cmpeq_epi8(v, va), _mm256_cmpeq_epi8(v, vb)));
    if (mask != 0) return i + first_bit(mask);
  }
  return sse2::find_either(bytes, i, a, b);
}

// Reads exactly 64 bytes and has no tail step, so a shorter last block must not come here;
// ByteFinder sends that one to block_mask.
TARNWICK_AVX2 std::uint64_t byte_marks(const char* p, bool space, char a, char b) {
  const __m256i va = _mm256_set1_epi8(a);
  const __m256i vb = _mm256_set1_epi8(b);
  const __m256i lo = load(p);
  const __m256i hi = load(p + 32);
  __m256i hit_lo = _mm256_or_si256(_mm256_cmpeq_epi8(lo, va), _mm256_cmpeq_epi8(lo, vb));
  __m256i hit_hi = _mm256_or_si256(_mm256_cmpeq_epi8(hi, va), _mm256_cmpeq_epi8(hi, vb));
  if (space) {
    hit_lo = _mm256_or_si256(hit_lo, ascii_space(lo));
    hit_hi = _mm256_or_si256(hit_hi, ascii_space(hi));
  }
  // Each half is widened before the shift, as shifting a 32-bit value by 32 is undefined. Bit 0 of
  // the upper half, for p[32], becomes bit 32.
  return std::uint64_t{bits(hit_lo)} | (std::uint64_t{bits(hit_hi)} << 32);
}

}  // namespace tarnwick::utils::detail::avx2

#endif
