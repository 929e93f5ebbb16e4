// The PHP-like text normaliser: the fixed main chain and its decoder passes.
//
// Design note. Every pass is a pure function of its text. Each decoder first
// looks for its trigger byte and returns a plain copy without touching the
// pattern cache when the trigger is absent; the main chain adds finer
// triggers of its own, so most clean content passes with a handful of byte
// scans. The regex passes run through the per-thread quick API (caseless,
// multi-line, dot-all, byte mode) and keep PCRE2's semantics for a failed
// match: the replacements so far stay and the rest is copied unchanged.
//
// The chr() and escape rules here read values as Latin-1 characters (233
// gives "é" in UTF-8). The PHP token normaliser has look-alike rules that
// accept ASCII only and keep everything else; the two are kept apart on
// purpose.
#include <charconv>
#include <string>

#include "deobfuscator/helpers/string_ops.hpp"
#include "pcre2_utils/pcre2_utils.hpp"
#include "scanner/normalize/confusables.hpp"
#include "scanner/normalize/normalize.hpp"
#include "scanner/normalize/unicode_text.hpp"
#include "utils/debug_form.hpp"
#include "utils/text.hpp"

namespace tarnwick::scanner::normalize {
namespace {

namespace quick = pcre2_utils::quick;
using pcre2_utils::GroupList;

constexpr std::string_view kChrPattern = R"((?i)\bchr\s*\(\s*([0-9a-fA-FxX^]+)\s*\))";
constexpr std::string_view kEscapePattern = R"(\\x([a-fA-F0-9]{1,2})|\\([0-7]{2,3}))";
constexpr std::string_view kPercentPattern = "%([0-9a-fA-F]{2})";
constexpr std::string_view kConcatPattern = R"((?si)['"]\s*?[+.]+\s*?['"])";
constexpr std::string_view kSpacedOpenTagPattern = R"((?i)<\?\s*p\s*h\s*p)";
constexpr std::string_view kGlobalsPattern =
    R"(\$\{\$\{"GLOBALS"\}\[["'](\w+)["']\]\}|\$\{"GLOBALS"\}\[["'](\w+)["']\]|\$GLOBALS\[["'](\w+)["']\])";

// Characters that obfuscators plant as invisible fillers: two CJK ideographs
// and the byte-order mark, swapped for spaces before anything else runs.
constexpr std::string_view kIdeograph914D = "\xE9\x85\x8D";
constexpr std::string_view kIdeograph5185 = "\xE5\x86\x85";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

bool contains(std::string_view text, std::string_view needle) {
  return utils::contains_bytes(text, needle);
}
bool contains(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

const std::string& group(const GroupList& g, std::size_t i) {
  static const std::string kEmpty;
  return (i < g.size() && g[i]) ? *g[i] : kEmpty;
}
bool has_group(const GroupList& g, std::size_t i) { return i < g.size() && g[i].has_value(); }

std::string code_point_text(char32_t cp) {
  std::string out;
  detail::append_utf8(out, cp);
  return out;
}

// Reads a signed 64-bit number in `base` with an optional sign, the way
// PHP-ish code writes it; nothing on a bad digit, no digits or overflow.
std::optional<int64_t> read_signed(std::string_view s, int base) {
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;
  const uint64_t limit = negative ? (uint64_t{1} << 63) : (uint64_t{1} << 63) - 1;
  uint64_t value = 0;
  for (char c : s) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'z') digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'Z') digit = c - 'A' + 10;
    if (digit < 0 || digit >= base) return std::nullopt;
    if (value > (limit - static_cast<uint64_t>(digit)) / static_cast<uint64_t>(base)) {
      return std::nullopt;
    }
    value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
  }
  // Two's-complement negation in unsigned arithmetic covers INT64_MIN too.
  return negative ? static_cast<int64_t>(~value + 1) : static_cast<int64_t>(value);
}

// Step 1 of the chains. One pass looks for all three fillers; the usual
// text, which holds none, is not touched.
void swap_fillers_if_any(std::string& text) {
  // Their lead bytes are 0xE5 and above: most text has no such byte at all.
  if (utils::find_byte_at_least(text, 0, 0xE5) == text.size()) return;
  if (!utils::contains_any_bytes(text, {kIdeograph914D, kIdeograph5185, kByteOrderMark})) return;
  utils::replace_every_in_place(text, kIdeograph914D, " ");
  utils::replace_every_in_place(text, kIdeograph5185, " ");
  utils::replace_every_in_place(text, kByteOrderMark, "   ");
}

