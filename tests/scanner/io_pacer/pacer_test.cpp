// The pacer over planted sysfs trees and statistics files, with a clock that
// moves only when the test says, so 30-second pauses take no real time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "scanner/io_pacer/io_pacer.hpp"
#include "support/fake_disk.hpp"
#include "support/log_lines.hpp"

namespace tarnwick::scanner::io_pacer {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test_support::FakeClock;
using test_support::FakeDiskTree;
using test_support::LogLines;
using Counters = std::vector<std::pair<std::string, uint64_t>>;

std::string quoted(const fs::path& p) { return "\"" + p.string() + "\""; }

// Has to match the pacer's message to the letter, including the quotes around the path.
std::string no_device_line(const fs::path& root) {
  return "io_pacer: no rotational device resolved for " + quoted(root) +
         " (disk gate off for this root)";
}

// ---- Building ---------------------------------------------------------------

TEST(IoPacerBuild, FindsTheRotationalDisksOfTheRoots) {
  struct Case {
    const char* name;
    // Plants the tree for the key of the roots' file system; returns the
    // statistics counters to write.
    std::function<Counters(FakeDiskTree&, const std::string& key)> plant;
    std::vector<std::string> roots;  // below the tree's www/
    bool off = false;
    double threshold = 85;
    std::vector<std::string> devices;  // "KEY" stands for the roots' own key
    std::vector<std::string> lines;    // "ROOT:x" stands for the no-device line of www/x
  };
  // The file system's key belongs to the partition and the counter to its disk, so the expected
  // device is 8:0 and not the key. The returned function keeps its own copy of the pointer, as it
  // is called long after this one has returned.
  const auto partition_of_sda = [](const char* rotational) {
    return [rotational](FakeDiskTree& t, const std::string& key) {
      t.add_partition(key, "sda", "sda1", "8:0", rotational);
      return Counters{{"8:0", 1000}};
    };
  };
  const std::vector<Case> cases = {
      {"partition is paced through its disk", partition_of_sda("1"), {"."}, false, 85, {"8:0"},
       {"io_pacer: armed on device(s) 8:0 at 85% util threshold"}},
      {"two roots on one disk give one key", partition_of_sda("1"), {".", "sub"}, false, 85,
       {"8:0"}, {"io_pacer: armed on device(s) 8:0 at 85% util threshold"}},
      {"whole disk keeps its own key",
       [](FakeDiskTree& t, const std::string& key) {
         t.add_disk(key, "sdb", "1");
         return Counters{{key, 5}};
       },
       {"."}, false, 150, {"KEY"}, {"at 100% util threshold"}},
      {"solid-state disk", partition_of_sda("0"), {"."}, false, 85, {},
       {"ROOT:.", "io_pacer: disabled (no rotational scan-root device resolved)"}},
      {"disk absent from the statistics",
       [](FakeDiskTree& t, const std::string& key) {
         // The root resolves to 8:0, but the statistics list only 8:16. Without a counter the disk
         // cannot be measured, so it is dropped.
         t.add_partition(key, "sda", "sda1", "8:0", "1");
         return Counters{{"8:16", 1000}};
       },
       {"."}, false, 85, {}, {"ROOT:.", "io_pacer: disabled (no rotational"}},
      {"missing root beside a paced one", partition_of_sda("1"), {"gone", "."}, false, 85,
       {"8:0"}, {"ROOT:gone", "io_pacer: armed on device(s) 8:0 at 85%"}},
      {"device unknown to sysfs",
       [](FakeDiskTree&, const std::string&) { return Counters{{"8:0", 1}}; }, {"."}, false, 85,
       {}, {"ROOT:."}},
      {"mode off", partition_of_sda("1"), {"."}, true, 85, {},
       {"io_pacer: disabled by config (io_pacing=off)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeDiskTree tree;
    const fs::path www = tree.dir() / "www";
    fs::create_directories(www / "sub");
    // Taken from the real file system of the roots, so that the lookup ends in the planted tree.
    const std::string key = FakeDiskTree::key_of(www);
    Counters counters = c.plant(tree, key);
    // Has to come before the pacer is built, since a disk absent from the statistics at that
    // moment is not paced.
    tree.write_stats(counters);
    std::vector<fs::path> roots;
    // Joining "." would give the path www/. and with it a different text in the log line.
    for (const std::string& r : c.roots) roots.push_back(r == "." ? www : www / r);

    auto clock = std::make_shared<FakeClock>();
    LogLines log;
    IoPacer pacer = IoPacer::for_scan(roots, c.off, c.threshold, tree.sources(), clock);

    std::vector<std::string> want_devices;
    for (const std::string& d : c.devices) want_devices.push_back(d == "KEY" ? key : d);
    EXPECT_EQ(pacer.devices(), want_devices);
    for (const std::string& line : c.lines) {
      std::string want = line;
      if (line.starts_with("ROOT:")) {
        const std::string r = line.substr(5);
        want = no_device_line(r == "." ? www : www / r);
      }
      EXPECT_TRUE(log.has(want)) << want << "\n" << log.all();
    }
    if (!c.off) {
      EXPECT_FALSE(log.has("disabled by config"));
    }

    // A pacer pauses exactly when it has devices: baseline, then ten
    // seconds of a saturated disk.
    pacer.pace();
    clock->advance(10s);
    // Changes the counters in place: 10,000 ms more after 10 s is 100%, enough even for the case
    // whose threshold of 150 was clamped to 100. The counters then stand still during the pause,
    // so the next sample is idle and the pause ends.
    for (auto& [k, ms] : counters) ms += 10'000;
    tree.write_stats(counters);
    pacer.pace();
    EXPECT_EQ(pacer.pause_count(), want_devices.empty() ? 0u : 1u);
    EXPECT_EQ(clock->sleeps.empty(), want_devices.empty());
  }
}

// ---- The statistics file ----------------------------------------------------

TEST(ReadIoTicks, BusyFieldPerWantedKey) {
  // Major, minor and name come before these nine fields, which makes the busy time the thirteenth.
  const std::string rest = " 1 2 3 4 5 6 7 8 9 ";  // fields 4..12
  // `want` has two levels of none: the outer one means that the file could not be read as text,
  // the inner one that a single key has no usable value.
  struct Case {
    const char* name;
    std::optional<std::string> text;  // none: no file
    std::vector<std::string> keys;
    std::optional<std::vector<std::optional<uint64_t>>> want;
  };
  const std::vector<Case> cases = {
      {"keys in the order asked, one unmatched",
       "   8       0 sda" + rest + "500 11 12\n   8      16 sdb" + rest + "700 11 12\n",
       {"8:16", "8:0", "9:9"}, std::vector<std::optional<uint64_t>>{700, 500, std::nullopt}},
      {"thirteen fields are enough, twelve are not",
       "8 0 sda" + rest + "42\n8 16 sdb 1 2 3 4 5 6 7 8 9\n", {"8:0", "8:16"},
       std::vector<std::optional<uint64_t>>{42, std::nullopt}},
      {"tabs, CRLF and a last line without newline", "8\t0\tsda" + rest + "9\r\n8 1 sda1" + rest + "3",
       {"8:0", "8:1"}, std::vector<std::optional<uint64_t>>{9, 3}},
      {"a busy field that is not a number", "8 0 sda" + rest + "x 1\n8 1 sda1" + rest + "-4 1\n",
       {"8:0", "8:1"}, std::vector<std::optional<uint64_t>>{std::nullopt, std::nullopt}},
      {"the key is compared as text", "08 0 sda" + rest + "5 1\n", {"8:0"},
       std::vector<std::optional<uint64_t>>{std::nullopt}},
      {"counter at the top of the range", "8 0 sda" + rest + "18446744073709551615\n", {"8:0"},
       std::vector<std::optional<uint64_t>>{18446744073709551615ull}},
      {"counter past the range", "8 0 sda" + rest + "18446744073709551616\n", {"8:0"},
       std::vector<std::optional<uint64_t>>{std::nullopt}},
      {"empty file", "", {"8:0"}, std::vector<std::optional<uint64_t>>{std::nullopt}},
      {"not text", "8 0 sd\xff" + rest + "5\n", {"8:0"}, std::nullopt},
      {"missing file", std::nullopt, {"8:0"}, std::nullopt},
  };
  FakeDiskTree tree;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The tree is shared by the cases, so the file of the previous one has to go or the
    // missing-file case would read it.
    tree.remove_stats();
    if (c.text) std::ofstream(tree.stats_path(), std::ios::binary) << *c.text;
    // One slot per key, in the order asked and not in the order of the file: 8:16 before 8:0 gives
    // 700, then 500.
    EXPECT_EQ(read_io_ticks_ms(tree.stats_path(), c.keys), c.want);
  }
}

// ---- Sampling and pausing ---------------------------------------------------

// One root on a partition of the rotating disk 8:0, and the clock.
class PacerTest : public ::testing::Test {
 protected:
  // The statistics are written last but before a test can call make(), which drops a disk it finds
  // no counter for.
  void SetUp() override {
    www_ = tree_.dir() / "www";
    fs::create_directories(www_);
    tree_.add_partition(FakeDiskTree::key_of(www_), "sda", "sda1", "8:0", "1");
    set_busy(0);
  }

  // Reads intervals_ at this moment, so a test has to set it first.
  IoPacer make(double threshold = 85) {
    const std::vector<fs::path> roots = {www_};
    return IoPacer::for_scan(roots, false, threshold, tree_.sources(intervals_), clock_);
  }
  // Sets the running total, as the kernel's counter is one; pass() adds to it instead. The pacer
  // notices nothing until it next takes a sample.
  void set_busy(uint64_t ms) {
    busy_ms_ = ms;
    tree_.write_stats({{"8:0", busy_ms_}});
  }
  // Moves the clock; the disk was busy `busy_ms` of that time.
  void pass(std::chrono::milliseconds d, uint64_t busy_ms) {
    clock_->advance(d);
    set_busy(busy_ms_ + busy_ms);
  }
  // Moves the clock with the disk saturated throughout.
  void pass_busy(std::chrono::milliseconds d) { pass(d, static_cast<uint64_t>(d.count())); }

  FakeDiskTree tree_;
  // None stands for an unset value and gives the defaults: a sample every 5,000 ms and sleep steps
  // of 1,000 ms.
  std::optional<std::string> intervals_;
  fs::path www_;
  // Shared with the pacer, so moving it here moves the pacer's time. It outlives the pacers of a
  // test, and with it the recorded sleeps and the on_sleep callback.
  std::shared_ptr<FakeClock> clock_ = std::make_shared<FakeClock>();
  uint64_t busy_ms_ = 0;
};

TEST_F(PacerTest, FirstPaceOnlyTakesABaseline) {
  IoPacer pacer = make();
  pass(100s, 10'000'000);  // any earlier reading would show a saturated disk
  pacer.pace();
  EXPECT_EQ(pacer.pause_count(), 0u);
  EXPECT_TRUE(clock_->sleeps.empty());
  // Exactly the default sample interval; a shorter time would leave the second call without a
  // sample.
  pass_busy(5s);
  pacer.pace();
  EXPECT_EQ(pacer.pause_count(), 1u);
}

TEST_F(PacerTest, UtilisationFromCounterDeltas) {
  // A second paced disk: the disk of another file system, if the machine has one.
  std::string other_key;
  fs::path other_root;
  const std::string own = FakeDiskTree::key_of(www_);
  // The key comes from a real device number and cannot be invented, so a path on another mounted
  // file system has to be found.
  for (const char* p : {"/proc", "/dev/shm", "/dev", "/sys", "/run"}) {
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ec;
    if (!fs::exists(p, ec)) continue;
    if (FakeDiskTree::key_of(p) != own) {
      other_root = p;
      other_key = FakeDiskTree::key_of(p);
      break;
    }
  }
  if (other_key.empty()) GTEST_SKIP() << "no second file system to stand for a second disk";
  tree_.add_disk(other_key, "sdb", "1");

  using Ticks = std::vector<std::optional<uint64_t>>;  // 8:0, then the second disk
  struct Case {
    const char* name;
    Ticks before, after;
    std::chrono::milliseconds dt;
    double want;
  };
  // Utilisation is the growth of the counter over the time passed: 500 ms in 1,000 ms is 50, in
  // 2,000 ms it is 25. With several disks the highest one counts, so growth of 100 and 800 gives
  // 80. A disk needs a value in both samples to take part, and no elapsed time gives 0 rather than
  // a division by zero.
  const std::vector<Case> cases = {
      {"half busy", {1000, 0}, {1500, 0}, 1000ms, 50},
      {"over two seconds", {1000, 0}, {1500, 0}, 2000ms, 25},
      {"a falling counter is idle", {1000, 0}, {900, 0}, 1000ms, 0},
      {"capped at 100", {1000, 0}, {9000, 0}, 1000ms, 100},
      {"no time passed", {1000, 0}, {1500, 0}, 0ms, 0},
      {"the busiest disk counts", {1000, 1000}, {1100, 1800}, 1000ms, 80},
      {"a falling counter beside a busy one", {1000, 1000}, {10, 1300}, 1000ms, 30},
      {"a disk missing from one sample is ignored", {1000, 1000}, {std::nullopt, 1300}, 1000ms, 30},
      {"no disk in both samples", {std::nullopt, 1000}, {1500, std::nullopt}, 1000ms, 0},
  };
  // A disk without a value gets no line at all, which is how it goes missing from one sample.
  const auto write = [&](const Ticks& t) {
    Counters c;
    if (t[0]) c.emplace_back("8:0", *t[0]);
    if (t[1]) c.emplace_back(other_key, *t[1]);
    tree_.write_stats(c);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<fs::path> roots = {www_, other_root};
    write({0, 0});  // both disks listed when the pacer is built
    // A new pacer for each case, so the last sample of one case is not the baseline of the next.
    IoPacer pacer = IoPacer::for_scan(roots, false, 85, tree_.sources(), clock_);
    ASSERT_EQ(pacer.devices(), (std::vector<std::string>{"8:0", other_key}));
    write(c.before);
    // The first sample has nothing to compare with and returns no value, but it is kept as the
    // baseline for the second.
    EXPECT_EQ(pacer.sample_util(clock_->now()), std::nullopt);
    clock_->advance(c.dt);
    write(c.after);
    EXPECT_EQ(pacer.sample_util(clock_->now()), c.want);
  }
}

TEST_F(PacerTest, HysteresisResumesTenBelowTheThresholdOrAtHalfIt) {
  struct Case {
    double threshold, resume_below;
  };
  for (const Case c : {Case{85, 75}, Case{20, 10}, Case{100, 90}}) {
    SCOPED_TRACE(c.threshold);
    // The clock is shared by the three cases and would carry their sleeps along; the pause count
    // starts anew with each pacer.
    clock_->sleeps.clear();
    IoPacer pacer = make(c.threshold);
    pacer.pace();
    // One percent of a second is 10 ms, so 85% is 850 ms of busy time per second.
    const auto per_second = [](double percent) { return static_cast<uint64_t>(percent * 10); };
    // Just under the threshold for 100 s: no pause.
    pass(100s, (per_second(c.threshold) - 1) * 100);
    // For 85 this is 849 * 100 = 84,900 ms in 100 s, or 84.9%.
    pacer.pace();
    ASSERT_EQ(pacer.pause_count(), 0u);
    EXPECT_FALSE(pacer.busy());
    // At the threshold: a pause, held while the disk stays at the resume
    // level, ended by the first sample just under it.
    pass(5s, per_second(c.threshold) * 5);
    // Reaching the threshold exactly is enough to pause: 4,250 ms in 5 s is 85%.
    int step = 0;
    clock_->on_sleep = [&](std::chrono::nanoseconds) {
      ++step;
      // Runs in each one-second step. For 85 the first three add 750 ms, which is 75% and not yet
      // below the resume level; the fourth adds 749 ms and ends the pause after four steps.
      set_busy(busy_ms_ + per_second(c.resume_below) - (step == 4 ? 1 : 0));
    };
    pacer.pace();
    // The callback refers to locals of this loop pass, while the clock lives on into the next.
    clock_->on_sleep = nullptr;
    EXPECT_EQ(pacer.pause_count(), 1u);
    EXPECT_EQ(clock_->sleeps.size(), 4u);
    EXPECT_EQ(pacer.paused_total(), 4s);
    EXPECT_FALSE(pacer.busy());
  }
}

TEST_F(PacerTest, APauseEndsAfterThirtySecondsOnAStillBusyDisk) {
  LogLines log;
  IoPacer pacer = make();
  pacer.pace();
  // After 100 s half the elapsed time is 50 s, so it is the limit of 30 s that ends this pause and
  // not the share of the elapsed time.
  pass_busy(100s);
  clock_->on_sleep = [&](std::chrono::nanoseconds d) {
    // As much busy time as was slept, so each sample during the pause shows 100%.
    set_busy(busy_ms_ + static_cast<uint64_t>(d / 1ms));
  };
  pacer.pace();
  EXPECT_EQ(pacer.pause_count(), 1u);
  EXPECT_EQ(pacer.paused_total(), 30s);
  EXPECT_EQ(clock_->sleeps, std::vector<std::chrono::nanoseconds>(30, 1s));
  EXPECT_FALSE(pacer.busy());
  EXPECT_TRUE(log.has("io_pacer: pausing scan (device util 100% >= 85%)")) << log.all();
  EXPECT_TRUE(log.has("io_pacer: resuming scan after 30.0s pause")) << log.all();
}

TEST_F(PacerTest, PausesStayWithinHalfTheElapsedTime) {
  // A sample on each call and sleep steps of 5 s, long enough for one step to use up the
  // allowance.
  intervals_ = "0,5000";
  IoPacer pacer = make();
  clock_->on_sleep = [&](std::chrono::nanoseconds d) {
    set_busy(busy_ms_ + static_cast<uint64_t>(d / 1ms));
  };
  pacer.pace();
  // Half of 4 s is only 2 s, yet the step of 5 s is taken: the time paused so far is compared
  // before a step, without the length of the step itself.
  pass_busy(4s);
  pacer.pace();  // one 5 s step, then half of 9 s no longer covers 5 s
  ASSERT_EQ(pacer.pause_count(), 1u);
  ASSERT_EQ(pacer.paused_total(), 5s);

  pass_busy(1s);  // 10 s in, 5 s paused: the disk is saturated, but no pause
  // Half of 10 s is exactly the 5 s already paused, and equal leaves no room.
  pacer.pace();
  EXPECT_EQ(pacer.pause_count(), 1u);
  EXPECT_EQ(clock_->sleeps.size(), 1u);
  EXPECT_FALSE(pacer.busy());

  pass_busy(1s);  // 11 s in: room again
  // Half of 11 s is 5.5 s, more than the 5 s paused, so a second pause may start.
  pacer.pace();
  EXPECT_EQ(pacer.pause_count(), 2u);
}

TEST_F(PacerTest, AVanishedStatisticsFileEndsThePauseAndDropsTheBaseline) {
  IoPacer pacer = make();
  pacer.pace();
  pass_busy(100s);
  int step = 0;
  clock_->on_sleep = [&](std::chrono::nanoseconds d) {
    // Two saturated steps keep the pause going; the third removes the file, so the sample after it
    // fails. That ends the pause at 3 s instead of sleeping on without knowing the disk's state.
    if (++step == 3) {
      tree_.remove_stats();
    } else if (step < 3) {
      set_busy(busy_ms_ + static_cast<uint64_t>(d / 1ms));
    }
  };
  pacer.pace();
  EXPECT_EQ(pacer.pause_count(), 1u);
  EXPECT_EQ(pacer.paused_total(), 3s);
  EXPECT_FALSE(pacer.busy());

  // Back, far ahead of the last good reading: against it the disk would
  // look saturated, but the next call only takes a new baseline.
  pass(5s, 1'000'000);
  pacer.pace();
  EXPECT_EQ(pacer.pause_count(), 1u);
  // Measured from the new baseline, 5 s of busy time in 5 s is 100%. The callback is past its
  // third step and leaves the counter alone, so this second pause ends by itself.
  pass_busy(5s);
  pacer.pace();
  EXPECT_EQ(pacer.pause_count(), 2u);
}

TEST_F(PacerTest, IntervalsFromTheirText) {
  struct Case {
    std::optional<std::string> value;
    std::chrono::milliseconds sample, sleep;
  };
  // The text is a sample interval and a sleep step in milliseconds, with blanks and a plus sign
  // allowed. If either part is unusable or the count of parts is wrong, both fall back: "2000"
  // alone does not keep its 2,000. A sleep of 0 becomes 1 ms, so that a pause still moves the
  // clock.
  const std::vector<Case> cases = {
      {"2000,500", 2000ms, 500ms},  {"0,0", 0ms, 1ms},         {"+10,+20", 10ms, 20ms},
      {" 7 , 9 ", 7ms, 9ms},        {"2000", 5000ms, 1000ms},  {"slow,fast", 5000ms, 1000ms},
      {"-5,10", 5000ms, 1000ms},    {"1,2,3", 5000ms, 1000ms}, {"", 5000ms, 1000ms},
      {std::nullopt, 5000ms, 1000ms},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.value_or("(unset)"));
    intervals_ = c.value;
    clock_->sleeps.clear();
    IoPacer pacer = make();
    clock_->advance(1000s);
    pacer.pace();
    if (c.sample > 0ms) {
      // Just before the sample interval is up the saturated disk goes unseen.
      pass_busy(c.sample - 1ms);
      pacer.pace();
      EXPECT_TRUE(clock_->sleeps.empty());
      pass_busy(1ms);
    } else {
      // With an interval of 0 the clock still has to move, because a sample with no elapsed time
      // reads as idle.
      pass_busy(1s);
    }
    pacer.pace();  // seen: one sleep step, after which the disk is idle
    // No callback is set, so the counter stands still while sleeping and the pause ends after one
    // step, whose length is the interval under test.
    EXPECT_EQ(clock_->sleeps, std::vector<std::chrono::nanoseconds>{c.sleep});
  }
}

}  // namespace
}  // namespace tarnwick::scanner::io_pacer
