// The normalised PHP view (normalize_for_scanning) and its two byte passes.
//
// Design note. The view starts from PhpTokenizer::normalize and then decodes
// what droppers use to hide keywords, but only where the result is plain
// ASCII: chr() values, \x / octal escapes and %XX escapes below 0x80 are
// decoded and everything else is kept as written, so the view never grows
// bytes that the source did not spell. (The general normaliser reads the same
// escapes as Latin-1; the two rule sets are kept apart on purpose.) The
// decoding runs in rounds, since one layer can uncover the next, and stops
// when a round no longer shortens the text or after kMaxDecodeIterations.
#include <array>
#include <charconv>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "deobfuscator/helpers/string_ops.hpp"
#include "pcre2_utils/pcre2_utils.hpp"
#include "scanner/normalize/normalize.hpp"
#include "scanner/php_tokenizer/php_tokenizer.hpp"
#include "scanner/php_tokenizer/tokenizer_internal.hpp"
#include "utils/debug_form.hpp"
#include "utils/text.hpp"
#include "utils/text_wide.hpp"

namespace tarnwick::scanner::php_tokenizer {
namespace {

namespace quick = pcre2_utils::quick;
using pcre2_utils::GroupList;

constexpr std::string_view kChrPattern = R"((?i)\bchr\s*\(\s*([0-9a-fA-Fx^]+)\s*\))";
constexpr std::string_view kEscapePattern = R"(\\x([0-9a-fA-F]{1,2})|\\([0-7]{2,3}))";
constexpr std::string_view kPercentPattern = "%([0-9a-fA-F]{2})";

// Operators next to which whitespace carries no meaning for matching.
constexpr std::string_view kFuseOperators = "!#$%&(),.;<=>?^_{}";

// Fillers swapped for spaces: two CJK ideographs and the byte-order mark.
constexpr std::string_view kIdeograph914D = "\xE9\x85\x8D";
constexpr std::string_view kIdeograph5185 = "\xE5\x86\x85";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool contains(std::string_view text, std::string_view needle) {
  return utils::contains_bytes(text, needle);
}

const std::string& group(const GroupList& g, std::size_t i) {
  static const std::string kEmpty;
  return (i < g.size() && g[i]) ? *g[i] : kEmpty;
}
bool has_group(const GroupList& g, std::size_t i) { return i < g.size() && g[i].has_value(); }

std::optional<uint32_t> read_digits(const std::string& digits, int base) {
  uint32_t value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return value;
}

std::string quoted_char(uint32_t value) { return {'\'', static_cast<char>(value), '\''}; }

// chr(N) and chr(A^B) with an ASCII result become 'c'; anything else stays.
std::string chr_rule(const GroupList& g) {
  const std::string& arg = group(g, 1);
  const std::size_t caret = arg.find('^');
  if (caret == std::string::npos) {
    const auto v = PhpTokenizer::parse_number(arg);
    return (v && *v <= 0x7F) ? quoted_char(*v) : group(g, 0);
  }
  if (arg.find('^', caret + 1) != std::string::npos) return group(g, 0);  // three or more parts
  const std::string_view whole(arg);
  const auto a = PhpTokenizer::parse_number(normalize::trim_white_space(whole.substr(0, caret)));
  const auto b = PhpTokenizer::parse_number(normalize::trim_white_space(whole.substr(caret + 1)));
  if (!a || !b) return group(g, 0);
  const uint32_t x = (*a ^ *b) & 0xFF;
  return x <= 0x7F ? quoted_char(x) : group(g, 0);
}

std::string ascii_byte_or_kept(std::optional<uint32_t> value, const GroupList& g) {
  if (!value || *value >= 0x80) return group(g, 0);
  return std::string(1, static_cast<char>(*value));
}

std::string escape_rule(const GroupList& g) {
  if (has_group(g, 1)) return ascii_byte_or_kept(read_digits(group(g, 1), 16), g);
  return ascii_byte_or_kept(read_digits(group(g, 2), 8), g);
}

std::string percent_rule(const GroupList& g) {
  return ascii_byte_or_kept(read_digits(group(g, 1), 16), g);
}

bool is_scalar_value(uint32_t cp) { return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF); }


// Named entities of the view, compared case-sensitively: only the few that
// PHP sources use to hide syntax.
std::optional<std::string_view> named_entity(const std::string& name) {
  static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"lt", "<"},    {"gt", ">"},  {"amp", "&"},         {"quot", "\""},
      {"apos", "'"},  {"nbsp", " "}, {"copy", "\u00A9"}, {"reg", "\u00AE"},
  };
  for (const auto& [n, v] : kNames) {
    if (n == name) return v;
  }
  return std::nullopt;
}

