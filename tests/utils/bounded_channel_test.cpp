/*
 * Exercises a fixed-capacity channel first from one thread, where each status is predictable, then
 * from several at once. Close is the pivot of both tests: it refuses new items, wakes blocked
 * threads, and lets receivers drain what is queued before they get nullopt.
 */
#include "utils/bounded_channel.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace tarnwick::utils {
namespace {

using namespace std::chrono_literals;

TEST(BoundedChannel, CapacityFullAndCloseAsDocumented) {
  BoundedChannel<int> ch(2);
  int a = 1, b = 2, c = 3;
  EXPECT_EQ(ch.try_send(a), SendStatus::Sent);
  EXPECT_EQ(ch.try_send(b), SendStatus::Sent);
  EXPECT_EQ(ch.try_send(c), SendStatus::Full);
  EXPECT_EQ(c, 3);  // handed back
  ch.close();
  EXPECT_EQ(ch.try_send(c), SendStatus::Closed);
  EXPECT_FALSE(ch.send(4));
  // Queued items are still drained, in order, after the close.
  EXPECT_EQ(ch.recv(), 1);
  EXPECT_EQ(ch.try_recv(), 2);
  EXPECT_EQ(ch.recv(), std::nullopt);
  EXPECT_EQ(ch.recv_for(10ms), std::nullopt);

  BoundedChannel<int> zero(0);
  EXPECT_EQ(zero.capacity(), 1u);
  EXPECT_EQ(zero.recv_for(1ms), std::nullopt);  // empty, open: times out
}

// A blocked sender and a blocked receiver are both released by close.
TEST(BoundedChannel, CloseReleasesBlockedSidesAndEveryItemArrivesOnce) {
  BoundedChannel<int> ch(1);
  ASSERT_TRUE(ch.send(0));
  std::atomic<int> send_result{-1};
  // The only slot holds 0, so this send has to wait. If the thread starts only after the close,
  // send returns false as well, so the result does not depend on the sleep.
  std::thread sender([&] { send_result = ch.send(1) ? 1 : 0; });
  std::this_thread::sleep_for(20ms);
  ch.close();
  sender.join();
  EXPECT_EQ(send_result, 0);

  BoundedChannel<int> empty(1);
  std::thread receiver([&] { EXPECT_EQ(empty.recv(), std::nullopt); });
  std::this_thread::sleep_for(20ms);
  empty.close();
  receiver.join();

  // Producers and consumers at once: each item arrives exactly once.
  BoundedChannel<int> pipe(3);
  constexpr int kPerProducer = 2000;
  std::vector<std::thread> producers;
  for (int p = 0; p < 4; ++p) {
    producers.emplace_back([&, p] {
      // Values run from p * 2000 to p * 2000 + 1999, so four producers cover 0 to 7999 without
      // overlap and each value can index seen.
      for (int i = 0; i < kPerProducer; ++i) ASSERT_TRUE(pipe.send(p * kPerProducer + i));
    });
  }
  std::vector<int> seen(4 * kPerProducer, 0);
  std::mutex mu;
  std::vector<std::thread> consumers;
  for (int k = 0; k < 3; ++k) {
    consumers.emplace_back([&] {
      while (auto v = pipe.recv()) {
        std::lock_guard lock(mu);
        ++seen[static_cast<size_t>(*v)];
      }
    });
  }
  // Producers must finish before the close, or their remaining sends would fail. The close then
  // ends the consumers' loops.
  for (auto& t : producers) t.join();
  pipe.close();
  for (auto& t : consumers) t.join();
  for (size_t i = 0; i < seen.size(); ++i) ASSERT_EQ(seen[i], 1) << i;
}

}  // namespace
}  // namespace tarnwick::utils
