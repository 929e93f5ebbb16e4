// Pattern literals split into expression and case switch.
#include <gtest/gtest.h>

#include <string>

#include "php_vm/builtins/regex/delimiters.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

struct Case {
  std::string literal;
  std::string expression;
  bool case_insensitive;
};

TEST(RegexDelimiters, SplitsLiterals) {
  const Case cases[] = {
      {"", "", false},
      {"/abc/", "abc", false},
      {"/abc/i", "abc", true},
      {"/abc/msix", "abc", true},
      {"/abc/ms", "abc", false},
      // The last closing delimiter wins; escapes stay as written.
      {"#a#b#i", "a#b", true},
      {"/a\\/b/", "a\\/b", false},
      {"(a(b)c)i", "a(b)c", true},
      {"[a-z]+]", "a-z]+", false},
      {"{x}", "x", false},
      {"!x!", "x", false},
      {"%x%i", "x", true},
      {"@x@", "x", false},
      {"_x_", "x", false},
      {"~x~i", "x", true},
      // No opening delimiter: the whole literal, no switch.
      {"abc/i", "abc/i", false},
      {"|a|i", "|a|i", false},
      // No closing delimiter: the whole literal, no switch.
      {"/abc", "/abc", false},
      {"(abc", "(abc", false},
      {"/", "/", false},
      // Closing directly after opening: an empty expression.
      {"//i", "", true},
      {"()", "", false},
      // Non-ASCII content passes through untouched.
      {"/\xC3\xA9/i", "\xC3\xA9", true},
  };
  for (const auto& c : cases) {
    const RegexLiteral got = strip_php_regex_delimiters(c.literal);
    EXPECT_EQ(got.expression, c.expression) << c.literal;
    EXPECT_EQ(got.case_insensitive, c.case_insensitive) << c.literal;
  }
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