bool is_hex_digit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool is_octal_digit(char c) { return c >= '0' && c <= '7'; }
bool is_decimal_digit(char c) { return c >= '0' && c <= '9'; }

// Number of bytes from `at` on that satisfy `pred`, counting no further than
// `cap` + 1 (enough to tell a run that is too long).
template <typename Pred>
std::size_t run_length(std::string_view text, std::size_t at, std::size_t cap, Pred pred) {
  std::size_t i = at;
  while (i < text.size() && i - at <= cap && pred(text[i])) ++i;
  return i - at;
}

// The entity at the "&" at `at`: "&#" and 1 to 7 decimal digits, "&#x" and 1
// to 6 hex digits, or "&" and 1 to 20 word bytes, each closed by ";". None of
// the bodies holds a ";", so a body must run right up to it. Returns the
// entity's length (0 when there is none) and its replacement: the decoded
// character, or the entity as written when the value is no scalar value or
// the name is not one of the view's few names.
std::size_t view_entity(std::string_view text, std::size_t at, std::string& replacement) {
  const std::size_t n = text.size();
  const std::size_t body = at + 1;
  std::optional<uint32_t> cp;
  std::size_t end = 0;
  if (body < n && text[body] == '#') {
    const std::size_t digits = run_length(text, body + 1, 7, is_decimal_digit);
    if (digits >= 1 && digits <= 7 && body + 1 + digits < n && text[body + 1 + digits] == ';') {
      end = body + 1 + digits;
      cp = read_digits(std::string(text.substr(body + 1, digits)), 10);
    } else if (digits == 0 && body + 1 < n && text[body + 1] == 'x') {
      const std::size_t hex = run_length(text, body + 2, 6, is_hex_digit);
      if (hex < 1 || hex > 6 || body + 2 + hex >= n || text[body + 2 + hex] != ';') return 0;
      end = body + 2 + hex;
      cp = read_digits(std::string(text.substr(body + 2, hex)), 16);
    } else {
      return 0;
    }
  } else {
    const std::size_t word = run_length(text, body, 20, detail::is_ident_byte);
    if (word < 1 || word > 20 || body + word >= n || text[body + word] != ';') return 0;
    end = body + word;
    if (const auto v = named_entity(std::string(text.substr(body, word)))) {
      replacement.assign(*v);
      return end + 1 - at;
    }
  }
  const std::size_t len = end + 1 - at;
  if (!cp || !is_scalar_value(*cp)) {
    replacement.assign(text.substr(at, len));
  } else {
    replacement.clear();
    utils::append_utf8(replacement, *cp);
  }
  return len;
}

// Decodes the view's entities in one left-to-right pass; a text whose
// entities all stay as written is left untouched.
void decode_view_entities(std::string& text) {
  const std::string_view in(text);
  std::string out;
  std::string replacement;
  bool changed = false;
  std::size_t copy = 0;
  for (std::size_t i = in.find('&'); i != std::string_view::npos; i = in.find('&', i)) {
    const std::size_t len = view_entity(in, i, replacement);
    if (len == 0) {
      ++i;
      continue;
    }
    if (replacement != in.substr(i, len)) {
      if (!changed) {
        out.reserve(in.size());
        changed = true;
      }
      out.append(in.substr(copy, i - copy));
      out.append(replacement);
      copy = i + len;
    }
    i += len;
  }
  if (!changed) return;
  out.append(in.substr(copy));
  text = std::move(out);
}

