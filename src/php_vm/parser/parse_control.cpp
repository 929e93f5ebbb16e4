// Control-flow statements: if/elseif/else, while, do/while, for, foreach
// and switch, in the brace and the alternative syntax.
//
// Not read yet: each reader fails with a parse error at its keyword, which
// the statement loops skip.
#include "php_vm/parser/parser.hpp"

namespace tarnwick::php_vm::parser {
namespace {

VmError not_read(const Parser& p) {
  return VmError::parse_error("unexpected token: " + p.current().debug_form());
}

}  // namespace

VmResult<Stmt> Parser::parse_if() { return std::unexpected(not_read(*this)); }
VmResult<Stmt> Parser::parse_while() { return std::unexpected(not_read(*this)); }
VmResult<Stmt> Parser::parse_for() { return std::unexpected(not_read(*this)); }
VmResult<Stmt> Parser::parse_for_inner_stmt() { return std::unexpected(not_read(*this)); }
VmResult<Stmt> Parser::parse_foreach() { return std::unexpected(not_read(*this)); }
VmResult<std::string> Parser::parse_foreach_var(std::vector<Stmt>&) {
  return std::unexpected(not_read(*this));
}
VmResult<Stmt> Parser::parse_do_while() { return std::unexpected(not_read(*this)); }
VmResult<Stmt> Parser::parse_switch() { return std::unexpected(not_read(*this)); }

}  // namespace tarnwick::php_vm::parser
