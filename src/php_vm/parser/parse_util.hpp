#pragma once
// Error passing and in-place node rebuilds inside the parser's readers
// (private to the parser).
#include <expected>
#include <type_traits>
#include <utility>

#include "php_vm/ast/ast.hpp"

// Evaluates a `VmResult<T>` expression: on error returns it from the
// enclosing reader, else yields the value.
#define PARSE_TRY(expr)                                              \
  ({                                                                 \
    auto _parse_r = (expr);                                          \
    if (!_parse_r) return std::unexpected(std::move(_parse_r).error()); \
    std::move(*_parse_r);                                            \
  })

// As PARSE_TRY for a `VmResult<void>`.
#define PARSE_CHECK(expr)                                            \
  do {                                                               \
    auto _parse_r = (expr);                                          \
    if (!_parse_r) return std::unexpected(std::move(_parse_r).error()); \
  } while (0)

namespace tarnwick::php_vm::parser {

// Puts `kind_value` into `e` in place, for a node built around what `e`
// held (already moved out of it, so `e` is a leaf): the same tree as
// `e = Expr(kind_value)`, without the temporary node and its move-assign.
template <class K>
void rebuild_in_place(ast::Expr& e, K&& kind_value) {
  e.node.template emplace<std::decay_t<K>>(std::forward<K>(kind_value));
}

}  // namespace tarnwick::php_vm::parser
