#pragma once
// The PHP tokenizer of the interpreter: the bytes of one PHP text become a
// list of tokens for the parser.
//
// The texts are hostile and often broken, so the tokenizer never reports a
// syntax error: bytes that start no token are skipped, unclosed strings are
// dropped, and the list always ends with exactly one `Eof`. The only failure
// is `VmError` `Timeout`: the run's deadline passed at a clock reading (once
// per 1,024 steps of the main loop and once per 4,096 bytes scanned for an
// open tag), or the position stalled. It works on bytes and assumes no
// encoding, except that a text starting with FF FE is narrowed from
// UTF-16LE first.
//
// Every tokenization hands its (narrowed) input to
// `builtins::remember_current_script`, which keeps the first text of a run.
//
// Ownership: a `Tokenizer` borrows its input for one call; tokens own their
// payloads. Thread-safety: one tokenizer per thread, used once.
// Bounds: linear in the input; no recursion.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "php_vm/vm_deadline.hpp"
#include "php_vm/vm_error.hpp"

namespace tarnwick::php_vm {
class DebugWriter;
}

namespace tarnwick::php_vm::tokenizer {

// The 127 token kinds, numbered in this order.
enum class TokenKind : uint8_t {
  // Payload kinds.
  IntLiteral,        // int_value
  FloatLiteral,      // float_value
  StringLiteral,     // text: bytes
  Identifier,        // text: name
  Variable,          // text: name without '$'
  VariableVariable,  // none
  // Keywords.
  If, Else, ElseIf, While, For, ForEach, As, Do, Return, Function, Eval, Assert, Echo, Print,
  Define, List, Switch, Case, Default, Break, Continue, Goto, Global, Static, Isset, Unset, Empty,
  Die, CreateFunction, Class, Interface, Trait, Abstract, Extends, Implements, Try, Catch, Finally,
  Throw, Final, Namespace, Use, Instanceof, New, Include, IncludeOnce, Require, RequireOnce,
  EndIf, EndWhile, EndFor, EndForEach, EndSwitch, Public, Private, Protected, Const, KeywordAnd,
  KeywordOr, KeywordXor,
  InlineHtml,  // text: bytes
  // Operators and punctuation.
  Backslash, Ellipsis, Plus, Minus, Star, Power, Slash, Percent, Dot, Amp, Pipe, Caret, Tilde,
  Exclaim, At, DoubleAmp, DoublePipe, ShiftLeft, ShiftRight, Eq, NotEq, Identical, NotIdentical,
  Lt, Gt, LtEq, GtEq, Assign, PlusAssign, MinusAssign, StarAssign, SlashAssign, DotAssign,
  AmpAssign, PipeAssign, CaretAssign, PercentAssign, ShiftLeftAssign, ShiftRightAssign,
  PowerAssign, NullCoalesceAssign, Increment, Decrement, OpenParen, CloseParen, OpenBracket,
  CloseBracket, OpenBrace, CloseBrace, Semicolon, Comma, Arrow, ObjectOp, DoubleColon, Question,
  Colon, DoubleQuestion,
  // Tags never appear in a finished list: the tokenizer consumes them.
  OpenTag, CloseTag,
  Eof,
};

inline constexpr size_t kTokenKindCount = 127;

// The kind's name as the debug form shows it ("DoubleQuestion").
std::string_view token_kind_name(TokenKind kind);

struct Token {
  TokenKind kind = TokenKind::Eof;
  // The number of a numeric token; only the member of its kind is set.
  union {
    int64_t int_value = 0;  // IntLiteral
    double float_value;     // FloatLiteral
  };
  std::string text;  // StringLiteral, InlineHtml: bytes; Identifier, Variable: name

  static Token of(TokenKind kind) { return with_text(kind, {}); }
  static Token integer(int64_t v) {
    Token t = of(TokenKind::IntLiteral);
    t.int_value = v;
    return t;
  }
  static Token floating(double v) {
    Token t = of(TokenKind::FloatLiteral);
    t.float_value = v;
    return t;
  }
  static Token string(std::string bytes) { return with_text(TokenKind::StringLiteral, std::move(bytes)); }
  static Token identifier(std::string name) { return with_text(TokenKind::Identifier, std::move(name)); }
  static Token variable(std::string name) { return with_text(TokenKind::Variable, std::move(name)); }
  static Token inline_html(std::string bytes) { return with_text(TokenKind::InlineHtml, std::move(bytes)); }
  static Token with_text(TokenKind kind, std::string text) {
    Token t;
    t.kind = kind;
    t.text = std::move(text);
    return t;
  }

