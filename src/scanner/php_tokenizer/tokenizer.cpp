// The byte lexer of the PHP token normaliser.
//
// Design note. A state machine walks the text once, left to right, starting
// in inline HTML. Bytes since the last emitted token are "pending"; a state
// change that starts a new kind of token first flushes the pending bytes as
// one Code token, so the token list always spells the input exactly. Moving
// over ordinary bytes steps by the length a UTF-8 lead byte announces
// (continuation bytes are not checked); a sequence cut off by the end of the
// text ends the walk, and whatever is pending then becomes one last token of
// the current state's kind. In strings, comments and inline HTML the plain
// bytes between two bytes the state has to look at are skipped with one
// 16-byte look and then 64-byte block masks of the state's stop set. In
// code, where those bytes stand a few apart, the token list is built by a
// byte loop, while the squeezing walk of normalize takes code and its
// whitespace a 64-byte block at a time and copies what stays without looking
// at tokens (SqueezeSink::on_code_block). Heredocs keep their label (copied,
// since it must outlive nothing but the heredoc) and look for it at each
// line start. There is no recursion and no backtracking: every byte is
// looked at a bounded number of times.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "scanner/php_tokenizer/php_tokenizer.hpp"
#include "scanner/php_tokenizer/tokenizer_internal.hpp"
#include "utils/text.hpp"

namespace tarnwick::scanner::php_tokenizer {
namespace {

enum class State : uint8_t {
  Html,
  PhpCode,
  SingleQuoted,
  DoubleQuoted,
  HeredocLabel,
  HeredocBody,
  LineComment,
  BlockComment,
};

char lower(char c) { return utils::ascii_lower(c); }

bool is_tag_terminator(char c) { return detail::is_lexer_ws(c) || c == '#' || c == '/'; }

using detail::StopSet;

// The stop sets as byte tables, for the first bytes after a stop (the next
// stop is often a few bytes away, where a byte test is cheaper than a block
// mask) and for the whole of a code run.
using StopTable = std::array<bool, 256>;
constexpr std::size_t kShortRun = 8;

constexpr std::array<StopTable, detail::kStopSetCount> kStopTables = [] {
  std::array<StopTable, detail::kStopSetCount> tables{};
  for (std::size_t s = 0; s < detail::kStopSetCount; ++s) {
    for (std::size_t b = 0; b < 256; ++b) {
      tables[s][b] = detail::is_stop(static_cast<StopSet>(s), static_cast<unsigned char>(b));
    }
  }
  return tables;
}();

template <typename Sink>
class Lexer {
 public:
  Lexer(std::string_view text, Sink& sink) : text_(text), stops_(text), sink_(sink) {}

  void run() {
    while (pos_ < text_.size() && !stopped_) step();
    finish();
  }

 private:
  bool at(std::size_t offset, char c) const {
    return pos_ + offset < text_.size() && text_[pos_ + offset] == c;
  }
  bool at_end(std::size_t offset) const { return pos_ + offset >= text_.size(); }
  bool starts(std::string_view s) const { return text_.substr(pos_).starts_with(s); }

  [[gnu::always_inline]] void emit(std::size_t end, PhpTokenKind kind) {
    if (end > start_) sink_.on_token({text_.substr(start_, end - start_), kind});
    start_ = end;
  }

  // Moves over plain ASCII bytes of the current state; false at the end.
  [[gnu::always_inline]] bool skip_plain(StopSet set) {
    const StopTable& stop = kStopTables[static_cast<std::size_t>(set)];
    const std::size_t n = text_.size();
    const char* p = text_.data();
#if defined(__SSE2__)
    if (set != StopSet::Code && n - pos_ >= 16) {
      const uint32_t near = detail::stop_mask16(set, p + pos_);
      pos_ = near != 0 ? pos_ + static_cast<std::size_t>(__builtin_ctz(near))
                       : stops_.next(pos_ + 16, set);
      return pos_ < n;
    }
#endif
    const std::size_t short_end = std::min(n, pos_ + kShortRun);
    std::size_t i = pos_;
    while (i < short_end && !stop[static_cast<unsigned char>(p[i])]) ++i;
    if (i == short_end && set == StopSet::Code) {
      while (i < n && !stop[static_cast<unsigned char>(p[i])]) ++i;
    } else if (i == short_end) {
      i = stops_.next(i, set);
    }
    pos_ = i;
    return i < n;
  }
  void flush() { emit(pos_, PhpTokenKind::Code); }
  void emit_here(std::size_t len, PhpTokenKind kind) {
    pos_ += len;
    emit(pos_, kind);
  }

