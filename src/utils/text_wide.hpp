#pragma once
// The forms of the byte kernels behind text.hpp's scans: a plain byte loop,
// sixteen-byte SSE2 blocks and 32-byte AVX2 blocks. Every form gives the
// same answer for the same arguments; the public functions run the widest
// form this CPU has, chosen once at run time (the program is built for the
// baseline x86-64 instruction set, so servers without AVX2 run the SSE2
// form). Tests call each form directly through the form-taking functions.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <array>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace tarnwick::utils::detail {

enum class WideForm : unsigned char { scalar, sse2, avx2 };

// Whether this build and this CPU can run the form.
[[nodiscard]] bool form_available(WideForm form);
// The widest available form, found on the first call.
[[nodiscard]] WideForm best_form();

// The kernels of text.hpp in a given form (which must be available); each
// has the contract of the public function of the same name.
[[nodiscard]] std::size_t ascii_prefix_length(WideForm form, std::string_view bytes);
[[nodiscard]] std::size_t find_ascii_space_or(WideForm form, std::string_view bytes,
                                              std::size_t from, char extra);
[[nodiscard]] std::size_t first_unsqueezed_space(WideForm form, std::string_view bytes);
[[nodiscard]] std::size_t find_ascii_icase(WideForm form, std::string_view text,
                                           std::string_view needle, std::size_t from);
[[nodiscard]] bool contains_any_bytes(WideForm form, std::string_view text,
                                      std::initializer_list<std::string_view> needles);
[[nodiscard]] std::size_t find_byte_at_least(WideForm form, std::string_view text, std::size_t from,
                                             unsigned char least);
[[nodiscard]] std::size_t find_bytes(WideForm form, std::string_view text, std::string_view needle,
                                     std::size_t from);
[[nodiscard]] std::size_t find_either(WideForm form, std::string_view bytes, std::size_t from,
                                      char a, char b);
// ByteFinder's marks for the `len` (at most 64) bytes at `p`: bit k set when
// p[k] is ASCII whitespace (with `space`) or equal to `a` or `b`.
[[nodiscard]] std::uint64_t byte_marks(WideForm form, const char* p, std::size_t len, bool space,
                                       char a, char b);

// Byte tests shared by the forms.
inline char fold_ascii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}
inline bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool icase_equal_at(const char* p, std::string_view needle) {
  for (std::size_t k = 0; k < needle.size(); ++k) {
    if (fold_ascii(p[k]) != fold_ascii(needle[k])) return false;
  }
  return true;
}
// Whether one of `needles` stands in full at `at`.
inline bool any_needle_at(std::string_view text, std::size_t at,
                          std::initializer_list<std::string_view> needles) {
  for (std::string_view needle : needles) {
    if (needle.size() <= text.size() - at &&
        std::memcmp(text.data() + at, needle.data(), needle.size()) == 0) {
      return true;
    }
  }
  return false;
}

#if defined(__SSE2__)
// The AVX2 forms (text_avx2.cpp), callable only where the CPU has AVX2.
// Each goes over whole 32-byte blocks and hands the rest to its SSE2 form.
namespace avx2 {
std::size_t ascii_prefix_length(std::string_view bytes);
std::size_t find_ascii_space_or(std::string_view bytes, std::size_t from, char extra);
std::size_t first_unsqueezed_space(std::string_view bytes, std::size_t from);
std::size_t find_ascii_icase(std::string_view text, std::string_view needle, std::size_t from);
bool contains_any_bytes(std::string_view text, std::initializer_list<std::string_view> needles,
                        std::size_t from);
std::size_t find_byte_at_least(std::string_view text, std::size_t from, unsigned char least);
std::size_t find_bytes(std::string_view text, std::string_view needle, std::size_t from);
std::size_t find_either(std::string_view bytes, std::size_t from, char a, char b);
std::uint64_t byte_marks(const char* p, bool space, char a, char b);

// The compaction step of the in-place block passes. kGatherEight holds, for
// each byte value, the byte-shuffle control that moves the bytes whose bits
// are set to the front of an 8-byte group. gather64 writes the bytes of the
// 64 at `src` whose bits are set in `keep`, in order, to `dst` and returns
// how many: eight bytes are stored per group of eight, so up to seven bytes
// past the result are written, but none past dst + 8 * group + 7 for any
// group. A pass that gathers a block it has read to a place at or below the
// block's own never writes past the block.
inline constexpr std::array<std::uint64_t, 256> kGatherEight = [] {
  std::array<std::uint64_t, 256> t{};
  for (unsigned m = 0; m < 256; ++m) {
    unsigned at = 0;
    for (unsigned b = 0; b < 8; ++b) {
      if ((m >> b) & 1) t[m] |= std::uint64_t{b} << (8 * at++);
    }
  }
  return t;
}();

__attribute__((target("avx2"))) inline std::size_t gather64(const char* src, std::uint64_t keep,
                                                            char* dst) {
  std::size_t o = 0;
  for (int g = 0; g < 8; ++g) {
    const unsigned m = static_cast<unsigned>(keep >> (8 * g)) & 0xFF;
    const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + 8 * g));
    const __m128i control = _mm_cvtsi64_si128(static_cast<long long>(kGatherEight[m]));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + o), _mm_shuffle_epi8(bytes, control));
    o += static_cast<std::size_t>(__builtin_popcount(m));
  }
  return o;
}

// One bit per byte of a 32-byte comparison result.
__attribute__((target("avx2"))) inline std::uint64_t mask32(__m256i m) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(m)));
}

// The class bits of every byte of `v`: the AND of two 16-entry tables, one
// indexed by the byte's low nibble and one by its high nibble. A byte of
// 0x80 and above indexes the high table's row 8 and up.
__attribute__((target("avx2"))) inline __m256i nibble_classes(__m256i v, __m256i low_table,
                                                              __m256i high_table) {
  const __m256i nibble = _mm256_set1_epi8(0x0F);
  const __m256i lo = _mm256_shuffle_epi8(low_table, _mm256_and_si256(v, nibble));
  const __m256i hi =
      _mm256_shuffle_epi8(high_table, _mm256_and_si256(_mm256_srli_epi16(v, 4), nibble));
  return _mm256_and_si256(lo, hi);
}
}  // namespace avx2

// The SSE2 forms, starting at `from` where the public function has no such
// argument, so an AVX2 form can hand its tail over.
namespace sse2 {
std::size_t ascii_prefix_length(std::string_view bytes);
std::size_t find_ascii_space_or(std::string_view bytes, std::size_t from, char extra);
std::size_t first_unsqueezed_space(std::string_view bytes, std::size_t from);
std::size_t find_ascii_icase(std::string_view text, std::string_view needle, std::size_t from);
bool contains_any_bytes(std::string_view text, std::initializer_list<std::string_view> needles,
                        std::size_t from);
std::size_t find_byte_at_least(std::string_view text, std::size_t from, unsigned char least);
std::size_t find_bytes(std::string_view text, std::string_view needle, std::size_t from);
std::size_t find_either(std::string_view bytes, std::size_t from, char a, char b);
std::uint64_t byte_marks(const char* p, bool space, char a, char b);
}  // namespace sse2
#endif

}  // namespace tarnwick::utils::detail
