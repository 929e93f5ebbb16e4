// Byte-wise whitespace and punctuation passes, and the one-byte reduction of
// multi-byte text.
//
// The passes only ever drop ASCII bytes or replace ASCII bytes by ASCII
// bytes, so valid UTF-8 stays valid. Each is one linear pass with an output
// buffer reserved at the input's size.
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>

#include "scanner/normalize/normalize.hpp"
#include "scanner/normalize/unicode_text.hpp"
#include "scanner/normalize/whitespace_forms.hpp"
#include "utils/text.hpp"
#include "utils/text_wide.hpp"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace tarnwick::scanner::normalize {
namespace {

// Whitespace right after one of these goes: «f( $a» reads as «f($a».
constexpr std::string_view kSpaceDropAfter = "#%&(,.;<=>?^_{}";
// Whitespace right before one of these goes. The sets differ on purpose:
// "!", "$" and ")" drop a space before them but never after them.
constexpr std::string_view kSpaceDropBefore = "!#$%&(),.;<=>?^_{}";

constexpr std::array<bool, 256> byte_set(std::string_view bytes) {
  std::array<bool, 256> t{};
  for (char c : bytes) t[static_cast<unsigned char>(c)] = true;
  return t;
}
constexpr std::array<bool, 256> kDropAfterTable = byte_set(kSpaceDropAfter);
constexpr std::array<bool, 256> kDropBeforeTable = byte_set(kSpaceDropBefore);

bool drops_space_after(char c) { return kDropAfterTable[static_cast<unsigned char>(c)]; }
bool drops_space_before(char c) { return kDropBeforeTable[static_cast<unsigned char>(c)]; }

bool has_lead_byte(std::string_view bytes) {
  return utils::find_byte_at_least(bytes, 0, 0xC0) != bytes.size();
}

// Whether a whitespace run is dropped in the general rule or the HTML rule.
// `last_written` and `next` are 0 where there is no such byte (a zero byte is
// in neither punctuation set, so it reads the same as none).
struct RunContext {
  bool at_input_start;
  char last_written;
  char next;
};

// The rules are types, not function pointers, so that the walk below is
// built once per rule with the rule inlined (it runs once per whitespace run).
// A zero byte is in neither table, and the tests are combined without
// short-circuiting: whether a run goes is data, not a branch to predict.
struct DropRunGeneral {
  bool operator()(const RunContext& r) const {
    return drops_space_before(r.next) | drops_space_after(r.last_written);
  }
};

struct DropRunHtml {
  bool operator()(const RunContext& r) const {
    return DropRunGeneral{}(r) | r.at_input_start | (r.last_written == '>') | (r.next == '<');
  }
};

// Copies the bytes [from, to) of `d` down to the write position `w`; nothing
// moves while no byte has been dropped yet (w == from).
[[gnu::always_inline]] inline void keep_span(char* d, std::size_t& w, std::size_t from,
                                             std::size_t to, std::size_t size) {
  utils::compact_span(d, w, from, to - from, size);
  w += to - from;
}

// Shared walk of collapse_and_normalize and normalize_html_whitespace: "@" is
// dropped; a whitespace run together with the "@" bytes right after it is
// one unit that becomes nothing or one space. Works over the text itself:
// the write position never passes the read position.
template <typename DropRule>
void collapse_runs(std::string& text, DropRule drop) {
  char* d = text.data();
  const std::size_t n = text.size();
  std::size_t w = 0;
  std::size_t i = 0;
  utils::ByteFinder finder(text, true, '@', '@');
  while (i < n) {
    const std::size_t j0 = finder.next(i);
    keep_span(d, w, i, j0, n);
    i = j0;
    if (i == n) break;
    if (d[i] == '@') {
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    while (j < n && utils::is_ascii_space(d[j])) ++j;
    while (j < n && d[j] == '@') ++j;
    const RunContext ctx{i == 0, w == 0 ? '\0' : d[w - 1], j < n ? d[j] : '\0'};
    // The space is written either way (w <= i: over a byte already read) and
    // counted only when the run stays.
    d[w] = ' ';
    w += drop(ctx) ? 0 : 1;
    i = j;
  }
  text.resize(w);
}

// A pass that rewrites a string in place, run on a copy of `bytes`.
template <void (*Pass)(std::string&)>
std::string on_copy(std::string_view bytes) {
  std::string out(bytes);
  Pass(out);
  return out;
}

}  // namespace

namespace {

// The squeeze from `i` on, with `w` bytes written, where the byte before `i`
// is no whitespace: the byte-loop form, which also ends the block form's walk.
std::size_t collapse_from(std::string& text, std::size_t w, std::size_t i) {
  char* d = text.data();
  const std::size_t n = text.size();
  utils::ByteFinder finder(text, true, ' ', ' ');
  while (i < n) {
    const std::size_t j0 = finder.next(i);
    keep_span(d, w, i, j0, n);
    i = j0;
    if (i == n) break;
    std::size_t j = i + 1;
    while (j < n && utils::is_ascii_space(d[j])) ++j;
    d[w++] = ' ';
    i = j;
  }
  return w;
}

#if defined(__SSE2__)
// The block form (AVX2): in each 64-byte block the first byte of every
// whitespace run stays, as a space, and the rest of the run goes; the bytes
// that stay are gathered over the block's own place, which the walk has
// read. The last partial block goes to the byte loop.
__attribute__((target("avx2"))) std::size_t collapse_blocks_avx2(std::string& text, std::size_t i) {
  char* d = text.data();
  const std::size_t n = text.size();
  const __m256i tab = _mm256_set1_epi8('\t');
  const __m256i four = _mm256_set1_epi8(4);
  const __m256i space = _mm256_set1_epi8(' ');
  std::size_t w = i;
  uint64_t ws_before = 0;  // whether the byte before the block is whitespace
  alignas(32) char spaced[64];
  for (; i + 64 <= n; i += 64) {
    uint64_t ws = 0;
    for (int k = 0; k < 2; ++k) {
      const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i + 32 * k));
      // TAB..CR: v - TAB, read unsigned, is at most 4.
      const __m256i t = _mm256_sub_epi8(v, tab);
      const __m256i is_ws = _mm256_or_si256(_mm256_cmpeq_epi8(_mm256_min_epu8(t, four), t),
                                            _mm256_cmpeq_epi8(v, space));
      _mm256_store_si256(reinterpret_cast<__m256i*>(spaced + 32 * k),
                         _mm256_blendv_epi8(v, space, is_ws));
      ws |= static_cast<uint64_t>(static_cast<uint32_t>(_mm256_movemask_epi8(is_ws))) << (32 * k);
    }
    const uint64_t keep = ~(ws & ((ws << 1) | ws_before));
    ws_before = ws >> 63;
    if (keep == ~uint64_t{0}) {
      // Nothing goes (the usual block of a squeezed text): one plain copy.
      if (w != i || ws != 0) std::memcpy(d + w, spaced, 64);
      w += 64;
      continue;
    }
    w += utils::detail::avx2::gather64(spaced, keep, d + w);
  }
  // A run that goes on past the last whole block loses the rest of its bytes.
  if (ws_before != 0) {
    while (i < n && utils::is_ascii_space(d[i])) ++i;
  }
  return collapse_from(text, w, i);
}
#endif

}  // namespace

