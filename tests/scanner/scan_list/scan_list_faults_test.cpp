// The real spill file through a system whose disk fills up: no path is lost.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "scanner/scan_list/scan_list.hpp"
#include "support/log_lines.hpp"
#include "support/temp_dir.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::scanner::scan_list {
namespace {

using utils::sys::Call;
using utils::sys::FaultEnv;
using utils::sys::FaultRule;
using utils::sys::ScopedDefaultEnv;

// The real calls, but every directory counts as a disk with room, so the
// test does not depend on what backs the temporary directory.
class RoomyFs : public SpillFs {
 public:
  FsFacts facts(const std::string&) override {
    return FsFacts{uint64_t{100} << 30, FsKind::DiskBacked};
  }
};

TEST(ScanListFaults, AFullDiskWhileSpillingKeepsTheRestInMemory) {
  struct Case {
    const char* name;
    std::vector<FaultRule> rules;
    bool all_on_disk;
    const char* logged;  // empty: nothing in particular
  } cases[] = {
      // Three records fill the buffer; the flush moves some bytes, then the
      // disk is full.
      {"disk fills during a flush",
       {{.call = Call::Write, .err = ENOSPC, .skip = 1}, {.call = Call::Write, .max_bytes = 150000}},
       false,
       "Scan-list spill write failed after 1 paths (No space left on device (os error 28)); the "
       "remaining paths stay in memory"},
      {"interrupted and short writes",
       {{.call = Call::Write, .err = EINTR, .times = 3}, {.call = Call::Write, .max_bytes = 4096}},
       true,
       ""},
      {"spill file refused", {{.call = Call::Open, .err = EACCES}}, false, ""},
  };
  for (const auto& c : cases) {
    test_support::TempDir dir;
    FaultEnv env;
    for (const auto& r : c.rules) env.add(r);
    ScopedDefaultEnv scoped(env);
    test_support::LogLines log;
    std::vector<std::string> paths;
    for (char ch = 'a'; ch <= 'e'; ++ch) paths.push_back("/" + std::string(99999, ch));
    ScanList list(0, {dir.path().string()}, std::make_shared<RoomyFs>());
    for (const auto& p : paths) list.push(p);
    EXPECT_EQ(list.spilled() + list.in_memory_count(), paths.size()) << c.name;
    if (c.all_on_disk) {
      EXPECT_EQ(list.in_memory_count(), 0U) << c.name;
    }
    if (*c.logged != '\0') {
      EXPECT_TRUE(log.has(c.logged)) << c.name << ": " << log.all();
    }
    auto batches = std::move(list).into_batches(2);
    ASSERT_TRUE(batches) << c.name << ": " << batches.error().full();
    std::vector<std::string> back;
    while (auto b = batches->next()) back.insert(back.end(), b->begin(), b->end());
    EXPECT_EQ(back, paths) << c.name;
    EXPECT_FALSE(batches->failure()) << c.name;
  }
}

TEST(ScanListFaults, AFullDiskAtTheLastFlushFailsTheBatches) {
  test_support::TempDir dir;
  FaultEnv env;
  // The first path goes to the file at once; the rest wait in the buffer
  // for the flush before reading, which finds the disk full.
  env.add({.call = Call::Write, .err = ENOSPC, .skip = 1});
  ScopedDefaultEnv scoped(env);
  ScanList list(0, {dir.path().string()}, std::make_shared<RoomyFs>());
  for (int i = 0; i < 10; ++i) list.push("/p/" + std::to_string(i));
  auto batches = std::move(list).into_batches(4);
  ASSERT_FALSE(batches);
  EXPECT_NE(batches.error().full().find("No space left on device"), std::string::npos)
      << batches.error().full();
}

}  // namespace
}  // namespace tarnwick::scanner::scan_list
