// The guarded entry of the unserialize reader: its end-of-data and depth
// refusals and its move to fresh stack segments, shown with a toy reader of
// nested levels that follows the value reader's contract (raise the depth
// on entry, read every nested value through the entry).
#include <gtest/gtest.h>
#include <pthread.h>

#include <cstring>
#include <string>

#include "php_vm/builtins/unserialize.hpp"
#include "utils/stack_guard.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using value::PhpValue;
using unserialize_detail::read_guarded;

// Toy format: "n" opens one more level around the value that follows; "x"
// is a scalar that answers the level it was read at. Each level keeps a
// kilobyte on the stack, so thousands of levels outgrow a small stack.
std::optional<PhpValue> toy_reader(std::string_view data, size_t& pos, size_t depth) {
  const size_t level = depth + 1;
  volatile char frame[1024];
  frame[0] = data[pos];
  frame[sizeof frame - 1] = 0;
  const char c = frame[0];
  ++pos;
  if (c == 'x') return PhpValue::from_int(static_cast<int64_t>(level));
  if (c != 'n') return std::nullopt;
  auto inner = read_guarded(&toy_reader, data, pos, level);
  if (!inner) return std::nullopt;
  return inner;
}

std::optional<PhpValue> read_toy(std::string_view data, size_t depth = 0) {
  size_t pos = 0;
  return read_guarded(&toy_reader, data, pos, depth);
}

TEST(UnserializeEntry, RefusesAtTheDepthCapAndReadsJustBelowIt) {
  EXPECT_FALSE(read_toy("x", kUnserializeMaxDepth));
  EXPECT_FALSE(read_toy("x", kUnserializeMaxDepth + 7));
  const auto scalar = read_toy("x", kUnserializeMaxDepth - 1);
  ASSERT_TRUE(scalar);
  EXPECT_EQ(scalar->int_value(), 4096);
  // A nested value inside that scalar's level is refused, so the whole is.
  EXPECT_FALSE(read_toy("nx", kUnserializeMaxDepth - 1));
}

TEST(UnserializeEntry, FourThousandNinetySixLevelsReadAndOneMoreDoesNot) {
  const std::string deepest = std::string(kUnserializeMaxDepth - 1, 'n') + "x";
  const auto read = read_toy(deepest);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->int_value(), 4096);
  EXPECT_FALSE(read_toy("n" + deepest));
}

TEST(UnserializeEntry, RefusesAtAndPastTheEndAndAdvancesThePosition) {
  size_t pos = 3;
  EXPECT_FALSE(read_guarded(&toy_reader, "nnx", pos, 0));
  pos = 9;
  EXPECT_FALSE(read_guarded(&toy_reader, "nnx", pos, 0));
  EXPECT_FALSE(read_toy(""));
  // Data that ends inside a level: the nested read meets the end.
  EXPECT_FALSE(read_toy("nn"));
  pos = 1;
  const auto read = read_guarded(&toy_reader, "?nxtail", pos, 0);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->int_value(), 2);
  EXPECT_EQ(pos, 3u);
}

struct DeepRead {
  std::string data;
  std::optional<PhpValue> result;
  size_t segments = 0;
};

void* deep_read_thread(void* arg) {
  auto* job = static_cast<DeepRead*>(arg);
  size_t pos = 0;
  job->result = read_guarded(&toy_reader, job->data, pos, 0);
  job->segments = utils::stack_segments_made();
  return nullptr;
}

// 4,000 levels of a kilobyte each need some 4 MiB of stack; on a 256 KiB
// thread they can only be read by moving to fresh segments.
TEST(UnserializeEntry, FourThousandLevelsReadOnASmallThreadStack) {
  DeepRead job;
  job.data = std::string(3999, 'n') + "x";
  pthread_attr_t attr;
  ASSERT_EQ(pthread_attr_init(&attr), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attr, 256 * 1024), 0);
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, &attr, deep_read_thread, &job), 0);
  ASSERT_EQ(pthread_join(thread, nullptr), 0);
  pthread_attr_destroy(&attr);
  ASSERT_TRUE(job.result);
  EXPECT_EQ(job.result->int_value(), 4000);
  EXPECT_GT(job.segments, 0u);
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
