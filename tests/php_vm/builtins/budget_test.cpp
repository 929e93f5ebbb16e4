// Formats whose whole result would pass the string cap are cut at the cap
// (sprintf) or refused (pack with counts) without building more: with the
// process budget cut to one string cap above what is in use, building the
// whole result first would end in the out-of-memory exit (status 7).
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "allocator_runtime/allocator_runtime.hpp"
#include "php_vm/builtins/state.hpp"
#include "value_builders.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using namespace testing;

TEST(BuiltinBudgetDeathTest, WideFormatsStayWithinOneStringCap) {
  std::string format;
  for (int k = 0; k < 700; ++k) format += "%2097152s";
  const std::vector<PhpValue> sprintf_args = {S(format)};
  std::vector<PhpValue> pack_args = {S("A2097152A2097152A2097152A2097152A2097152A2097152")};
  for (int k = 0; k < 6; ++k) pack_args.push_back(S("x"));
  EXPECT_EXIT(
      {
        using allocator_runtime::ALLOCATOR;
        ALLOCATOR.release_thread_reserve();
        (void)ALLOCATOR.set_limit(ALLOCATOR.allocated() + thread_state().max_string_len +
                                  (1u << 20));
        const auto cut = call_direct("sprintf", sprintf_args);
        const bool ok = cut && cut->string_value().size() == thread_state().max_string_len &&
                        !call_direct("pack", pack_args).has_value();
        ::_exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