void detail::collapse_whitespace_fast_in_place(utils::detail::WideForm form, std::string& text) {
  // Bytes before the first run that needs squeezing stay where they are; a
  // text whose runs all are single spaces is not written at all. The byte
  // before that place is no whitespace, so a run starts there.
  const std::size_t first = utils::first_unsqueezed_space(text);
  if (first == text.size()) return;
  std::size_t w = 0;
#if defined(__SSE2__)
  w = form == utils::detail::WideForm::avx2 ? collapse_blocks_avx2(text, first)
                                : collapse_from(text, first, first);
#else
  (void)form;
  w = collapse_from(text, first, first);
#endif
  text.resize(w);
}

void collapse_whitespace_fast_in_place(std::string& text) {
  detail::collapse_whitespace_fast_in_place(utils::detail::best_form(), text);
}

void collapse_and_normalize_in_place(std::string& text) { collapse_runs(text, DropRunGeneral{}); }

void normalize_html_whitespace_in_place(std::string& text) { collapse_runs(text, DropRunHtml{}); }

void normalize_php_content_bytes_in_place(std::string& text) {
  char* d = text.data();
  const std::size_t n = text.size();
  std::size_t w = 0;
  std::size_t i = 0;
  // The input byte before position i: the rule reads the input, and the
  // text is overwritten as it goes.
  char before = 0;
  bool have_before = false;
  utils::ByteFinder finder(text, false, ' ', '@');
  while (i < n) {
    const std::size_t j0 = finder.next(i);
    if (j0 > i) {
      before = d[j0 - 1];
      have_before = true;
    }
    keep_span(d, w, i, j0, n);
    i = j0;
    if (i == n) break;
    if (d[i] == '@') {
      before = '@';
      have_before = true;
      ++i;
      continue;
    }
    // Every space of a run sees the same neighbours (the bytes around the
    // run in the input), so the run is judged once and its spaces are kept or
    // dropped together; runs are never merged into one space.
    std::size_t j = i + 1;
    while (j < n && d[j] == ' ') ++j;
    // A zero byte is in neither table (and `before` is zero until a byte
    // was seen): the tests are data, not branches.
    const bool drop = drops_space_after(have_before ? before : '\0') |
                      drops_space_before(j < n ? d[j] : '\0');
    if (j == i + 1) {
      d[w] = ' ';  // w <= i: over a byte already read
      w += drop ? 0 : 1;
    } else if (!drop) {
      for (std::size_t k = i; k < j; ++k) d[w++] = ' ';
    }
    before = ' ';
    have_before = true;
    i = j;
  }
  text.resize(w);
}

