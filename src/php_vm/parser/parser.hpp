#pragma once
// The PHP parser of the interpreter: a token list becomes the statement
// list the evaluator runs.
//
// A recursive-descent parser for hostile, often broken PHP. It never gives
// up on a text because of one bad statement: a statement that fails is
// skipped to the next statement boundary (with one diagnostic line on
// standard error when `VM_DEBUG` is set) and the parse goes on, so
// `Parser::parse` answers the statements it could read or `Timeout`, never
// a parse error. Constructs the interpreter does not model are read in full
// and replaced by `Noop` or `Null`.
//
// Layout of the module: this header declares every reader. The frame
// (entry loop, dispatch, blocks, recovery, token helpers, deadline tick,
// depth counters) is parser.cpp; expressions are parse_expression.cpp
// (operators, assignment targets) and parse_primary.cpp (primaries and
// postfix chains); the statement readers the dispatcher calls live in
// parse_control.cpp, parse_declarations.cpp and parse_simple.cpp.
//
// Ownership: a `Parser` borrows its token list for its lifetime and builds
// an owned tree; one parser serves one `parse` call.
// Thread-safety: one parser per thread; the only outside effects are clock
// readings, reads of `VM_DEBUG` and diagnostic lines on standard error.
//
// Bounds, each with its error:
//   - deadline: the clock is read once per `kTicksPerClockRead` ticks; a
//     tick is taken per statement, per expression and per operator step, so
//     an expired deadline is noticed within that many ticks (`Timeout`;
//     afterwards every token reads as `Eof`, so all readers wind down);
//   - expression nesting: `kMaxExpressionDepth` assignment levels;
//   - operator chains that recurse outside that count (prefix operators and
//     casts, `??` right sides, ternary else branches, runs of `$`, `new` of
//     `new`, chained `**=`/`??=` values): `kMaxChainDepth` open at once;
//   - statement nesting (blocks, bodies, declarations): a statement may sit
//     inside at most `kMaxStatementNesting` others;
//   - stack: every counted step runs through the stack guard (utils), which
//     moves to a fresh segment when the thread's stack runs low;
//   over any of them: `ParseError` "maximum parse depth exceeded", which the
//   enclosing statement loop skips like any other parse error.
//   Postfix chains and left-associative operator chains are built by loops,
//   never by recursion, so they may be as long as the input.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "php_vm/ast/ast.hpp"
#include "php_vm/tokenizer/tokenizer.hpp"
#include "php_vm/vm_deadline.hpp"
#include "php_vm/vm_error.hpp"
#include "utils/stack_guard.hpp"

namespace tarnwick::php_vm::parser {

using ast::AssignTarget;
using ast::Expr;
using ast::Stmt;
using tokenizer::Token;
using tokenizer::TokenKind;

// Result of the right-hand side of an assignment statement whose value
// holds `**=` or `??=` assignments: those run first, as `before`.
struct ChainedValue {
  Expr value;
  std::vector<Stmt> before;
};

class Parser {
 public:
  // The clock is read on every this many deadline ticks.
  static constexpr uint32_t kTicksPerClockRead = 64;
  // Deepest nesting of assignment-level expressions (brackets, arguments,
  // indexes, assignment values each add one).
  static constexpr uint32_t kMaxExpressionDepth = 256;
  // Most open links of the chains that recurse outside the expression
  // depth (prefix operators, casts, `??`, ternary else, `$` runs, `new new`,
  // chained `**=`/`??=` values).
  static constexpr uint32_t kMaxChainDepth = 4096;
  // Most statements one statement may be nested in.
  static constexpr uint32_t kMaxStatementNesting = 1024;
  // How far ahead a `[` looks for its `]` to decide on a destructuring
  // pattern: the `[` and the 100 tokens after it.
  static constexpr size_t kShortListLookahead = 101;

  // A parser over `tokens` (borrowed for the parser's lifetime) under the
  // run's deadline.
  Parser(std::span<const Token> tokens, VmDeadline deadline);

  // ---- Frame ----

