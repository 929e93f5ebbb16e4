// The guarded entry of the unserialize reader: its end-of-data and depth
// refusals and its move to fresh stack segments, shown with a toy reader of
// nested levels that follows the value reader's contract (raise the depth
// on entry, read every nested value through the entry), and then with the
// real value reader on serialized arrays.
#include <gtest/gtest.h>
#include <pthread.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "php_vm/builtins/dispatch.hpp"
#include "php_vm/builtins/serial/unserialize.hpp"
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

// Runs `read` on a thread with a 256 KiB stack; the number of stack
// segments that thread made comes back beside the answer.
template <typename Read>
std::pair<std::optional<PhpValue>, size_t> on_small_stack(Read read) {
  struct Job {
    Read* read;
    std::optional<PhpValue> result;
    size_t segments = 0;
  } job{&read, std::nullopt, 0};
  auto body = [](void* arg) -> void* {
    auto* j = static_cast<Job*>(arg);
    j->result = (*j->read)();
    j->segments = utils::stack_segments_made();
    return nullptr;
  };
  pthread_attr_t attr;
  EXPECT_EQ(pthread_attr_init(&attr), 0);
  EXPECT_EQ(pthread_attr_setstacksize(&attr, 256 * 1024), 0);
  pthread_t thread;
  EXPECT_EQ(pthread_create(&thread, &attr, body, &job), 0);
  EXPECT_EQ(pthread_join(thread, nullptr), 0);
  pthread_attr_destroy(&attr);
  return {std::move(job.result), job.segments};
}

// 4,000 levels of a kilobyte each need some 4 MiB of stack; on a 256 KiB
// thread they can only be read by moving to fresh segments.
TEST(UnserializeEntry, FourThousandLevelsReadOnASmallThreadStack) {
  const std::string data = std::string(3999, 'n') + "x";
  const auto [result, segments] = on_small_stack([&] { return read_toy(data); });
  ASSERT_TRUE(result);
  EXPECT_EQ(result->int_value(), 4000);
  EXPECT_GT(segments, 0u);
}

// `levels` serialized values, each array holding the next under key 0,
// the innermost the integer 7.
std::string nested_arrays(size_t levels) {
  std::string out;
  for (size_t i = 1; i < levels; ++i) out += "a:1:{i:0;";
  out += "i:7;";
  out.append(levels - 1, '}');
  return out;
}

// How many levels a value read from nested_arrays has, or 0 when its shape
// is not the expected one.
size_t levels_of(const PhpValue& v) {
  size_t levels = 1;
  const PhpValue* at = &v;
  while (at->is_array()) {
    const auto& map = at->array_value().map();
    if (map.size() != 1 || map.get(value::PhpArrayKey(int64_t{0})) == nullptr) return 0;
    at = map.get(value::PhpArrayKey(int64_t{0}));
    ++levels;
  }
  return at->is_int() && at->int_value() == 7 ? levels : 0;
}

std::optional<PhpValue> unserialize_at(std::string_view data, size_t depth) {
  size_t pos = 0;
  return php_unserialize(data, pos, depth);
}

TEST(UnserializeEntry, TheValueReaderMeetsTheDepthCapAtEveryLevel) {
  EXPECT_FALSE(unserialize_at("i:5;", kUnserializeMaxDepth));
  EXPECT_FALSE(unserialize_at("N;", kUnserializeMaxDepth));
  const auto scalar = unserialize_at("i:5;", kUnserializeMaxDepth - 1);
  ASSERT_TRUE(scalar);
  EXPECT_EQ(scalar->int_value(), 5);
  // The pair inside is read one level deeper, which is refused.
  EXPECT_FALSE(unserialize_at("a:1:{i:0;i:1;}", kUnserializeMaxDepth - 1));
  EXPECT_TRUE(unserialize_at("a:1:{i:0;i:1;}", kUnserializeMaxDepth - 2));

  const auto deepest = unserialize_at(nested_arrays(kUnserializeMaxDepth), 0);
  ASSERT_TRUE(deepest);
  EXPECT_EQ(levels_of(*deepest), kUnserializeMaxDepth);
  EXPECT_FALSE(unserialize_at(nested_arrays(kUnserializeMaxDepth + 1), 0));
}

TEST(UnserializeEntry, FourThousandSerializedLevelsReadOnASmallThreadStack) {
  const std::string data = nested_arrays(4000);
  const auto [direct, segments] = on_small_stack([&] { return unserialize_at(data, 0); });
  ASSERT_TRUE(direct);
  EXPECT_EQ(levels_of(*direct), 4000u);
  EXPECT_GT(segments, 0u);

  // The same through the unserialize builtin, and one level past the cap.
  const auto by_name = on_small_stack([&] {
    const std::vector<PhpValue> args = {PhpValue::from_bytes(data)};
    return call_direct("unserialize", args);
  });
  ASSERT_TRUE(by_name.first);
  EXPECT_EQ(levels_of(*by_name.first), 4000u);
  const std::string too_deep = nested_arrays(kUnserializeMaxDepth + 1);
  const auto refused = on_small_stack([&] {
    const std::vector<PhpValue> args = {PhpValue::from_bytes(too_deep)};
    return call_direct("unserialize", args);
  });
  ASSERT_TRUE(refused.first);
  EXPECT_TRUE(refused.first->is_bool() && !refused.first->bool_value());
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
