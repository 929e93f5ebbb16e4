#pragma once
// Short makers of scalar values for the builtin tests' tables.
#include <cstdint>
#include <string_view>

#include "php_vm/value/value.hpp"

namespace tarnwick::php_vm::builtins::testing {

using value::PhpValue;

inline PhpValue S(std::string_view bytes) { return PhpValue::from_bytes(bytes); }
inline PhpValue I(int64_t i) { return PhpValue::from_int(i); }
inline PhpValue F(double f) { return PhpValue::from_float(f); }
inline PhpValue B(bool b) { return PhpValue::from_bool(b); }
inline PhpValue N() { return PhpValue(); }

}  // namespace tarnwick::php_vm::builtins::testing
