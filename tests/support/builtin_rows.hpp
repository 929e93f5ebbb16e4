#pragma once
// Call tables of the library tests that spell answers with the array
// fixture's `show`: each row names a function, its arguments and the text
// its answer must read as; the shared runner checks them.
#include <string>
#include <vector>

#include "php_vm/builtins/array_fixture.hpp"
#include "support/builtin_harness.hpp"

namespace tarnwick::php_vm::builtins::array_fixture {

using Row = test_support::builtin_calls::CallRow;

inline void expect_rows(const std::vector<Row>& rows) {
  test_support::builtin_calls::run_rows(rows, [](const BuiltinAnswer& a) { return show(a); });
}

}  // namespace tarnwick::php_vm::builtins::array_fixture
