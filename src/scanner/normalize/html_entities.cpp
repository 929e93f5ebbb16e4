// HTML entity decoding: the repeated, lenient entity pass and the decoding of
// one entity-like run.
//
// The pass is deliberately forgiving, as browsers and PHP sources are: spaces
// may stand inside the run and before the ";", most names match in any letter
// case (they are looked up lower-cased), and whatever is not known stays
// exactly as written. Each round of the pass decodes one level, so
// "&amp;lt;" needs two rounds; the round count is bounded.
#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <string>

#include "scanner/normalize/normalize.hpp"
#include "scanner/normalize/unicode_text.hpp"
#include "utils/text.hpp"

namespace tarnwick::scanner::normalize {
namespace {

struct NamedEntity {
  std::string_view name;
  std::string_view value;  // UTF-8
};

// Looked up with the name lower-cased: the HTML values of these names, plus
// a few plain ASCII spellings of our own (at, dash, dot, eq, hat, ...). nbsp
// is a plain space here, not U+00A0. Sorted by name.
constexpr auto kCaseFoldedEntities = std::to_array<NamedEntity>({
    {"aacute", "\u00E1"}, {"acirc", "\u00E2"},  {"acute", "\u00B4"},  {"aelig", "\u00E6"},
    {"agrave", "\u00E0"}, {"amp", "&"},         {"apos", "'"},        {"aring", "\u00E5"},
    {"ast", "*"},         {"at", "@"},          {"atilde", "\u00E3"}, {"auml", "\u00E4"},
    {"brvbar", "\u00A6"}, {"bsol", "\\"},       {"bull", "\u2022"},   {"ccedil", "\u00E7"},
    {"cedil", "\u00B8"},  {"cent", "\u00A2"},   {"circ", "^"},        {"colon", ":"},
    {"comma", ","},       {"commat", "@"},      {"copy", "\u00A9"},   {"curren", "\u00A4"},
    {"dash", "-"},        {"deg", "\u00B0"},    {"divide", "\u00F7"}, {"dollar", "$"},
    {"dot", "."},         {"eacute", "\u00E9"}, {"ecirc", "\u00EA"},  {"egrave", "\u00E8"},
    {"eq", "="},          {"equals", "="},      {"eth", "\u00F0"},    {"euml", "\u00EB"},
    {"euro", "\u20AC"},   {"excl", "!"},        {"frac12", "\u00BD"}, {"frac14", "\u00BC"},
    {"frac34", "\u00BE"}, {"grave", "`"},       {"gt", ">"},          {"hat", "^"},
    {"hellip", "\u2026"}, {"hyphen", "-"},      {"iacute", "\u00ED"}, {"icirc", "\u00EE"},
    {"iexcl", "\u00A1"},  {"igrave", "\u00EC"}, {"iquest", "\u00BF"}, {"iuml", "\u00EF"},
    {"laquo", "\u00AB"},  {"lbrace", "{"},      {"lbrack", "["},      {"lcub", "{"},
    {"ldquo", "\u201C"},  {"lowbar", "_"},      {"lpar", "("},        {"lsqb", "["},
    {"lsquo", "\u2018"},  {"lt", "<"},          {"macr", "\u00AF"},   {"mdash", "\u2014"},
    {"micro", "\u00B5"},  {"midast", "*"},      {"middot", "\u00B7"}, {"nbsp", " "},
    {"ndash", "\u2013"},  {"newline", "\n"},    {"not", "\u00AC"},    {"ntilde", "\u00F1"},
    {"num", "#"},         {"oacute", "\u00F3"}, {"ocirc", "\u00F4"},  {"ograve", "\u00F2"},
    {"ordf", "\u00AA"},   {"ordm", "\u00BA"},   {"oslash", "\u00F8"}, {"otilde", "\u00F5"},
    {"ouml", "\u00F6"},   {"para", "\u00B6"},   {"percnt", "%"},      {"period", "."},
    {"plus", "+"},        {"plusmn", "\u00B1"}, {"pound", "\u00A3"},  {"quest", "?"},
    {"quot", "\""},       {"raquo", "\u00BB"},  {"rbrace", "}"},      {"rbrack", "]"},
    {"rcub", "}"},        {"rdquo", "\u201D"},  {"reg", "\u00AE"},    {"rpar", ")"},
    {"rsqb", "]"},        {"rsquo", "\u2019"},  {"sect", "\u00A7"},   {"semi", ";"},
    {"shy", "\u00AD"},    {"sol", "/"},         {"sup1", "\u00B9"},   {"sup2", "\u00B2"},
    {"sup3", "\u00B3"},   {"szlig", "\u00DF"},  {"tab", "\t"},        {"thorn", "\u00FE"},
    {"tilde", "~"},       {"times", "\u00D7"},  {"trade", "\u2122"},  {"uacute", "\u00FA"},
    {"ucirc", "\u00FB"},  {"ugrave", "\u00F9"}, {"uml", "\u00A8"},    {"uuml", "\u00FC"},
    {"verbar", "|"},      {"vert", "|"},        {"yacute", "\u00FD"}, {"yen", "\u00A5"},
    {"yuml", "\u00FF"},
});

// Greek letters, looked up exactly as written: all lower case gives the small
// letter, a capital first letter the capital one. Sorted by name (byte order).
constexpr auto kCaseExactEntities = std::to_array<NamedEntity>({
    {"Alpha", "\u0391"},   {"Beta", "\u0392"}, {"Chi", "\u03A7"},   {"Delta", "\u0394"},
    {"Epsilon", "\u0395"}, {"Eta", "\u0397"},  {"Gamma", "\u0393"}, {"Iota", "\u0399"},
    {"Kappa", "\u039A"},   {"Lambda", "\u039B"}, {"Mu", "\u039C"},  {"Nu", "\u039D"},
    {"Omega", "\u03A9"},   {"Omicron", "\u039F"}, {"Phi", "\u03A6"}, {"Pi", "\u03A0"},
    {"Psi", "\u03A8"},     {"Rho", "\u03A1"},  {"Sigma", "\u03A3"}, {"Tau", "\u03A4"},
    {"Theta", "\u0398"},   {"Upsilon", "\u03A5"}, {"Xi", "\u039E"}, {"Zeta", "\u0396"},
    {"alpha", "\u03B1"},   {"beta", "\u03B2"}, {"chi", "\u03C7"},   {"delta", "\u03B4"},
    {"epsilon", "\u03B5"}, {"eta", "\u03B7"},  {"gamma", "\u03B3"}, {"iota", "\u03B9"},
    {"kappa", "\u03BA"},   {"lambda", "\u03BB"}, {"mu", "\u03BC"},  {"nu", "\u03BD"},
    {"omega", "\u03C9"},   {"omicron", "\u03BF"}, {"phi", "\u03C6"}, {"pi", "\u03C0"},
    {"psi", "\u03C8"},     {"rho", "\u03C1"},  {"sigma", "\u03C3"}, {"tau", "\u03C4"},
    {"theta", "\u03B8"},   {"upsilon", "\u03C5"}, {"xi", "\u03BE"}, {"zeta", "\u03B6"},
});

template <std::size_t N>
constexpr bool sorted_by_name(const std::array<NamedEntity, N>& table) {
  for (std::size_t i = 1; i < N; ++i) {
    if (!(table[i - 1].name < table[i].name)) return false;
  }
  return true;
}
static_assert(sorted_by_name(kCaseFoldedEntities), "entity names must stay sorted");
static_assert(sorted_by_name(kCaseExactEntities), "entity names must stay sorted");

// Byte order of two short names, compared inline (the names are a few
// bytes long: a library call per probe would cost more than the compare).
bool name_less(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
  }
  return a.size() < b.size();
}

template <std::size_t N>
std::optional<std::string_view> lookup(const std::array<NamedEntity, N>& table,
                                       std::string_view name) {
  const auto it = std::lower_bound(
      table.begin(), table.end(), name,
      [](const NamedEntity& e, std::string_view n) { return name_less(e.name, n); });
  if (it == table.end() || it->name != name) return std::nullopt;
  return it->value;
}

// Reads digits of the given base as an unsigned 32-bit number; a leading "+"
// has already been dropped. Any bad digit or overflow gives nothing.
std::optional<uint32_t> read_u32(std::string_view digits, int base) {
  if (digits.empty()) return std::nullopt;
  uint32_t value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

bool is_scalar_value(uint32_t cp) { return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF); }

// A numeric body after its "#" or "#x": trimmed, an optional "+", digits.
std::optional<std::string> decode_numeric(std::string_view rest, int base) {
  rest = detail::trim_white_space(rest);
  if (rest.empty() || rest == "+" || rest == "-") return std::nullopt;
  if (rest.front() == '+') rest.remove_prefix(1);
  // from_chars would accept a "-" for signed types only; for unsigned it is a
  // bad digit, which is what we want. It also rejects "0x" prefixes.
  const auto value = read_u32(rest, base);
  if (!value || !is_scalar_value(*value)) return std::nullopt;
  std::string out;
  detail::append_utf8(out, *value);
  return out;
}

// The lower-case form the case-folded names are looked up by: an ASCII
// body (as every entity-like run is) is lowered byte by byte into `buffer`.
std::string_view lowered_name(std::string_view body, std::span<char, 32> buffer,
                              std::string& fallback) {
  const bool ascii = body.size() <= buffer.size() &&
                     std::all_of(body.begin(), body.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!ascii) {
    fallback = utils::unicode_lower(body);
    return fallback;
  }
  for (std::size_t i = 0; i < body.size(); ++i) buffer[i] = detail::ascii_lower(body[i]);
  return {buffer.data(), body.size()};
}

std::optional<std::string> decode_named(std::string_view body) {
  std::array<char, 32> buffer;
  std::string fallback;
  if (const auto v = lookup(kCaseFoldedEntities, lowered_name(body, buffer, fallback))) {
    return std::string(*v);
  }
  if (const auto v = lookup(kCaseExactEntities, body)) return std::string(*v);
  return std::nullopt;
}

std::optional<std::string> decode_entity_body(std::string_view body) {
  if (body.size() >= 2 && body[0] == '#' && (body[1] == 'x' || body[1] == 'X')) {
    return decode_numeric(body.substr(2), 16);
  }
  if (!body.empty() && body[0] == '#') return decode_numeric(body.substr(1), 10);
  return decode_named(body);
}

// The bytes an entity-like run may hold: "#", ASCII word bytes and spaces.
bool is_entity_run_byte(char c) {
  return c == '#' || c == ' ' || c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
         (c >= 'A' && c <= 'Z');
}

// Length of the entity-like run that starts at the "&" at `at`, or 0: "&",
// 2 to 20 run bytes, at most two more spaces, then ";". Since ";" is no run
// byte, the ";" can only follow the whole run; a run of 21 or 22 bytes
// qualifies when the bytes past the 20th are spaces.
std::size_t entity_run_length(std::string_view text, std::size_t at) {
  constexpr std::size_t kMaxRun = 20;
  constexpr std::size_t kMaxTrailingSpaces = 2;
  const std::size_t begin = at + 1;
  std::size_t end = begin;
  while (end < text.size() && end - begin <= kMaxRun + kMaxTrailingSpaces &&
         is_entity_run_byte(text[end])) {
    ++end;
  }
  const std::size_t run = end - begin;
  if (run < 2 || run > kMaxRun + kMaxTrailingSpaces) return 0;
  if (end >= text.size() || text[end] != ';') return 0;
  for (std::size_t i = begin + kMaxRun; i < end; ++i) {
    if (text[i] != ' ') return 0;
  }
  return run + 2;
}

std::string replace_entity_text(std::string_view whole) {
  const std::string_view match = detail::trim_white_space(whole);
  if (detail::ascii_iequals(match, "&nbsp;")) return " ";
  return decode_single_entity(match);
}

// One round of the pass over `in`, left to right over non-overlapping runs.
// Returns false, leaving `out` unspecified, when no run decodes to anything
// other than itself; otherwise `out` holds the round's text.
bool entity_round(std::string_view in, std::string& out) {
  bool changed = false;
  std::size_t copy = 0;
  for (std::size_t i = in.find('&'); i != std::string_view::npos; i = in.find('&', i)) {
    const std::size_t len = entity_run_length(in, i);
    if (len == 0) {
      ++i;
      continue;
    }
    const std::string_view whole = in.substr(i, len);
    const std::string decoded = replace_entity_text(whole);
    if (decoded != whole) {
      if (!changed) {
        out.clear();
        out.reserve(in.size());
        changed = true;
      }
      out.append(in.substr(copy, i - copy));
      out.append(decoded);
      copy = i + len;
    }
    i += len;
  }
  if (changed) out.append(in.substr(copy));
  return changed;
}

}  // namespace

std::string decode_single_entity(std::string_view text) {
  const std::string_view s = detail::trim_white_space(text);
  if (s.size() < 2 || s.front() != '&' || s.back() != ';') return std::string(text);
  const std::string_view body = detail::trim_white_space(s.substr(1, s.size() - 2));
  if (auto decoded = decode_entity_body(body)) return std::move(*decoded);
  return std::string(text);
}

void decode_html_entities_in_place(std::string& current) {
  if (current.find('&') == std::string::npos) return;
  std::string next;
  for (int round = 0; round < kMaxEntityRounds; ++round) {
    if (current.find('&') == std::string::npos || current.find(';') == std::string::npos) break;
    if (!entity_round(current, next) || next == current) break;
    current.swap(next);
  }
}

std::string decode_html_entities(std::string_view text) {
  std::string current(text);
  decode_html_entities_in_place(current);
  return current;
}

}  // namespace tarnwick::scanner::normalize
