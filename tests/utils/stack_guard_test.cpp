#include "utils/stack_guard.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "utils/thread.hpp"

namespace tarnwick::utils {
namespace {

constexpr size_t kSmallStack = 256 * 1024;

// Recurses `n` levels with a 512-byte frame each, asking for room at every
// level; answers the depth reached, or none when room was refused.
std::optional<size_t> descend(size_t n, size_t throw_at = SIZE_MAX) {
  volatile char frame[512];
  frame[0] = static_cast<char>(n);
  if (n == throw_at) throw std::runtime_error("bottom");
  if (n == 0) return size_t{0};
  auto below = with_stack_room([&] { return descend(n - 1, throw_at); });
  if (!below || !*below) return std::nullopt;
  return **below + 1 + (frame[0] & 0);
}

// Runs `body` on a thread with a small stack and hands back what escaped.
void on_small_stack(const std::function<void()>& body) {
  auto t = NamedThread::spawn("stack-test", kSmallStack, body);
  ASSERT_TRUE(t);
  auto escaped = t->join();
  if (escaped) std::rethrow_exception(escaped);
}

TEST(StackGuard, KnowsTheRoomLeftOnAThreadStack) {
  on_small_stack([] {
    auto room = stack_room_left();
    ASSERT_TRUE(room.has_value());
    EXPECT_GT(*room, 0u);
    EXPECT_LT(*room, kSmallStack);
  });
}

TEST(StackGuard, DeepRecursionMovesToSegmentsAndReusesThem) {
  on_small_stack([] {
    // About 2.5 MiB of frames: far beyond the 256 KiB thread stack.
    EXPECT_EQ(descend(5000), std::optional<size_t>(5000));
    size_t made = stack_segments_made();
    EXPECT_GE(made, 1u);
    EXPECT_LE(made, kMaxStackSegments);
    EXPECT_EQ(descend(5000), std::optional<size_t>(5000));
    EXPECT_EQ(stack_segments_made(), made);  // reused, not made again
  });
}

TEST(StackGuard, ShallowWorkMakesNoSegment) {
  on_small_stack([] {
    EXPECT_EQ(descend(10), std::optional<size_t>(10));
    EXPECT_EQ(stack_segments_made(), 0u);
  });
}

TEST(StackGuard, ExceptionFromASegmentReachesTheCaller) {
  on_small_stack([] {
    EXPECT_THROW(descend(5000, 3), std::runtime_error);
    // The segments are free again after the unwinding.
    EXPECT_EQ(descend(5000), std::optional<size_t>(5000));
  });
}

TEST(StackGuard, RefusesRoomPastTheSegmentCapInsteadOfOverflowing) {
  on_small_stack([] {
    // Far more than kMaxStackSegments segments' worth of frames.
    EXPECT_EQ(descend(200000), std::nullopt);
    EXPECT_EQ(stack_segments_made(), kMaxStackSegments);
    EXPECT_EQ(descend(100), std::optional<size_t>(100));
  });
}

}  // namespace
}  // namespace tarnwick::utils
