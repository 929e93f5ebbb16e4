// The stop sets of the lexer states as 64-byte block masks (SSE2: each set
// is a handful of byte compares, and the sign bit of a byte itself marks 0x80
// and above). Without SSE2, and for the code state, the mask is built from
// the byte test.
//
// The squeezing walk over code reads whole blocks instead (load_code_block):
// whitespace, LF and special marks and the block with its whitespace turned
// into spaces, in one go.
#include <cstdint>

#include "scanner/php_tokenizer/tokenizer_internal.hpp"

#include "utils/text_wide.hpp"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace tarnwick::scanner::php_tokenizer::detail {
namespace {

#if defined(__SSE2__)
template <char... Cs>
uint64_t mask_of(const char* p) {
  uint64_t mask = 0;
  for (int k = 0; k < 4; ++k) {
    mask |= static_cast<uint64_t>(stop_hits16<Cs...>(p + 16 * k)) << (16 * k);
  }
  return mask;
}
#endif

}  // namespace

uint64_t stop_mask64(StopSet set, const char* p) {
#if defined(__SSE2__)
  // Stops in code stand a few bytes apart: the lexer walks them byte by byte
  // and never asks for this mask; the byte test below serves it.
  if (set != StopSet::Code) {
    return with_stop_bytes(set, [p]<char... Cs>() { return mask_of<Cs...>(p); });
  }
#endif
  uint64_t mask = 0;
  for (int i = 0; i < 64; ++i) {
    if (is_stop(set, static_cast<unsigned char>(p[i]))) mask |= uint64_t{1} << i;
  }
  return mask;
}

namespace {

void load_code_block_scalar(const char* p, CodeBlock& block) {
  block.ws = block.lf = block.special = 0;
  for (int i = 0; i < 64; ++i) {
    const auto b = static_cast<unsigned char>(p[i]);
    const uint64_t bit = uint64_t{1} << i;
    const bool ws = is_lexer_ws(static_cast<char>(b));
    if (ws) block.ws |= bit;
    if (b == '\n') block.lf |= bit;
    if (is_code_special(b)) block.special |= bit;
    block.spaced[i] = ws ? ' ' : static_cast<char>(b);
  }
}

#if defined(__SSE2__)
void load_code_block_sse2(const char* p, CodeBlock& block) {
  uint64_t ws = 0;
  uint64_t lf = 0;
  uint64_t special = 0;
  const __m128i space = _mm_set1_epi8(' ');
  for (int k = 0; k < 4; ++k) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    const __m128i is_lf = _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'));
    __m128i w = _mm_or_si128(_mm_cmpeq_epi8(v, space), is_lf);
    w = _mm_or_si128(w, _mm_cmpeq_epi8(v, _mm_set1_epi8('\t')));
    w = _mm_or_si128(w, _mm_cmpeq_epi8(v, _mm_set1_epi8('\f')));
    w = _mm_or_si128(w, _mm_cmpeq_epi8(v, _mm_set1_epi8('\r')));
    __m128i s = v;  // the sign bit: bytes of 0x80 and above
    for (const char c : {'"', '\'', '#', '/', '<', '?'}) {
      s = _mm_or_si128(s, _mm_cmpeq_epi8(v, _mm_set1_epi8(c)));
    }
    const __m128i spaced = _mm_or_si128(_mm_andnot_si128(w, v), _mm_and_si128(w, space));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(block.spaced + 16 * k), spaced);
    const int shift = 16 * k;
    ws |= static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(w))) << shift;
    lf |= static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(is_lf))) << shift;
    special |= static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(s))) << shift;
  }
  block.ws = ws;
  block.lf = lf;
  block.special = special;
}

// Each byte is classified by two table lookups, one per nibble, whose AND
// has a bit for each class the byte is in: bit 0 whitespace below 0x10 (TAB
// LF FF CR), bit 1 SPACE, bit 2 the specials from 0x20 (" # ' /), bit 3 those
// from 0x30 (< ?). Bytes of 0x80 and above are specials by their sign bit.
__attribute__((target("avx2"))) void load_code_block_avx2(const char* p, CodeBlock& block) {
  const __m256i low_table = _mm256_setr_epi8(
      2, 0, 4, 4, 0, 0, 0, 4, 0, 1, 1, 0, 9, 1, 0, 12,
      2, 0, 4, 4, 0, 0, 0, 4, 0, 1, 1, 0, 9, 1, 0, 12);
  const __m256i high_table = _mm256_setr_epi8(
      1, 0, 6, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      1, 0, 6, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m256i zero = _mm256_setzero_si256();
  const __m256i space = _mm256_set1_epi8(' ');
  uint64_t ws = 0;
  uint64_t lf = 0;
  uint64_t special = 0;
  for (int k = 0; k < 2; ++k) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * k));
    const __m256i cls = utils::detail::avx2::nibble_classes(v, low_table, high_table);
    const __m256i not_ws = _mm256_cmpeq_epi8(_mm256_and_si256(cls, _mm256_set1_epi8(3)), zero);
    const __m256i not_special =
        _mm256_cmpeq_epi8(_mm256_and_si256(cls, _mm256_set1_epi8(12)), zero);
    const __m256i spaced = _mm256_blendv_epi8(space, v, not_ws);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(block.spaced + 32 * k), spaced);
    const int shift = 32 * k;
    ws |= (~utils::detail::avx2::mask32(not_ws) & 0xFFFFFFFFu) << shift;
    special |= ((~utils::detail::avx2::mask32(not_special) & 0xFFFFFFFFu) | utils::detail::avx2::mask32(v)) << shift;
    lf |= utils::detail::avx2::mask32(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('\n'))) << shift;
  }
  block.ws = ws;
  block.lf = lf;
  block.special = special;
}
#endif

using BlockLoader = void (*)(const char*, CodeBlock&);

BlockLoader best_loader() {
#if defined(__SSE2__)
  if (utils::detail::form_available(utils::detail::WideForm::avx2)) return load_code_block_avx2;
  return load_code_block_sse2;
#else
  return load_code_block_scalar;
#endif
}

}  // namespace

void load_code_block(utils::detail::WideForm form, const char* p, CodeBlock& block) {
  switch (form) {
#if defined(__SSE2__)
    case utils::detail::WideForm::sse2: return load_code_block_sse2(p, block);
    case utils::detail::WideForm::avx2: return load_code_block_avx2(p, block);
#endif
    default: return load_code_block_scalar(p, block);
  }
}

void load_code_block(const char* p, CodeBlock& block) {
  static const BlockLoader loader = best_loader();
  loader(p, block);
}

}  // namespace tarnwick::scanner::php_tokenizer::detail
