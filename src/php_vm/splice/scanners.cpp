// The splice scanners. Each is one forward pass (a few are two) over its
// input; every lookahead from a candidate covers bytes that the main pass
// then skips or that no other candidate's lookahead covers, so the work stays
// linear even on text made of nothing but candidates.
#include "php_vm/splice/scanners.hpp"

#include <algorithm>
#include <array>

#include "php_vm/splice/text.hpp"

namespace tarnwick::php_vm {

using namespace splice;

namespace splice {

// The word is expected in lower case, since first_upper is derived from a lower-case letter. The
// first-byte test limits the full comparison to positions that can match.
std::size_t find_ci(std::string_view text, std::string_view word, std::size_t from) {
  if (word.empty()) return from <= text.size() ? from : npos;
  const char first_lower = word[0];
  const char first_upper =
      (first_lower >= 'a' && first_lower <= 'z') ? static_cast<char>(first_lower - 32) : first_lower;
  for (std::size_t p = from; p < text.size() && text.size() - p >= word.size(); ++p) {
    const char c = text[p];
    if ((c == first_lower || c == first_upper) && starts_with_ci_at(text, p, word)) return p;
  }
  return npos;
}

std::size_t rfind_ci(std::string_view text, std::string_view word) {
  if (text.size() < word.size()) return npos;
  // Counts down through 0 with an unsigned index: for 20 bytes of text and a word of 14, p runs
  // from 6 to 0. The size test above keeps the start from wrapping.
  for (std::size_t p = text.size() - word.size() + 1; p-- > 0;) {
    if (starts_with_ci_at(text, p, word)) return p;
  }
  return npos;
}

std::size_t count_non_ws(std::string_view t) {
  return static_cast<std::size_t>(std::count_if(t.begin(), t.end(), [](char c) { return !is_ws(c); }));
}

}  // namespace splice

namespace {

// Counts non-whitespace bytes from `p` to the end, stopping once the count
// passes `cap`.
std::size_t count_non_ws_capped(std::string_view t, std::size_t p, std::size_t cap) {
  std::size_t n = 0;
  for (; p < t.size() && n <= cap; ++p) {
    if (!is_ws(t[p])) ++n;
  }
  return n;
}

// From `p` (an identifier run may start there): the position after the run.
std::size_t skip_ident(std::string_view t, std::size_t p) {
  while (p < t.size() && is_ident(t[p])) ++p;
  return p;
}

// At `p`: "function" + block, or "$name=" [ws] "function" + block. The
// position after it, or npos.
std::size_t skip_function_definition(std::string_view t, std::size_t p) {
  // p must be below t.size(), as t[q] is read without a test. Whitespace is allowed after the "="
  // but not before it.
  std::size_t q = p;
  if (t[q] == '$') {
    q = skip_ident(t, q + 1);
    if (q >= t.size() || t[q] != '=') return npos;
    q = skip_ws(t, q + 1);
  }
  if (!starts_with_ci_at(t, q, "function")) return npos;
  // The scan starts behind the 8 bytes of "function"; skip_brace_block passes over a name and
  // parameter list and gives up at a ";" or "?>" before the "{".
  const BraceBlock block = skip_brace_block(t, t.size(), q + 8);
  return block.found ? block.end : npos;
}

// Whitespace and function definitions from `p`; where the run stops.
std::size_t skip_function_run(std::string_view t, std::size_t p) {
  while (p < t.size()) {
    if (is_ws(t[p])) {
      ++p;
      continue;
    }
    const std::size_t after = skip_function_definition(t, p);
    if (after == npos) break;
    p = after;
  }
  return p;
}

// The "$name=value;" assignment at `p` with a value of 0, null or a quoted
// literal: the position after it, or npos.
std::size_t skip_trivial_assignment(std::string_view t, std::size_t p) {
  // p must be below t.size(). No whitespace is accepted around the "=", and the ";" is optional:
  // for "$a=0;" the result is p + 5, for "$a=7;" it is npos.
  if (t[p] != '$') return npos;
  std::size_t q = skip_ident(t, p + 1);
  if (q >= t.size() || t[q] != '=') return npos;
  ++q;
  if (q < t.size() && t[q] == '0') {
    ++q;
  } else if (starts_with_ci_at(t, q, "null")) {
    q += 4;
  } else if (q < t.size() && is_quote(t[q])) {
    q = skip_literal(t, q);
  } else {
    return npos;
  }
  if (q < t.size() && t[q] == ';') ++q;
  return q;
}

// `t[open]` is "(": the position after its matching ")" (parentheses counted
// outside literals), or the end of the text when it does not close.
std::size_t skip_paren_group(std::string_view t, std::size_t open) {
  // Starting on the "(" makes the depth 1 before a ")" can be met, so the unsigned count does not
  // wrap.
  std::size_t depth = 0;
  std::size_t p = open;
  while (p < t.size()) {
    const char c = t[p];
    if (is_quote(c)) {
      p = skip_literal(t, p);
      continue;
    }
    if (c == '(') ++depth;
    if (c == ')' && --depth == 0) return p + 1;
    ++p;
  }
  return t.size();
}

std::size_t skip_spacing_and_semicolons(std::string_view t, std::size_t p) {
  while (p < t.size() && (is_spacing(t[p]) || t[p] == ';')) ++p;
  return p;
}

std::size_t skip_ws_and_semicolons(std::string_view t, std::size_t p) {
  while (p < t.size() && (is_ws(t[p]) || t[p] == ';')) ++p;
  return p;
}

}  // namespace

// An open tag at the very start is stepped over; other text is scanned from its first byte.
// Literals and comments are skipped whole, so a "?>" inside them is not reported.
std::optional<std::size_t> find_top_level_close_tag(std::string_view text) {
  std::size_t p = text.starts_with("<?php") ? 5 : text.starts_with("<?") ? 2 : 0;
  while (p < text.size()) {
    const char c = text[p];
    if (is_quote(c)) {
      p = skip_literal(text, p);
    } else if (at_block_comment(text, p)) {
      p = skip_block_comment(text, p);
    } else if (at_line_comment(text, p)) {
      p = text.find('\n', p);
      if (p == npos) return std::nullopt;
    } else if (c == '?' && p + 1 < text.size() && text[p + 1] == '>') {
      return p;
    } else {
      ++p;
    }
  }
  return std::nullopt;
}

// Finds the first "{" from pos and the "}" that balances it, ignoring braces in literals. The end
// takes in following whitespace and one ";": for "f(){a;} ;x" it is 9, the position of "x". An
// unclosed block counts as not found.
BraceBlock skip_brace_block(std::string_view text, std::size_t end, std::size_t pos) {
  end = std::min(end, text.size());
  for (std::size_t p = pos; p < end; ++p) {
    const char c = text[p];
    if (c == ';') return {};
    if (c == '?' && p + 1 < end && text[p + 1] == '>') return {};
    if (c != '{') continue;
    std::size_t depth = 0;
    std::size_t q = p;
    while (q < end) {
      const char b = text[q];
      if (is_quote(b)) {
        q = skip_literal(text, q, end);
        continue;
      }
      if (b == '{') ++depth;
      if (b == '}' && --depth == 0) break;
      ++q;
    }
    if (q >= end) return {};
    ++q;
    while (q < end && is_ws(text[q])) ++q;
    if (q < end && text[q] == ';') ++q;
    return {true, q};
  }
  return {};
}

std::string strip_block_comments(std::string_view text) {
  // The starting state is judged from the text: a leading tag or the absence of "<" means code,
  // and other text counts as markup until the first "<?". A leading "?>" counts as code so that
  // the loop sees it close the code.
  bool php = text.starts_with("?>") || text.starts_with("<?") ||
             text.find('<') == std::string_view::npos;
  std::string out;
  out.reserve(text.size());
  std::size_t p = 0;
  while (p < text.size()) {
    if (at_block_comment(text, p)) {
      // An unclosed comment leaves the last byte, which is examined as usual.
      p = skip_block_comment(text, p);
      continue;
    }
    const char c = text[p];
    if (php) {
      if (c == '?' && p + 1 < text.size() && text[p + 1] == '>') {
        out.append("?>");
        php = false;
        p += 2;
        continue;
      }
      if (is_quote(c)) {
        const std::size_t e = skip_literal(text, p);
        out.append(text.substr(p, e - p));
        p = e;
        continue;
      }
      if (c == '/' && p + 1 < text.size() && text[p + 1] == '/') {
        p = text.find('\n', p);
        if (p == npos) break;
        continue;  // the line feed is copied as an ordinary byte
      }
      if (c == '#') {
        std::size_t q = p;
        while (q < text.size() && text[q] != '\n' &&
               !(text[q] == '?' && q + 1 < text.size() && text[q + 1] == '>')) {
          ++q;
        }
        if (q >= text.size()) break;
        p = q;  // the terminator is handled (copied) next
        continue;
      }
    } else if (c == '<' && p + 1 < text.size() && text[p + 1] == '?') {
      out.append("<?");
      php = true;
      p += 2;
      continue;
    }
    out.push_back(c);
    ++p;
  }
  return out;
}

// The last ";" outside literals is the anchor, and nothing but whitespace may stand between it and
// the comment: "f(); // done" gives "// done", while "f(); g() // done" gives nothing.
std::optional<std::string> find_trailing_comment(std::string_view text) {
  std::size_t last_semicolon = npos;
  std::size_t p = 0;
  while (p < text.size()) {
    if (is_quote(text[p])) {
      p = skip_literal(text, p);
      continue;
    }
    if (text[p] == ';') last_semicolon = p;
    ++p;
  }
  if (last_semicolon == npos) return std::nullopt;
  const std::size_t q = skip_ws(text, last_semicolon + 1);
  if (q >= text.size() || !at_line_comment(text, q)) return std::nullopt;
  std::size_t e = q;
  while (e < text.size() && text[e] != '\n' && text[e] != '\r') ++e;
  return std::string(text.substr(q, e - q));
}

bool has_meaningful_suffix(std::string_view text) {
  std::string_view s = trim_ws(text);
  if (s.empty() || s == "?>" || s.front() == '}') return false;
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ')' || s[i] == ',' || s[i] == ';')) ++i;
  std::string_view r = s.substr(skip_ws(s, i));
  if (r.ends_with("?>")) r = rtrim_ws(r.substr(0, r.size() - 2));
  std::size_t count = 0;
  std::size_t p = 0;
  while (p < r.size()) {
    const char c = r[p];
    if (is_ws(c)) {
      ++p;
      continue;
    }
    const bool hash_comment = c == '#' && (p == 0 || r[p - 1] != '$');
    if (hash_comment || (c == '/' && p + 1 < r.size() && r[p + 1] == '/')) {
      p = r.find('\n', p);
      if (p == npos) break;
      continue;
    }
    if (at_block_comment(r, p)) {
      p = skip_block_comment(r, p);
      continue;
    }
    ++count;
    ++p;
  }
  // splice_without_span passes text that begins with "?>", and those two bytes count. "?> Hello,
  // world!" has 14 counted bytes and is not enough; one more byte makes it 15, which is.
  return count > 14;
}

