#include "utils/thread.hpp"

#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <cstring>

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