// Whether the escape pattern can match anywhere: a backslash with "x" (any
// case) and a hex digit, or with two octal digits. A text without such a
// spot would come back from the regex pass unchanged.
bool may_hold_escape(std::string_view text) {
  for (std::size_t i = text.find('\\'); i != std::string_view::npos && i + 2 < text.size();
       i = text.find('\\', i + 1)) {
    const char a = text[i + 1];
    const char b = text[i + 2];
    if (((a == 'x' || a == 'X') && is_hex_digit(b)) || (is_octal_digit(a) && is_octal_digit(b))) {
      return true;
    }
  }
  return false;
}

// Whether the percent pattern can match: "%" and two hex digits.
bool may_hold_percent(std::string_view text) {
  for (std::size_t i = text.find('%'); i != std::string_view::npos && i + 2 < text.size();
       i = text.find('%', i + 1)) {
    if (is_hex_digit(text[i + 1]) && is_hex_digit(text[i + 2])) return true;
  }
  return false;
}

// One decoding round: chr() calls, escapes, then %XX twice. A pass whose
// pattern cannot match is skipped (it would return its input).
std::string decode_round(std::string text) {
  if (contains(text, "chr(")) quick::replace_all_in_place(kChrPattern, text, chr_rule);
  if (contains(text, "\\") && may_hold_escape(text)) {
    quick::replace_all_in_place(kEscapePattern, text, escape_rule);
  }
  if (contains(text, "%")) {
    if (may_hold_percent(text)) quick::replace_all_in_place(kPercentPattern, text, percent_rule);
    if (may_hold_percent(text)) quick::replace_all_in_place(kPercentPattern, text, percent_rule);
  }
  return text;
}

std::string decode_layers(std::string text) {
  // The cheaper tests first: a backslash or a "%" is often found early.
  if (!contains(text, "\\") && !contains(text, "%") && !contains(text, "chr")) return text;
  for (int i = 0; i < kMaxDecodeIterations; ++i) {
    const std::size_t before = text.size();
    text = decode_round(std::move(text));
    if (text.size() == before) break;
  }
  return text;
}

bool has_adjacent_pass_ws(std::string_view text) {
  utils::ByteFinder finder(text, true, ' ', ' ');
  for (std::size_t i = finder.next(0); i + 1 < text.size(); i = finder.next(i + 1)) {
    if (detail::is_pass_ws(text[i + 1])) return true;
  }
  return false;
}

constexpr std::array<bool, 256> kFuseOperatorTable = [] {
  std::array<bool, 256> t{};
  for (char c : kFuseOperators) t[static_cast<unsigned char>(c)] = true;
  return t;
}();

bool is_fuse_operator(char c) { return kFuseOperatorTable[static_cast<unsigned char>(c)]; }

// One pass looks for all three fillers; the usual text holds none.
void swap_fillers(std::string& text) {
  // Their lead bytes are 0xE5 and above: most text has no such byte at all.
  if (utils::find_byte_at_least(text, 0, 0xE5) == text.size()) return;
  if (!utils::contains_any_bytes(text, {kIdeograph914D, kIdeograph5185, kByteOrderMark})) return;
  utils::replace_every_in_place(text, kIdeograph914D, " ");
  utils::replace_every_in_place(text, kIdeograph5185, " ");
  utils::replace_every_in_place(text, kByteOrderMark, "   ");
}

}  // namespace