std::string chr_replacement(const GroupList& g) {
  const std::string& arg = group(g, 1);
  const int64_t v = contains(arg, '^') ? compute_xor_expression(arg) : parse_php_int(arg);
  if (v < 1 || v > 255) return "'?'";
  return "'" + code_point_text(static_cast<char32_t>(v)) + "'";
}

// The digits of a group already matched the pattern's class; a failed read
// can only come from a damaged group and gives nothing.
std::optional<unsigned> read_digits(const std::string& digits, int base) {
  unsigned value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return value;
}

std::string escape_replacement(const GroupList& g) {
  const bool hex = has_group(g, 1);
  const auto value = hex ? read_digits(group(g, 1), 16) : read_digits(group(g, 2), 8);
  if (!value || *value > 0xFF) return "?";
  return code_point_text(static_cast<char32_t>(*value));
}

std::string percent_replacement(const GroupList& g) {
  const auto value = read_digits(group(g, 1), 16);
  if (!value) return "?";
  return code_point_text(static_cast<char32_t>(*value));
}

std::string globals_replacement(const GroupList& g) {
  for (std::size_t i = 1; i <= 3; ++i) {
    if (has_group(g, i)) return "$" + group(g, i);
  }
  return group(g, 0);
}

// Step 5 of the main chain: the whitespace pass may eat a final line break,
// which line-oriented signatures rely on; put it back.
void collapse_keeping_final_break(std::string& text) {
  if (text.empty()) return;
  const char last = text.back();
  collapse_and_normalize_in_place(text);
  if ((last == '\n' || last == '\r') && (text.empty() || text.back() != last)) {
    text.push_back(last);
  }
}

bool has_hex_escape_trigger(std::string_view text) {
  for (std::size_t i = text.find('\\'); i != std::string_view::npos && i + 1 < text.size();
       i = text.find('\\', i + 1)) {
    const char n = text[i + 1];
    if (n == 'x' || n == 'X' || (n >= '0' && n <= '7')) return true;
  }
  return false;
}

bool is_hex_digit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool has_percent_escape_trigger(std::string_view text) {
  for (std::size_t i = text.find('%'); i != std::string_view::npos && i + 2 < text.size();
       i = text.find('%', i + 1)) {
    if (is_hex_digit(text[i + 1]) && is_hex_digit(text[i + 2])) return true;
  }
  return false;
}

// "chr" in any letter case.
bool has_chr_trigger(std::string_view text) { return detail::ascii_icontains(text, "chr"); }

bool has_quote(std::string_view text) { return contains(text, '\'') || contains(text, '"'); }

void fix_open_tags(std::string& text) {
  text = quick::replace_all_str(kSpacedOpenTagPattern, text, "<?php");
  utils::replace_every_in_place(text, "<?php", "<?php ");
}

// Unicode whitespace trimmed at both ends, in place.
void trim_in_place(std::string& text) {
  const std::string_view kept = detail::trim_white_space(text);
  if (kept.size() == text.size()) return;
  const std::size_t begin = static_cast<std::size_t>(kept.data() - text.data());
  text.resize(begin + kept.size());
  text.erase(0, begin);
}

}  // namespace

int64_t parse_php_int(std::string_view text) {
  const std::string_view t = detail::trim_white_space(text);
  if (t.empty()) return 0;
  std::optional<int64_t> value;
  if (t.size() > 1 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
    value = read_signed(t.substr(2), 16);
  } else if (t.size() > 1 && t[0] == '0') {
    value = read_signed(t, 8);
  } else {
    value = read_signed(t, 10);
  }
  return value.value_or(0);
}

int64_t compute_xor_expression(std::string_view text) {
  int64_t acc = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t caret = text.find('^', start);
    const std::string_view part = text.substr(start, caret == std::string_view::npos
                                                          ? std::string_view::npos
                                                          : caret - start);
    acc ^= parse_php_int(detail::trim_white_space(part));
    if (caret == std::string_view::npos) break;
    start = caret + 1;
  }
  return acc;
}

// The three decoding steps work on the text itself: a text the pattern
// does not match is neither copied nor touched.
void decode_chr_calls_in_place(std::string& text) {
  if (!contains(text, 'c') && !contains(text, 'C')) return;
  quick::replace_all_in_place(kChrPattern, text, chr_replacement);
}