  // Equal kinds and equal payloads (numbers numerically, bytes exactly).
  friend bool operator==(const Token& a, const Token& b);

  // The debug form: the kind's name, then for the payload kinds the payload
  // in parentheses (`IntLiteral(5)`, `StringLiteral([104, 105])`,
  // `Variable("a")`).
  [[nodiscard]] std::string debug_form() const;
  void write_debug(DebugWriter& out) const;
};

// A name as the tokenizer stores it: ASCII bytes unchanged, every byte from
// 0x80 as "_x" and two lowercase hex digits (C3 A9 -> "_xc3_xa9").
std::string bytes_to_var_name(std::string_view bytes);

class Tokenizer {
 public:
  // Clock readings are this many steps apart in the main loop.
  static constexpr uint64_t kClockStepInterval = 1024;
  // And this many bytes apart while scanning for an open tag.
  static constexpr size_t kOpenTagClockInterval = 4096;
  // Tokens room is made for before the first one (the vector grows later).
  static constexpr size_t kInitialTokenReserve = 4096;
  // A position that has not moved for more steps than this ends the run.
  static constexpr uint32_t kStallLimit = 100;

  // A tokenizer over `input` (borrowed until the call returns).
  explicit Tokenizer(std::string_view input);

  // The whole token list, ending with exactly one `Eof`, or `Timeout`.
  [[nodiscard]] VmResult<std::vector<Token>> tokenize_with_deadline(VmDeadline deadline);

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);

  // What the open-tag scan found.
  struct OpenTagScan {
    std::string_view html;  // the bytes before the tag (or all scanned bytes)
    bool found;             // a tag was found and skipped
    bool interrupted;       // the deadline stopped the scan; the position is unchanged
  };

  // One remembered outcome of the index groups read after a comment (see
  // read_groups_and_close).
  struct GroupMemo {
    size_t from = kNone;  // the position right after the comment
    bool ok = false;
    std::vector<Token> tokens;  // the tokens read from there on
    size_t end = 0;             // the position after the closing '}'
  };

  VmResult<std::vector<Token>> run();
  // One step of the main loop; true when the run must stop: its allocation
  // account is over its limit or the deadline has passed (both read once
  // per kClockStepInterval steps).
  bool tick();
  // The error of a stop `tick` asked for.
  [[nodiscard]] VmError stop_error() const;
  bool start_bare_code();

  // The readers, in the order of the algorithm. Readers taking a position
  // return the position after what they read.
  OpenTagScan skip_to_php_open();
  bool skip_whitespace_and_comments();
  size_t skip_whitespace_and_comments_from(size_t p, size_t* after_first_comment);
  size_t read_number(size_t p, Token& out) const;
  size_t read_identifier(size_t p, Token& out) const;
  size_t read_single_quoted_string(size_t p, std::string& out, bool& closed) const;
  bool read_double_quoted_string();
  bool read_interpolated(size_t p, size_t stop, bool heredoc, size_t indent);
  void read_simple_index(size_t p, std::vector<Token>& out);
  size_t plain_run(size_t p) const;
  size_t read_interpolation_index(size_t p, std::vector<Token>& out);
  size_t read_escape_sequence(size_t p, std::string& out) const;
  bool read_heredoc(Token& out);

  bool read_token(Token& out);
  bool read_variable(Token& out);
  bool read_operator(Token& out);
  size_t read_backquoted(size_t p, std::string& out) const;
  size_t read_plain_double_quoted(size_t p, std::string& out, bool& closed) const;
  size_t name_end(size_t p) const;
  bool try_interpolation(std::vector<Token>& out);
  bool read_groups_and_close(size_t p, std::vector<Token>& out);
  size_t block_comment_end(size_t from);
  size_t line_comment_end(size_t from);
  void halt_compiler();

  std::string_view input_;
  size_t end_;
  size_t pos_ = 0;
  std::vector<Token> tokens_;
  std::vector<Token> queue_;
  // The last string's extra tokens were appended directly; the next step
  // counts their hand-over as the queue's flush.
  bool flush_pending_ = false;
  std::vector<Token> interpolation_;  // scratch for one interpolation
  VmDeadline deadline_;
  uint64_t steps_ = 0;
  bool over_memory_ = false;

  // Failed interpolations restart one byte later and may scan the same
  // comments again; these keep every rescan constant-time. The first "*/"
  // at or after block_from_ is at block_at_ (kNone: there is none), and
  // likewise for the end of a line comment.
  size_t block_from_ = kNone;
  size_t block_at_ = kNone;
  size_t line_from_ = kNone;
  size_t line_at_ = kNone;
  GroupMemo group_memo_;
};

}  // namespace tarnwick::php_vm::tokenizer