namespace {

// The fuse walk from `i` on, with `w` bytes written: the byte-loop form,
// which also ends the block form's walk.
std::size_t fuse_from(std::string& text, std::size_t w, std::size_t i) {
  char* d = text.data();
  const std::size_t n = text.size();
  utils::ByteFinder finder(text, true, '@', '@');
  while (i < n) {
    const std::size_t j0 = finder.next(i);
    utils::compact_span(d, w, i, j0 - i, n);
    w += j0 - i;
    i = j0;
    if (i == n) break;
    if (d[i] == '@') {
      ++i;
      continue;
    }
    // "@" bytes inside a whitespace run go with it: «a @ b» is one run.
    std::size_t j = i + 1;
    while (j < n && (detail::is_pass_ws(d[j]) || d[j] == '@')) ++j;
    // A zero byte is no operator; the space is written either way (w <= i:
    // over a byte already read) and counted only when it stays.
    const bool next_is_op = is_fuse_operator(j < n ? d[j] : '\0');
    const bool last_is_op = is_fuse_operator(w > 0 ? d[w - 1] : '\0');
    d[w] = ' ';
    w += (next_is_op | last_is_op) ? 0 : 1;
    i = j;
  }
  return w;
}

bool is_fuse_skip(char c) { return detail::is_pass_ws(c) || c == '@'; }

#if defined(__SSE2__)
// 64 bytes as the block form of the fuse walk reads them: the bytes with
// whitespace turned into spaces (the rest of the buffer is not read), and one
// bit per byte for whitespace or "@" (`skip`), whitespace and the operators.
struct FuseBlock {
  char spaced[128] = {};
  uint64_t skip = 0;
  uint64_t ws = 0;
  uint64_t op = 0;
};

// Two nibble lookups per byte whose AND has a bit per class: bit 0
// whitespace below 0x10 (TAB..CR), bit 1 SPACE, bit 4 "@", and the operators
// by their high nibble: bit 2 from 0x20 (! # $ % & ( ) , .), bit 3 from 0x30
// (; < = > ?), bit 5 from 0x50 (^ _), bit 6 from 0x70 ({ }). Bytes of 0x80
// and above index zero rows and are in no class.
__attribute__((target("avx2"))) void load_fuse_block_avx2(const char* p, FuseBlock& block) {
  const __m256i low_table = _mm256_setr_epi8(
      18, 4, 0, 4, 4, 4, 4, 0, 4, 5, 1, 73, 13, 73, 44, 40,
      18, 4, 0, 4, 4, 4, 4, 0, 4, 5, 1, 73, 13, 73, 44, 40);
  const __m256i high_table = _mm256_setr_epi8(
      1, 0, 6, 8, 16, 32, 0, 64, 0, 0, 0, 0, 0, 0, 0, 0,
      1, 0, 6, 8, 16, 32, 0, 64, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m256i zero = _mm256_setzero_si256();
  const __m256i space = _mm256_set1_epi8(' ');
  uint64_t skip = 0;
  uint64_t ws = 0;
  uint64_t op = 0;
  for (int k = 0; k < 2; ++k) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * k));
    const __m256i cls = utils::detail::avx2::nibble_classes(v, low_table, high_table);
    const __m256i not_ws = _mm256_cmpeq_epi8(_mm256_and_si256(cls, _mm256_set1_epi8(3)), zero);
    const __m256i not_skip = _mm256_cmpeq_epi8(_mm256_and_si256(cls, _mm256_set1_epi8(19)), zero);
    const __m256i not_op = _mm256_cmpeq_epi8(_mm256_and_si256(cls, _mm256_set1_epi8(108)), zero);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(block.spaced + 32 * k),
                        _mm256_blendv_epi8(space, v, not_ws));
    const int shift = 32 * k;
    ws |= (~utils::detail::avx2::mask32(not_ws) & 0xFFFFFFFFu) << shift;
    skip |= (~utils::detail::avx2::mask32(not_skip) & 0xFFFFFFFFu) << shift;
    op |= (~utils::detail::avx2::mask32(not_op) & 0xFFFFFFFFu) << shift;
  }
  block.skip = skip;
  block.ws = ws;
  block.op = op;
}

