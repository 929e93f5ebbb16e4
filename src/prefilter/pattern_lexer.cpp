// The pattern lexer of literal extraction (overview in pattern_lexer.hpp).
//
// Every rule here errs in one direction only: where the lexer cannot be
// sure that a byte is matched literally, it emits an atom, which merely
// ends a run. The one thing it must never do is hide structure (a group
// boundary, a bar, a quantifier) that PCRE2 sees, or report as literal a
// byte PCRE2 does not match literally; so classes, quoted text and names
// are scanned to exactly the end PCRE2 gives them.
#include "prefilter/pattern_lexer.hpp"

#include <string>

namespace tarnwick::prefilter::detail {

namespace {

constexpr int kEnd = -1;

bool is_ascii_alpha(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_hex(int c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool is_octal(int c) { return c >= '0' && c <= '7'; }
// Whitespace that extended mode ignores in byte mode (NEL, 0x85, included:
// a quantifier after it applies to the byte before it).
bool is_pattern_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85; }

class Lexer {
 public:
  explicit Lexer(std::string_view text) : t_(text) {}

  LexedPattern run() {
    while (i_ < t_.size()) step();
    pair_groups();
    return std::move(out_);
  }

 private:
  int peek(std::size_t at) const {
    return at < t_.size() ? static_cast<unsigned char>(t_[at]) : kEnd;
  }
  // Index after the first `c` at or after `from`, or `fallback` without one.
  std::size_t after(char c, std::size_t from, std::size_t fallback) const {
    const std::size_t at = t_.find(c, from);
    return at == std::string_view::npos ? fallback : at + 1;
  }

  void emit(TokenKind kind, std::size_t begin, std::size_t end) {
    Token t;
    t.kind = kind;
    t.begin = static_cast<std::uint32_t>(begin);
    t.end = static_cast<std::uint32_t>(end);
    out_.tokens.push_back(t);
  }
  void emit_char(unsigned char byte, std::size_t begin, std::size_t end) {
    // Under (*UCP) byte-mode caseless matching may fold bytes above 127, so
    // such bytes are not trusted as literal.
    if (ucp_ && byte >= 0x80) return emit(TokenKind::Atom, begin, end);
    emit(TokenKind::Char, begin, end);
    out_.tokens.back().byte = byte;
  }
  void open(GroupKind kind, std::size_t begin, std::size_t end) {
    emit(TokenKind::Open, begin, end);
    out_.tokens.back().group = kind;
    saved_extended_.push_back(extended_);
    i_ = end;
  }
  void close() {
    if (!saved_extended_.empty()) {
      extended_ = saved_extended_.back();
      saved_extended_.pop_back();
    }
    emit(TokenKind::Close, i_, i_ + 1);
    ++i_;
  }
  void quantifier(bool min_zero, std::size_t begin, std::size_t end) {
    if (peek(end) == '?' || peek(end) == '+') ++end;  // lazy or possessive
    emit(TokenKind::Quant, begin, end);
    out_.tokens.back().min_zero = min_zero;
    i_ = end;
  }

  void step() {
    const int c = peek(i_);
    if (extended_ && is_pattern_space(c)) {
      ++i_;
      return;
    }
    if (extended_ && c == '#') {
      i_ = after('\n', i_, t_.size());
      return;
    }
    switch (c) {
      case '\\': return lex_escape();
      case '[': return lex_class();
      case '(': return lex_paren();
      case ')': return close();
      case '|':
        emit(TokenKind::Alt, i_, i_ + 1);
        ++i_;
        return;
      case '*':
      case '?': return quantifier(true, i_, i_ + 1);
      case '+': return quantifier(false, i_, i_ + 1);
      case '{': return lex_brace();
      case '^':
      case '$':
      case '.':
        emit(TokenKind::Atom, i_, i_ + 1);
        ++i_;
        return;
      default: return lex_plain(c);
    }
  }

  void lex_plain(int c) {
    emit_char(static_cast<unsigned char>(c), i_, i_ + 1);
    ++i_;
  }

  // \Q...\E: every byte up to \E (or the end) is literal.
  void lex_quoted(std::size_t from) {
    const std::size_t stop = t_.find("\\E", from);
    const std::size_t end = stop == std::string_view::npos ? t_.size() : stop;
    for (std::size_t k = from; k < end; ++k) emit_char(static_cast<unsigned char>(t_[k]), k, k + 1);
    i_ = stop == std::string_view::npos ? t_.size() : stop + 2;
  }

  // Index after a braced, angled or quoted argument starting at `at`, when
  // there is one.
  std::size_t skip_argument(std::size_t at) const {
    switch (peek(at)) {
      case '{': return after('}', at + 1, at);
      case '<': return after('>', at + 1, at);
      case '\'': return after('\'', at + 1, at);
      default: return at;
    }
  }

  std::size_t skip_while(std::size_t at, bool (*pred)(int), std::size_t most) const {
    for (std::size_t n = 0; n < most && pred(peek(at)); ++n) ++at;
    return at;
  }

  void lex_escape() {
    const std::size_t begin = i_;
    if (i_ + 1 >= t_.size()) {
      emit(TokenKind::Atom, begin, t_.size());
      i_ = t_.size();
      return;
    }
    const int c = peek(i_ + 1);
    std::size_t end = i_ + 2;
    switch (c) {
      case 'Q': return lex_quoted(end);
      case 'E': i_ = end; return;  // a lone \E is ignored
      case 'n': emit_char('\n', begin, end); i_ = end; return;
      case 'r': emit_char('\r', begin, end); i_ = end; return;
      case 't': emit_char('\t', begin, end); i_ = end; return;
      // Escaped parentheses and braces end a run like the group and
      // quantifier syntax they stand beside (they are not collected).
      case '(':
      case ')':
      case '{':
      case '}': break;
      case 'x':
        end = peek(end) == '{' ? after('}', end, end) : skip_while(end, is_hex, 2);
        break;
      case 'o': end = skip_argument(end); break;
      case '0': end = skip_while(end, is_octal, 2); break;
      case 'c': end = end < t_.size() ? end + 1 : end; break;
      case 'p':
      case 'P': end = peek(end) == '{' ? after('}', end, end) : std::min(end + 1, t_.size()); break;
      case 'g':
        if (skip_argument(end) != end) {
          end = skip_argument(end);
        } else {
          if (peek(end) == '+' || peek(end) == '-') ++end;
          end = skip_while(end, is_digit, t_.size());
        }
        break;
      case 'k': end = skip_argument(end); break;
      default:
        if (is_digit(c)) {
          end = skip_while(end, is_digit, t_.size());  // back-reference or octal
        } else if (!is_ascii_alpha(c)) {
          emit_char(static_cast<unsigned char>(c), begin, end);  // escaped punctuation
          i_ = end;
          return;
        }
        // Every other letter is a class, an anchor, a control character or
        // an error: none is the letter itself.
        break;
    }
    emit(TokenKind::Atom, begin, end);
    i_ = end;
  }

  // A POSIX class "[:name:]" (also "[.x.]", "[=x=]") inside a class, read
  // the way PCRE2 recognises it; returns the index after it, or 0.
  std::size_t posix_class_end(std::size_t at) const {
    const int terminator = peek(at + 1);
    for (std::size_t k = at + 2; k < t_.size(); ++k) {
      const int c = peek(k);
      if (c == '\\' && (peek(k + 1) == ']' || peek(k + 1) == '\\')) {
        ++k;
      } else if ((c == '[' && peek(k + 1) == terminator) || c == ']') {
        return 0;
      } else if (c == terminator && peek(k + 1) == ']') {
        return k + 2;
      }
    }
    return 0;
  }

  void lex_class() {
    const std::size_t begin = i_;
    std::size_t k = i_ + 1;
    if (peek(k) == '^') ++k;
    if (peek(k) == ']') ++k;  // a leading "]" is a member
    while (k < t_.size()) {
      const int c = peek(k);
      if (c == '\\' && peek(k + 1) == 'Q') {
        const std::size_t stop = t_.find("\\E", k + 2);
        k = stop == std::string_view::npos ? t_.size() : stop + 2;
      } else if (c == '\\') {
        k += 2;
      } else if (c == '[' && (peek(k + 1) == ':' || peek(k + 1) == '.' || peek(k + 1) == '=')) {
        const std::size_t end = posix_class_end(k);
        k = end != 0 ? end : k + 1;
      } else if (c == ']') {
        emit(TokenKind::Atom, begin, k + 1);
        i_ = k + 1;
        return;
      } else {
        ++k;
      }
    }
    emit(TokenKind::Atom, begin, t_.size());  // unterminated: PCRE2 refuses it
    i_ = t_.size();
  }

  void lex_brace() {
    // {n} {n,} {n,m} and {,m} are quantifiers; anything else is a literal
    // "{" to PCRE2, lexed here as an atom with the following bytes read on.
    const std::size_t begin = i_;
    std::size_t k = i_ + 1;
    const std::size_t min_begin = k;
    k = skip_while(k, is_digit, t_.size());
    const std::string_view min = t_.substr(min_begin, k - min_begin);
    bool valid = false;
    if (peek(k) == '}') {
      valid = !min.empty();
    } else if (peek(k) == ',') {
      const std::size_t max_begin = ++k;
      k = skip_while(k, is_digit, t_.size());
      valid = peek(k) == '}' && (!min.empty() || k > max_begin);
    }
    if (!valid) {
      emit(TokenKind::Atom, begin, begin + 1);
      i_ = begin + 1;
      return;
    }
    const bool min_zero = min.find_first_not_of('0') == std::string_view::npos;
    quantifier(min_zero, begin, k + 1);
  }

  // "(*NAME...)" verbs and "(*name:" assertion groups.
  void lex_star_paren() {
    const std::size_t begin = i_;
    std::size_t k = i_ + 2;
    while (is_ascii_alpha(peek(k)) || peek(k) == '_') ++k;
    const std::string_view name = t_.substr(i_ + 2, k - i_ - 2);
    const bool lower = !name.empty() && name[0] >= 'a' && name[0] <= 'z';
    if (lower && peek(k) == ':') return open(alpha_assertion_kind(name), begin, k + 1);
    if (name.empty() && peek(k) != ':') return open(GroupKind::Opaque, begin, begin + 1);
    if (name.starts_with("ACCEPT")) out_.distrusted = true;
    if (name == "UCP") ucp_ = true;
    const std::size_t end = after(')', k, t_.size());
    emit(TokenKind::Atom, begin, end);
    i_ = end;
  }

  static GroupKind alpha_assertion_kind(std::string_view name) {
    for (std::string_view negative :
         {"nla", "negative_lookahead", "nlb", "negative_lookbehind"}) {
      if (name == negative) return GroupKind::Opaque;
    }
    for (std::string_view positive :
         {"pla", "positive_lookahead", "plb", "positive_lookbehind", "napla",
          "non_atomic_positive_lookahead", "naplb", "non_atomic_positive_lookbehind", "atomic",
          "sr", "script_run", "asr", "atomic_script_run"}) {
      if (name == positive) return GroupKind::Other;
    }
    return GroupKind::Opaque;
  }

  // "(?C)", "(?C12)", "(?C'text')": callouts match nothing.
  void skip_callout() {
    std::size_t k = i_ + 3;
    const int d = peek(k);
    if (is_digit(d)) {
      k = skip_while(k, is_digit, t_.size());
    } else if (d != kEnd && std::string_view("`'\"^%#${").find(static_cast<char>(d)) !=
                                std::string_view::npos) {
      const char closer = d == '{' ? '}' : static_cast<char>(d);
      ++k;
      while (true) {
        const std::size_t at = t_.find(closer, k);
        if (at == std::string_view::npos) {
          k = t_.size();
          break;
        }
        k = at + 1;
        if (peek(k) != closer) break;
        ++k;  // a doubled delimiter stands for itself
      }
    }
    i_ = peek(k) == ')' ? k + 1 : k;
  }

  // "(?letters)", "(?^letters)", "(?letters-letters:" and the like.
  bool lex_options() {
    std::size_t k = i_ + 2;
    while (is_ascii_alpha(peek(k)) || peek(k) == '-' || peek(k) == '^') ++k;
    if (peek(k) != ')' && peek(k) != ':') return false;
    const std::string_view flags = t_.substr(i_ + 2, k - i_ - 2);
    if (peek(k) == ':') open(GroupKind::Other, i_, k + 1);  // saves the outer setting
    else i_ = k + 1;
    bool on = true;
    for (char f : flags) {
      if (f == '^') {
        extended_ = false;
      } else if (f == '-') {
        on = false;
      } else if (f == 'x') {
        extended_ = on;
      }
    }
    return true;
  }

  void lex_paren() {
    const std::size_t b = i_;
    if (peek(b + 1) == '*') return lex_star_paren();
    if (peek(b + 1) != '?') return open(GroupKind::Plain, b, b + 1);
    const int c = peek(b + 2);
    switch (c) {
      case '#': i_ = after(')', b + 3, t_.size()); return;  // comment
      case ':': return open(GroupKind::NonCapture, b, b + 3);
      case '|':
      case '>':
      case '=':
      case '*': return open(GroupKind::Other, b, b + 3);
      case '!': return open(GroupKind::Opaque, b, b + 3);
      case '<': {
        const int d = peek(b + 3);
        if (d == '=' || d == '*') return open(GroupKind::Other, b, b + 4);
        if (d == '!') return open(GroupKind::Opaque, b, b + 4);
        const std::size_t name_end = after('>', b + 3, 0);
        return name_end == 0 ? open(GroupKind::Opaque, b, b + 3)
                             : open(GroupKind::Other, b, name_end);
      }
      case '\'': {
        const std::size_t name_end = after('\'', b + 3, 0);
        return name_end == 0 ? open(GroupKind::Opaque, b, b + 3)
                             : open(GroupKind::Other, b, name_end);
      }
      case 'P': {
        const int d = peek(b + 3);
        if (d == '<') {
          const std::size_t name_end = after('>', b + 4, 0);
          return name_end == 0 ? open(GroupKind::Opaque, b, b + 4)
                               : open(GroupKind::Other, b, name_end);
        }
        if (d == '=' || d == '>') return reference_atom(b);
        return open(GroupKind::Opaque, b, b + 3);
      }
      case 'C': return skip_callout();
      case '(': return lex_condition(b);
      case '&':
      case 'R':
      case '+': return reference_atom(b);
      default: break;
    }
    if (is_digit(c) || (c == '-' && is_digit(peek(b + 3)))) return reference_atom(b);
    if (lex_options()) return;
    open(GroupKind::Opaque, b, b + 2);
  }

  // Recursion, subroutine calls and named back-references: what they match
  // is not in the text here.
  void reference_atom(std::size_t b) {
    const std::size_t end = after(')', b + 2, t_.size());
    emit(TokenKind::Atom, b, end);
    i_ = end;
  }

  // "(?(" opens a conditional group. An assertion condition is lexed as a
  // nested group; any other condition (a number, a name, R, DEFINE, ...)
  // holds no parenthesis and ends at the first ")".
  void lex_condition(std::size_t b) {
    open(GroupKind::Opaque, b, b + 3);
    const int d = peek(b + 3);
    if (d == '?' || d == '*') return;
    i_ = after(')', b + 3, t_.size());
  }

  void pair_groups() {
    auto& tokens = out_.tokens;
    out_.partner.assign(tokens.size(), LexedPattern::kUnmatched);
    std::vector<std::uint32_t> stack;
    for (std::uint32_t k = 0; k < tokens.size(); ++k) {
      if (tokens[k].kind == TokenKind::Open) {
        stack.push_back(k);
      } else if (tokens[k].kind == TokenKind::Close && !stack.empty()) {
        out_.partner[k] = stack.back();
        out_.partner[stack.back()] = k;
        stack.pop_back();
      }
    }
  }

  std::string_view t_;
  std::size_t i_ = 0;
  bool extended_ = false;
  bool ucp_ = false;
  std::vector<bool> saved_extended_;
  LexedPattern out_;
};

}  // namespace

LexedPattern lex_pattern(std::string_view text) {
  if (text.size() > kMaxLexedBytes) {
    LexedPattern refused;
    refused.distrusted = true;
    return refused;
  }
  return Lexer(text).run();
}

}  // namespace tarnwick::prefilter::detail