// Looks for a ";" or "}" outside literals and comments, steps over whitespace and comments, and
// tests for one of the tokens. The first place with enough text behind it wins. The offset
// returned is that of the token, so the comments before it are left out.
std::optional<std::size_t> find_clean_code_suffix(std::string_view text) {
  static constexpr std::array<std::string_view, 7> kTokens = {
      "define(", "defined(", "require_once", "require(", "include_once", "include(", "global "};
  // A section must hold more than this many non-whitespace bytes.
  constexpr std::size_t kMinSectionBytes = 19;
  std::size_t p = 0;
  while (p < text.size()) {
    const char c = text[p];
    if (is_quote(c)) {
      p = skip_literal(text, p);
      continue;
    }
    if (at_line_comment(text, p)) {
      p = text.find('\n', p);
      if (p == npos) return std::nullopt;
      continue;
    }
    if (at_block_comment(text, p)) {
      p = skip_block_comment(text, p);
      continue;
    }
    if (c == ';' || c == '}') {
      std::size_t q = p + 1;
      // Set when a line comment runs to the end of the text. q is npos then and must not be used
      // as an index.
      bool dropped = false;
      while (true) {
        q = skip_ws(text, q);
        if (q >= text.size()) break;
        if (at_block_comment(text, q)) {
          q = skip_block_comment(text, q);
        } else if (at_line_comment(text, q)) {
          q = text.find('\n', q);
          if (q == npos) {
            dropped = true;
            break;
          }
        } else {
          break;
        }
      }
      if (!dropped && q < text.size()) {
        const char before = text[q - 1];
        const bool boundary = !is_ident(before) && before != '$';
        for (std::string_view token : kTokens) {
          if (!starts_with_at(text, q, token)) continue;
          // At least 20 non-whitespace bytes are needed from the token on: "define('A',1);" has 14
          // and is passed over when nothing follows it.
          if (boundary && count_non_ws_capped(text, q, kMinSectionBytes) > kMinSectionBytes) {
            return q;
          }
          break;
        }
      }
    }
    ++p;
  }
  return std::nullopt;
}

