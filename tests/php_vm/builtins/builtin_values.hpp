#pragma once
// Helpers for the builtin tests: short value makers, one compact text form
// of an answer so that tables can spell out expected results, a budget cap
// for the memory tests, and PHP itself as an oracle where it is installed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "allocator_runtime/allocator_runtime.hpp"
#include "php_vm/builtins/dispatch.hpp"
#include "php_vm/builtins/state.hpp"
#include "php_vm/value/value.hpp"
#include "support/builtin_harness.hpp"
#include "value_makers.hpp"

namespace tarnwick::php_vm::builtins::testing {

using value::PhpValue;


using test_support::builtin_calls::key_of;

// A list (keys 0, 1, 2, ...).
inline PhpValue L(std::initializer_list<PhpValue> values) {
  return test_support::builtin_calls::list_of(values);
}

// An array with the given keys; a key is an int or a string value.
inline PhpValue A(std::initializer_list<std::pair<PhpValue, PhpValue>> entries) {
  return test_support::builtin_calls::array_of_values(entries);
}

inline std::string quote_bytes(std::string_view bytes) {
  std::string out = "\"";
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else {
      out.push_back(ch);
    }
  }
  return out + "\"";
}

inline std::string float_text(double f) {
  if (std::isnan(f)) return "nan";
  if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", f);
  return buf;
}

// The compact form: null, true, false, 5, f:1.5, strings quoted with bytes
// outside printable ASCII (and " and \) as \xHH, arrays as
// [0=>"a","k"=>1], objects as O{"p"=>1}. No answer is "unhandled".
inline std::string show(const PhpValue& v) {
  switch (v.kind()) {
    case PhpValue::Kind::Null: return "null";
    case PhpValue::Kind::Bool: return v.bool_value() ? "true" : "false";
    case PhpValue::Kind::Int: return std::to_string(v.int_value());
    case PhpValue::Kind::Float: return "f:" + float_text(v.float_value());
    case PhpValue::Kind::String: return quote_bytes(v.string_value().view());
    case PhpValue::Kind::Array: {
      std::string out = "[";
      bool first = true;
      for (const auto item : v.array_value().map()) {
        if (!first) out += ",";
        first = false;
        out += item.key.is_int() ? std::to_string(item.key.int_value())
                                 : quote_bytes(item.key.string_value().view());
        out += "=>" + show(item.value);
      }
      return out + "]";
    }
    case PhpValue::Kind::Object: {
      std::string out = "O{";
      bool first = true;
      for (const auto& [name, prop] : v.object_value().properties) {
        if (!first) out += ",";
        first = false;
        out += quote_bytes(name) + "=>" + show(prop);
      }
      return out + "}";
    }
    case PhpValue::Kind::Closure: return "closure";
  }
  return "?";
}

inline std::string show(const BuiltinAnswer& a) { return a ? show(*a) : "unhandled"; }

using test_support::builtin_calls::call;
inline std::string shown(std::string_view lname, std::vector<PhpValue> args) {
  return show(call(lname, args));
}

using test_support::builtin_calls::BudgetHeadroom;
using test_support::builtin_calls::CapsScope;

// PHP as an oracle: false when no php binary runs (tests then skip).
inline bool php_available() {
  static const bool available = std::system("php -r 'exit(0);' >/dev/null 2>&1") == 0;
  return available;
}

