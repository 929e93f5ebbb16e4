#pragma once
// Splits a PHP pattern literal ("/abc/i", "#a#b#i", "(x)i") into the bare
// expression and its case-insensitive switch, for the library's pattern
// functions that run on the automaton engine.
#include <string>
#include <string_view>

namespace tarnwick::php_vm::builtins {

struct RegexLiteral {
  std::string expression;
  bool case_insensitive = false;
  // The `u` modifier: pattern and subject are UTF-8 text.
  bool utf8 = false;

  friend bool operator==(const RegexLiteral&, const RegexLiteral&) = default;
};

// The first byte picks the closing delimiter: one of ! # % / @ _ ~ closes
// itself, ( [ { close with ) ] }. The closing delimiter is its last
// occurrence after the first byte; the expression is what lies between, with
// nothing unescaped. The modifiers after it set the switch when they hold an
// `i`, and `utf8` when they hold a `u`; every other modifier is ignored. Any other first byte, or no closing
// delimiter, gives the whole literal as the expression without the switch.
// An empty literal gives an empty expression. Never fails.
[[nodiscard]] RegexLiteral strip_php_regex_delimiters(std::string_view literal);

}  // namespace tarnwick::php_vm::builtins
