// Simple statements: expression and assignment statements (destructuring
// and compound forms included), echo, include/require, return, break,
// continue, throw, unset, goto and labels, global, static, const,
// namespace, use, and the stray branch keywords left over when a construct
// did not parse as a whole.
//
// Several statements stand for more than one: `static $a, $b;`, a braced
// namespace and an assignment whose value split off `**=`/`??=`
// assignments each become a `DoWhile` with the condition `False`, a group
// that runs its body once. A `**=` statement is `x = pow(x, v)` and a `??=`
// statement `if (!isset(x)) x = v`, since the tree has no operator for
// either. Namespaces have no effect on names, and `use` and top-level
// `const` are read and dropped.
#include <string>

#include "php_vm/parser/parse_assign_statement.hpp"
#include "php_vm/parser/parse_util.hpp"
#include "php_vm/parser/parser.hpp"
#include "utils/debug_form.hpp"

namespace tarnwick::php_vm::parser {
namespace {

namespace st = ast::stmt;
using StmtList = std::vector<Stmt>;

// The innermost value of an assignment chain (`$c` in `$a = $b .= $c`):
// the place a `**=` or `??=` right after the chain belongs to. Null when
// `e` is no assignment.
Expr* innermost_assigned_value(Expr& e) {
  Expr* value = nullptr;
  for (Expr* at = &e;; value = at) {
    if (auto* a = at->get_if<ast::expr::Assign>()) {
      at = a->value.get();
    } else if (auto* c = at->get_if<ast::expr::CompoundAssign>()) {
      at = c->value.get();
    } else {
      return value;
    }
  }
}

bool at_statement_end(const Parser& p) {
  return p.at(TokenKind::Semicolon) || p.at(TokenKind::CloseTag);
}

// After `return`, `break` or `continue`: the optional value and the
// statement end. Only `}`, `;` and the end of the text mean "no value".
VmResult<std::optional<Expr>> read_optional_value(Parser& p) {
  p.advance();
  std::optional<Expr> value;
  if (!p.at(TokenKind::CloseBrace) && !p.at(TokenKind::Semicolon) && !p.at(TokenKind::Eof)) {
    value = PARSE_TRY(p.parse_expression());
  }
  p.expect_semicolon();
  return value;
}

// One name of a `global` list, appended to `names` when it has one.
VmResult<void> read_global_name(Parser& p, std::vector<std::string>& names) {
  if (p.at(TokenKind::Variable)) {
    names.push_back(p.current().text);
    p.advance();
    return {};
  }
  if (!p.at(TokenKind::VariableVariable)) {
    return std::unexpected(VmError::parse_error("expected variable name after 'global'"));
  }
  p.advance();
  if (!p.at(TokenKind::OpenBrace)) {
    (void)p.parse_primary();  // `$$c`: a computed name, read and ignored
    return {};
  }
  p.advance();
  if (p.at(TokenKind::StringLiteral)) {
    std::string bytes = p.current().text;
    p.advance();
    if (p.eat(TokenKind::CloseBrace)) names.push_back(utils::utf8_lossy(bytes));
    return {};
  }
  (void)p.parse_expression();  // `${expr}`: read and ignored
  p.eat(TokenKind::CloseBrace);
  return {};
}

// A block or one statement read only to be dropped (stray keywords).
void drop_body(Parser& p) {
  if (p.at(TokenKind::OpenBrace)) {
    (void)p.parse_block_inner(false);
  } else if (!p.at(TokenKind::Semicolon) && !p.at(TokenKind::Eof)) {
    (void)p.parse_statement();
  }
}

// `target = value` after the left side `place`, with `=` current. A value
// that holds `**=`/`??=` assignments runs them first, in one group.
VmResult<Stmt> finish_assign(Parser& p, const Expr& place) {
  p.advance();
  AssignTarget target = PARSE_TRY(Parser::expr_to_assign_target(place));
  ChainedValue chained = PARSE_TRY(p.parse_chained_assign_value());
  p.expect_semicolon();
  Stmt assign(st::Assign{std::move(target), std::move(chained.value)});
  if (chained.before.empty()) return assign;
  chained.before.push_back(std::move(assign));
  return once_only_group(std::move(chained.before));
}

}  // namespace

Stmt once_only_group(StmtList body) {
  return Stmt(st::DoWhile{std::move(body), Expr(ast::expr::False{})});
}

bool is_compound_statement_token(TokenKind kind) {
  return Parser::compound_op_of(kind).has_value() || Parser::is_power_or_coalesce_assign(kind);
}

VmResult<Stmt> read_compound_statement(Parser& p, Expr place) {
  const TokenKind k = p.kind();
  p.advance();
  if (auto op = Parser::compound_op_of(k)) {
    AssignTarget target = PARSE_TRY(Parser::expr_to_assign_target(place));
    if (p.timed_out()) return std::unexpected(VmError::timeout());
    Expr value = PARSE_TRY(p.parse_expression());
    return Stmt(st::CompoundAssign{std::move(target), *op, std::move(value)});
  }
  Expr* chain_value = innermost_assigned_value(place);
  const Expr& own_place = chain_value ? *chain_value : place;
  auto target = Parser::expr_to_assign_target(own_place);
  if (!target) {
    if (!chain_value) return std::unexpected(std::move(target).error());
    // As inside a chained value: the operator is dropped, the assignment kept.
    return Parser::expression_statement(std::move(place));
  }
  if (p.timed_out()) return std::unexpected(VmError::timeout());
  ChainedValue value = PARSE_TRY(p.parse_chained_assign_value());
  StmtList run = std::move(value.before);
  run.push_back(Parser::power_or_coalesce_assign(k, std::move(*target), own_place, std::move(value.value)));
  if (chain_value) run.push_back(Parser::expression_statement(std::move(place)));
  if (run.size() == 1) return std::move(run.front());
  return once_only_group(std::move(run));
}

// ---- Expression and assignment statements ----

VmResult<Stmt> Parser::parse_expression_or_assign_stmt() {
  if (timed_out_) return std::unexpected(stop_error());
  // `[a, , [b]] = v`: a pattern, when its `]` is near and `=` follows.
  if (at(TokenKind::OpenBracket) && kind_after_matching_bracket() == TokenKind::Assign) {
    auto items = PARSE_TRY(parse_short_list_targets());
    PARSE_CHECK(expect(TokenKind::Assign));
    Expr value = PARSE_TRY(parse_expression());
    expect_semicolon();
    return Stmt(st::Assign{AssignTarget(ast::target::List{std::move(items)}), std::move(value)});
  }
  const bool list_keyword = at(TokenKind::List);
  Expr e = PARSE_TRY(parse_expression());
  if (!list_keyword && is_compound_statement_token(kind())) {
    Stmt s = PARSE_TRY(read_compound_statement(*this, std::move(e)));
    expect_semicolon();
    return s;
  }
  if (!timed_out_) {
    if (at_statement_end(*this)) {
      advance();
    } else if (at(TokenKind::Assign)) {
      if (!list_keyword) return finish_assign(*this, e);
      advance();
      AssignTarget target = PARSE_TRY(expr_to_assign_target(e));
      Expr value = PARSE_TRY(parse_expression());
      expect_semicolon();
      return Stmt(st::Assign{std::move(target), std::move(value)});
    }
  }
  // No token is required after an expression statement: `f() g()` is two.
  return expression_statement(std::move(e));
}

// ---- Output, files and jumps ----

VmResult<Stmt> Parser::parse_echo() {
  advance();
  st::Echo node;
  node.args.push_back(PARSE_TRY(parse_expression()));
  while (!timed_out_ && eat(TokenKind::Comma)) node.args.push_back(PARSE_TRY(parse_expression()));
  expect_semicolon();
  return Stmt(std::move(node));
}

VmResult<Stmt> Parser::parse_include() {
  advance();
  if (timed_out_) return std::unexpected(stop_error());
  Expr path = PARSE_TRY(parse_expression());
  expect_semicolon();
  return Stmt(st::Include{std::move(path)});
}

VmResult<Stmt> Parser::parse_return() {
  return Stmt(st::Return{PARSE_TRY(read_optional_value(*this))});
}

VmResult<Stmt> Parser::parse_break() { return Stmt(st::Break{PARSE_TRY(read_optional_value(*this))}); }

VmResult<Stmt> Parser::parse_continue() {
  return Stmt(st::Continue{PARSE_TRY(read_optional_value(*this))});
}

VmResult<Stmt> Parser::parse_throw() {
  advance();
  Expr e = PARSE_TRY(parse_expression());
  expect_semicolon();
  return Stmt(st::Throw{std::move(e)});
}

VmResult<Stmt> Parser::parse_unset() {
  advance();
  PARSE_CHECK(expect(TokenKind::OpenParen));
  st::Unset node;
  node.args.push_back(PARSE_TRY(parse_expression()));
  for (;;) {
    // Once timed out the current token is `Eof`, which names it here.
    if (eat(TokenKind::Comma)) {
      node.args.push_back(PARSE_TRY(parse_expression()));
    } else if (eat(TokenKind::CloseParen)) {
      expect_semicolon();
      return Stmt(std::move(node));
    } else {
      return std::unexpected(expected_error(TokenKind::CloseParen));
    }
  }
}

VmResult<Stmt> Parser::parse_goto() {
  advance();
  if (!at(TokenKind::Identifier)) {
    return std::unexpected(VmError::parse_error("expected label after 'goto'"));
  }
  std::string label = current().text;
  advance();
  expect_semicolon();
  return Stmt(st::Goto{std::move(label)});
}

VmResult<Stmt> Parser::parse_label() {
  std::string name = current().text;
  advance();
  advance();
  return Stmt(st::Label{std::move(name)});
}

// ---- Variables ----

VmResult<Stmt> Parser::parse_global() {
  advance();
  if (timed_out_) return std::unexpected(stop_error());
  st::Global node;
  for (;;) {
    PARSE_CHECK(tick());
    PARSE_CHECK(read_global_name(*this, node.names));
    if (timed_out_) break;
    if (!eat(TokenKind::Comma)) {
      expect_semicolon();
      break;
    }
  }
  return Stmt(std::move(node));
}

VmResult<Stmt> Parser::parse_static() {
  advance();
  if (at(TokenKind::Function)) return parse_function_or_closure();
  StmtList vars;
  for (;;) {
    if (!at(TokenKind::Variable)) {
      return std::unexpected(VmError::parse_error("expected variable after 'static'"));
    }
    st::StaticVar var{current().text, std::nullopt};
    advance();
    if (eat(TokenKind::Assign)) {
      if (timed_out_) return std::unexpected(stop_error());
      var.init = PARSE_TRY(parse_expression());
    }
    vars.push_back(Stmt(std::move(var)));
    if (timed_out_) break;
    if (at_statement_end(*this)) {
      advance();
      break;
    }
    if (!eat(TokenKind::Comma)) break;
  }
  if (vars.size() == 1) return std::move(vars.front());
  return once_only_group(std::move(vars));
}

// ---- Declarations without effect ----

VmResult<Stmt> Parser::parse_const() {
  advance();
  eat(TokenKind::Identifier);
  if (eat(TokenKind::Assign)) PARSE_CHECK(parse_expression());
  expect_semicolon();
  return Stmt(st::Noop{});
}

VmResult<Stmt> Parser::parse_namespace() {
  advance();
  if (timed_out_) return Stmt(st::Noop{});
  while (at(TokenKind::Identifier)) {
    advance();
    if (!eat(TokenKind::Backslash)) break;
  }
  if (at(TokenKind::OpenBrace)) {
    // The statements of a braced namespace run as if written here.
    return once_only_group(PARSE_TRY(parse_block_inner(false)));
  }
  if (at_statement_end(*this)) advance();
  return Stmt(st::Noop{});
}

VmResult<Stmt> Parser::parse_use_statement() {
  advance();
  if (!timed_out_) {
    // Only a `;` ends a `use` statement, not a closing tag.
    while (!at(TokenKind::Semicolon) && !at(TokenKind::Eof)) advance();
    eat(TokenKind::Semicolon);
  }
  return Stmt(st::Noop{});
}

// ---- Stray branch keywords ----
// What they introduce is read and dropped, errors included (without a
// diagnostic line); only `else if` keeps its statement.

VmResult<Stmt> Parser::parse_stray_else() {
  advance();
  if (timed_out_) return Stmt(st::Noop{});
  if (at(TokenKind::If)) return parse_if();
  drop_body(*this);
  return Stmt(st::Noop{});
}

VmResult<Stmt> Parser::parse_stray_elseif() {
  advance();
  if (eat(TokenKind::OpenParen)) {
    (void)parse_expression();
    eat(TokenKind::CloseParen);
  }
  if (!timed_out_) drop_body(*this);
  return Stmt(st::Noop{});
}

VmResult<Stmt> Parser::parse_stray_catch() {
  advance();
  if (eat(TokenKind::OpenParen)) {
    while (!at(TokenKind::CloseParen) && !at(TokenKind::Eof)) advance();
    eat(TokenKind::CloseParen);
  }
  if (at(TokenKind::OpenBrace)) (void)parse_block_inner(false);
  return Stmt(st::Noop{});
}

}  // namespace tarnwick::php_vm::parser