// The block form (AVX2). A run of whitespace and "@" bytes that is one byte
// long, the usual case, is decided for a whole block at once: "@" goes, a
// whitespace byte stays as a space unless an operator stands on either side.
// The first longer run of a block is walked byte by byte, and the walk goes
// on as a new block at the byte after it. What stays of a block is gathered
// eight bytes at a time over bytes of the block itself, which the walk has
// read (the output never outruns the input); before a longer run it goes
// through a local buffer, so the bytes after the run stay as they are. The
// last 64 bytes go to the byte loop.
__attribute__((target("avx2"))) std::size_t fuse_blocks_avx2(std::string& text) {
  char* d = text.data();
  const std::size_t n = text.size();
  std::size_t i = 0;
  std::size_t w = 0;
  uint64_t op_before = 0;  // whether the byte before the block is an operator
  FuseBlock block;
  char out[128];
  while (i + 65 <= n) {
    load_fuse_block_avx2(d + i, block);
    const uint64_t after_skip = is_fuse_skip(d[i + 64]) ? 1 : 0;
    const uint64_t after_op = is_fuse_operator(d[i + 64]) ? 1 : 0;
    const uint64_t skip = block.skip;
    const uint64_t long_runs = skip & ((skip << 1) | (skip >> 1) | (after_skip << 63));
    const uint64_t upto = long_runs != 0 ? (long_runs & (~long_runs + 1)) - 1 : ~uint64_t{0};
    const uint64_t op_left = (block.op << 1) | op_before;
    const uint64_t op_right = (block.op >> 1) | (after_op << 63);
    const uint64_t keep = (~skip | (block.ws & ~op_left & ~op_right)) & upto;
    if (long_runs == 0) {
      // Each group's eight bytes land at or below the group's own place: over
      // bytes of this block, which the walk has read.
      w += utils::detail::avx2::gather64(block.spaced, keep, d + w);
      op_before = block.op >> 63;
      i += 64;
      continue;
    }
    const std::size_t o = utils::detail::avx2::gather64(block.spaced, keep, out);
    std::memcpy(d + w, out, o);
    w += o;
    // The run at the first long-run byte, which starts it.
    const unsigned f = static_cast<unsigned>(__builtin_ctzll(long_runs));
    const uint64_t rest = ~(skip >> f);
    std::size_t j;
    bool has_ws;
    if (rest != 0 && f + __builtin_ctzll(rest) < 64) {
      const unsigned len = static_cast<unsigned>(__builtin_ctzll(rest));
      j = i + f + len;
      has_ws = ((block.ws >> f) & ((uint64_t{1} << len) - 1)) != 0;
    } else {
      has_ws = (block.ws >> f) != 0;
      j = i + 64;
      while (j < n && is_fuse_skip(d[j])) {
        has_ws |= d[j] != '@';
        ++j;
      }
    }
    if (has_ws) {
      const bool next_is_op = is_fuse_operator(j < n ? d[j] : '\0');
      const bool last_is_op = is_fuse_operator(w > 0 ? d[w - 1] : '\0');
      d[w] = ' ';
      w += (next_is_op | last_is_op) ? 0 : 1;
    }
    i = j;
    op_before = 0;  // the byte at j is no whitespace: nothing asks
  }
  return fuse_from(text, w, i);
}
#endif

}  // namespace

void detail::fuse_at_ws_ops_in_place(utils::detail::WideForm form, std::string& text) {
  std::size_t w = 0;
#if defined(__SSE2__)
  if (form == utils::detail::WideForm::avx2) {
    w = fuse_blocks_avx2(text);
  } else {
    w = fuse_from(text, 0, 0);
  }
#else
  (void)form;
  w = fuse_from(text, 0, 0);
#endif
  text.resize(w);
}

void fuse_at_ws_ops_in_place(std::string& text) {
  detail::fuse_at_ws_ops_in_place(utils::detail::best_form(), text);
}

std::string fuse_at_ws_ops(std::string_view in) {
  std::string out(in);
  fuse_at_ws_ops_in_place(out);
  return out;
}

std::string collapse_whitespace(std::string_view in) {
  // The pass whitespace set is the normaliser's ASCII whitespace set.
  std::string out(in);
  normalize::collapse_whitespace_fast_in_place(out);
  return out;
}

std::string PhpTokenizer::normalize_for_scanning(std::string_view input) {
  std::string text = normalize(input).take();
  // Plain ASCII needs no UTF-8 repair and holds no filler: one scan decides both.
  if (utils::ascii_prefix_length(text) != text.size()) {
    utils::utf8_lossy_in_place(text);
    swap_fillers(text);
  }
  text = decode_layers(std::move(text));
  fuse_at_ws_ops_in_place(text);
  if (contains(text, "&")) decode_view_entities(text);
  if (utils::may_hold_literal_join(text)) {
    text = deobfuscator::helpers::string_ops::concat_strings_in_content(text);
  }
  utils::replace_every_in_place(text, "<?php", "<?php ");
  if (has_adjacent_pass_ws(text)) normalize::collapse_whitespace_fast_in_place(text);
  return text;
}

}  // namespace tarnwick::scanner::php_tokenizer