  // The whole text: the statements read, or `Timeout`. A statement that
  // fails to parse is skipped; no other error is returned.
  [[nodiscard]] VmResult<std::vector<Stmt>> parse();
  // One statement, by dispatch on the current token.
  [[nodiscard]] VmResult<Stmt> parse_statement();
  // A `{ ... }` block; `brace_aware` chooses the recovery that skips a
  // failed statement's nested braces whole (function bodies).
  [[nodiscard]] VmResult<std::vector<Stmt>> parse_block_inner(bool brace_aware);
  // One step of a statement list: a statement appended to `out`, or a
  // failed one reported and skipped (`brace_aware` as for blocks). Only
  // `Timeout` comes back as an error.
  [[nodiscard]] VmResult<void> parse_statement_or_skip(std::vector<Stmt>& out, bool in_block,
                                                       bool brace_aware);

  // If the current token has `kind`, advance and answer true.
  bool eat(TokenKind kind);
  // Advance past a token of `kind`, else "expected {}, got {}".
  [[nodiscard]] VmResult<void> expect(TokenKind kind);
  // Advance past a `;` or `?>` if one is current; a missing one is accepted.
  void expect_semicolon();
  // Skip a type name (`int`, `\Foo\Bar`, `static`).
  void skip_type_name();
  // Skip `: type` after a parameter list, if present.
  void skip_return_type_hint();

  // ---- Token access (shared by all readers) ----

  // The current token: `Eof` at or past the end and once timed out.
  [[nodiscard]] const Token& current() const {
    if (timed_out_ || pos_ >= tokens_.size()) return eof_token();
    return tokens_[pos_];
  }
  [[nodiscard]] TokenKind kind() const { return current().kind; }
  // The kind `ahead` tokens after the current one (`Eof` past the end and
  // once timed out).
  [[nodiscard]] TokenKind peek_kind(size_t ahead) const {
    if (timed_out_ || pos_ + ahead >= tokens_.size()) return TokenKind::Eof;
    return tokens_[pos_ + ahead].kind;
  }
  [[nodiscard]] bool at(TokenKind k) const { return kind() == k; }
  // Move to the next token (never past the end).
  void advance() {
    if (pos_ < tokens_.size()) ++pos_;
  }
  [[nodiscard]] size_t position() const { return pos_; }
  [[nodiscard]] bool timed_out() const { return timed_out_; }
  // One deadline tick: `Timeout` once the deadline has passed (and the
  // timed-out flag set).
  [[nodiscard]] VmResult<void> tick() {
    if (!deadline_.is_set()) {
      if (++memory_steps_ % kTicksPerClockRead != 0) return {};
      return check_account();
    }
    return tick_with_deadline();
  }
  // Deadline ticks taken so far (stays 0 without a deadline).
  [[nodiscard]] uint32_t step_count() const { return steps_; }
  // Skip from a failed statement to the next statement boundary.
  void skip_to_statement_boundary(bool brace_aware);
  // With the current token a `[`: the kind of the token after its matching
  // `]`, when that `]` lies within `kShortListLookahead` tokens.
  [[nodiscard]] std::optional<TokenKind> kind_after_matching_bracket() const;

  // ---- Expressions ----

  // One whole expression: `Timeout` when timed out, else a tick and the
  // word-operator level.
  [[nodiscard]] VmResult<Expr> parse_expression();
  [[nodiscard]] VmResult<Expr> parse_logical_expr(uint8_t min_precedence);
  [[nodiscard]] VmResult<Expr> parse_assignment_expr();
  [[nodiscard]] VmResult<Expr> parse_ternary();
  [[nodiscard]] VmResult<Expr> parse_null_coalesce();
  [[nodiscard]] VmResult<Expr> parse_binop(uint8_t min_precedence);
  [[nodiscard]] VmResult<Expr> parse_unary();
  // The place an already parsed expression denotes; consumes nothing.
  [[nodiscard]] static VmResult<AssignTarget> expr_to_assign_target(const Expr& e);
  [[nodiscard]] VmResult<ChainedValue> parse_chained_assign_value();
  // A `[a, , [b, c]]` pattern, from its `[` through its `]`.
  [[nodiscard]] VmResult<std::vector<std::optional<AssignTarget>>> parse_short_list_targets();
  // One element of a destructuring list: an expression taken as a target,
  // or an empty slot when it cannot be assigned to.
  [[nodiscard]] VmResult<std::optional<AssignTarget>> parse_list_element();