std::optional<std::string_view> find_pre_close_statement(std::string_view text) {
  // A die or exit counts only among the last this many bytes.
  constexpr std::size_t kWindow = 30;
  const std::size_t n = text.size();
  if (n < 4) return std::nullopt;
  for (std::size_t p = n - std::min(n, kWindow); p <= n - 4; ++p) {
    if (!starts_with_ci_at(text, p, "die") && !starts_with_ci_at(text, p, "exit")) continue;
    if (p > 0 && is_ident(text[p - 1])) continue;
    std::size_t start = 0;
    // Goes back to the end of the previous statement or block, so that a condition in front of the
    // word comes along: "a(); if(!$x) die();" gives " if(!$x) die();". The walk happens once, as
    // the first hit returns.
    for (std::size_t b = p; b-- > 0;) {
      if (text[b] == ';' || text[b] == '}') {
        start = b + 1;
        break;
      }
    }
    return text.substr(start);
  }
  return std::nullopt;
}

// Strips trivial assignments, then eval calls that lead up to a __halt_compiler, then function
// definitions. When nothing applies, the text comes back with its leading whitespace; otherwise
// the result is a suffix of it. "$a=0;$b='x'; echo 1;" leaves "echo 1;".
std::string_view strip_obfuscation_cleanup(std::string_view text) {
  const std::size_t start = skip_ws(text, 0);
  if (start == text.size()) return text;
  // Assignments of 0, null or a literal, with spacing between them.
  std::size_t p = start;
  while (p < text.size()) {
    if (is_spacing(text[p])) {
      ++p;
      continue;
    }
    const std::size_t after = skip_trivial_assignment(text, p);
    if (after == npos) break;
    p = after;
  }
  // cut is the confirmed position and q runs ahead of it. Unless __halt_compiler turns up behind
  // the eval calls, q is given up and the calls stay in the result.
  std::size_t cut = p;
  // eval(...) calls count only when __halt_compiler follows them.
  std::size_t q = skip_spacing_and_semicolons(text, cut);
  bool met_eval = false;
  while (starts_with_at(text, q, "eval(")) {
    met_eval = true;
    q = skip_paren_group(text, q + 4);
    if (q < text.size() && text[q] == ';') ++q;
    q = skip_spacing_and_semicolons(text, q);
  }
  if (met_eval) {
    const std::size_t k = skip_ws(text, q);
    if (starts_with_at(text, k, "__halt_compiler")) cut = k;
  }
  p = skip_function_run(text, cut);
  if (p == start) return text;
  return text.substr(p);
}

