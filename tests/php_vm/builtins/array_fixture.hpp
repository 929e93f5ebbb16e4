#pragma once
// Small builders and a one-line form of values for the array, URL and path
// builtin tables.
//
// `show` writes a value the way the tables spell their expectations:
//   null  true  5  float(3.5)  'a\x00'  [0=>1, 'k'=>'v']  object(Foo)
// and an unhandled answer as "unhandled".
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "php_vm/builtins/dispatch.hpp"
#include "php_vm/value/value.hpp"
#include "support/builtin_harness.hpp"

namespace tarnwick::php_vm::builtins::array_fixture {

using value::PhpArray;
using value::PhpArrayKey;
using value::PhpValue;

using test_support::builtin_calls::B;
using test_support::builtin_calls::F;
using test_support::builtin_calls::I;
using test_support::builtin_calls::K;
using test_support::builtin_calls::N;
using test_support::builtin_calls::S;

// A list keyed 0, 1, 2 ...
inline PhpValue list(std::initializer_list<PhpValue> values) {
  return test_support::builtin_calls::list_of(values);
}

// An array with the given keys, in order.
inline PhpValue arr(std::initializer_list<std::pair<PhpArrayKey, PhpValue>> pairs) {
  return test_support::builtin_calls::array_of(pairs);
}

inline PhpValue object(std::string class_name) {
  value::PhpObject o;
  o.class_name = std::move(class_name);
  return PhpValue::from_object(std::move(o));
}

inline std::string quoted(std::string_view bytes) {
  std::string out = "'";
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7f && c != '\\' && c != '\'') {
      out.push_back(static_cast<char>(c));
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    }
  }
  return out + "'";
}

inline std::string show(const PhpValue& v) {
  switch (v.kind()) {
    case PhpValue::Kind::Null: return "null";
    case PhpValue::Kind::Bool: return v.bool_value() ? "true" : "false";
    case PhpValue::Kind::Int: return std::to_string(v.int_value());
    case PhpValue::Kind::Float: return "float(" + value::float_to_text(v.float_value()) + ")";
    case PhpValue::Kind::String: return quoted(v.string_value().view());
    case PhpValue::Kind::Array: {
      std::string out = "[";
      bool first = true;
      for (const auto item : v.array_value().map()) {
        if (!first) out += ", ";
        first = false;
        out += item.key.is_int() ? std::to_string(item.key.int_value())
                                 : quoted(item.key.string_value().view());
        out += "=>" + show(item.value);
      }
      return out + "]";
    }
    case PhpValue::Kind::Object: return "object(" + v.object_value().class_name + ")";
    case PhpValue::Kind::Closure: return "closure";
  }
  return "?";
}

inline std::string show(const BuiltinAnswer& a) { return a ? show(*a) : "unhandled"; }

using test_support::builtin_calls::call;

}  // namespace tarnwick::php_vm::builtins::array_fixture
