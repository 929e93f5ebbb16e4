// Declarations: named functions, classes (interfaces and traits are read
// and dropped) and try/catch/finally.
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

VmResult<Stmt> Parser::parse_function_or_closure() { return std::unexpected(not_read(*this)); }
VmResult<Stmt> Parser::parse_class_like() { return std::unexpected(not_read(*this)); }
VmResult<Stmt> Parser::parse_try_catch() { return std::unexpected(not_read(*this)); }

}  // namespace tarnwick::php_vm::parser