// Runs the cleanup first, then tests what is left in order: a halt with data behind it, a leading
// ")", a short return that closes a block, a lone "}". Text that fits none comes back as the
// cleanup left it.
std::string_view strip_obfuscation_wrapper(std::string_view text) {
  const std::string_view c = strip_obfuscation_cleanup(text);
  if (all_ws(c)) return c;
  const std::size_t q_off = skip_ws(c, 0);
  const std::string_view q = c.substr(q_off);
  // The word is 15 bytes long, and 18 with "();", which is what the size test and the starting
  // value of i rest on. The brackets and the semicolon are each optional.
  if (q.size() > 17 && q.starts_with("__halt_compiler")) {
    std::size_t i = 15;
    if (i < q.size() && q[i] == '(') ++i;
    if (i < q.size() && q[i] == ')') ++i;
    if (i < q.size() && q[i] == ';') ++i;
    const std::string_view rest = q.substr(skip_ws(q, i));
    if (rest.empty()) return {};
    static constexpr std::array<std::string_view, 9> kCodeStarts = {
        "echo", "$", "?>", "exit", "die", "return", "print", "if(", "<?"};
    // PHP does not run what follows the halt, so it is dropped unless it begins like code; in that
    // case the halt stays in the text too.
    const bool code = std::any_of(kCodeStarts.begin(), kCodeStarts.end(),
                                  [&](std::string_view s) { return rest.starts_with(s); });
    return code ? c : std::string_view{};
  }
  if (q.starts_with(")")) return {};
  std::string_view u = q;
  if (u.starts_with(";")) u.remove_prefix(1);
  u = ltrim_ws(u);
  if (u.starts_with("return")) {
    // "return '<short literal>'; }" and then only function definitions.
    constexpr std::size_t kMaxLiteralContent = 60;
    std::size_t i = skip_ws(u, 6);
    const std::size_t lit_end = i < u.size() && is_quote(u[i]) ? find_literal_end(u, i) : npos;
    if (lit_end != npos) {
      // The span from i to lit_end includes both quotes, so 2 is taken off: 'ok' covers 4 bytes
      // and has 2 of content.
      if (lit_end - i - 2 <= kMaxLiteralContent) {
        std::size_t j = skip_ws_and_semicolons(u, lit_end);
        if (j < u.size() && u[j] == '}') {
          // When nothing but function definitions follows the brace, the result is empty. A "?>"
          // that ends the text or its line is kept with what comes after it; other text keeps the
          // whole of c.
          j = skip_ws_and_semicolons(u, skip_function_run(u, j + 1));
          const std::string_view rest = u.substr(j);
          if (rest.empty()) return {};
          if (rtrim_ws(rest) == "?>" || rest.starts_with("?>\n") || rest.starts_with("?>\r\n")) {
            return rest;
          }
          return c;
        }
      }
    }
  }
  if (q.starts_with("}")) {
    // With more code behind it the "}" may close a block of the file's own, so it is removed just
    // when nothing or a final "?>" follows.
    const std::string_view after = trim_ws(q.substr(1));
    if (after.empty() || after == "?>") return c.substr(q_off + 1);
  }
  return c;
}

