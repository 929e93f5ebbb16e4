// The stop sets of the lexer states as 64-byte block masks (SSE2: each set
// is a handful of byte compares, and the sign bit of a byte itself marks 0x80
// and above). Without SSE2, and for the code state, the mask is built from
// the byte test.
#include <cstdint>

#include "scanner/php_tokenizer/tokenizer_internal.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarnwick::scanner::php_tokenizer::detail {
namespace {

#if defined(__SSE2__)
template <char... Cs>
uint64_t mask_of(const char* p) {
  uint64_t mask = 0;
  for (int k = 0; k < 4; ++k) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    __m128i hit = v;  // the sign bit: bytes of 0x80 and above
    ((hit = _mm_or_si128(hit, _mm_cmpeq_epi8(v, _mm_set1_epi8(Cs)))), ...);
    mask |= static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(hit))) << (16 * k);
  }
  return mask;
}
#endif

}  // namespace

uint64_t stop_mask64(StopSet set, const char* p) {
#if defined(__SSE2__)
  switch (set) {
    case StopSet::Html: return mask_of<'<'>(p);
    case StopSet::SingleQuoted: return mask_of<'\'', '\\'>(p);
    case StopSet::DoubleQuoted: return mask_of<'"', '\\'>(p);
    case StopSet::LineComment: return mask_of<'\n', '\r', '?'>(p);
    case StopSet::BlockComment: return mask_of<'*'>(p);
    case StopSet::Code:
      // Stops in code stand a few bytes apart: the lexer walks them byte by
      // byte and never asks for this mask; the byte test below serves it.
      break;
  }
#endif
  uint64_t mask = 0;
  for (int i = 0; i < 64; ++i) {
    if (is_stop(set, static_cast<unsigned char>(p[i]))) mask |= uint64_t{1} << i;
  }
  return mask;
}

}  // namespace tarnwick::scanner::php_tokenizer::detail
