/*
 * Checks how an error gathers context, how TW_TRY and TW_TRY_CTX hand values and errors up through
 * small helpers, and how a caught exception yields its message.
 */
#include "utils/error.hpp"

#include <gtest/gtest.h>

namespace tarnwick::utils {
namespace {

Result<int> parse_positive(int v) {
  if (v <= 0) return fail("value must be greater than 0");
  return v;
}

Result<int> doubled(int v) {
  // On failure this line returns from doubled with the context put in front, so the multiplication
  // runs only on a parsed value: 4 gives 8, 0 gives the error.
  int x = TW_TRY_CTX(parse_positive(v), "Invalid batch size");
  return x * 2;
}

Status check(int v) {
  TW_TRY(parse_positive(v));
  return {};
}

TEST(Error, ContextChainsOutermostFirst) {
  Error e = Error("root").context("middle").context("outer");
  EXPECT_EQ(e.message(), "outer");
  EXPECT_EQ(e.full(), "outer: middle: root");
  ASSERT_EQ(e.chain().size(), 3u);
  EXPECT_EQ(e.chain().back(), "root");
}

TEST(Error, TryPassesValuesAndErrorsUp) {
  EXPECT_EQ(doubled(4).value(), 8);
  auto r = doubled(0);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().full(), "Invalid batch size: value must be greater than 0");
  EXPECT_TRUE(check(1));
  EXPECT_EQ(check(-1).error().message(), "value must be greater than 0");
}

TEST(Error, PanicMessageOfEscapedException) {
  std::exception_ptr p;
  try {
    throw Panic("index out of bounds");
  } catch (...) {
    p = std::current_exception();
  }
  EXPECT_EQ(panic_message(p), "index out of bounds");
}

}  // namespace
}  // namespace tarnwick::utils
