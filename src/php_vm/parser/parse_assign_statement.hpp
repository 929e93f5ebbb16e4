#pragma once
// The tail of an assignment written as a statement (private to the parser):
// shared by expression statements and the init and update parts of `for`.
#include "php_vm/parser/parser.hpp"

namespace tarnwick::php_vm::parser {

// True when `kind`, after a left side, makes an assignment statement of
// the compound kind: one of the eleven `op=` tokens, `**=` or `??=`.
[[nodiscard]] bool is_compound_statement_token(TokenKind kind);

// With such a token current after the left side `place`: the statement for
// `place op= value`. The statement end is the caller's.
//
// A `**=` or `??=` value that holds more of them runs those first, and so
// does a left side that is itself an assignment (`$a = $b **= 2`, which the
// expression levels read as `$a = $b`, stopping before the `**=`): the
// result is then one group running the inner statements, then the outer
// assignment.
[[nodiscard]] VmResult<Stmt> read_compound_statement(Parser& p, Expr place);

// `{ body }` run once: the statement that stands for several.
[[nodiscard]] Stmt once_only_group(std::vector<Stmt> body);

}  // namespace tarnwick::php_vm::parser
