// The builtin registry: its name test, the safe-function fallback and the
// bridge for byte-string calls.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "php_vm/builtins/builtins.hpp"
#include "php_vm/builtins/name_tables.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

class DeadlineReset : public ::testing::Test {
 protected:
  void TearDown() override { set_vm_deadline(VmDeadline::none()); }
};

using ExecuteViaVm = DeadlineReset;

TEST_F(ExecuteViaVm, RunsSafeFunctionsThroughTheFallback) {
  struct Case {
    std::string name;
    std::vector<std::string> args;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"STRREV", {"abc"}, "cba"},           // the name is lowered first
      {"base64_decode", {"SGVsbG8="}, "Hello"},
      {"base64_decode", {"A"}, ""},         // no result becomes false, whose text is empty
      {"strtoupper", {"\xE9" "a"}, "\xEF\xBF\xBD" "A"},  // invalid output byte replaced
      {"bin2hex", {"\xC3\xA9"}, "c3a9"},    // every byte is its own character
      {"bin2hex", {"\xE9"}, "e9"},          // an invalid byte becomes one character
      {"extract", {"x"}, std::nullopt},     // neither a builtin nor a safe function
      {"eval", {"x"}, std::nullopt},
      {std::string("strrev\0", 7), {"ab"}, std::nullopt},  // exact names only
  };
  for (const auto& c : cases) {
    EXPECT_EQ(execute_via_vm(c.name, c.args), c.expected) << c.name;
  }
}

TEST_F(ExecuteViaVm, APassedDeadlineMeansNotHandled) {
  // base64_decode tests the deadline before it decodes, as the safe
  // function it stands in for does.
  const std::vector<std::string> args = {"Y2Jh"};
  set_vm_deadline(VmDeadline{0, 0});
  EXPECT_TRUE(deadline_passed());
  EXPECT_EQ(execute_via_vm("base64_decode", args), std::nullopt);
  set_vm_deadline(VmDeadline::after(std::chrono::hours(1)));
  EXPECT_FALSE(deadline_passed());
  EXPECT_EQ(execute_via_vm("base64_decode", args), "cba");
}

TEST_F(ExecuteViaVm, TheDeadlineBelongsToItsThread) {
  set_vm_deadline(VmDeadline{0, 0});
  std::optional<std::string> other;
  std::thread([&] { other = execute_via_vm("strrev", std::vector<std::string>{"ab"}); }).join();
  EXPECT_EQ(other, "ba");
}

TEST(VmDeadline, NoDeadlineIsEncodedInTheNanosecondField) {
  const VmDeadline none = VmDeadline::none();
  EXPECT_FALSE(none.is_set());
  EXPECT_FALSE(none.passed());
  EXPECT_EQ(none.nanos, 1'000'000'000u);
  const VmDeadline soon = VmDeadline::after(std::chrono::milliseconds(1500));
  EXPECT_TRUE(soon.is_set());
  EXPECT_LT(soon.nanos, 1'000'000'000u);
  const VmDeadline now = VmDeadline::after(std::chrono::nanoseconds(0));
  std::this_thread::sleep_for(std::chrono::microseconds(10));  // strictly later
  EXPECT_TRUE(now.passed());
}

TEST_F(DeadlineReset, DelegationConvertsBytePerCharacterBothWays) {
  // A gz layer whose bytes happen to be valid UTF-8 must reach the inflater
  // byte for byte, and its output must come back byte for byte.
  const std::vector<value::PhpValue> args = {value::PhpValue::from_bytes("\xC3\xA9\xE9")};
  const auto answer = delegate_to_safe_exec("strrev", args);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->to_php_string().view(), "\xE9\xA9\xC3");
  // No safe function of that name: not handled, whatever the deadline.
  EXPECT_EQ(delegate_to_safe_exec("no_such_function", args), std::nullopt);
  set_vm_deadline(VmDeadline{0, 0});
  EXPECT_EQ(delegate_to_safe_exec("strrev", args), std::nullopt);
}

TEST(NameTables, MatchExactBytesOnly) {
  struct Case {
    std::string name;
    bool direct;
    bool known;
  };
  const Case cases[] = {
      {"strlen", true, true},
      {"STRLEN", false, false},
      {"each", true, false},
      {"instanceof", true, false},
      {"curl_setopt_array", true, false},
      {"eval", false, true},
      {"base64_decode", false, true},
      {"create_function", false, true},
      {"mysqli_real_escape_string", true, true},
      {"register_shutdown_function", false, true},
      {"", false, false},
      {"ab", false, false},
      {"strlen ", false, false},
      {std::string("str\0len", 7), false, false},
      {std::string(27, 'a'), false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_direct_builtin(c.name), c.direct) << c.name;
    EXPECT_EQ(is_known_function(c.name), c.known) << c.name;
  }
}

TEST(BuiltinRegistry, HasIsDirectBuiltinsAndSafeFunctions) {
  const BuiltinRegistry registry;
  EXPECT_TRUE(registry.has("StrLen"));
  EXPECT_TRUE(registry.has("base64_decode"));
  EXPECT_TRUE(registry.has("GZINFLATE"));
  EXPECT_TRUE(registry.has("preg_replace"));
  EXPECT_FALSE(registry.has("strcasecmp"));  // handled by call, not claimed
  EXPECT_FALSE(registry.has("eval"));
  EXPECT_FALSE(registry.has(""));
  EXPECT_TRUE(registry.has("each"));
  EXPECT_FALSE(registry.has("exec"));
  EXPECT_FALSE(registry.has("create_function"));
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