  [[nodiscard]] VmResult<Expr> parse_postfix();
  [[nodiscard]] VmResult<Expr> parse_primary();
  // `[index]`, `[]` and `->name` steps only (after a prefix `++`/`--`).
  [[nodiscard]] VmResult<Expr> apply_postfix_access(Expr base);
  [[nodiscard]] VmResult<Expr> parse_paren_expr();
  [[nodiscard]] VmResult<std::vector<Expr>> parse_call_args();
  [[nodiscard]] VmResult<std::vector<ast::ArrayElement>> parse_array_elements(TokenKind closing);
  [[nodiscard]] VmResult<Expr> parse_array_literal_keyword();
  [[nodiscard]] VmResult<Expr> parse_named_call_or_constant();
  // After `function` (and an optional `&`): `(params) use (vars) : type {}`.
  [[nodiscard]] VmResult<Expr> parse_closure_expr();
  // From the first token after `(` up to (not including) the `)`.
  [[nodiscard]] VmResult<std::vector<ast::FuncParam>> parse_func_params();
  [[nodiscard]] VmResult<Expr> parse_create_function_call();
  [[nodiscard]] VmResult<Expr> parse_eval();
  [[nodiscard]] VmResult<Expr> parse_assert();

  // ---- Shared node helpers ----

  // An expression statement: an `Assign` or `CompoundAssign` expression
  // becomes the statement of the same kind, anything else `Expression`.
  [[nodiscard]] static Stmt expression_statement(Expr e);
  // The compound operator of one of the eleven `op=` tokens that the
  // expression levels take (`+=` ... `>>=`); none for any other token.
  [[nodiscard]] static std::optional<ast::CompoundOp> compound_op_of(TokenKind kind);
  // True for `**=` and `??=`, which only assignment statements and chained
  // values accept.
  [[nodiscard]] static bool is_power_or_coalesce_assign(TokenKind kind);
  // The statement for `place **= value` (`target = pow(place, value)`) or
  // `place ??= value` (`if (!isset(place)) target = value`); `target` is
  // the place converted, `place` the expression it came from.
  [[nodiscard]] static Stmt power_or_coalesce_assign(TokenKind kind, AssignTarget target,
                                                     const Expr& place, Expr value);
  // `a ** b`, which the tree has no operator for: a call of "pow".
  [[nodiscard]] static Expr power_call(Expr base, Expr exponent);

  // ---- Statement readers called by the dispatcher ----
  // Control flow (parse_control.cpp).
  [[nodiscard]] VmResult<Stmt> parse_if();
  [[nodiscard]] VmResult<Stmt> parse_while();
  [[nodiscard]] VmResult<Stmt> parse_for();
  [[nodiscard]] VmResult<Stmt> parse_for_inner_stmt();
  [[nodiscard]] VmResult<Stmt> parse_foreach();
  [[nodiscard]] VmResult<std::string> parse_foreach_var(std::vector<Stmt>& pre_statements);
  [[nodiscard]] VmResult<Stmt> parse_do_while();
  [[nodiscard]] VmResult<Stmt> parse_switch();
  // Declarations (parse_declarations.cpp).
  [[nodiscard]] VmResult<Stmt> parse_function_or_closure();
  [[nodiscard]] VmResult<Stmt> parse_class_like();
  [[nodiscard]] VmResult<Stmt> parse_try_catch();
  // Simple statements (parse_simple.cpp).
  [[nodiscard]] VmResult<Stmt> parse_expression_or_assign_stmt();
  [[nodiscard]] VmResult<Stmt> parse_echo();
  [[nodiscard]] VmResult<Stmt> parse_return();
  [[nodiscard]] VmResult<Stmt> parse_break();
  [[nodiscard]] VmResult<Stmt> parse_continue();
  [[nodiscard]] VmResult<Stmt> parse_throw();
  [[nodiscard]] VmResult<Stmt> parse_unset();
  [[nodiscard]] VmResult<Stmt> parse_goto();
  [[nodiscard]] VmResult<Stmt> parse_label();
  [[nodiscard]] VmResult<Stmt> parse_global();
  [[nodiscard]] VmResult<Stmt> parse_static();
  [[nodiscard]] VmResult<Stmt> parse_namespace();
  [[nodiscard]] VmResult<Stmt> parse_use_statement();
  [[nodiscard]] VmResult<Stmt> parse_include();
  [[nodiscard]] VmResult<Stmt> parse_const();
  [[nodiscard]] VmResult<Stmt> parse_stray_else();
  [[nodiscard]] VmResult<Stmt> parse_stray_elseif();
  [[nodiscard]] VmResult<Stmt> parse_stray_catch();

