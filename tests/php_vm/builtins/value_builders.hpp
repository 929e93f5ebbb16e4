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

namespace tarnwick::php_vm::builtins::testing {

using value::PhpArray;
using value::PhpArrayKey;
using value::PhpValue;

inline PhpValue I(int64_t i) { return PhpValue::from_int(i); }
inline PhpValue F(double f) { return PhpValue::from_float(f); }
inline PhpValue B(bool b) { return PhpValue::from_bool(b); }
inline PhpValue N() { return PhpValue(); }
inline PhpValue S(std::string_view s) { return PhpValue::from_bytes(s); }
// A list with keys 0, 1, 2 ...
inline PhpValue L(std::initializer_list<PhpValue> items) {
  value::ArrayMap m;
  int64_t k = 0;
  for (const auto& v : items) m.insert(PhpArrayKey(k++), v);
  return PhpValue::from_array(PhpArray::from(std::move(m)));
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

inline BuiltinAnswer call(std::string_view name, std::vector<PhpValue> args) {
  return call_direct(name, args);
}

// The exact form of an answer: kind, payload and, for arrays, keys in order.
inline std::string form(const BuiltinAnswer& a) {
  return a ? value::debug_form(*a) : std::string("<not handled>");
}

// One row: a call and the answer it must give (none: not handled).
struct Row {
  std::string name;
  std::vector<PhpValue> args;
  BuiltinAnswer want;
};

inline void check_rows(const std::vector<Row>& rows) {
  for (const auto& r : rows) {
    std::string shown = r.name + "(";
    for (size_t k = 0; k < r.args.size(); ++k) shown += (k ? ", " : "") + value::debug_form(r.args[k]);
    shown += ")";
    EXPECT_EQ(form(call(r.name, r.args)), form(r.want)) << shown;
  }
}

}  // namespace tarnwick::php_vm::builtins::testing
