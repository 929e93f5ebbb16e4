#pragma once
// Test helpers for the builtin tables: short value makers and a compact,
// exact rendering of answers ("not handled", NULL, true, 5, float(1.5),
// "bytes", [0=>"a", "k"=>1]) so that cases read as one line each.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "php_vm/builtins/dispatch.hpp"
#include "php_vm/value/value.hpp"
#include "value_makers.hpp"

namespace tarnwick::php_vm::builtins::testing {

using value::PhpValue;

// A list array with keys 0, 1, 2 ...
inline PhpValue A(std::initializer_list<PhpValue> items) {
  return test_support::builtin_calls::list_of(items);
}
// An array with the given keys (strings) and values.
inline PhpValue M(std::initializer_list<std::pair<PhpValue, PhpValue>> items) {
  value::ArrayMap map;
  for (const auto& [k, v] : items) {
    map.insert(k.is_int() ? value::PhpArrayKey(k.int_value())
                          : value::PhpArrayKey(k.to_php_string()),
               v);
  }
  return PhpValue::from_array(value::PhpArray::from(std::move(map)));
}

inline std::string render(const PhpValue& v) {
  switch (v.kind()) {
    case PhpValue::Kind::Null: return "NULL";
    case PhpValue::Kind::Bool: return v.bool_value() ? "true" : "false";
    case PhpValue::Kind::Int: return std::to_string(v.int_value());
    case PhpValue::Kind::Float: return "float(" + value::float_to_text(v.float_value()) + ")";
    case PhpValue::Kind::String: return "\"" + std::string(v.string_value().view()) + "\"";
    case PhpValue::Kind::Array: {
      std::string out = "[";
      bool first = true;
      for (const auto item : v.array_value().map()) {
        if (!first) out += ", ";
        first = false;
        out += item.key.is_int() ? std::to_string(item.key.int_value())
                                 : "\"" + std::string(item.key.string_value().view()) + "\"";
        out += "=>" + render(item.value);
      }
      return out + "]";
    }
    default: return "object";
  }
}

inline std::string render(const BuiltinAnswer& a) {
  return a ? render(*a) : std::string("not handled");
}

// The dispatcher's answer for a lowercase name.
inline std::string direct(std::string_view lname, const std::vector<PhpValue>& args) {
  return render(test_support::builtin_calls::call(lname, args));
}

}  // namespace tarnwick::php_vm::builtins::testing
