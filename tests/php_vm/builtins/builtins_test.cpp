// The builtin registry's name test and its bridge for byte-string calls.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "php_vm/builtins/builtins.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

class DeadlineReset : public ::testing::Test {
 protected:
  void TearDown() override { VM_DEADLINE = VmDeadline::none(); }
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
      {"bin2hex", {"\xC3\xA9"}, "e9"},      // valid UTF-8 argument stays one character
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
  const std::vector<std::string> args = {"abc"};
  VM_DEADLINE = VmDeadline{0, 0};
  EXPECT_TRUE(VM_DEADLINE.passed());
  EXPECT_EQ(execute_via_vm("strrev", args), std::nullopt);
  VM_DEADLINE = VmDeadline::after(std::chrono::hours(1));
  EXPECT_FALSE(VM_DEADLINE.passed());
  EXPECT_EQ(execute_via_vm("strrev", args), "cba");
}

TEST_F(ExecuteViaVm, TheDeadlineBelongsToItsThread) {
  VM_DEADLINE = VmDeadline{0, 0};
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

TEST(BuiltinRegistry, HasAcceptsSafeFunctionsOnly) {
  const BuiltinRegistry registry;
  EXPECT_TRUE(registry.has("base64_decode"));
  EXPECT_TRUE(registry.has("GZINFLATE"));
  EXPECT_TRUE(registry.has("preg_replace"));
  EXPECT_FALSE(registry.has("strcasecmp"));
  EXPECT_FALSE(registry.has("eval"));
  EXPECT_FALSE(registry.has(""));
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