  // ---- Errors ----

  // "expected {}, got {}" for `expected` and the current token.
  [[nodiscard]] VmError expected_error(TokenKind expected) const;
  // "maximum parse depth exceeded".
  [[nodiscard]] static VmError depth_error();

 private:
  // Runs `step` one level deeper on `counter` (failing past `limit`) with
  // stack room from the stack guard; the counter is restored on return.
  template <class F>
  auto nested(uint32_t& counter, uint32_t limit, F&& step) -> std::invoke_result_t<F&>;
  // One more link of an operator chain that recurses outside the
  // expression depth.
  // Runs `step` and takes the counter back; one return, so the result is
  // built in the caller's slot.
  template <class F>
  static auto run_counted(uint32_t& counter, F& step) -> std::invoke_result_t<F&> {
    std::invoke_result_t<F&> r = step();
    --counter;
    return r;
  }
  template <class F>
  auto chain(F&& step) -> std::invoke_result_t<F&> {
    return nested(chain_depth_, kMaxChainDepth, step);
  }

  static const Token& eof_token();
  VmResult<void> tick_with_deadline();
  // MemoryLimit when the run's allocation account (which the tree is
  // charged to as it grows) is over its limit.
  VmResult<void> check_account();
  // The error of a parse that stopped early: MemoryLimit when the account
  // stopped it, else Timeout.
  [[nodiscard]] VmError stop_error() const;
  VmResult<Stmt> dispatch_statement();
  VmResult<Stmt> parse_bare_block();
  VmResult<Expr> parse_assignment_level();
  VmResult<Expr> logical_rest(Expr left, uint8_t min_precedence);
  VmResult<Expr> assignment_rest(Expr left);
  VmResult<Expr> ternary_rest(Expr condition);
  VmResult<Expr> null_coalesce_rest(Expr left);
  VmResult<Expr> binop_rest(Expr left, uint8_t min_precedence);
  VmResult<Expr> postfix_rest(Expr e);
  // A literal or variable at the current token that no postfix step
  // follows, consumed; none otherwise.
  std::optional<Expr> take_plain_operand();
  VmResult<Expr> parse_cast_or_postfix();
  VmResult<Expr> parse_prefix_inc_dec();
  VmResult<Expr> parse_variable_variable();
  VmResult<Expr> parse_new();
  VmResult<Expr> parse_define();
  VmResult<Expr> parse_isset();
  VmResult<Expr> parse_empty();
  VmResult<Expr> parse_die();
  VmResult<Expr> parse_list();
  VmResult<Expr> parse_object_access(Expr object, bool& stop);
  VmResult<Expr> parse_static_access(Expr scope, bool& stop);
  VmResult<std::vector<std::pair<std::string, bool>>> parse_closure_uses();
  VmResult<ChainedValue> parse_chained_assign_value_inner();
  std::string read_instanceof_class_name();
  void write_debug_line(bool in_block, size_t token_index, const VmError& error) const;

  std::span<const Token> tokens_;
  size_t pos_ = 0;
  uint32_t steps_ = 0;
  // Ticks of a parse without deadline, for the account test alone.
  uint32_t memory_steps_ = 0;
  bool over_memory_ = false;
  uint32_t depth_ = 0;
  uint32_t chain_depth_ = 0;
  uint32_t statement_depth_ = 0;
  VmDeadline deadline_;
  bool timed_out_ = false;
};

template <class F>
auto Parser::nested(uint32_t& counter, uint32_t limit, F&& step) -> std::invoke_result_t<F&> {
  if (counter >= limit) return std::unexpected(depth_error());
  ++counter;
  if (utils::has_stack_headroom()) return run_counted(counter, step);
  auto out = utils::with_stack_room(step);
  --counter;
  if (!out) return std::unexpected(depth_error());
  return std::move(*out);
}

}  // namespace tarnwick::php_vm::parser
