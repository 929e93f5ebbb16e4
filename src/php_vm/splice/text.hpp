#pragma once
// Byte-level helpers shared by the splice scanners, the eval-span finder,
// the capture selection and the source reconstruction (private to php_vm).
//
// Whitespace is tab, LF, FF, CR and space; spacing is the same without FF.
// Literals are PHP string literals: from a quote to the next same quote, a
// backslash inside taking the following byte with it. An unclosed block
// comment makes a scan continue at the last byte of the text.
#include <cstddef>
#include <string_view>

#include "utils/text.hpp"

namespace tarnwick::php_vm::splice {

inline constexpr std::size_t npos = std::string_view::npos;

// PHP's whitespace (no vertical tab).
inline bool is_ws(char c) { return utils::is_php_space(c); }
inline bool is_spacing(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }
inline bool is_ident(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
inline bool is_quote(char c) { return c == '\'' || c == '"'; }
using utils::ascii_lower;

// Whether `word` (lower case) occurs at `pos` of `text`, ASCII case-insensitive.
inline bool starts_with_ci_at(std::string_view text, std::size_t pos, std::string_view word) {
  if (pos > text.size() || text.size() - pos < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (ascii_lower(text[pos + i]) != word[i]) return false;
  }
  return true;
}
inline bool starts_with_at(std::string_view text, std::size_t pos, std::string_view word) {
  return pos <= text.size() && text.substr(pos).starts_with(word);
}

// First position at or after `from` where `word` (lower case) occurs
// ASCII case-insensitively, or npos.
std::size_t find_ci(std::string_view text, std::string_view word, std::size_t from = 0);
// Last position where `word` (lower case) occurs case-insensitively, or npos.
std::size_t rfind_ci(std::string_view text, std::string_view word);

inline std::size_t skip_ws(std::string_view t, std::size_t p) {
  while (p < t.size() && is_ws(t[p])) ++p;
  return p;
}
inline std::string_view ltrim_ws(std::string_view t) { return t.substr(skip_ws(t, 0)); }
inline std::string_view rtrim_ws(std::string_view t) {
  std::size_t n = t.size();
  while (n > 0 && is_ws(t[n - 1])) --n;
  return t.substr(0, n);
}
inline std::string_view trim_ws(std::string_view t) { return rtrim_ws(ltrim_ws(t)); }
inline bool all_ws(std::string_view t) { return skip_ws(t, 0) == t.size(); }

std::size_t count_non_ws(std::string_view t);

// `t[pos]` is a quote: the position after the closing quote, or `end`
// (at most t.size()) when the literal does not close before it.
inline std::size_t skip_literal(std::string_view t, std::size_t pos, std::size_t end) {
  const char q = t[pos];
  std::size_t p = pos + 1;
  while (p < end) {
    const char c = t[p];
    if (c == '\\') {
      p += 2;
      continue;
    }
    if (c == q) return p + 1;
    ++p;
  }
  return end;
}
inline std::size_t skip_literal(std::string_view t, std::size_t pos) {
  return skip_literal(t, pos, t.size());
}

// `t[pos]` is a quote: the position after the closing quote, or npos when
// the literal does not close.
inline std::size_t find_literal_end(std::string_view t, std::size_t pos) {
  const char q = t[pos];
  for (std::size_t p = pos + 1; p < t.size(); ++p) {
    if (t[p] == '\\') {
      ++p;
    } else if (t[p] == q) {
      return p + 1;
    }
  }
  return npos;
}

// `t[pos..]` is "/*": the position after the closing "*/", or the last
// byte of the text when the comment does not close.
inline std::size_t skip_block_comment(std::string_view t, std::size_t pos) {
  const std::size_t close = t.find("*/", pos + 2);
  return close == npos ? t.size() - 1 : close + 2;
}

inline bool at_line_comment(std::string_view t, std::size_t p) {
  return t[p] == '#' || (t[p] == '/' && p + 1 < t.size() && t[p + 1] == '/');
}
inline bool at_block_comment(std::string_view t, std::size_t p) {
  return t[p] == '/' && p + 1 < t.size() && t[p + 1] == '*';
}

}  // namespace tarnwick::php_vm::splice
