// The PHP tokenizer.
//
// Design note. The tokenizer is one forward loop over the bytes with a
// small queue for the extra tokens a double-quoted string with
// interpolations yields. Two things keep it linear on hostile input:
//
//  - The deadline is read from the clock only every kClockStepInterval
//    steps of the main loop and every kOpenTagClockInterval bytes of an
//    open-tag scan, and a stall guard ends a loop that stops moving.
//  - An interpolation inside a double-quoted string that does not complete
//    is dropped and scanning resumes one byte after its start, so the same
//    bytes can be read by several attempts. Without comments the attempts
//    cover disjoint bytes; a comment inside an index ("{$a[/*") is the one
//    way an attempt reaches far ahead, and every later attempt meets the
//    same comment end. So the search for a comment end remembers its last
//    answer (the first "*/" at or after a position holds for every later
//    start up to it), and the outcome of the index groups read after a
//    comment is remembered by the position right after that comment: what
//    follows a position never depends on how it was reached.
#include "php_vm/tokenizer/tokenizer.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "php_vm/builtins/builtins.hpp"
#include "utils/debug_form.hpp"
#include "utils/text.hpp"

namespace tarnwick::php_vm::tokenizer {
namespace {

bool is_space(unsigned char c) { return utils::is_php_space(static_cast<char>(c)); }
// Setting bit 0x20 folds A-Z onto a-z. The neighbours stay outside: '@' becomes 0x60, just below
// 'a', and '[' becomes 0x7B, just above 'z'.
bool is_alpha(unsigned char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }
bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
bool is_octal(unsigned char c) { return c >= '0' && c <= '7'; }
bool is_hex(unsigned char c) { return is_digit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f'); }
int hex_value(unsigned char c) { return is_digit(c) ? c - '0' : (c | 0x20) - 'a' + 10; }
// Bytes from 0x80 up count as name bytes, as in PHP, so a UTF-8 name stays in one piece;
// bytes_to_var_name later turns it into ASCII.
bool is_name_byte(unsigned char c) { return is_alpha(c) || is_digit(c) || c == '_' || c >= 0x80; }
bool is_name_start(unsigned char c) { return is_alpha(c) || c == '_' || c >= 0x80; }
bool is_label_byte(unsigned char c) { return is_alpha(c) || is_digit(c) || c == '_'; }

struct Keyword {
  std::string_view word;
  TokenKind kind;
};

// Words must be lower case, since find_keyword lowers the name before comparing, and no longer
// than kLongestKeyword, or they could not match. "exit" and "die" give the same kind.
constexpr std::array<Keyword, 61> kKeywords{{
    {"if", TokenKind::If}, {"as", TokenKind::As}, {"do", TokenKind::Do},
    {"or", TokenKind::KeywordOr}, {"and", TokenKind::KeywordAnd}, {"die", TokenKind::Die},
    {"for", TokenKind::For}, {"new", TokenKind::New}, {"try", TokenKind::Try},
    {"use", TokenKind::Use}, {"xor", TokenKind::KeywordXor}, {"case", TokenKind::Case},
    {"echo", TokenKind::Echo}, {"else", TokenKind::Else}, {"eval", TokenKind::Eval},
    {"exit", TokenKind::Die}, {"goto", TokenKind::Goto}, {"list", TokenKind::List},
    {"while", TokenKind::While}, {"print", TokenKind::Print}, {"break", TokenKind::Break},
    {"isset", TokenKind::Isset}, {"unset", TokenKind::Unset}, {"empty", TokenKind::Empty},
    {"class", TokenKind::Class}, {"trait", TokenKind::Trait}, {"catch", TokenKind::Catch},
    {"throw", TokenKind::Throw}, {"final", TokenKind::Final}, {"endif", TokenKind::EndIf},
    {"const", TokenKind::Const}, {"elseif", TokenKind::ElseIf}, {"return", TokenKind::Return},
    {"assert", TokenKind::Assert}, {"define", TokenKind::Define}, {"switch", TokenKind::Switch},
    {"global", TokenKind::Global}, {"static", TokenKind::Static}, {"endfor", TokenKind::EndFor},
    {"public", TokenKind::Public}, {"foreach", TokenKind::ForEach},
    {"default", TokenKind::Default}, {"extends", TokenKind::Extends},
    {"finally", TokenKind::Finally}, {"include", TokenKind::Include},
    {"require", TokenKind::Require}, {"private", TokenKind::Private},
    {"function", TokenKind::Function}, {"continue", TokenKind::Continue},
    {"abstract", TokenKind::Abstract}, {"endwhile", TokenKind::EndWhile},
    {"interface", TokenKind::Interface}, {"namespace", TokenKind::Namespace},
    {"endswitch", TokenKind::EndSwitch}, {"protected", TokenKind::Protected},
    {"implements", TokenKind::Implements}, {"instanceof", TokenKind::Instanceof},
    {"endforeach", TokenKind::EndForEach}, {"include_once", TokenKind::IncludeOnce},
    {"require_once", TokenKind::RequireOnce}, {"create_function", TokenKind::CreateFunction},
}};
constexpr size_t kLongestKeyword = 15;

// The keyword a name spells (ASCII letters in any case), if any.
bool find_keyword(std::string_view name, TokenKind& kind) {
  // This test must come before the loop below: `lower` has room for kLongestKeyword bytes only.
  if (name.size() < 2 || name.size() > kLongestKeyword) return false;
  char lower[kLongestKeyword];
  for (size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    lower[i] = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  }
  const std::string_view key(lower, name.size());
  for (const Keyword& k : kKeywords) {
    if (k.word.size() == key.size() && k.word == key) {
      kind = k.kind;
      return true;
    }
  }
  return false;
}

// Integer of `digits` in `base`; 0 when empty or beyond 64 signed bits.
int64_t parse_integer(std::string_view digits, unsigned base) {
  if (digits.empty()) return 0;
  uint64_t v = 0;
  for (char c : digits) {
    const auto d = static_cast<uint64_t>(hex_value(static_cast<unsigned char>(c)));
    // Tests for overflow before it happens: v * base + d fits exactly when v is at most (INT64_MAX
    // - d) / base. So 9223372036854775807 is kept, while a last digit of 8 lowers the quotient to
    // 922337203685477579, below v, and gives 0.
    if (v > (static_cast<uint64_t>(INT64_MAX) - d) / base) return 0;
    v = v * base + d;
  }
  return static_cast<int64_t>(v);
}

// A decimal float text; 0.0 when it is not a valid one ("1e").
double parse_float(std::string_view text) {
  double v = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars stops at the first byte that does not belong to a number and may succeed on a
  // prefix: for "1e" it stops after the "1". Only a text read to its end counts.
  if (ptr != text.data() + text.size()) return 0.0;
  if (ec == std::errc::result_out_of_range) {
    // Too large or too small for a double: the nearest value, inf or a
    // (possibly zero) tiny number, as a C conversion gives it.
    const std::string copy(text);
    return std::strtod(copy.c_str(), nullptr);
  }
  if (ec != std::errc()) return 0.0;
  return v;
}

// U+20AC, for example, takes three bytes: 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C, that is E2 82 AC.
// Surrogates and values above kMaxCodePoint are not checked here; read_escape_sequence replaces
// them first.
void append_utf8(uint32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

constexpr uint32_t kReplacementChar = 0xFFFD;
constexpr uint32_t kMaxCodePoint = 0x10FFFF;

// UTF-16LE units to bytes: the low byte of a unit whose high byte is 0,
// '?' for any other unit; an odd last byte is dropped.
std::string narrow_utf16le(std::string_view units) {
  std::string out;
  out.reserve(units.size() / 2);
  for (size_t i = 0; i + 1 < units.size(); i += 2) {
    // The pair 41 00 gives 'A' and the pair AC 20 gives '?'. A unit such as E9 00 gives the raw
    // byte 0xE9, not UTF-8.
    out += units[i + 1] == 0 ? units[i] : '?';
  }
  return out;
}

}  // namespace

// Scans stop at end_, not at input_.size(), because start_bare_code may move end_ down to cut off
// a closing HTML tag.
Tokenizer::Tokenizer(std::string_view input) : input_(input), end_(input.size()) {}

VmResult<std::vector<Token>> Tokenizer::tokenize_with_deadline(VmDeadline deadline) {
  deadline_ = deadline;
  if (input_.size() >= 2 && static_cast<unsigned char>(input_[0]) == 0xFF &&
      static_cast<unsigned char>(input_[1]) == 0xFE) {
    // The text after the FF FE mark is narrowed to bytes and read by a second tokenizer under the
    // same deadline. It may start with FF FE again, but each round leaves less than half the
    // bytes, so the nesting ends.
    const std::string narrowed = narrow_utf16le(input_.substr(2));
    Tokenizer inner(narrowed);
    return inner.tokenize_with_deadline(deadline);
  }
  builtins::remember_current_script(input_);
  return run();
}

// True means the run must stop, and stop_error then tells why. The full-vector test runs on every
// step, since the next push_back would allocate; the general account test and the clock wait for
// kClockStepInterval steps.
bool Tokenizer::tick() {
  ++steps_;
  // The token vector doubles when full: the new block must fit the budget.
  if (tokens_.size() == tokens_.capacity() &&
      builtins::run_account_over(tokens_.capacity() * sizeof(Token))) [[unlikely]] {
    over_memory_ = true;
    return true;
  }
  if (steps_ % kClockStepInterval != 0) return false;
  if (builtins::run_account_over()) {
    over_memory_ = true;
    return true;
  }
  return deadline_.is_set() && deadline_.passed();
}

VmError Tokenizer::stop_error() const {
  if (!over_memory_) return VmError::timeout();
  return VmError::memory_limit(static_cast<uint64_t>(builtins::thread_state().run_account_limit));
}

VmResult<std::vector<Token>> Tokenizer::run() {
  // A first guess only: the vector grows with the tokens really made, each
  // growth tested against the run's account first (see tick).
  tokens_.reserve(std::min<size_t>(input_.size() / 4 + 4, kInitialTokenReserve));
  // The text before the first open tag gives no token, unlike the text after a close tag in the
  // loop below.
  const OpenTagScan first = skip_to_php_open();
  // With no tag in the whole input, the text is either taken as bare code or skipped, which leaves
  // only the Eof token. An interrupted scan has not seen the whole input, so it decides nothing
  // and pos_ stays where it was.
  if (!first.found && !first.interrupted && !start_bare_code()) pos_ = end_;

  size_t last_pos = kNone;
  uint32_t stalled = 0;
  for (;;) {
    if (tick()) return std::unexpected(stop_error());
    if (pos_ == last_pos) {
      // Counts steps in a row at one position; movement resets it. More than kStallLimit of them
      // are reported as a timeout.
      if (++stalled > kStallLimit) return std::unexpected(VmError::timeout());
    } else {
      stalled = 0;
      last_pos = pos_;
    }
    // The queue holds the Echo of a "<?=" found by skip_to_php_open. It waits there so that the
    // InlineHtml before the tag goes first: "?>b<?=2" gives InlineHtml "b", Echo, 2. Flushing
    // before the end test below keeps the Echo even when nothing follows the tag.
    if (!queue_.empty() || flush_pending_) {
      for (Token& t : queue_) tokens_.push_back(std::move(t));
      queue_.clear();
      flush_pending_ = false;
      // Several tokens may have been added since the last tick, by the queue or by an interpolated
      // string that set flush_pending_, so the limits get another test.
      if (tick()) return std::unexpected(stop_error());
    }
    if (!skip_whitespace_and_comments()) break;

    const std::string_view rest = input_.substr(pos_, end_ - pos_);
    if (rest.starts_with("<?php")) {
      pos_ += 5;
      while (pos_ < end_ && is_space(static_cast<unsigned char>(input_[pos_]))) ++pos_;
      continue;
    }
    // A short tag inside code is skipped, unless "=" follows, which read_operator turns into Echo,
    // or a letter: "<?a" is read as Lt, Question and a name.
    if (rest.starts_with("<?") &&
        !(rest.size() > 2 && (rest[2] == '=' || is_alpha(static_cast<unsigned char>(rest[2]))))) {
      pos_ += 2;
      continue;
    }

    Token token;
    // No token to add: the string readers have already put theirs in the list, or the bytes were
    // dropped. pos_ has moved on in either case, so the loop just continues.
    if (!read_token(token)) continue;
    if (token.kind == TokenKind::Identifier && token.text == "__halt_compiler") {
      tokens_.push_back(std::move(token));
      halt_compiler();
      break;
    }
    // The close tag itself is not stored. A newline right after it stays in the html, and adjacent
    // tags as in "?><?php" give no InlineHtml.
    if (token.kind == TokenKind::CloseTag) {
      const OpenTagScan scan = skip_to_php_open();
      if (!scan.html.empty()) tokens_.push_back(Token::inline_html(std::string(scan.html)));
      continue;
    }
    tokens_.push_back(std::move(token));
  }
  tokens_.push_back(Token::of(TokenKind::Eof));
  return std::move(tokens_);
}

void Tokenizer::halt_compiler() {
  skip_whitespace_and_comments();
  if (pos_ < end_ && input_[pos_] == '(') {
    ++pos_;
    skip_whitespace_and_comments();
    if (pos_ < end_ && input_[pos_] == ')') ++pos_;
  }
  skip_whitespace_and_comments();
  if (pos_ < end_ && input_[pos_] == ';') ++pos_;
}

// Decides whether input without an open tag is PHP anyway, and sets pos_ and end_ around the code.
// For "<script>$a=1;</script>" the first tag ends at 8, the "$" there looks like code, and end_
// drops to 13, the start of "</script>".
bool Tokenizer::start_bare_code() {
  const auto at = [&](size_t i) { return static_cast<unsigned char>(input_[i]); };
  const size_t size = input_.size();
  size_t start = 0;
  if (input_.starts_with("\xEF\xBB\xBF")) start = 3;
  while (start < size && is_space(at(start))) ++start;

  size_t code = start;
  size_t tag_end = kNone;
  if (start + 1 < size && at(start) == '<' && at(start + 1) != '?') {
    const size_t gt = input_.find('>', start + 1);
    if (gt != std::string_view::npos) {
      tag_end = gt + 1;
      code = tag_end;
    }
  }
  while (code < size && is_space(at(code))) ++code;
  if (code >= size) return false;
  const unsigned char c = at(code);
  const bool looks_like_code = c == '$' || is_alpha(c) || c == '@' || c == '_' || c == '(' ||
                               c == '#' || input_.substr(code).starts_with("//");
  if (!looks_like_code) return false;

  pos_ = tag_end != kNone ? tag_end : start;
  // A closing HTML tag at the very end is no code.
  size_t last = size;
  while (last > 0 && is_space(at(last - 1))) --last;
  if (last > 0) {
    const size_t gt = last - 1;
    // At least four bytes are needed, as in "</a>". Lowering end_ hides the tag from the scans
    // that follow.
    if (at(gt) == '>' && gt >= 3) {
      const size_t lt = input_.rfind('<', gt);
      if (lt != std::string_view::npos && gt - lt >= 2 && at(lt + 1) == '/') end_ = lt;
    }
  }
  // Lengths are taken as end_ - pos_ in unsigned arithmetic, so pos_ must not pass end_.
  if (pos_ > end_) pos_ = end_;
  return true;
}

// ---- open tags, whitespace and comments ----

Tokenizer::OpenTagScan Tokenizer::skip_to_php_open() {
  // Searches one clock interval at a time. On success pos_ is after the tag; when the deadline
  // interrupts, pos_ stays at the start of the search.
  const size_t start = pos_;
  size_t p = start;
  while (p < end_) {
    // The next clock reading is at the next multiple of the interval
    // (never at position 0).
    const size_t next_check = (p / kOpenTagClockInterval + 1) * kOpenTagClockInterval;
    const size_t stop = std::min(next_check, end_);
    while (p < stop) {
      // memchr looks only as far as `stop`, but the tag tests below read up to end_, so a tag
      // lying across the boundary is still found.
      const void* hit = std::memchr(input_.data() + p, '<', stop - p);
      if (hit == nullptr) {
        p = stop;
        break;
      }
      p = static_cast<size_t>(static_cast<const char*>(hit) - input_.data());
      const std::string_view rest = input_.substr(p, end_ - p);
      if (rest.starts_with("<?php")) {
        pos_ = p + 5;
        return {input_.substr(start, p - start), true, false};
      }
      if (rest.starts_with("<?=")) {
        pos_ = p + 3;
        queue_.push_back(Token::of(TokenKind::Echo));
        return {input_.substr(start, p - start), true, false};
      }
      // Must come after the two longer tags, which also start with "<?".
      if (rest.starts_with("<?")) {
        pos_ = p + 2;
        return {input_.substr(start, p - start), true, false};
      }
      ++p;
    }
    if (p < end_ && p % kOpenTagClockInterval == 0 && deadline_.is_set() && deadline_.passed()) {
      return {input_.substr(start, p - start), false, true};
    }
  }
  pos_ = end_;
  return {input_.substr(start, end_ - start), false, false};
}

size_t Tokenizer::block_comment_end(size_t from) {
  if (block_from_ != kNone && from >= block_from_ && (block_at_ == kNone || from <= block_at_)) {
    return block_at_;
  }
  const size_t at = input_.substr(0, end_).find("*/", from);
  block_from_ = from;
  block_at_ = at == std::string_view::npos ? kNone : at;
  return block_at_;
}

size_t Tokenizer::line_comment_end(size_t from) {
  if (line_from_ != kNone && from >= line_from_ && (line_at_ == kNone || from <= line_at_)) {
    return line_at_ == kNone ? end_ : line_at_;
  }
  size_t p = from;
  for (; p < end_; ++p) {
    const char c = input_[p];
    if (c == '\n' || c == '\r') break;
    // A close tag ends a line comment, as in PHP; the "?>" itself is left for the main loop.
    if (c == '?' && p + 1 < end_ && input_[p + 1] == '>') break;
  }
  line_from_ = from;
  line_at_ = p < end_ ? p : kNone;
  return p;
}

size_t Tokenizer::skip_whitespace_and_comments_from(size_t p, size_t* after_first_comment) {
  for (;;) {
    while (p < end_ && is_space(static_cast<unsigned char>(input_[p]))) ++p;
    if (p >= end_) return p;
    const char c = input_[p];
    const char next = p + 1 < end_ ? input_[p + 1] : '\0';
    if (c == '#' || (c == '/' && next == '/')) {
      p = line_comment_end(p + (c == '#' ? 1 : 2));
    } else if (c == '/' && next == '*') {
      const size_t close = block_comment_end(p + 2);
      p = close == kNone ? end_ : close + 2;
    } else {
      return p;
    }
    // Set once, after the first comment passed; it stays kNone when only whitespace was skipped.
    // read_groups_and_close uses this position as its memo key.
    if (after_first_comment != nullptr && *after_first_comment == kNone) *after_first_comment = p;
  }
}

bool Tokenizer::skip_whitespace_and_comments() {
  pos_ = skip_whitespace_and_comments_from(pos_, nullptr);
  return pos_ < end_;
}

// ---- tokens ----

bool Tokenizer::read_token(Token& out) {
  const auto c = static_cast<unsigned char>(input_[pos_]);
  if (is_digit(c)) {
    pos_ = read_number(pos_, out);
    return true;
  }
  if (is_name_start(c)) {
    pos_ = read_identifier(pos_, out);
    return true;
  }
  switch (c) {
    case '$':
      return read_variable(out);
    case '\'': {
      std::string bytes;
      bool closed = false;
      pos_ = read_single_quoted_string(pos_, bytes, closed);
      // An unclosed single-quoted string takes the rest of the input and gives no token; an
      // unclosed backquoted one below still gives its text.
      if (!closed) return false;
      out = Token::string(std::move(bytes));
      return true;
    }
    case '"':
      read_double_quoted_string();
      return false;  // already in the list
    case '`': {
      std::string bytes;
      pos_ = read_backquoted(pos_, bytes);
      out = Token::string(std::move(bytes));
      return true;
    }
    default:
      return read_operator(out);
  }
}

size_t Tokenizer::read_number(size_t p, Token& out) const {
  // Past the end this yields 0, which matches no digit, letter or sign, so the lookaheads need no
  // bounds test of their own.
  const auto at = [&](size_t i) { return i < end_ ? static_cast<unsigned char>(input_[i]) : 0; };
  const size_t start = p;
  if (at(p) == '0' && (at(p + 1) | 0x20) == 'b') {
    size_t q = p + 2;
    while (at(q) == '0' || at(q) == '1') ++q;
    out = Token::integer(parse_integer(input_.substr(p + 2, q - p - 2), 2));
    return q;
  }
  if (at(p) == '0' && (at(p + 1) | 0x20) == 'x') {
    size_t q = p + 2;
    while (is_hex(at(q))) ++q;
    out = Token::integer(parse_integer(input_.substr(p + 2, q - p - 2), 16));
    return q;
  }
  // "0755" gives 493 (7 * 64 + 5 * 8 + 5). "07.5" and "07e1" fall through to the decimal reader,
  // as does "089", whose second digit is not octal.
  if (at(p) == '0' && is_octal(at(p + 1))) {
    size_t q = p + 1;
    while (is_octal(at(q))) ++q;
    if (at(q) != '.' && (at(q) | 0x20) != 'e') {
      out = Token::integer(parse_integer(input_.substr(p, q - p), 8));
      return q;
    }
  }
  // The text may also start at the dot: read_operator passes ".5", for which the first digit loop
  // takes nothing.
  size_t q = p;
  while (is_digit(at(q))) ++q;
  bool is_float = false;
  // The dot belongs to the number only before a digit, so "1.$a" gives 1, Dot and the variable.
  if (at(q) == '.' && is_digit(at(q + 1))) {
    is_float = true;
    ++q;
    while (is_digit(at(q))) ++q;
  }
  // An exponent makes a float even of a whole number: "1e3" is 1000.0. The "e" is taken even when
  // no digits follow, and parse_float then gives 0.0.
  if ((at(q) | 0x20) == 'e' && at(q) != 0) {
    is_float = true;
    ++q;
    if (at(q) == '+' || at(q) == '-') ++q;
    while (is_digit(at(q))) ++q;
  }
  const std::string_view text = input_.substr(start, q - start);
  out = is_float ? Token::floating(parse_float(text)) : Token::integer(parse_integer(text, 10));
  return q;
}

size_t Tokenizer::name_end(size_t p) const {
  while (p < end_ && is_name_byte(static_cast<unsigned char>(input_[p]))) ++p;
  return p;
}

size_t Tokenizer::read_identifier(size_t p, Token& out) const {
  const size_t q = name_end(p);
  const std::string_view name = input_.substr(p, q - p);
  TokenKind kind;
  out = find_keyword(name, kind) ? Token::of(kind) : Token::identifier(bytes_to_var_name(name));
  return q;
}

bool Tokenizer::read_variable(Token& out) {
  const size_t p = pos_;
  const auto next = p + 1 < end_ ? static_cast<unsigned char>(input_[p + 1]) : 0;
  if (next == '$') {
    // One `$` of indirection; the rest ("$a", "$$a", "${...}") is read as
    // the next token, so every further `$` adds a level.
    pos_ = p + 1;
    out = Token::of(TokenKind::VariableVariable);
    return true;
  }
  // This asks is_name_byte, not is_name_start, so "$1" is read as a variable named "1". Inside
  // double quotes try_interpolation wants a proper name start after the "$".
  if (p + 1 < end_ && is_name_byte(next)) {
    const size_t q = name_end(p + 1);
    out = Token::variable(bytes_to_var_name(input_.substr(p + 1, q - p - 1)));
    pos_ = q;
    return true;
  }
  // Spacing and comments may stand between "$" and "{". pos_ is left on the brace, which the next
  // step reads as OpenBrace.
  const size_t q = skip_whitespace_and_comments_from(p + 1, nullptr);
  if (q < end_ && input_[q] == '{') {
    pos_ = q;
    out = Token::of(TokenKind::VariableVariable);
    return true;
  }
  pos_ = p + 1;
  out = Token::string("$");
  return true;
}

size_t Tokenizer::read_single_quoted_string(size_t p, std::string& out, bool& closed) const {
  ++p;  // the opening quote
  closed = false;
  while (p < end_) {
    const char c = input_[p];
    if (c == '\'') {
      closed = true;
      return p + 1;
    }
    if (c == '\\' && p + 1 < end_ && (input_[p + 1] == '\'' || input_[p + 1] == '\\')) {
      out += input_[p + 1];
      p += 2;
      continue;
    }
    out += c;
    ++p;
  }
  return end_;
}

size_t Tokenizer::read_backquoted(size_t p, std::string& out) const {
  ++p;
  const size_t start = p;
  while (p < end_) {
    // The pair is skipped so that an escaped backquote does not close the text, yet it stays as
    // written in the result. p + 2 may pass the end, hence the min.
    if (input_[p] == '\\') {
      p = std::min(p + 2, end_);
      continue;
    }
    if (input_[p] == '`') {
      out.assign(input_.substr(start, p - start));
      return p + 1;
    }
    ++p;
  }
  out.assign(input_.substr(start, end_ - start));
  return end_;
}

size_t Tokenizer::read_escape_sequence(size_t p, std::string& out) const {
  // `p` is the byte after the backslash.
  if (p >= end_) {
    out += '\\';
    return p;
  }
  const auto c = static_cast<unsigned char>(input_[p]);
  switch (c) {
    case 'n': out += '\n'; return p + 1;
    case 't': out += '\t'; return p + 1;
    case 'r': out += '\r'; return p + 1;
    case 'v': out += '\v'; return p + 1;
    case 'e': out += '\x1B'; return p + 1;
    case 'f': out += '\f'; return p + 1;
    case '\\': out += '\\'; return p + 1;
    case '$': out += '$'; return p + 1;
    case '"': out += '"'; return p + 1;
    default: break;
  }
  const auto at = [&](size_t i) { return i < end_ ? static_cast<unsigned char>(input_[i]) : 0; };
  // One or two hex digits: "\x41" gives 4 * 16 + 1 = 65, an "A". Without a digit the backslash and
  // the letter stay as text.
  if ((c | 0x20) == 'x') {
    if (!is_hex(at(p + 1))) {
      out += '\\';
      out += static_cast<char>(c);
      return p + 1;
    }
    int v = hex_value(at(p + 1));
    size_t q = p + 2;
    if (is_hex(at(q))) v = v * 16 + hex_value(at(q++));
    out += static_cast<char>(v);
    return q;
  }
  // Up to three octal digits, cut to one byte: "\101" is 65, while "\777" is 511 and becomes 255.
  if (is_octal(c)) {
    unsigned v = 0;
    size_t q = p;
    while (q < p + 3 && is_octal(at(q))) v = v * 8 + (at(q++) - '0');
    out += static_cast<char>(v & 0xFF);
    return q;
  }
  if (c == 'u' && at(p + 1) == '{') {
    const size_t open = p + 2;
    size_t close = open;
    while (close < end_ && input_[close] != '}') ++close;
    const std::string_view digits = input_.substr(open, close - open);
    uint32_t cp = digits.empty() ? kReplacementChar : 0;
    for (char d : digits) {
      const auto b = static_cast<unsigned char>(d);
      // Testing cp before each new digit keeps it within 32 bits: past this test it is at most
      // 0x10FFFF, and one more digit makes at most 0x10FFFFFF.
      if (!is_hex(b) || cp > kMaxCodePoint) {
        cp = kReplacementChar;
        break;
      }
      cp = cp * 16 + static_cast<uint32_t>(hex_value(b));
    }
    if (cp > kMaxCodePoint || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementChar;
    append_utf8(cp, out);
    return close < end_ ? close + 1 : end_;
  }
  out += '\\';
  out += static_cast<char>(c);
  return p + 1;
}

// Reads strings inside an interpolation, where "$" and "{" are plain bytes. When the string does
// not close, `out` holds the rest of the input and `closed` stays false.
size_t Tokenizer::read_plain_double_quoted(size_t p, std::string& out, bool& closed) const {
  ++p;  // the opening quote
  closed = false;
  while (p < end_) {
    const char c = input_[p];
    if (c == '"') {
      closed = true;
      return p + 1;
    }
    if (c == '\\') {
      p = read_escape_sequence(p + 1, out);
      continue;
    }
    out += c;
    ++p;
  }
  return end_;
}

bool Tokenizer::read_double_quoted_string() {
  return read_interpolated(pos_ + 1, end_, false, 0);
}

bool Tokenizer::read_interpolated(size_t p, size_t stop, bool heredoc, size_t indent) {
  // The string's tokens go straight to the list: the first is the string's
  // own token, the rest would wait in the queue for the next step, and
  // nothing else is appended in between. An unclosed string takes them back.
  // A heredoc body ends at `stop` (its closing line) rather than at a quote;
  // a double quote is a plain byte there, and `indent` bytes of spacing are
  // dropped from the start of each of its lines.
  const size_t mark = tokens_.size();
  std::string pending;
  std::vector<Token>& interpolation = interpolation_;
  bool interpolated = false;
  bool line_start = heredoc;
  const auto finish = [&] {
    if (!interpolated) {
      tokens_.push_back(Token::string(std::move(pending)));
      return true;
    }
    // Each interpolated part is followed by a Dot, so one is left over when no text comes after
    // it. "a$b c" gives String "a", Dot, Variable b, Dot, String " c"; "$b" alone gives just the
    // variable.
    if (!pending.empty()) {
      tokens_.push_back(Token::string(std::move(pending)));
    } else {
      tokens_.pop_back();  // the trailing Dot
    }
    if (tokens_.size() - mark > 1) flush_pending_ = true;
    return true;
  };
  while (p < stop) {
    if (line_start) {
      line_start = false;
      // Drops at most `indent` spaces or tabs; a line indented less loses only what it has.
      for (size_t k = 0; k < indent && p < stop && (input_[p] == ' ' || input_[p] == '\t'); ++k) ++p;
      continue;
    }
    const char c = input_[p];
    if (c == '"' && !heredoc) {
      pos_ = p + 1;
      return finish();
    }
    if (c == '\\') {
      // A heredoc keeps the backslash of \" in its text, while read_escape_sequence would drop it.
      if (heredoc && p + 1 < stop && input_[p + 1] == '"') {
        pending += "\\\"";
        p += 2;
        continue;
      }
      p = read_escape_sequence(p + 1, pending);
      continue;
    }
    if (c == '$' || (c == '{' && p + 1 < end_ && input_[p + 1] == '$')) {
      pos_ = p;
      interpolation.clear();
      // When the attempt fails, the byte at p falls through to plain_run, which takes at least
      // that byte, so the loop moves on.
      if (try_interpolation(interpolation)) {
        if (!pending.empty()) {
          tokens_.push_back(Token::string(std::move(pending)));
          pending.clear();
          tokens_.push_back(Token::of(TokenKind::Dot));
        }
        for (Token& t : interpolation) tokens_.push_back(std::move(t));
        tokens_.push_back(Token::of(TokenKind::Dot));
        interpolated = true;
        p = pos_;
        continue;
      }
    }
    // Newlines are taken one by one, so that the loop can drop the indentation of the line that
    // follows.
    if (heredoc && c == '\n') {
      pending += c;
      ++p;
      line_start = indent > 0;
      continue;
    }
    const size_t run = std::min(plain_run(p), stop - p);
    pending.append(input_.substr(p, run));
    p += run;
  }
  if (heredoc) return finish();
  tokens_.resize(mark);  // unclosed: no token
  pos_ = end_;
  return false;
}

// Bytes from `p` that need no attention inside a double-quoted string (at
// least one: the byte at `p` itself).
size_t Tokenizer::plain_run(size_t p) const {
  size_t q = p + 1;
  while (q < end_) {
    const char c = input_[q];
    if (c == '"' || c == '\\' || c == '$' || c == '{' || c == '\n') break;
    ++q;
  }
  return q - p;
}

// On success the tokens are in `out` and pos_ is after the interpolation. On failure `out` is
// empty and pos_ unchanged, so the caller can take the byte as text: in "{$a!" the "{" stays text
// and "$a" is read on its own.
bool Tokenizer::try_interpolation(std::vector<Token>& out) {
  const auto at = [&](size_t i) { return i < end_ ? static_cast<unsigned char>(input_[i]) : 0; };
  const size_t p = pos_;
  if (at(p) == '{') {
    // "{$" name, index groups, "}".
    if (!is_name_start(at(p + 2)) || p + 2 >= end_) return false;
    const size_t q = name_end(p + 2);
    out.push_back(Token::variable(bytes_to_var_name(input_.substr(p + 2, q - p - 2))));
    if (read_groups_and_close(q, out)) return true;
    out.clear();
    return false;
  }
  // At '$'.
  if (p + 1 < end_ && is_name_start(at(p + 1))) {
    const size_t q = name_end(p + 1);
    out.push_back(Token::variable(bytes_to_var_name(input_.substr(p + 1, q - p - 1))));
    // Set before the index is tried: read_simple_index moves pos_ only for a complete index, so
    // "$a[" gives the variable and leaves "[" as text.
    pos_ = q;
    read_simple_index(q, out);
    return true;
  }
  if (at(p + 1) != '{' || p + 1 >= end_) return false;
  const size_t b = p + 2;  // after "${"
  if (b >= end_) return false;
  const unsigned char c = at(b);
  if (c == '$') {
    if (b + 1 >= end_ || !is_name_start(at(b + 1))) return false;
    const size_t q = name_end(b + 1);
    // "${$b}" gives VariableVariable and an Identifier here, while the same text outside a string
    // gives a Variable between brace tokens.
    out.push_back(Token::of(TokenKind::VariableVariable));
    out.push_back(Token::identifier(bytes_to_var_name(input_.substr(b + 1, q - b - 1))));
    if (read_groups_and_close(q, out)) return true;
    out.clear();
    return false;
  }
  if (c == '"' || c == '\'') {
    std::string text;
    bool closed = false;
    const size_t q = c == '"' ? read_plain_double_quoted(b, text, closed)
                              : read_single_quoted_string(b, text, closed);
    if (!closed || at(q) != '}' || q >= end_) return false;
    out.push_back(Token::variable(utils::utf8_lossy(text)));
    pos_ = q + 1;
    return true;
  }
  if (is_name_byte(c)) {
    const size_t q = name_end(b);
    if (q >= end_ || input_[q] != '}') return false;
    out.push_back(Token::variable(bytes_to_var_name(input_.substr(b, q - b))));
    pos_ = q + 1;
    return true;
  }
  return false;
}

void Tokenizer::read_simple_index(size_t p, std::vector<Token>& out) {
  // One index after a simple interpolated name, as PHP reads it: "$a[0]",
  // "$a[-1]" (integers), "$a[01]" and "$a[key]" (string keys, unquoted),
  // "$a[$k]" (a variable). Anything else leaves the "[" as text.
  const auto at = [&](size_t i) { return i < end_ ? static_cast<unsigned char>(input_[i]) : 0; };
  if (at(p) != '[') return;
  size_t q = p + 1;
  Token index;
  bool negative = false;
  if (at(q) == '-' && is_digit(at(q + 1))) {
    negative = true;
    ++q;
  }
  if (is_digit(at(q))) {
    size_t e = q;
    while (is_digit(at(e))) ++e;
    const std::string_view digits = input_.substr(q, e - q);
    // A leading zero makes the key a string, as do more than 18 digits; 18 digits always fit in 64
    // signed bits. The sign joins the text, so "$a[-01]" gives the string "-01" and no Minus.
    if ((digits.size() > 1 && digits[0] == '0') || digits.size() > 18) {
      index = Token::string(std::string(negative ? "-" : "") + std::string(digits));
      negative = false;
    } else {
      (void)read_number(q, index);
    }
    // Moves past the decimal digits only, even if read_number took more. In "$a[1.5]" this leaves
    // q on the dot, the "]" test fails and the bracket stays text.
    q = e;
  } else if (negative) {
    return;
  } else if (is_name_start(at(q))) {
    const size_t e = name_end(q);
    // The raw name is used, without a keyword search: "$a[if]" has the string key "if".
    index = Token::string(std::string(input_.substr(q, e - q)));
    q = e;
  } else if (at(q) == '$' && is_name_start(at(q + 1))) {
    const size_t e = name_end(q + 1);
    index = Token::variable(bytes_to_var_name(input_.substr(q + 1, e - q - 1)));
    q = e;
  } else {
    return;
  }
  if (at(q) != ']') return;
  out.push_back(Token::of(TokenKind::OpenBracket));
  if (negative) out.push_back(Token::of(TokenKind::Minus));
  out.push_back(std::move(index));
  out.push_back(Token::of(TokenKind::CloseBracket));
  pos_ = q + 1;
}

bool Tokenizer::read_groups_and_close(size_t p, std::vector<Token>& out) {
  size_t memo_from = kNone;
  size_t memo_mark = 0;
  bool ok = false;
  for (;;) {
    if (p < end_ && input_[p] == '}') {
      ok = true;
      ++p;
      break;
    }
    if (p >= end_ || input_[p] != '[') break;
    out.push_back(Token::of(TokenKind::OpenBracket));
    size_t after_comment = kNone;
    const size_t index_at = skip_whitespace_and_comments_from(p + 1, &after_comment);
    // The memo is keyed by the end of the first comment met, whichever "{$" led there. A hit adds
    // the stored tokens behind this attempt's own name and brackets; a stored failure ends the
    // attempt at once.
    if (after_comment != kNone && memo_from == kNone) {
      if (group_memo_.from == after_comment) {
        if (!group_memo_.ok) return false;
        out.insert(out.end(), group_memo_.tokens.begin(), group_memo_.tokens.end());
        pos_ = group_memo_.end;
        return true;
      }
      memo_from = after_comment;
      memo_mark = out.size();
    }
    const size_t q = read_interpolation_index(index_at, out);
    // "[]" passes, since read_interpolation_index adds nothing and stays on the "]". Spacing after
    // an index does not pass: it is skipped only before one.
    if (q >= end_ || input_[q] != ']') break;
    out.push_back(Token::of(TokenKind::CloseBracket));
    p = q + 1;
  }
  if (memo_from != kNone) {
    group_memo_.from = memo_from;
    group_memo_.ok = ok;
    group_memo_.tokens.assign(out.begin() + static_cast<std::ptrdiff_t>(memo_mark), out.end());
    group_memo_.end = p;
  }
  if (ok) pos_ = p;
  return ok;
}

size_t Tokenizer::read_interpolation_index(size_t p, std::vector<Token>& out) {
  if (p >= end_) return p;
  const auto c = static_cast<unsigned char>(input_[p]);
  Token token;
  size_t q = p;
  if (c == '"') {
    std::string text;
    bool closed = false;
    q = read_plain_double_quoted(p, text, closed);
    token = Token::string(std::move(text));
  } else if (c == '\'') {
    std::string text;
    bool closed = false;
    q = read_single_quoted_string(p, text, closed);
    if (!closed) return q;
    token = Token::string(std::move(text));
  } else if (is_digit(c)) {
    q = read_number(p, token);
  } else if (c == '$' && p + 1 < end_ && is_name_start(static_cast<unsigned char>(input_[p + 1]))) {
    q = name_end(p + 1);
    token = Token::variable(bytes_to_var_name(input_.substr(p + 1, q - p - 1)));
  } else if (is_alpha(c) || c == '_') {
    // Unlike in the simple form, a bare word is read as code here: a keyword gives its keyword
    // token, another name an Identifier.
    q = read_identifier(p, token);
  } else {
    return p;
  }
  out.push_back(std::move(token));
  return q;
}

// False means there is no token for the caller to add: either the body went straight to the list
// or no label followed "<<<".
bool Tokenizer::read_heredoc(Token& out) {
  // pos_ is just after "<<<"; spaces and tabs may come before the label.
  size_t p = pos_;
  while (p < end_ && (input_[p] == ' ' || input_[p] == '\t')) ++p;
  char quote = 0;
  if (p < end_ && (input_[p] == '"' || input_[p] == '\'')) quote = input_[p++];
  const size_t label_start = p;
  while (p < end_ && is_label_byte(static_cast<unsigned char>(input_[p]))) ++p;
  const std::string_view label = input_.substr(label_start, p - label_start);
  if (label.empty()) {
    pos_ = label_start;
    return false;
  }
  if (quote != 0 && p < end_ && input_[p] == quote) ++p;
  // The rest of the opening line, with its line end.
  while (p < end_ && input_[p] != '\n' && input_[p] != '\r') ++p;
  if (p >= end_) {
    pos_ = end_;
    out = Token::string("");
    return true;
  }
  p += (input_[p] == '\r' && p + 1 < end_ && input_[p + 1] == '\n') ? 2 : 1;

  const size_t body_start = p;
  size_t body_end = end_;
  size_t after = end_;
  size_t indent = 0;
  while (p < end_) {
    size_t content = p;
    while (content < end_ && (input_[content] == ' ' || input_[content] == '\t')) ++content;
    const std::string_view rest = input_.substr(content, end_ - content);
    if (rest.starts_with(label)) {
      const size_t tail = content + label.size();
      // "EOT;" closes a body labelled EOT and "EOTX" does not. Without a closing line the body
      // runs to end_ and no indentation is dropped.
      if (tail >= end_ || !is_label_byte(static_cast<unsigned char>(input_[tail]))) {
        body_end = p;
        after = tail;
        indent = content - p;
        break;
      }
    }
    // Next line.
    while (p < end_ && input_[p] != '\n' && input_[p] != '\r') ++p;
    if (p < end_) p += (input_[p] == '\r' && p + 1 < end_ && input_[p + 1] == '\n') ? 2 : 1;
  }
  std::string_view body = input_.substr(body_start, body_end - body_start);
  // The line end before the closing line belongs to the delimiter, not to the text.
  if (body.ends_with("\r\n")) {
    body.remove_suffix(2);
  } else if (body.ends_with('\n') || body.ends_with('\r')) {
    body.remove_suffix(1);
  }
  if (quote != '\'') {
    // A heredoc: escapes and interpolation as in double quotes.
    (void)read_interpolated(body_start, body_start + body.size(), true, indent);
    // Interpolations move pos_ within the body, so it is set past the label only afterwards.
    pos_ = after;
    return false;  // already in the list
  }
  std::string text;
  text.reserve(body.size());
  // `line` counts the spacing dropped from the current line. The first byte kept sets it to
  // `indent`, so later spaces stay: with an indent of 2, a line of four spaces and "x y" keeps two
  // spaces before the "x".
  for (size_t i = 0, line = 0; i < body.size(); ++i) {
    if (line < indent && (body[i] == ' ' || body[i] == '\t')) {
      ++line;
      continue;
    }
    line = indent;
    text += body[i];
    if (body[i] == '\n') line = 0;
  }
  out = Token::string(std::move(text));
  pos_ = after;
  return true;
}

bool Tokenizer::read_operator(Token& out) {
  // Longer operators are tested before their own prefixes, or "===" would be read as "==" and "=".
  const std::string_view r = input_.substr(pos_, end_ - pos_);
  const auto take = [&](size_t n, TokenKind kind) {
    pos_ += n;
    out = Token::of(kind);
    return true;
  };
  const auto has = [&](std::string_view s) { return r.starts_with(s); };
  using K = TokenKind;
  switch (r[0]) {
    case '!':
      if (has("!==")) return take(3, K::NotIdentical);
      if (has("!=")) return take(2, K::NotEq);
      return take(1, K::Exclaim);
    case '%':
      if (has("%=")) return take(2, K::PercentAssign);
      return take(1, K::Percent);
    case '&':
      if (has("&&")) return take(2, K::DoubleAmp);
      if (has("&=")) return take(2, K::AmpAssign);
      return take(1, K::Amp);
    case '*':
      if (has("**=")) return take(3, K::PowerAssign);
      if (has("**")) return take(2, K::Power);
      if (has("*=")) return take(2, K::StarAssign);
      return take(1, K::Star);
    case '+':
      if (has("++")) return take(2, K::Increment);
      if (has("+=")) return take(2, K::PlusAssign);
      return take(1, K::Plus);
    case '-':
      if (has("--")) return take(2, K::Decrement);
      if (has("-=")) return take(2, K::MinusAssign);
      if (has("->")) return take(2, K::ObjectOp);
      return take(1, K::Minus);
    case '.':
      if (has(".=")) return take(2, K::DotAssign);
      if (has("...")) return take(3, K::Ellipsis);
      if (r.size() > 1 && is_digit(static_cast<unsigned char>(r[1]))) {
        pos_ = read_number(pos_, out);
        return true;
      }
      return take(1, K::Dot);
    case '/':
      if (has("/=")) return take(2, K::SlashAssign);
      return take(1, K::Slash);
    case ':':
      if (has("::")) return take(2, K::DoubleColon);
      return take(1, K::Colon);
    case '<':
      if (has("<?=")) return take(3, K::Echo);
      if (has("<<<")) {
        pos_ += 3;
        return read_heredoc(out);
      }
      if (has("<<=")) return take(3, K::ShiftLeftAssign);
      if (has("<<")) return take(2, K::ShiftLeft);
      if (has("<=")) return take(2, K::LtEq);
      if (has("<>")) return take(2, K::NotEq);
      return take(1, K::Lt);
    case '=':
      if (has("===")) return take(3, K::Identical);
      if (has("==")) return take(2, K::Eq);
      if (has("=>")) return take(2, K::Arrow);
      return take(1, K::Assign);
    case '>':
      if (has(">=")) return take(2, K::GtEq);
      if (has(">>=")) return take(3, K::ShiftRightAssign);
      if (has(">>")) return take(2, K::ShiftRight);
      return take(1, K::Gt);
    case '?':
      if (has("?>")) return take(2, K::CloseTag);
      // The backslash keeps the literal from containing the trigraph for "#".
      if (has("?\?=")) return take(3, K::NullCoalesceAssign);
      if (has("??")) return take(2, K::DoubleQuestion);
      return take(1, K::Question);
    case '^':
      if (has("^=")) return take(2, K::CaretAssign);
      return take(1, K::Caret);
    case '|':
      if (has("|=")) return take(2, K::PipeAssign);
      if (has("||")) return take(2, K::DoublePipe);
      return take(1, K::Pipe);
    case '(': return take(1, K::OpenParen);
    case ')': return take(1, K::CloseParen);
    case '[': return take(1, K::OpenBracket);
    case ']': return take(1, K::CloseBracket);
    case '{': return take(1, K::OpenBrace);
    case '}': return take(1, K::CloseBrace);
    case ',': return take(1, K::Comma);
    case ';': return take(1, K::Semicolon);
    case '@': return take(1, K::At);
    case '\\': return take(1, K::Backslash);
    case '~': return take(1, K::Tilde);
    default:
      // Stepping over the byte keeps the main loop moving; a control byte, for example, vanishes
      // without a token.
      ++pos_;  // a byte that starts no token
      return false;
  }
}

}  // namespace tarnwick::php_vm::tokenizer