// True needs at least one function definition, placed before the first assignment: "function
// d($a){return $a;} $k='x';" passes, "$k='x';" alone does not. A call, an echo or another kind of
// statement gives false, so splice_at_span keeps such a prefix.
bool is_obfuscation_only_prefix(std::string_view text) {
  const std::string_view s = trim_ws(text);
  if (s.empty()) return false;
  bool seen = false;
  std::size_t p = 0;
  while (p < s.size()) {
    const char c = s[p];
    if (is_ws(c)) {
      ++p;
    } else if (at_block_comment(s, p)) {
      p = skip_block_comment(s, p);
    } else if (at_line_comment(s, p)) {
      p = s.find('\n', p);
      if (p == npos) return seen;
    } else if (s.size() - p >= 8 && starts_with_ci_at(s, p, "function")) {
      const BraceBlock block = skip_brace_block(s, s.size(), p + 8);
      if (!block.found) return false;
      p = block.end;
      seen = true;
    } else if (c == '$') {
      if (!seen) return false;
      std::size_t q = skip_ws(s, skip_ident(s, p + 1));
      if (starts_with_at(s, q, "=")) {
        q += 1;
      } else if (starts_with_at(s, q, ".=")) {
        q += 2;
      } else {
        return false;
      }
      const std::size_t semicolon = s.find(';', q);
      p = semicolon == npos ? s.size() : semicolon + 1;
    } else {
      return false;
    }
  }
  return seen;
}

