// The parser frame: entry loop, statement dispatch, blocks and their error
// recovery, token helpers, the deadline tick and the type skippers.
//
// Recovery: a statement that fails with a parse error leaves the position
// where the failure was found; the loop that called it skips forward to a
// statement boundary and makes sure at least one token was consumed, so
// every pass of a statement loop either consumes a token or ends. Only
// `Timeout` ends a parse as a whole.
#include "php_vm/parser/parser.hpp"

#include <cstdio>
#include <cstdlib>

#include "php_vm/builtins/state.hpp"
#include "php_vm/parser/parse_util.hpp"
#include "php_vm/debug_writer.hpp"
#include "utils/debug_form.hpp"

namespace tarnwick::php_vm::parser {

// Only the view and the deadline are stored; all other state starts from the in-class
// initializers. Nothing rewinds `pos_` later, so a second `parse` call would continue where the
// first one ended.
Parser::Parser(std::span<const Token> tokens, VmDeadline deadline)
    : tokens_(tokens), deadline_(deadline) {}

// ---- Token access ----

const Token& Parser::eof_token() {
  // A function-local static is built once, even with parsers on several threads, and outlives them
  // all. That lets `current()` hand out a reference when there is no real token to refer to.
  static const Token eof = Token::of(TokenKind::Eof);
  return eof;
}

// Used by `tick()` when a deadline is set. Ticks 1 to 63 only count; tick 64, 128 and so on do the
// two tests. The memory account is tested before the clock, so a run that is over both limits
// reports the memory error. The flag set here outlasts the returned error: every later token reads
// as `Eof`.
VmResult<void> Parser::tick_with_deadline() {
  ++steps_;
  if (steps_ % kTicksPerClockRead != 0) return {};
  if (auto r = check_account(); !r) return r;
  if (deadline_.passed()) {
    timed_out_ = true;
    return std::unexpected(VmError::timeout());
  }
  return {};
}

// Both flags are needed: `timed_out_` makes all readers see `Eof` and wind down, while
// `over_memory_` lets `stop_error()` tell this stop from an expired deadline.
VmResult<void> Parser::check_account() {
  if (!builtins::run_account_over()) return {};
  timed_out_ = true;
  over_memory_ = true;
  return std::unexpected(stop_error());
}

// Rebuilds the reason for a stop from the flags, for callers that find the parse already stopped
// and no longer hold the first error.
VmError Parser::stop_error() const {
  if (!over_memory_) return VmError::timeout();
  return VmError::memory_limit(static_cast<uint64_t>(builtins::thread_state().run_account_limit));
}

// After a stop `kind()` is `Eof`, so this answers false for real tokens, and loops that run on
// `eat` come to an end.
bool Parser::eat(TokenKind k) {
  if (kind() != k) return false;
  advance();
  return true;
}

// On a mismatch the position stays on the unexpected token, which is where recovery then starts to
// skip.
VmResult<void> Parser::expect(TokenKind k) {
  if (kind() != k) return std::unexpected(expected_error(k));
  advance();
  return {};
}

void Parser::expect_semicolon() {
  if (timed_out_) return;
  if (at(TokenKind::Semicolon) || at(TokenKind::CloseTag)) advance();
}

VmError Parser::expected_error(TokenKind expected) const {
  std::string msg = "expected ";
  msg += tokenizer::token_kind_name(expected);
  msg += ", got ";
  msg += current().debug_form();
  return VmError::parse_error(std::move(msg));
}

VmError Parser::depth_error() { return VmError::parse_error("maximum parse depth exceeded"); }

// Counts only square brackets, and the count cannot underflow because the first token seen is the
// `[` itself. For `[[]] =` it goes 1, 2, 1, 0, reaching zero at offset 3, and the kind at offset 4
// is returned. If the matching `]` is the last token, the result holds `Eof`, which differs from
// the empty result for an unmatched or too distant bracket.
std::optional<TokenKind> Parser::kind_after_matching_bracket() const {
  if (kind() != TokenKind::OpenBracket) return std::nullopt;
  size_t open = 0;
  for (size_t i = 0; i < kShortListLookahead; ++i) {
    TokenKind k = peek_kind(i);
    if (k == TokenKind::Eof) return std::nullopt;
    if (k == TokenKind::OpenBracket) {
      ++open;
    } else if (k == TokenKind::CloseBracket) {
      if (--open == 0) return peek_kind(i + 1);
    }
  }
  return std::nullopt;
}

// ---- Type skippers ----

void Parser::skip_type_name() {
  if (timed_out_) return;
  TokenKind k = kind();
  if (k == TokenKind::Static) {
    advance();
    return;
  }
  if (k != TokenKind::Identifier && k != TokenKind::Backslash) return;
  eat(TokenKind::Backslash);
  // Alternates name part and separator, so `Foo\Bar` takes three tokens and a trailing backslash
  // is consumed too. Two identifiers in a row end the name after the first, leaving a parameter or
  // function name in place.
  while (at(TokenKind::Identifier)) {
    advance();
    if (!eat(TokenKind::Backslash)) break;
  }
}

void Parser::skip_return_type_hint() {
  if (!at(TokenKind::Colon)) return;
  // Looks past the colon before consuming it, so a colon that starts something other than a type
  // stays for the caller.
  TokenKind next = peek_kind(1);
  if (next != TokenKind::Question && next != TokenKind::Backslash &&
      next != TokenKind::Identifier && next != TokenKind::Static) {
    return;
  }
  advance();
  eat(TokenKind::Question);
  // One pass per member of a union such as `A|B`. A `?` is accepted only once, ahead of the first
  // name.
  do {
    skip_type_name();
  } while (eat(TokenKind::Pipe));
}

// ---- Recovery ----

void Parser::skip_to_statement_boundary(bool brace_aware) {
  if (timed_out_) return;
  // Counts only braces met during the skip, and only in brace-aware mode. From `{ a; b; } c;` that
  // mode ignores both inner semicolons and stops after the `}`, so `c;` is read next; the plain
  // mode stops right after `a;`.
  size_t open = 0;
  for (;;) {
    TokenKind k = kind();
    if (k == TokenKind::Eof) return;
    if (k == TokenKind::CloseBrace) {
      // This `}` belongs to an enclosing block, so it is left current for `parse_block_inner` to
      // close on.
      if (!brace_aware || open == 0) return;
      // A group the failed statement opened is skipped whole: its closing
      // brace ends the skip, so the statement after it is read again.
      advance();
      if (--open == 0) return;
      continue;
    } else if (k == TokenKind::OpenBrace) {
      if (brace_aware) ++open;
    } else if (k == TokenKind::Semicolon || k == TokenKind::CloseTag) {
      if (!brace_aware || open == 0) {
        advance();
        return;
      }
    }
    advance();
  }
}

void Parser::write_debug_line(bool in_block, size_t token_index, const VmError& error) const {
  // Tested first so that no strings are built when the output is off.
  if (!vm_debug_enabled()) return;
  std::string token =
      token_index < tokens_.size() ? tokens_[token_index].debug_form() : std::string("EOF");
  std::string line;
  if (in_block) {
    line = "DBG block_parse_error: " + error.debug_form() + " token=" + token + "\n";
  } else {
    line = "DBG parse_error at pos " + std::to_string(token_index) + ": " + error.debug_form() +
           " token=" + token + "\n";
  }
  // The line is assembled first and written with its explicit length, so a zero byte in a token's
  // text does not cut it short.
  std::fwrite(line.data(), 1, line.size(), stderr);
}

// ---- Entry ----

VmResult<std::vector<Stmt>> Parser::parse() {
  std::vector<Stmt> out;
  // The memory flag is tested ahead of the end test because a stopped parse also reads as `Eof`
  // and would otherwise pass for a finished one.
  for (;;) {
    // A tree cut short by the run's memory is no program to run.
    if (over_memory_) return std::unexpected(stop_error());
    if (timed_out_ || at(TokenKind::Eof)) return out;
    PARSE_CHECK(parse_statement_or_skip(out, false, false));
  }
}

VmResult<std::vector<Stmt>> Parser::parse_block_inner(bool brace_aware) {
  if (!at(TokenKind::OpenBrace)) return std::unexpected(expected_error(TokenKind::OpenBrace));
  advance();
  std::vector<Stmt> out;
  for (;;) {
    TokenKind k = kind();
    // The end of input closes an open block without an error, so a truncated body keeps the
    // statements read so far. A stopped parse leaves by the same way.
    if (k == TokenKind::CloseBrace || k == TokenKind::Eof) {
      eat(TokenKind::CloseBrace);
      return out;
    }
    PARSE_CHECK(parse_statement_or_skip(out, true, brace_aware));
  }
}

VmResult<void> Parser::parse_statement_or_skip(std::vector<Stmt>& out, bool in_block,
                                               bool brace_aware) {
  PARSE_CHECK(tick());
  // Remembered to name the token in the top-level diagnostic and to detect a statement that failed
  // without consuming anything.
  size_t start = pos_;
  auto stmt = parse_statement();
  if (stmt) {
    out.push_back(std::move(*stmt));
    return {};
  }
  // A memory stop inside the statement has another kind and falls through. The skip then returns
  // at once, the block loops see `Eof`, and `parse()` reports the error from its flag.
  if (stmt.error().kind() == VmErrorKind::Timeout) return std::unexpected(std::move(stmt).error());
  // Inside a block the line names the token the failure stopped at; at the
  // top level, the token the statement began with.
  write_debug_line(in_block, in_block ? pos_ : start, stmt.error());
  skip_to_statement_boundary(brace_aware);
  // Always move on, so a statement that fails without consuming anything
  // cannot stall the loop.
  if (pos_ == start && pos_ < tokens_.size()) advance();
  return {};
}

// ---- Dispatch ----

VmResult<Stmt> Parser::parse_statement() {
  if (timed_out_) return std::unexpected(stop_error());
  // The top-level statement is not nested in anything, hence the one extra.
  return nested(statement_depth_, kMaxStatementNesting + 1, [this] { return dispatch_statement(); });
}

VmResult<Stmt> Parser::dispatch_statement() {
  // Visibility words before a statement are ignored.
  for (;;) {
    // Ticks on each pass, so a long run of visibility words is still subject to the deadline and
    // the memory limit.
    PARSE_CHECK(tick());
    TokenKind k = kind();
    if (k != TokenKind::Public && k != TokenKind::Private && k != TokenKind::Protected) break;
    advance();
    // Drops `static` only after a visibility word: `public static function` dispatches on
    // `function`, while a leading `static` reaches `parse_static`.
    eat(TokenKind::Static);
  }
  switch (kind()) {
    case TokenKind::Identifier:
      if (peek_kind(1) == TokenKind::Colon) return parse_label();
      return parse_expression_or_assign_stmt();
    case TokenKind::If: return parse_if();
    case TokenKind::While: return parse_while();
    case TokenKind::For: return parse_for();
    case TokenKind::ForEach: return parse_foreach();
    case TokenKind::Do: return parse_do_while();
    case TokenKind::Switch: return parse_switch();
    case TokenKind::Function: return parse_function_or_closure();
    case TokenKind::Class:
    case TokenKind::Interface:
    case TokenKind::Trait: return parse_class_like();
    case TokenKind::Abstract:
    case TokenKind::Final:
      if (peek_kind(1) == TokenKind::Class) return parse_class_like();
      return parse_expression_or_assign_stmt();
    case TokenKind::Try: return parse_try_catch();
    case TokenKind::Echo: return parse_echo();
    case TokenKind::Return: return parse_return();
    case TokenKind::Break: return parse_break();
    case TokenKind::Continue: return parse_continue();
    case TokenKind::Throw: return parse_throw();
    case TokenKind::Goto: return parse_goto();
    case TokenKind::Global: return parse_global();
    case TokenKind::Static: return parse_static();
    case TokenKind::Unset: return parse_unset();
    case TokenKind::Include:
    case TokenKind::IncludeOnce:
    case TokenKind::Require:
    case TokenKind::RequireOnce: return parse_include();
    case TokenKind::Namespace: return parse_namespace();
    case TokenKind::Use: return parse_use_statement();
    case TokenKind::Const: return parse_const();
    case TokenKind::OpenBrace: return parse_bare_block();
    case TokenKind::InlineHtml: {
      // Copied before `advance()`, since `current()` names another token afterwards and the
      // borrowed tokens are const and cannot be moved from.
      std::string bytes = current().text;
      advance();
      return Stmt(ast::stmt::InlineHtml{std::move(bytes)});
    }
    case TokenKind::Semicolon:
    case TokenKind::CloseTag:
      advance();
      return Stmt(ast::stmt::Noop{});
    // End keywords that arrive here were not consumed by a reader of their construct; they become
    // a `Noop` instead of a parse error.
    case TokenKind::EndIf:
    case TokenKind::EndWhile:
    case TokenKind::EndFor:
    case TokenKind::EndForEach:
    case TokenKind::EndSwitch:
      advance();
      expect_semicolon();
      return Stmt(ast::stmt::Noop{});
    case TokenKind::Else: return parse_stray_else();
    case TokenKind::ElseIf: return parse_stray_elseif();
    case TokenKind::Catch: return parse_stray_catch();
    default: return parse_expression_or_assign_stmt();
  }
}

VmResult<Stmt> Parser::parse_bare_block() {
  // The block is expressed as a do-while with a false condition, so its body runs once.
  auto body = PARSE_TRY(parse_block_inner(false));
  if (body.empty()) return Stmt(ast::stmt::Noop{});
  return Stmt(ast::stmt::DoWhile{std::move(body), Expr(ast::expr::False{})});
}

// ---- Shared node helpers ----

Stmt Parser::expression_statement(Expr e) {
  // `get_if` points into `e`, which this function owns, so the children can be moved out instead
  // of copied.
  if (auto* a = e.get_if<ast::expr::Assign>()) {
    return Stmt(ast::stmt::Assign{std::move(*a->target), std::move(*a->value)});
  }
  if (auto* c = e.get_if<ast::expr::CompoundAssign>()) {
    return Stmt(ast::stmt::CompoundAssign{std::move(*c->target), c->op, std::move(*c->value)});
  }
  return Stmt(ast::stmt::Expression{std::move(e)});
}

std::optional<ast::CompoundOp> Parser::compound_op_of(TokenKind k) {
  using ast::CompoundOp;
  switch (k) {
    case TokenKind::DotAssign: return CompoundOp::Concat;
    case TokenKind::PlusAssign: return CompoundOp::Add;
    case TokenKind::MinusAssign: return CompoundOp::Sub;
    case TokenKind::StarAssign: return CompoundOp::Mul;
    case TokenKind::SlashAssign: return CompoundOp::Div;
    case TokenKind::PercentAssign: return CompoundOp::Mod;
    case TokenKind::AmpAssign: return CompoundOp::BitAnd;
    case TokenKind::PipeAssign: return CompoundOp::BitOr;
    case TokenKind::CaretAssign: return CompoundOp::BitXor;
    case TokenKind::ShiftLeftAssign: return CompoundOp::ShiftLeft;
    case TokenKind::ShiftRightAssign: return CompoundOp::ShiftRight;
    default: return std::nullopt;
  }
}

bool Parser::is_power_or_coalesce_assign(TokenKind k) {
  return k == TokenKind::PowerAssign || k == TokenKind::NullCoalesceAssign;
}

Expr Parser::power_call(Expr base, Expr exponent) {
  std::vector<Expr> args;
  // Filled by `push_back` because an initializer list would copy both subtrees.
  args.reserve(2);
  args.push_back(std::move(base));
  args.push_back(std::move(exponent));
  return Expr(ast::expr::FunctionCall{Expr(ast::expr::StringLiteral{"pow"}), std::move(args)});
}

Stmt Parser::power_or_coalesce_assign(TokenKind k, AssignTarget target, const Expr& place,
                                      Expr value) {
  if (k == TokenKind::PowerAssign) {
    return Stmt(ast::stmt::Assign{std::move(target), power_call(Expr(place), std::move(value))});
  }
  std::vector<Expr> isset_args;
  // `place` is copied because it is a const reference to the caller's expression, while `target`
  // and `value` are consumed.
  isset_args.push_back(Expr(place));
  Expr unset_check(ast::expr::UnaryOp{ast::UnaryOp::Not, Expr(ast::expr::Isset{std::move(isset_args)})});
  std::vector<Stmt> then_body;
  then_body.push_back(Stmt(ast::stmt::Assign{std::move(target), std::move(value)}));
  return Stmt(ast::stmt::If{std::move(unset_check), std::move(then_body), {}, std::nullopt});
}

}  // namespace tarnwick::php_vm::parser