// The PHP literal of a value (strings as "\xHH..." escapes).
inline std::string php_literal(const PhpValue& v) {
  switch (v.kind()) {
    case PhpValue::Kind::Null: return "null";
    case PhpValue::Kind::Bool: return v.bool_value() ? "true" : "false";
    case PhpValue::Kind::Int:
      if (v.int_value() == INT64_MIN) return "(-9223372036854775807-1)";
      return std::to_string(v.int_value());
    case PhpValue::Kind::Float: {
      const double f = v.float_value();
      if (std::isnan(f)) return "NAN";
      if (std::isinf(f)) return f > 0 ? "INF" : "-INF";
      std::string t = float_text(f);
      if (t.find_first_of(".e") == std::string::npos) t += ".0";
      return "(" + t + ")";
    }
    case PhpValue::Kind::String: {
      std::string out = "\"";
      for (const char ch : v.string_value().view()) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned char>(ch));
        out += buf;
      }
      return out + "\"";
    }
    case PhpValue::Kind::Array: {
      std::string out = "[";
      for (const auto item : v.array_value().map()) {
        out += item.key.is_int() ? php_literal(PhpValue::from_int(item.key.int_value()))
                                 : php_literal(PhpValue::from_string(item.key.string_value()));
        out += "=>" + php_literal(item.value) + ",";
      }
      return out + "]";
    }
    default: return "null";
  }
}

// The argument list of a call in PHP.
inline std::string php_call(std::string_view fn, const std::vector<PhpValue>& args) {
  std::string out(fn);
  out += "(";
  for (size_t i = 0; i < args.size(); ++i) out += (i ? "," : "") + php_literal(args[i]);
  return out + ")";
}

// Runs each PHP expression in one php process and answers show() of each
// result as PHP computes it; none when php could not be run.
inline std::optional<std::vector<std::string>> php_show_all(const std::vector<std::string>& expressions) {
  if (!php_available()) return std::nullopt;
  char path[] = "/tmp/tw-php-oracle-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return std::nullopt;
  close(fd);
  {
    std::ofstream script(path);
    script << R"PHP(<?php
function q($s) { $o = '"'; for ($i = 0; $i < strlen($s); $i++) { $c = ord($s[$i]);
  $o .= ($c < 0x20 || $c > 0x7E || $c == 0x22 || $c == 0x5C) ? sprintf('\x%02X', $c) : $s[$i]; }
  return $o . '"'; }
function show($v) {
  if (is_null($v)) return 'null';
  if ($v === true) return 'true';
  if ($v === false) return 'false';
  if (is_int($v)) return (string)$v;
  if (is_float($v)) { if (is_nan($v)) return 'f:nan'; if (is_infinite($v)) return $v > 0 ? 'f:inf' : 'f:-inf';
    return 'f:' . str_replace('.0e', 'e', sprintf('%.17g', $v)); }
  if (is_string($v)) return q($v);
  if (is_array($v)) { $p = []; foreach ($v as $k => $x) $p[] = (is_int($k) ? $k : q($k)) . '=>' . show($x);
    return '[' . implode(',', $p) . ']'; }
  return 'other';
}
)PHP";
    for (const auto& e : expressions) {
      script << "try { echo show(" << e << "), \"\\n\"; } catch (\\Throwable $t) { echo \"error\\n\"; }\n";
    }
  }
  const std::string cmd = std::string("php -d display_errors=0 -d error_reporting=0 ") + path;
  FILE* p = popen(cmd.c_str(), "r");
  if (p == nullptr) {
    unlink(path);
    return std::nullopt;
  }
  std::string all;
  char buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) all.append(buf, n);
  const int status = pclose(p);
  unlink(path);
  if (status != 0) return std::nullopt;
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < all.size()) {
    const size_t nl = all.find('\n', at);
    if (nl == std::string::npos) break;
    lines.push_back(all.substr(at, nl - at));
    at = nl + 1;
  }
  if (lines.size() != expressions.size()) return std::nullopt;
  return lines;
}

// One row of a call table: the function, its arguments and the compact
// text of the answer.
using CallCase = test_support::builtin_calls::CallRow;

// Each row's answer must read as expected; a failure names the call as PHP
// source.
inline void run_table(const std::vector<CallCase>& cases) {
  test_support::builtin_calls::run_rows(
      cases, [](const BuiltinAnswer& a) { return show(a); },
      [](std::string_view name, const std::vector<PhpValue>& args) { return php_call(name, args); });
}

}  // namespace tarnwick::php_vm::builtins::testing
