/*
 * Checks how product settings, command-line values and built-in defaults combine into what the
 * resident process runs with, and how a shutdown signal reaches it. Settings come through a lookup
 * function, which the tests back with a small map, so no configuration file is read from them.
 * Precedence differs by setting, and a value that can't be used falls back to the next source,
 * sometimes with a warning. The last test is about threads: a signal is raised, and the flag and
 * the log line appear some time later.
 */
#include "resident/resident.hpp"

#include <gtest/gtest.h>
#include <signal.h>

#include <map>
#include <thread>

#include "resident/shutdown_signal.hpp"
#include "support/log_lines.hpp"

namespace tarnwick::resident {
namespace {

using Values = std::map<std::string, std::string>;  // "SECTION.key" -> value

// The map is moved into the returned function, so the lookup stays usable after the caller's map
// is gone. An absent key gives nullopt but a key with empty text gives "", and the code under test
// treats the two differently: an empty deadline warns, a missing one does not.
ProductConfigLookup lookup_of(Values values) {
  return [values = std::move(values)](std::string_view section, std::string_view key)
             -> std::optional<std::string> {
    const auto it = values.find(std::string(section) + "." + std::string(key));
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
}

// 8 GiB in kB, well above the 2,097,152 kB where the small memory tier ends, so the tier doesn't
// lower the defaults.
constexpr uint64_t kLargeMachineKb = 8ull << 20;

// Only "true" and "false" count, in any letter case, and they beat the flag. The other rows pick
// the flag that would expose a wrong reading: "1" with false shows it isn't taken as true, and
// "yes" with true shows it isn't taken as false.
TEST(ResidentEntry, AdminToolsSetting) {
  struct Case {
    std::optional<std::string> value;
    bool flag;
    bool expected;
  };
  const Case cases[] = {
      {"TRUE", false, true}, {"false", true, false}, {"False", true, false},
      {"1", false, false},   {"yes", true, true},    {" true", false, false},  // not trimmed
      {std::nullopt, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.value_or("(none)"));
    Values values;
    if (c.value) values["MALWARE_SCANNING.detect_admin_tools"] = *c.value;
    ResidentConfig options;
    options.detect_admin_tools = c.flag;
    EXPECT_EQ(resident_config_from(options, lookup_of(values), kLargeMachineKb).detect_admin_tools,
              c.expected);
  }
}

// The setting wins if it is a whole number from 1 to 60, with outer spaces and one plus sign
// allowed. Otherwise the command-line value is used, and without one the default of 4: "61" with
// no command-line value gives 4.
TEST(ResidentEntry, CloudscanDeadlineByPrecedence) {
  struct Case {
    std::optional<std::string> value;
    std::optional<uint64_t> cli;
    CloudscanDeadline deadline;
    // True when a setting is present but refused. A missing setting is normal and must stay quiet.
    bool warns;
  };
  const Case cases[] = {
      {"30", std::nullopt, {30, "MALWARE_SCANNING.resident_cloudscan_timeout"}, false},
      {"+30", 9, {30, "MALWARE_SCANNING.resident_cloudscan_timeout"}, false},
      {" 30 ", 9, {30, "MALWARE_SCANNING.resident_cloudscan_timeout"}, false},
      {"1", 9, {1, "MALWARE_SCANNING.resident_cloudscan_timeout"}, false},
      {"60", 9, {60, "MALWARE_SCANNING.resident_cloudscan_timeout"}, false},
      {"0", 9, {9, "--cloudscan-timeout"}, true},
      {"61", std::nullopt, {4, "resident default"}, true},
      {"-5", 9, {9, "--cloudscan-timeout"}, true},
      {"1.5", 9, {9, "--cloudscan-timeout"}, true},
      {"", 9, {9, "--cloudscan-timeout"}, true},
      {"++5", 9, {9, "--cloudscan-timeout"}, true},
      {"99999999999999999999", 9, {9, "--cloudscan-timeout"}, true},
      {std::nullopt, std::nullopt, {4, "resident default"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.value_or("(none)"));
    Values values;
    if (c.value) values["MALWARE_SCANNING.resident_cloudscan_timeout"] = *c.value;
    test_support::LogLines logs;
    EXPECT_EQ(read_corvane_resident_cloudscan_timeout(lookup_of(values), c.cli), c.deadline);
    EXPECT_EQ(logs.has("is not a valid deadline (integer seconds, 1..=60)"), c.warns);
    // The deadline in force is logged in each case with its source, even when it is the default.
    EXPECT_TRUE(logs.has(fmt::format("CAS request deadline: {} s (source: {})", c.deadline.seconds,
                                     c.deadline.source)));
  }
}

TEST(ResidentEntry, HyperscanSetting) {
  struct Case {
    std::optional<std::string> value;
    bool hs_given;
    // Matters only together with --hs: then an explicit --hs outranks a setting of false. In the
    // other processes the setting wins and --hs is reported as ignored.
    bool cloud_only_daemon;
    // Empty when the setting decided nothing, which differs from false: a missing or blank setting
    // must not switch Hyperscan off.
    std::optional<bool> use_hyperscan;
    std::string line;  // empty: no line expected
  };
  const std::vector<Case> cases = {
      {std::nullopt, true, false, std::nullopt, ""},
      {"", false, false, std::nullopt, ""},
      {"No", false, false, false, "Hyperscan disabled by MALWARE_SCANNING.hyperscan=false"},
      {" OFF ", false, false, false, "Hyperscan disabled by MALWARE_SCANNING.hyperscan=false"},
      {"yes", false, false, true, ""},
      {"2", false, false, true, ""},
      {"false", true, false, false,
       "--hs=Some(\"/hs\") ignored: MALWARE_SCANNING.hyperscan=false and this process was not launched"},
      {"0", true, true, std::nullopt,
       "MALWARE_SCANNING.hyperscan=false ignored: --hs=Some(\"/hs\") was given explicitly by the "
       "cloud-only daemon pool (WRK-52291)"},
      // The cloud-only pool without --hs follows the setting.
      {"0", false, true, false, "Hyperscan disabled"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.value_or("(none)"));
    scanner::config::ScanConfig config;
    if (c.hs_given) config.hyperscan_db = "/hs";
    Values values;
    if (c.value) values["MALWARE_SCANNING.hyperscan"] = *c.value;
    test_support::LogLines logs;
    apply_corvane_hyperscan(config, c.cloud_only_daemon, lookup_of(values));
    EXPECT_EQ(config.use_hyperscan, c.use_hyperscan);
    if (!c.line.empty()) EXPECT_TRUE(logs.has(c.line)) << logs.all();
  }
}

// Suffixes count in powers of 1024: "650k" is 665,600, where a factor of 1000 would give 650,000
// and fail. Zero means no limit and becomes UINT64_MAX, so that a plain size comparison lets every
// file through. Text that can't be read keeps the size already in the config.
TEST(ResidentEntry, CloudscanSizeSetting) {
  struct Case {
    std::optional<std::string> value;
    uint64_t size;
  };
  const Case cases[] = {
      {std::nullopt, 665'600}, {"650k", 665'600}, {"0", UINT64_MAX},
      {"2M", 2u << 20},        {"lots", 665'600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.value_or("(none)"));
    scanner::config::ScanConfig config;
    config.cloudscan_size = 665'600;
    Values values;
    if (c.value) values["MALWARE_SCANNING.max_cloudscan_size_to_scan"] = *c.value;
    apply_corvane_max_cloudscan_size(config, lookup_of(values));
    EXPECT_EQ(config.cloudscan_size, c.size);
  }
}

// The setting is a bare number of MB, so "2048" gives 2 GiB, and it beats the command line. A
// command-line value of 0 turns into 1 GiB but still names the command line as its source.
TEST(ResidentEntry, MemoryBudgetSources) {
  struct Case {
    std::optional<std::string> ram;
    uint64_t memory;
    MemoryBudget budget;
  };
  const Case cases[] = {
      {"2048", 1ull << 30, {2ull << 30, "MALWARE_SCAN_INTENSITY.resident_ram"}},
      {"2G", 512ull << 20, {512ull << 20, "CLI --memory"}},  // its own unit: ignored
      {"lots", 512ull << 20, {512ull << 20, "CLI --memory"}},
      {std::nullopt, 512ull << 20, {512ull << 20, "CLI --memory"}},
      {std::nullopt, 0, {1ull << 30, "CLI --memory"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ram.value_or("(none)"));
    Values values;
    if (c.ram) values["MALWARE_SCAN_INTENSITY.resident_ram"] = *c.ram;
    EXPECT_EQ(resident_memory_budget(c.memory, lookup_of(values)), c.budget);
  }

  allocator_runtime::DiagnosticAllocator allocator;
  // Allocated first so that there is usage to compare with: 3 MiB is above the 2 MiB limit tried
  // next and below the 8 MiB one.
  void* block = allocator.alloc(3 << 20, 16);
  test_support::LogLines logs;
  // A limit below what is already in use is refused and the allocator stays unlimited.
  EXPECT_FALSE(apply_memory_budget(allocator, {2 << 20, "CLI --memory"}));
  EXPECT_TRUE(logs.has("Memory limit 2MB (source: CLI --memory) is below current heap usage 3MB"));
  EXPECT_EQ(allocator.limit(), allocator_runtime::kUnlimited);
  EXPECT_TRUE(apply_memory_budget(allocator, {8 << 20, "MALWARE_SCAN_INTENSITY.resident_ram"}));
  EXPECT_TRUE(logs.has(
      "Memory limit: 8MB (source: MALWARE_SCAN_INTENSITY.resident_ram, heap after init: 3MB)"));
  EXPECT_EQ(allocator.limit(), 8u << 20);
  // Size and alignment repeat those of the allocation, since the allocator is handed them on
  // release as well.
  allocator.dealloc(block, 3 << 20, 16);
}

TEST(ShutdownSignal, EachSignalLogsOnTheHandlerThreadAndSetsTheFlag) {
  auto flag = std::make_shared<std::atomic<bool>>(false);
  // Must come before the first raise: by default each of these three signals ends the process, and
  // the test run with it.
  ASSERT_TRUE(install_shutdown_signal_handler(flag));
  test_support::LogLines logs;
  for (const int sig : {SIGHUP, SIGINT, SIGTERM}) {
    SCOPED_TRACE(sig);
    // Cleared before each raise, or the flag left by the previous signal would end the wait at
    // once and prove nothing.
    flag->store(false);
    const size_t before = logs.count("Received shutdown signal");
    ASSERT_EQ(::raise(sig), 0);  // the process lives on: the handler only posts
    // The flag is set on another thread, so it may still be false when raise returns. The wait
    // gives up after about 10 seconds.
    for (int i = 0; i < 10'000 && !flag->load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(flag->load());
    // A set flag doesn't mean the log line has arrived, so that gets its own wait of about a
    // second. The check after it wants exactly one new line for each signal.
    for (int i = 0; i < 1000 && logs.count("Received shutdown signal") == before; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(logs.count("Received shutdown signal"), before + 1);
  }
}

}  // namespace
}  // namespace tarnwick::resident
