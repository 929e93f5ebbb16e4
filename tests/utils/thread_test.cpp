#include "utils/thread.hpp"

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <stdexcept>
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

namespace tarnwick::utils {
namespace {

using namespace std::chrono_literals;

// A stoppable thread sees the stop request; a detached one runs on by
// itself, and both its watch and the process-wide count show when it ends.
TEST(NamedThread, StopAndDetachAreObservable) {
  std::atomic<bool> saw_stop{false};
  auto t = NamedThread::spawn_stoppable("tw-stoppable", 0, [&](const StopFlag& stop) {
    while (!stop.stop_requested()) std::this_thread::sleep_for(1ms);
    saw_stop = true;
  });
  ASSERT_TRUE(t);
  EXPECT_FALSE(t->finished());
  t->request_stop();
  EXPECT_EQ(t->join(), nullptr);
  EXPECT_TRUE(saw_stop);

  const size_t running_before = detached_threads_running();
  std::atomic<bool> release{false};
  auto d = NamedThread::spawn_stoppable("tw-detached", 0, [&](const StopFlag& stop) {
    while (!release && !stop.stop_requested()) std::this_thread::sleep_for(1ms);
    throw std::runtime_error("ended by request");
  });
  ASSERT_TRUE(d);
  ThreadWatch watch = d->detach();
  EXPECT_FALSE(d->joinable());
  EXPECT_EQ(detached_threads_running(), running_before + 1);
  EXPECT_FALSE(watch.wait_for(20ms));
  EXPECT_FALSE(watch.finished());
  EXPECT_EQ(watch.escaped(), nullptr);
  watch.request_stop();
  EXPECT_TRUE(watch.wait_for(10s));
  EXPECT_TRUE(watch.finished());
  EXPECT_EQ(panic_message(watch.escaped()), "ended by request");
  EXPECT_EQ(detached_threads_running(), running_before);

  // A thread that already ended is detached without being counted.
  auto quick = NamedThread::spawn("tw-quick", 0, [] {});
  ASSERT_TRUE(quick);
  while (!quick->finished()) std::this_thread::sleep_for(1ms);
  ThreadWatch w2 = quick->detach();
  EXPECT_TRUE(w2.finished());
  EXPECT_EQ(detached_threads_running(), running_before);
  EXPECT_TRUE(ThreadWatch().finished());
}

}  // namespace
}  // namespace tarnwick::utils

#include "utils/sys/fault_env.hpp"

namespace tarnwick::utils {
namespace {

// Thread start and detach go through the environment seam: a refused start
// is a spawn error, and a detach is one seam call.
TEST(NamedThread, StartAndDetachGoThroughTheEnvironment) {
  sys::FaultEnv env;
  sys::ScopedDefaultEnv scoped(env);
  env.fail(sys::Call::ThreadStart, EAGAIN, 1);
  auto refused = NamedThread::spawn("tw-refused", 0, [] {});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().message(),
            std::string("failed to spawn thread tw-refused: ") + std::strerror(EAGAIN));

  auto t = NamedThread::spawn("tw-env", 0, [] {});
  ASSERT_TRUE(t);
  ThreadWatch w = t->detach();
  EXPECT_TRUE(w.wait_for(std::chrono::seconds(10)));
  EXPECT_EQ(env.calls(sys::Call::ThreadStart), 2u);
  EXPECT_EQ(env.calls(sys::Call::ThreadDetach), 1u);
}

}  // namespace
}  // namespace tarnwick::utils
