// Simple statements: expression and assignment statements, echo,
// include/require, return, break, continue, throw, unset, goto and labels,
// global, static, const, namespace, use and the stray branch keywords.
//
// For now only the expression statement is read (an assignment expression
// becomes an assignment statement); every other reader fails with a parse
// error at its keyword, which the statement loops skip.
#include "php_vm/parser/parse_util.hpp"
#include "php_vm/parser/parser.hpp"

namespace tarnwick::php_vm::parser {
namespace {

VmError not_read(const Parser& p) {
  return VmError::parse_error("unexpected token: " + p.current().debug_form());
}

}  // namespace

VmResult<Stmt> Parser::parse_expression_or_assign_stmt() {
  if (timed_out()) return std::unexpected(VmError::timeout());
  Expr e = PARSE_TRY(parse_expression());
  expect_semicolon();
  return expression_statement(std::move(e));
}

VmResult<Stmt> Parser::parse_echo() { return std::unexpected(not_read(*this)); }
VmResult<Stmt> Parser::parse_return() { return std::unexpected(not_read(*this)); }
VmResult<Stmt> Parser::parse_break() { return std::unexpected(not_read(*this)); }
VmResult<Stmt> Parser::parse_continue() { return std::unexpected(not_read(*this)); }
VmResult<Stmt> Parser::parse_throw() { return std::unexpected(not_read(*this)); }
VmResult<Stmt> Parser::parse_unset() { return std::unexpected(not_read(*this)); }
VmResult<Stmt> Parser::parse_goto() { return std::unexpected(not_read(*this)); }
VmResult<Stmt> Parser::parse_label() { return std::unexpected(not_read(*this)); }
VmResult<Stmt> Parser::parse_global() { return std::unexpected(not_read(*this)); }
VmResult<Stmt> Parser::parse_static() { return std::unexpected(not_read(*this)); }
VmResult<Stmt> Parser::parse_namespace() { return std::unexpected(not_read(*this)); }
VmResult<Stmt> Parser::parse_use_statement() { return std::unexpected(not_read(*this)); }
VmResult<Stmt> Parser::parse_include() { return std::unexpected(not_read(*this)); }
VmResult<Stmt> Parser::parse_const() { return std::unexpected(not_read(*this)); }
VmResult<Stmt> Parser::parse_stray_else() { return std::unexpected(not_read(*this)); }
VmResult<Stmt> Parser::parse_stray_elseif() { return std::unexpected(not_read(*this)); }
VmResult<Stmt> Parser::parse_stray_catch() { return std::unexpected(not_read(*this)); }

}  // namespace tarnwick::php_vm::parser
