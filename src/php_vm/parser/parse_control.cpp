// Control-flow statements: if/elseif/else, while, do/while, for, foreach
// and switch, in the brace form and (all but do) in the alternative form
// that a colon opens and an end keyword closes.
//
// A body is a braced block or exactly one statement. An alternative-form
// body is a statement list that runs up to its terminator keywords and
// skips, without a diagnostic line, the statements it cannot read; the end
// keyword and the `;` after it may be missing. Every statement inside goes
// through parse_statement, which counts statement nesting and asks the
// stack guard for room, so nothing here recurses without a bound.
#include <algorithm>
#include <initializer_list>

#include "php_vm/parser/parse_assign_statement.hpp"
#include "php_vm/parser/parse_util.hpp"
#include "php_vm/parser/parser.hpp"

namespace tarnwick::php_vm::parser {
namespace {

namespace st = ast::stmt;
using StmtList = std::vector<Stmt>;

// The loop variable that stands in for a computed one (`foreach ($a as $$n)`).
constexpr const char* kForeachTemp = "__foreach_tmp__";

VmResult<Expr> parse_paren_condition(Parser& p) {
  PARSE_CHECK(p.expect(TokenKind::OpenParen));
  Expr condition = PARSE_TRY(p.parse_expression());
  PARSE_CHECK(p.expect(TokenKind::CloseParen));
  return condition;
}

// A braced block (plain recovery) or exactly one statement.
VmResult<StmtList> parse_body(Parser& p) {
  if (p.at(TokenKind::OpenBrace)) return p.parse_block_inner(false);
  StmtList body;
  body.push_back(PARSE_TRY(p.parse_statement()));
  return body;
}

// The statements of an alternative-form body, up to one of `ends` (or the
// end of the text), which is left in place.
VmResult<StmtList> parse_list_until(Parser& p, std::initializer_list<TokenKind> ends) {
  StmtList out;
  for (;;) {
    const TokenKind k = p.kind();
    if (k == TokenKind::Eof || std::find(ends.begin(), ends.end(), k) != ends.end()) return out;
    const size_t start = p.position();
    auto stmt = p.parse_statement();
    if (stmt) {
      out.push_back(std::move(*stmt));
      continue;
    }
    if (stmt.error().kind() == VmErrorKind::Timeout) return std::unexpected(std::move(stmt).error());
    p.skip_to_statement_boundary(false);
    if (p.position() == start) p.advance();
  }
}

// After an alternative-form body: its end keyword and `;`, either missing.
void end_alternative(Parser& p, TokenKind end_keyword) {
  p.eat(end_keyword);
  p.expect_semicolon();
}

// `elseif`, or `else` directly followed by `if`: one more clause.
bool at_elseif(const Parser& p) {
  return p.at(TokenKind::ElseIf) || (p.at(TokenKind::Else) && p.peek_kind(1) == TokenKind::If);
}

// One init or update part list of a `for` header, up to `end`.
VmResult<StmtList> parse_for_parts(Parser& p, TokenKind end) {
  StmtList parts;
  if (p.at(end)) return parts;
  parts.push_back(PARSE_TRY(p.parse_for_inner_stmt()));
  while (p.eat(TokenKind::Comma)) parts.push_back(PARSE_TRY(p.parse_for_inner_stmt()));
  return parts;
}

// The body of while/for/foreach: alternative form up to `end_keyword`, or
// a brace or one-statement body.
VmResult<StmtList> parse_loop_body(Parser& p, TokenKind end_keyword) {
  if (!p.eat(TokenKind::Colon)) return parse_body(p);
  StmtList body = PARSE_TRY(parse_list_until(p, {end_keyword}));
  end_alternative(p, end_keyword);
  return body;
}

}  // namespace

VmResult<Stmt> Parser::parse_if() {
  advance();
  st::If node{PARSE_TRY(parse_paren_condition(*this)), {}, {}, std::nullopt};
  const bool alternative = eat(TokenKind::Colon);
  const auto clause_ends = {TokenKind::Else, TokenKind::ElseIf, TokenKind::EndIf};
  node.then_body = alternative ? PARSE_TRY(parse_list_until(*this, clause_ends))
                               : PARSE_TRY(parse_body(*this));
  while (!timed_out_) {
    if (at_elseif(*this)) {
      if (at(TokenKind::Else)) advance();
      advance();
      Expr condition = PARSE_TRY(parse_paren_condition(*this));
      StmtList body;
      if (alternative) {
        PARSE_CHECK(expect(TokenKind::Colon));
        body = PARSE_TRY(parse_list_until(*this, clause_ends));
      } else {
        body = PARSE_TRY(parse_body(*this));
      }
      node.elseif_clauses.emplace_back(std::move(condition), std::move(body));
    } else if (at(TokenKind::Else)) {
      advance();
      if (alternative) {
        eat(TokenKind::Colon);  // `else h(); endif;` is read like `else: h(); endif;`
        node.else_body = PARSE_TRY(parse_list_until(*this, {TokenKind::EndIf}));
      } else {
        node.else_body = PARSE_TRY(parse_body(*this));
      }
      break;
    } else {
      break;
    }
  }
  if (alternative) end_alternative(*this, TokenKind::EndIf);
  return Stmt(std::move(node));
}

VmResult<Stmt> Parser::parse_while() {
  advance();
  Expr condition = PARSE_TRY(parse_paren_condition(*this));
  StmtList body = PARSE_TRY(parse_loop_body(*this, TokenKind::EndWhile));
  return Stmt(st::While{std::move(condition), std::move(body)});
}

VmResult<Stmt> Parser::parse_do_while() {
  advance();
  StmtList body = PARSE_TRY(parse_block_inner(false));
  PARSE_CHECK(expect(TokenKind::While));
  Expr condition = PARSE_TRY(parse_paren_condition(*this));
  expect_semicolon();
  return Stmt(st::DoWhile{std::move(body), std::move(condition)});
}

VmResult<Stmt> Parser::parse_for() {
  advance();
  PARSE_CHECK(expect(TokenKind::OpenParen));
  st::For node;
  node.init = PARSE_TRY(parse_for_parts(*this, TokenKind::Semicolon));
  PARSE_CHECK(expect(TokenKind::Semicolon));
  if (!at(TokenKind::Semicolon)) {
    node.condition.push_back(PARSE_TRY(parse_expression()));
    while (eat(TokenKind::Comma)) node.condition.push_back(PARSE_TRY(parse_expression()));
  }
  PARSE_CHECK(expect(TokenKind::Semicolon));
  node.update = PARSE_TRY(parse_for_parts(*this, TokenKind::CloseParen));
  PARSE_CHECK(expect(TokenKind::CloseParen));
  node.body = PARSE_TRY(parse_loop_body(*this, TokenKind::EndFor));
  return Stmt(std::move(node));
}

VmResult<Stmt> Parser::parse_for_inner_stmt() {
  if (timed_out_) return std::unexpected(stop_error());
  Expr e = PARSE_TRY(parse_expression());
  if (is_compound_statement_token(kind())) return read_compound_statement(*this, std::move(e));
  if (!at(TokenKind::Assign)) return Stmt(st::Expression{std::move(e)});
  advance();
  AssignTarget target = PARSE_TRY(expr_to_assign_target(e));
  if (timed_out_) return std::unexpected(stop_error());
  Expr value = PARSE_TRY(parse_expression());
  return Stmt(st::Assign{std::move(target), std::move(value)});
}

VmResult<std::string> Parser::parse_foreach_var(std::vector<Stmt>& pre_statements) {
  if (at(TokenKind::Variable)) {
    std::string name = current().text;
    advance();
    return name;
  }
  if (at(TokenKind::VariableVariable)) {
    Expr place = PARSE_TRY(parse_primary());
    // Each pass first copies the loop value into the computed variable; a
    // place that cannot be assigned makes no copy.
    if (auto target = expr_to_assign_target(place)) {
      pre_statements.push_back(
          Stmt(st::Assign{std::move(*target), Expr(ast::expr::Variable{kForeachTemp})}));
    }
    return std::string(kForeachTemp);
  }
  return std::unexpected(VmError::parse_error("expected variable after 'as'"));
}

VmResult<Stmt> Parser::parse_foreach() {
  advance();
  PARSE_CHECK(expect(TokenKind::OpenParen));
  Expr iterable = PARSE_TRY(parse_expression());
  PARSE_CHECK(expect(TokenKind::As));
  eat(TokenKind::Amp);  // a by-reference loop variable is read as a plain one
  StmtList pre;
  std::string first = PARSE_TRY(parse_foreach_var(pre));
  std::optional<std::string> key_var;
  std::string value_var;
  if (eat(TokenKind::Arrow)) {
    eat(TokenKind::Amp);
    key_var = std::move(first);
    value_var = PARSE_TRY(parse_foreach_var(pre));
  } else {
    value_var = std::move(first);
  }
  PARSE_CHECK(expect(TokenKind::CloseParen));
  StmtList body = PARSE_TRY(parse_loop_body(*this, TokenKind::EndForEach));
  if (!pre.empty()) {
    pre.insert(pre.end(), std::make_move_iterator(body.begin()), std::make_move_iterator(body.end()));
    body = std::move(pre);
  }
  return Stmt(st::ForEach{std::move(iterable), std::move(key_var), std::move(value_var), std::move(body)});
}

VmResult<Stmt> Parser::parse_switch() {
  advance();
  Expr subject = PARSE_TRY(parse_paren_condition(*this));
  const bool alternative = eat(TokenKind::Colon);
  if (!alternative && !eat(TokenKind::OpenBrace)) return std::unexpected(expected_error(TokenKind::OpenBrace));
  std::vector<ast::SwitchCase> cases;
  for (;;) {
    const TokenKind k = kind();
    if (k == TokenKind::EndSwitch || k == TokenKind::CloseBrace || k == TokenKind::Eof) break;
    ast::SwitchCase c;
    if (k == TokenKind::Case) {
      advance();
      c.value = PARSE_TRY(parse_expression());
    } else if (k == TokenKind::Default) {
      advance();
    } else {
      return std::unexpected(VmError::parse_error("expected 'case' or 'default' in switch"));
    }
    if (at(TokenKind::Semicolon) || at(TokenKind::CloseTag) || at(TokenKind::Colon)) advance();
    c.body = PARSE_TRY(parse_list_until(
        *this, {TokenKind::Case, TokenKind::Default, TokenKind::EndSwitch, TokenKind::CloseBrace}));
    cases.push_back(std::move(c));
  }
  if (alternative) {
    end_alternative(*this, TokenKind::EndSwitch);
  } else {
    eat(TokenKind::CloseBrace);
  }
  return Stmt(st::Switch{std::move(subject), std::move(cases)});
}

}  // namespace tarnwick::php_vm::parser
