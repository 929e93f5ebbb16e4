#pragma once
// Table rows for the interpreter's library functions: a function name, its
// arguments and the shown form of the dispatcher's answer, checked row by
// row with the row's index in the failure message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "php_vm/builtins/array_fixture.hpp"

namespace tarnwick::php_vm::builtins::array_fixture {

struct Row {
  const char* name;
  std::vector<PhpValue> args;
  std::string expected;
};

inline void expect_rows(const std::vector<Row>& rows) {
  for (const auto& r : rows) {
    EXPECT_EQ(show(call(r.name, r.args)), r.expected) << r.name << " row " << (&r - rows.data());
  }
}

}  // namespace tarnwick::php_vm::builtins::array_fixture