  // Steps over one UTF-8 sequence; one cut off by the end stops the walk.
  void advance() {
    const std::size_t len = detail::utf8_step(static_cast<unsigned char>(text_[pos_]));
    if (pos_ + len > text_.size()) {
      stopped_ = true;
      return;
    }
    pos_ += len;
  }

  void step() {
    switch (state_) {
      case State::Html: return step_html();
      case State::PhpCode: return step_code();
      case State::SingleQuoted: return step_single_quoted();
      case State::DoubleQuoted: return step_double_quoted();
      case State::HeredocLabel: return step_heredoc_label();
      case State::HeredocBody: return step_heredoc_body();
      case State::LineComment: return step_line_comment();
      case State::BlockComment: return step_block_comment();
    }
  }

  bool at_php_open_tag() const {
    if (text_.size() - pos_ < 5) return false;
    for (std::size_t i = 0; i < 3; ++i) {
      if (lower(text_[pos_ + 2 + i]) != "php"[i]) return false;
    }
    return at_end(5) || is_tag_terminator(text_[pos_ + 5]);
  }

  void step_html() {
    if (!skip_plain(StopSet::Html)) return;
    if (!starts("<?")) return advance();
    if (at_php_open_tag()) {
      flush();
      const std::size_t len = (!at_end(5) && detail::is_lexer_ws(text_[pos_ + 5])) ? 6 : 5;
      emit_here(len, PhpTokenKind::Code);
      state_ = State::PhpCode;
    } else if (at(2, '=')) {
      flush();
      emit_here(3, PhpTokenKind::Code);
      state_ = State::PhpCode;
    } else if (at_end(2) || is_tag_terminator(text_[pos_ + 2])) {
      flush();
      emit_here(2, PhpTokenKind::Code);
      state_ = State::PhpCode;
    } else {
      ++pos_;
    }
  }

  // Whether the sink takes runs of plain code a block at a time.
  static constexpr bool kBlockSink =
      requires(Sink& s, const detail::CodeBlock& b) { s.on_code_block(b, uint64_t{}, bool{}); };

  // The marks of the 64-byte block with the given index (kept for the block
  // last asked about); a last, short block is read through a zero-padded
  // copy (a zero byte is neither whitespace nor special).
  const detail::CodeBlock& code_block(std::size_t block) {
    if (code_block_index_ != block) {
      const std::size_t at = block << 6;
      if (text_.size() - at >= 64) {
        detail::load_code_block(text_.data() + at, code_block_);
      } else {
        char padded[64] = {};
        std::memcpy(padded, text_.data() + at, text_.size() - at);
        detail::load_code_block(padded, code_block_);
      }
      code_block_index_ = block;
    }
    return code_block_;
  }

  // Hands the plain code and whitespace from pos_ up to the next code
  // special byte (or the end) to the sink, block by block, and leaves pos_
  // there with nothing pending. The sink sees other token bounds inside code
  // than on_token would (pending code goes out first), which a squeezing
  // sink cannot tell apart.
  void squeeze_code_run() {
    flush();
    const std::size_t n = text_.size();
    bool ws_before = false;
    while (pos_ < n) {
      const std::size_t block = pos_ >> 6;
      const std::size_t at = block << 6;
      const detail::CodeBlock& marks = code_block(block);
      uint64_t region = ~uint64_t{0} << (pos_ & 63);
      if (n - at < 64) region &= (uint64_t{1} << (n - at)) - 1;
      const uint64_t stops = marks.special & region;
      if (stops != 0) region &= (stops & (~stops + 1)) - 1;
      sink_.on_code_block(marks, region, ws_before);
      if (stops != 0) {
        pos_ = at + static_cast<std::size_t>(__builtin_ctzll(stops));
        start_ = pos_;
        return;
      }
      ws_before = (marks.ws >> 63) != 0;
      pos_ = at + 64;
    }
    pos_ = n;
    start_ = n;
  }

  void step_code() {
    if constexpr (kBlockSink) {
      squeeze_code_run();
      if (pos_ >= text_.size()) return;
    } else if (!skip_plain(StopSet::Code)) {
      return;
    }
    const char c = text_[pos_];
    if (detail::is_lexer_ws(c)) {
      flush();
      std::size_t end = pos_;
      while (end < text_.size() && detail::is_lexer_ws(text_[end])) ++end;
      emit_here(end - pos_, PhpTokenKind::Whitespace);
    } else if (c == '"' || c == '\'') {
      flush();
      ++pos_;
      state_ = c == '"' ? State::DoubleQuoted : State::SingleQuoted;
    } else if (c == '#' && at(1, '[')) {
      ++pos_;  // attribute syntax #[...] stays code
    } else if (c == '#') {
      flush();
      ++pos_;
      state_ = State::LineComment;
    } else if (starts("//") || starts("/*")) {
      flush();
      state_ = at(1, '/') ? State::LineComment : State::BlockComment;
      pos_ += 2;
    } else if (starts("<<<")) {
      flush();
      pos_ += 3;
      state_ = State::HeredocLabel;
    } else if (starts("?>")) {
      flush();
      emit_here(2, PhpTokenKind::Code);
      state_ = State::Html;
    } else {
      advance();
    }
  }