bool contains_obfuscation_pattern(std::string_view text) {
  static constexpr std::array<std::string_view, 11> kMarkers = {
      "eval",   "base64_decode", "gzinflate",       "str_rot13",    "gzuncompress", "strrev",
      "chr(",   "urldecode",     "create_function", "preg_replace", "$ooo0"};
  // Markers are matched as bare substrings in either case, so "medieval" counts as a hit through
  // "eval". New entries have to be in lower case for find_ci.
  for (std::string_view m : kMarkers) {
    if (find_ci(text, m) != npos) return true;
  }
  if (text.find("$_F=__FILE__") != npos) return true;
  if (find_ci(text, "file(__file__)") != npos) return true;
  for (std::size_t p = text.find('\\'); p != npos; p = text.find('\\', p + 1)) {
    if (p + 1 < text.size() && (text[p + 1] == 'x' || text[p + 1] == 'X')) return true;
  }
  return false;
}

// a marks the first suspicious byte, either a listed call or a long literal, and the result is the
// position after the last ";" before it. 0 means no usable boundary, also when nothing suspicious
// was found. For "$a=1; $b=2; $c=3; eval(" a is 18, and the head of 17 bytes has 15 non-whitespace
// bytes and 3 semicolons, so 17 is returned.
std::size_t find_clean_prefix_boundary_inner(std::string_view text, std::size_t min_semicolons) {
  static constexpr std::array<std::string_view, 8> kCalls = {
      "base64_decode(", "gzinflate(",    "str_rot13(", "gzuncompress(",
      "create_function(", "preg_replace(", "assert(",    "eval("};
  // A quoted run this long (closing minus opening position) is a payload.
  constexpr std::size_t kLongLiteral = 61;
  constexpr std::size_t kMinNonWs = 15;
  constexpr std::size_t kMaxNonWs = 299;
  std::size_t a = text.size();
  // A call that does not occur gives npos, the largest value, and so leaves a unchanged.
  for (std::string_view call : kCalls) a = std::min(a, find_ci(text, call));
  std::size_t p = 0;
  while (p < a) {
    if (!is_quote(text[p])) {
      ++p;
      continue;
    }
    const std::size_t close = text.find(text[p], p + 1);
    if (close == npos) break;
    // A distance of 61 means 60 bytes between the quotes. Lowering a to p also ends the loop, as p
    // then moves past it.
    if (close - p >= kLongLiteral) a = std::min(a, p);
    p = close + 1;
  }
  if (a == 0 || a >= text.size()) return 0;
  const std::size_t semicolon = text.substr(0, a).rfind(';');
  if (semicolon == npos) return 0;
  const std::size_t n = semicolon + 1;
  const std::string_view head = text.substr(0, n);
  const std::size_t non_ws = count_non_ws(head);
  const auto semicolons = static_cast<std::size_t>(std::count(head.begin(), head.end(), ';'));
  if (non_ws >= kMinNonWs && non_ws <= kMaxNonWs && semicolons >= min_semicolons &&
      !contains_obfuscation_pattern(head)) {
    return n;
  }
  return 0;
}

}  // namespace tarnwick::php_vm
