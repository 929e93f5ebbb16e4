#pragma once
// Short builders of argument values and a comparison by exact debug form,
// for the table-driven builtin tests.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "php_vm/builtins/dispatch.hpp"
#include "php_vm/value/value.hpp"
#include "support/builtin_harness.hpp"

namespace tarnwick::php_vm::builtins::testing {

using value::PhpArray;
using value::PhpArrayKey;
using value::PhpValue;
using test_support::builtin_calls::B;
using test_support::builtin_calls::call;
using test_support::builtin_calls::F;
using test_support::builtin_calls::I;
using test_support::builtin_calls::N;
using test_support::builtin_calls::S;

inline PhpValue L(std::initializer_list<PhpValue> items) {
  return test_support::builtin_calls::list_of(items);
}
// An array from (key, value) pairs; keys given as an integer or a text.
struct Key {
  Key(int64_t i) : key(i) {}  // NOLINT(google-explicit-constructor)
  Key(const char* s) : key(PhpArrayKey::from_bytes(s)) {}  // NOLINT
  PhpArrayKey key;
};
inline PhpValue M(std::initializer_list<std::pair<Key, PhpValue>> items) {
  value::ArrayMap m;
  for (const auto& [k, v] : items) m.insert(k.key, v);
  return PhpValue::from_array(PhpArray::from(std::move(m)));
}

// The exact form of an answer: kind, payload and, for arrays, keys in order.
inline std::string form(const BuiltinAnswer& a) { return test_support::builtin_calls::debug_text(a); }

// One row: a call and the answer it must give (none: not handled).
struct Row {
  std::string name;
  std::vector<PhpValue> args;
  BuiltinAnswer want;
};

inline void check_rows(const std::vector<Row>& rows) {
  std::vector<test_support::builtin_calls::CallRow> calls;
  for (const auto& r : rows) calls.push_back({r.name, r.args, form(r.want)});
  test_support::builtin_calls::run_rows(calls, form);
}

}  // namespace tarnwick::php_vm::builtins::testing
