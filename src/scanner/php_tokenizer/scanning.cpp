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

#include "deobfuscator/helpers/string_ops.hpp"
#include "pcre2_utils/pcre2_utils.hpp"
#include "scanner/normalize/normalize.hpp"
#include "scanner/php_tokenizer/php_tokenizer.hpp"
#include "scanner/php_tokenizer/tokenizer_internal.hpp"
#include "utils/debug_form.hpp"
#include "utils/text.hpp"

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
  if (!contains(text, "chr") && !contains(text, "\\") && !contains(text, "%")) return text;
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

void fuse_at_ws_ops_in_place(std::string& text) {
  char* d = text.data();
  const std::size_t n = text.size();
  std::size_t w = 0;
  std::size_t i = 0;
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
  text.resize(w);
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
