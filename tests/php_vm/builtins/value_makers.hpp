#pragma once
// Short makers of scalar values for the builtin tests' tables.
#include "support/builtin_harness.hpp"

namespace tarnwick::php_vm::builtins::testing {

using value::PhpValue;
using test_support::builtin_calls::B;
using test_support::builtin_calls::F;
using test_support::builtin_calls::I;
using test_support::builtin_calls::N;
using test_support::builtin_calls::S;

}  // namespace tarnwick::php_vm::builtins::testing
