#pragma once
// Error passing inside the parser's readers (private to the parser).
#include <expected>
#include <utility>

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
