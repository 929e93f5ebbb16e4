/*
 * Follows the background trimming thread from outside: the tests start a trimmer, then count live
 * threads under /proc and calls to a hook passed in place of the real trim. Both counts cover the
 * whole process, so a test that checks the hook's count resets it first, and one that expects an
 * exact number of threads needs those of earlier tests gone. The end of a thread is polled for,
 * since it may come a little after the handle lets go.
 */
#include <dirent.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "allocator_runtime/allocator_runtime.hpp"

namespace tarnwick::allocator_runtime {
namespace {

using namespace std::chrono_literals;

// How long the tests wait for a thread to appear, end or trim before they
// call it a failure; generous, since CI machines are shared.
constexpr auto kPatience = 20s;

std::atomic<int> g_trims{0};
void count_trim() noexcept { g_trims.fetch_add(1); }

// Each thread has a directory under /proc/self/task whose comm file holds its name. A failed
// listing gives -1, which can't pass for a count of zero. A thread that ends between the listing
// and the read yields no name and isn't counted.
int trimmer_threads() {
  int count = 0;
  DIR* dir = opendir("/proc/self/task");
  if (dir == nullptr) return -1;
  while (dirent* e = readdir(dir)) {
    if (e->d_name[0] == '.') continue;
    std::ifstream comm(std::string("/proc/self/task/") + e->d_name + "/comm");
    std::string name;
    if (std::getline(comm, name) && name == "malloc-trimmer") ++count;
  }
  closedir(dir);
  return count;
}

// The predicate is tried before the clock is read, so a condition that already holds passes even
// on a stalled machine.
template <typename Pred>
bool eventually(Pred pred) {
  auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!pred()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

TEST(TrimInterval, ParsesOnlyPlainUnsignedMilliseconds) {
  struct Case {
    std::optional<std::string_view> value;
    std::uint64_t ms;
  };
  // UINT64_MAX is still accepted; one more falls back to the default of 1000, as malformed text
  // does. Zero is a real value, not a request for the default.
  const Case cases[] = {
      {std::nullopt, 1000},
      {"250", 250},
      {"+250", 250},
      {"0", 0},
      {"007", 7},
      {"18446744073709551615", UINT64_MAX},
      {"18446744073709551616", 1000},
      {"99999999999999999999", 1000},
      {" 250", 1000},
      {"250 ", 1000},
      {"-5", 1000},
      {"1.5", 1000},
      {"250ms", 1000},
      {"", 1000},
      {"+", 1000},
      {"++5", 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? std::string(*c.value) : "unset");
    EXPECT_EQ(parse_trim_interval(c.value).count(), c.ms);
  }
}

TEST(MallocTrimmer, ThreadIsNamedAndStopEndsItDuringALongSleep) {
  ASSERT_EQ(trimmer_threads(), 0);
  auto trimmer = MallocTrimmer::for_detached(TrimInterval{3600000});  // one hour
  ASSERT_TRUE(trimmer) << trimmer.error().message();
  // Read without polling: the thread must already carry its name when for_detached returns.
  EXPECT_EQ(trimmer_threads(), 1);
  // Must not wait out the hour.
  std::move(*trimmer).stop();
  EXPECT_TRUE(eventually([] { return trimmer_threads() == 0; }));
}

TEST(MallocTrimmer, TrimsEveryInterval) {
  g_trims = 0;
  auto trimmer = MallocTrimmer::start(TrimInterval{2}, count_trim);
  ASSERT_TRUE(trimmer);
  EXPECT_TRUE(eventually([] { return g_trims.load() >= 3; }));
  std::move(*trimmer).stop();
  int after_stop = g_trims.load();
  // Ten intervals of 2 ms, enough for a thread that is still trimming to raise the count.
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(g_trims.load(), after_stop);
}

TEST(MallocTrimmer, ZeroIntervalTrimsBackToBackUntilStopped) {
  g_trims = 0;
  auto trimmer = MallocTrimmer::start(TrimInterval{0}, count_trim);
  ASSERT_TRUE(trimmer);
  EXPECT_TRUE(eventually([] { return g_trims.load() >= 10000; }));
  std::move(*trimmer).stop();
  int after_stop = g_trims.load();
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(g_trims.load(), after_stop);
  EXPECT_TRUE(eventually([] { return trimmer_threads() == 0; }));
}

TEST(MallocTrimmer, DroppingDuringTheFirstSleepEndsTheThreadWithoutTrimming) {
  g_trims = 0;
  {
    auto trimmer = MallocTrimmer::start(TrimInterval{3600000}, count_trim);
    ASSERT_TRUE(trimmer);
    ASSERT_EQ(trimmer_threads(), 1);
  }
  EXPECT_TRUE(eventually([] { return trimmer_threads() == 0; }));
  // Checked after the thread is gone, so no late trim can slip past.
  EXPECT_EQ(g_trims.load(), 0);
}

// The count must fall from two to one, not to zero: the thread taken over from second has to
// survive the assignment.
TEST(MallocTrimmer, MoveAssignmentLetsTheReplacedThreadGo) {
  auto first = MallocTrimmer::start(TrimInterval{3600000}, count_trim);
  auto second = MallocTrimmer::start(TrimInterval{3600000}, count_trim);
  ASSERT_TRUE(first && second);
  ASSERT_EQ(trimmer_threads(), 2);
  *first = std::move(*second);
  EXPECT_TRUE(eventually([] { return trimmer_threads() == 1; }));
  std::move(*first).stop();
  EXPECT_TRUE(eventually([] { return trimmer_threads() == 0; }));
}

// There is nothing to compare here; the test passes by finishing without a crash or deadlock. The
// 200-character strings are too long for the small-string buffer, so the workers make over 500,000
// heap allocations while trims run back to back.
TEST(MallocTrimmer, RealTrimRunsWhileOtherThreadsAllocate) {
  auto trimmer = MallocTrimmer::start(TrimInterval{0});
  ASSERT_TRUE(trimmer);
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t) {
    workers.emplace_back([] {
      for (int i = 0; i < 2000; ++i) {
        std::vector<std::string> v(64, std::string(200, 'x'));
      }
    });
  }
  for (auto& w : workers) w.join();
  std::move(*trimmer).stop();
}

}  // namespace
}  // namespace tarnwick::allocator_runtime
