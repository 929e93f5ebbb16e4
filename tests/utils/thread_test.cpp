#include "utils/thread.hpp"

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace tarnwick::utils {
namespace {

TEST(NamedThread, RunsWithNameAndStackSize) {
  char name[32] = {};
  size_t stack = 0;
  auto t = NamedThread::spawn("scanner", 8u << 20, [&] {
    pthread_getname_np(pthread_self(), name, sizeof name);
    pthread_attr_t attr;
    pthread_getattr_np(pthread_self(), &attr);
    pthread_attr_getstacksize(&attr, &stack);
    pthread_attr_destroy(&attr);
  });
  ASSERT_TRUE(t);
  EXPECT_EQ(t->join(), nullptr);
  EXPECT_STREQ(name, "scanner");
  EXPECT_GE(stack, 8u << 20);
}

// Every named thread, and any thread that asks, has a signal stack of the
// named size; asking again keeps the one it has.
TEST(NamedThread, ThreadsGetTheirOwnSignalStack) {
  stack_t first{}, again{};
  auto t = NamedThread::spawn("scanner", 0, [&] {
    ::sigaltstack(nullptr, &first);
    EXPECT_TRUE(ensure_signal_stack());
    ::sigaltstack(nullptr, &again);
  });
  ASSERT_TRUE(t);
  EXPECT_EQ(t->join(), nullptr);
  EXPECT_EQ(first.ss_flags & SS_DISABLE, 0);
  EXPECT_GE(first.ss_size, kSignalStackBytes);
  EXPECT_EQ(again.ss_sp, first.ss_sp);

  stack_t plain{};
  std::thread([&] {
    EXPECT_TRUE(ensure_signal_stack());
    ::sigaltstack(nullptr, &plain);
  }).join();
  EXPECT_EQ(plain.ss_flags & SS_DISABLE, 0);
  EXPECT_GE(plain.ss_size, kSignalStackBytes);
}

TEST(NamedThread, JoinReturnsEscapedException) {
  auto t = NamedThread::spawn("worker", 0, [] { throw Panic("boom"); });
  ASSERT_TRUE(t);
  auto e = t->join();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(panic_message(e), "boom");
  EXPECT_FALSE(t->joinable());
}

TEST(NamedThread, LongNamesAreShortenedForTheKernel) {
  char name[32] = {};
  auto t = NamedThread::spawn("resident-scanner-init", 0,
                              [&] { pthread_getname_np(pthread_self(), name, sizeof name); });
  ASSERT_TRUE(t);
  t->join();
  EXPECT_STREQ(name, "resident-scanne");
}

}  // namespace
}  // namespace tarnwick::utils