  void step_single_quoted() {
    if (!skip_plain(StopSet::SingleQuoted)) return;
    const char c = text_[pos_];
    if (c == '\'') {
      emit_here(1, PhpTokenKind::String);
      state_ = State::PhpCode;
    } else if (c == '\\' && (at(1, '\'') || at(1, '\\'))) {
      pos_ += 2;
    } else if (c == '\\') {
      ++pos_;
    } else {
      advance();
    }
  }

  void step_double_quoted() {
    if (!skip_plain(StopSet::DoubleQuoted)) return;
    const char c = text_[pos_];
    if (c == '"') {
      emit_here(1, PhpTokenKind::String);
      state_ = State::PhpCode;
    } else if (c == '\\') {
      ++pos_;
      if (pos_ < text_.size()) advance();
    } else {
      advance();
    }
  }

  // The byte after "<<<": an optional quote (nowdoc or quoted heredoc), the
  // label's identifier bytes, the closing quote, then the rest of the line.
  void step_heredoc_label() {
    const bool quoted = text_[pos_] == '"' || text_[pos_] == '\'';
    if (quoted) ++pos_;
    const std::size_t label_start = pos_;
    while (pos_ < text_.size() && detail::is_ident_byte(text_[pos_])) ++pos_;
    label_.assign(text_.substr(label_start, pos_ - label_start));
    if (quoted && pos_ < text_.size()) ++pos_;
    skip_past_line_end();
    state_ = State::HeredocBody;
  }

  void skip_past_line_end() {
    const std::size_t lf = text_.find('\n', pos_);
    pos_ = lf == std::string_view::npos ? text_.size() : lf + 1;
  }

  // At a line start: the label, then the end, LF, CR or ";", closes it.
  void step_heredoc_body() {
    if (starts(label_)) {
      const std::size_t after = pos_ + label_.size();
      const bool closes = after >= text_.size() || text_[after] == '\n' ||
                          text_[after] == '\r' || text_[after] == ';';
      if (closes) {
        const bool semicolon = after < text_.size() && text_[after] == ';';
        emit_here(label_.size() + (semicolon ? 1 : 0), PhpTokenKind::String);
        state_ = State::PhpCode;
        return;
      }
    }
    skip_past_line_end();
  }

  void step_line_comment() {
    if (!skip_plain(StopSet::LineComment)) return;
    const char c = text_[pos_];
    if (c == '\n' || c == '\r') {
      emit(pos_, PhpTokenKind::Comment);
      state_ = State::PhpCode;
    } else if (starts("?>")) {
      emit(pos_, PhpTokenKind::Comment);
      emit_here(2, PhpTokenKind::Code);
      state_ = State::Html;
    } else {
      advance();
    }
  }

  void step_block_comment() {
    if (!skip_plain(StopSet::BlockComment)) return;
    if (starts("*/")) {
      emit_here(2, PhpTokenKind::Comment);
      state_ = State::PhpCode;
    } else {
      advance();
    }
  }

  PhpTokenKind final_kind() const {
    switch (state_) {
      case State::Html:
      case State::PhpCode: return PhpTokenKind::Code;
      case State::LineComment:
      case State::BlockComment: return PhpTokenKind::Comment;
      default: return PhpTokenKind::String;
    }
  }

  void finish() { emit(text_.size(), final_kind()); }

  std::string_view text_;
  detail::StopFinder stops_;
  std::size_t pos_ = 0;
  std::size_t start_ = 0;  // start of the pending bytes
  State state_ = State::Html;
  bool stopped_ = false;
  std::string label_;
  Sink& sink_;
  detail::CodeBlock code_block_;
  std::size_t code_block_index_ = static_cast<std::size_t>(-1);
};

struct ListSink {
  void on_token(const PhpToken& token) { tokens.push_back(token); }
  std::vector<PhpToken> tokens;
};

}  // namespace

void detail::tokenize_into(std::string_view text, SqueezeSink& sink) {
  Lexer<SqueezeSink>(text, sink).run();
}

std::vector<PhpToken> PhpTokenizer::tokenize(std::string_view text) {
  ListSink sink;
  Lexer<ListSink>(text, sink).run();
  return std::move(sink.tokens);
}

}  // namespace tarnwick::scanner::php_tokenizer