void decode_escape_sequences_in_place(std::string& text) {
  if (!contains(text, '\\')) return;
  quick::replace_all_in_place(kEscapePattern, text, escape_replacement);
}

void url_decode_in_place(std::string& text) {
  if (!contains(text, '%')) return;
  quick::replace_all_in_place(kPercentPattern, text, percent_replacement);
  quick::replace_all_in_place(kPercentPattern, text, percent_replacement);
}

std::string decode_chr_calls(std::string_view text) {
  std::string out(text);
  decode_chr_calls_in_place(out);
  return out;
}

std::string decode_escape_sequences(std::string_view text) {
  std::string out(text);
  decode_escape_sequences_in_place(out);
  return out;
}

std::string url_decode_content(std::string_view text) {
  std::string out(text);
  url_decode_in_place(out);
  return out;
}

std::string remove_string_concat(std::string_view text) {
  std::string current(text);
  if (!contains(current, '.') && !contains(current, '+')) return current;
  // A quote, whitespace, "." or "+" and a quote must stand together for the
  // pattern to match at all; one byte walk rules most texts out before the
  // pattern engine runs over them.
  if (!utils::may_hold_literal_join(current)) return current;
  for (int round = 0; round < kMaxConcatRounds; ++round) {
    std::string next = quick::replace_all_str(kConcatPattern, current, "");
    if (next == current) break;
    current = std::move(next);
  }
  return current;
}

// The two open-tag steps of the PHP chain in one pass: every "<?php" gains
// a space, and where a space already followed, the doubled pair is taken
// back. Together: a space goes after each "<?php" not already followed by
// one, and a text where every tag has its space is left as it is.
void space_after_open_tags(std::string& s) {
  constexpr std::string_view kTag = "<?php";
  const auto needs_space = [&](std::size_t at) {
    const std::size_t after = at + kTag.size();
    return after >= s.size() || s[after] != ' ';
  };
  std::size_t hit = utils::find_bytes(s, kTag, 0);
  while (hit != std::string_view::npos && !needs_space(hit)) {
    hit = utils::find_bytes(s, kTag, hit + kTag.size());
  }
  if (hit == std::string_view::npos) return;
  std::string out;
  out.reserve(s.size() + s.size() / 64 + 1);
  std::size_t copy = 0;
  for (; hit != std::string_view::npos; hit = utils::find_bytes(s, kTag, hit + kTag.size())) {
    if (!needs_space(hit)) continue;
    const std::size_t after = hit + kTag.size();
    out.append(s, copy, after - copy);
    out.push_back(' ');
    copy = after;
  }
  out.append(s, copy, std::string::npos);
  s = std::move(out);
}

std::string normalize_like_php(std::string_view input) {
  return normalize_like_php_owned(std::string(input));
}

std::string normalize_like_php_owned(std::string text) {
  swap_fillers_if_any(text);
  if (has_chr_trigger(text)) decode_chr_calls_in_place(text);
  if (has_hex_escape_trigger(text)) decode_escape_sequences_in_place(text);
  if (has_percent_escape_trigger(text)) url_decode_in_place(text);
  collapse_keeping_final_break(text);
  if (contains(text, '&')) decode_html_entities_in_place(text);
  if ((contains(text, '.') || contains(text, '+')) && has_quote(text)) {
    text = remove_string_concat(text);
  }
  // The title step can only change a text that holds a title element.
  if (contains(text, '<') && detail::ascii_icontains(text, "<title")) {
    text = detail::fold_titles_in_main_chain(text);
  }
  if (contains(text, "<?")) fix_open_tags(text);
  if (contains(text, '\xC2')) utils::replace_every_in_place(text, kNoBreakSpace, "  ");
  collapse_whitespace_fast_in_place(text);
  trim_in_place(text);
  return text;
}

std::string normalize_regex_based(std::string_view input) {
  std::string text(input);
  swap_fillers_if_any(text);
  decode_chr_calls_in_place(text);
  decode_escape_sequences_in_place(text);
  url_decode_in_place(text);
  decode_html_entities_in_place(text);
  collapse_and_normalize_in_place(text);
  return text;
}

std::string normalize_deobfuscated_content(std::string_view bytes) {
  std::string text = normalize_regex_based(utils::utf8_lossy(bytes));
  text = deobfuscator::helpers::string_ops::concat_strings_in_content(text);
  if (!contains(text, "GLOBALS")) return text;
  return quick::replace_all(kGlobalsPattern, text, globals_replacement);
}

}  // namespace tarnwick::scanner::normalize
