#pragma once
// Reading PHP's serialisation format: the guarded entry and the value reader.
//
// `php_unserialize` is the one way into the reader, for the outermost value
// and for every nested key and value: it refuses a read at or past the end of
// the data and a read 4,096 or more levels deep, and it moves the read to a
// fresh stack segment when the calling thread runs short of stack, so hostile
// nesting can neither run away nor overflow the interpreter thread's stack.
//
// `php_unserialize_inner` reads the one serialized value that starts at
// `pos` and advances `pos` past it. It requires `pos < data.size()` (the
// entry guarantees it), raises the depth by one on entry and reads each
// nested key and value through `php_unserialize` with that raised depth, so
// every level passes the entry's test. Nothing for malformed or truncated
// data or a refused nested value.
//
// Neither raises an error; nothing means "no value". Both run on the
// calling thread only.
#include <cstddef>
#include <optional>
#include <string_view>

#include "php_vm/value/value.hpp"

namespace tarnwick::php_vm::builtins {

// Depth at which the entry refuses to read: the outermost value is read at
// depth 0 and sits at level 1, so 4,096 nested levels still read.
inline constexpr size_t kUnserializeMaxDepth = 4096;

// Reads one value at `pos` (advanced past it) under the depth and stack
// rules above; nothing when `pos` is at or past the end, `depth` is
// kUnserializeMaxDepth or more, no stack segment can be had, or the value
// is malformed.
[[nodiscard]] std::optional<value::PhpValue> php_unserialize(std::string_view data, size_t& pos,
                                                             size_t depth);

// The value reader behind the entry (see above).
[[nodiscard]] std::optional<value::PhpValue> php_unserialize_inner(std::string_view data,
                                                                   size_t& pos, size_t depth);

namespace unserialize_detail {

// A reader of one value with the inner reader's contract.
using ValueReader = std::optional<value::PhpValue> (*)(std::string_view data, size_t& pos,
                                                       size_t depth);

// The entry's rules around any reader: `php_unserialize` is
// `read_guarded(php_unserialize_inner, ...)`. Separate so that the depth
// and stack rules can be exercised with a reader of one's own.
[[nodiscard]] std::optional<value::PhpValue> read_guarded(ValueReader reader,
                                                          std::string_view data, size_t& pos,
                                                          size_t depth);

}  // namespace unserialize_detail

inline std::optional<value::PhpValue> php_unserialize(std::string_view data, size_t& pos,
                                                      size_t depth) {
  return unserialize_detail::read_guarded(&php_unserialize_inner, data, pos, depth);
}

}  // namespace tarnwick::php_vm::builtins