std::string collapse_whitespace_fast(std::string_view bytes) {
  return on_copy<collapse_whitespace_fast_in_place>(bytes);
}

std::string collapse_and_normalize(std::string_view bytes) {
  return on_copy<collapse_and_normalize_in_place>(bytes);
}

std::string normalize_html_whitespace(std::string_view bytes) {
  return on_copy<normalize_html_whitespace_in_place>(bytes);
}

std::string normalize_php_content_bytes(std::string_view bytes) {
  return on_copy<normalize_php_content_bytes_in_place>(bytes);
}

namespace {

// The one-byte form of every two-byte character (U+0080 to U+07FF), looked
// up once: the common case of accented and Cyrillic text.
const std::array<char, 0x800>& two_byte_forms() {
  static const std::array<char, 0x800> table = [] {
    std::array<char, 0x800> t{};
    for (char32_t cp = 0x80; cp < 0x800; ++cp) t[cp] = transliterate_to_latin(cp).value_or('?');
    return t;
  }();
  return table;
}

}  // namespace

std::optional<std::string> strip_multibyte_utf8(std::string_view bytes) {
  if (!has_lead_byte(bytes)) return std::nullopt;
  // ASCII bytes stepped over one by one before the block scan takes over.
  constexpr std::size_t kShortAsciiGap = 16;
  const auto& two_byte = two_byte_forms();
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::string out;
  // One byte out per byte or character in: the output is never longer.
  out.resize_and_overwrite(n, [&](char* begin, std::size_t) {
    char* w = begin;
    std::size_t i = 0;
    while (i < n) {
      if (p[i] < 0x80) {
        std::size_t k = i + 1;
        const std::size_t limit = std::min(n, i + kShortAsciiGap);
        while (k < limit && p[k] < 0x80) ++k;
        if (k == limit && k < n) k += utils::ascii_prefix_length(bytes.substr(k));
        std::memcpy(w, p + i, k - i);
        w += k - i;
        i = k;
        continue;
      }
      const unsigned char b = p[i];
      if (b < 0xC0) {  // a stray continuation byte
        *w++ = static_cast<char>(b);
        ++i;
        continue;
      }
      if (b >= 0xC2 && b <= 0xDF && i + 1 < n && (p[i + 1] & 0xC0) == 0x80) {
        *w++ = two_byte[((b & 0x1Fu) << 6) | (p[i + 1] & 0x3Fu)];
        i += 2;
        continue;
      }
      // The whole expected length is consumed even when the sequence is
      // broken (cut short at the end of the input).
      const std::size_t len = std::min(detail::utf8_lead_length(b), n - i);
      const auto ch = detail::decode_utf8_at(bytes.substr(0, i + len), i);
      std::optional<char> one;
      if (ch && ch->length == len) one = transliterate_to_latin(ch->code_point);
      *w++ = one.value_or('?');
      i += len;
    }
    return static_cast<std::size_t>(w - begin);
  });
  return out;
}

}  // namespace tarnwick::scanner::normalize
