// The prescan and discovery of a session built on a fault-injecting
// environment: reads cut short or interrupted still take the whole file,
// and an open or read that fails fails that file (or the listing's scan)
// with the system's text.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "scanner/prescan.hpp"
#include "scanner/scan_driver.hpp"
#include "scanner/scan_session.hpp"
#include "support/files.hpp"
#include "support/site_tree.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::scanner {
namespace {

namespace fs = std::filesystem;
using utils::sys::Call;
using utils::sys::FaultEnv;

// One fault environment serves every session a test creates, so faults are set on the fixture and
// the call counters are read from it afterwards.
class SessionFaults : public ::testing::Test {
 protected:
  // The site is a subdirectory of the temporary directory, which leaves room beside it for files
  // that are not part of the scanned tree, such as the listing.
  void SetUp() override {
    base_ = test_support::make_temp_dir("tw-session-faults-");
    root_ = base_ / "site";
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(base_); }

  std::unique_ptr<ScanSession> session(config::ScanConfig c) {
    auto s = ScanSession::create(std::move(c), env_);
    EXPECT_TRUE(s) << s.error().full();
    return std::move(*s);
  }
  // The size limit of 1 MiB lies far above the files written here, so the size gate lets them
  // through and the injected fault decides the result.
  config::ScanConfig config() const {
    config::ScanConfig c = test_support::root_config(root_, 1 << 20);
    c.env.lazy_engines = "1";
    return c;
  }

  FaultEnv env_;
  fs::path base_;
  fs::path root_;
};

// The file has 6 + 5000 + 1 = 5007 bytes. A read loop that took a short count for the end of the
// file, or gave up on an interrupt, would return fewer bytes or an error.
TEST_F(SessionFaults, ShortAndInterruptedReadsStillTakeTheWholeFile) {
  const std::string content = "<?php\n" + std::string(5000, 'a') + "\n";
  const std::string path = test_support::write_file(root_ / "x.php", content);
  struct Case {
    std::function<void(FaultEnv&)> apply;
    // Whether the fault reached the read.
    std::function<bool(const FaultEnv&, uint64_t preads_before)> happened;
  };
  const Case cases[] = {
      {[](FaultEnv& e) { e.short_transfer(Call::Pread, 7, "x.php"); },
       [&](const FaultEnv& e, uint64_t before) {
         // With at most 7 bytes per call, 5007 bytes need no fewer than 5007 / 7 = 715 calls. A
         // lower count would mean that the limit never applied and the content check proved
         // nothing.
         return e.calls(Call::Pread) - before >= content.size() / 7;
       }},
      {[](FaultEnv& e) { e.interrupt(Call::Pread, 3); },
       [](const FaultEnv& e, uint64_t) { return e.faults(Call::Pread) >= 3; }},
  };
  for (const Case& c : cases) {
    // Faults of the previous case must go before the next one is set. The counter is sampled after
    // this, so the difference belongs to the current case.
    env_.clear();
    c.apply(env_);
    const uint64_t before = env_.calls(Call::Pread);
    auto s = session(config());
    FileContext ctx;
    const PrescanOutcome out = prescan_file(s->file_context(), test_support::entry_of(path), ctx);
    ASSERT_TRUE(std::holds_alternative<PrescanContent>(out));
    EXPECT_EQ(std::get<PrescanContent>(out).bytes, content);
    EXPECT_TRUE(c.happened(env_, before));
  }
}

TEST_F(SessionFaults, FailedOpenOrReadFailsTheFileWithTheSystemsText) {
  const std::string path = test_support::write_file(root_ / "x.php", "<?php echo 1;\n");
  struct Case {
    std::vector<Call> calls;
    int err;
    std::string outer;
  };
  const Case cases[] = {
      // openat2, or the walk one component at a time where the kernel has none.
      {{Call::Openat2, Call::Openat}, EACCES, "Failed to open file"},
      {{Call::Pread}, EIO, "Failed to read file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outer);
    env_.clear();
    // The fault is bound to the file's name because it is in place before the session is created;
    // set-up work on other paths still succeeds.
    for (Call call : c.calls) env_.fail_path(call, "x.php", c.err);
    auto s = session(config());
    FileContext ctx;
    const PrescanOutcome out = prescan_file(s->file_context(), test_support::entry_of(path), ctx);
    ASSERT_TRUE(std::holds_alternative<PrescanFailed>(out));
    // The full text must hold both the outer message and the system's reason. Each is searched for
    // on its own, so the path and the punctuation between them do not matter.
    const std::string text = std::get<PrescanFailed>(out).error.full();
    EXPECT_NE(text.find(c.outer), std::string::npos) << text;
    EXPECT_NE(text.find(std::strerror(c.err)), std::string::npos) << text;
  }
}

// The listing names two files by path, one per line, and lies outside the site. It is read with
// Read calls, while file content in the tests above goes through Pread, so the faults here hit the
// listing.
TEST_F(SessionFaults, ListingReadRetriesInterruptsAndFailsTheScanOnAnError) {
  const std::string body(200, 'a');
  const std::string a = test_support::write_file(root_ / "a.php", "<?php " + body);
  const std::string b = test_support::write_file(root_ / "b.php", "<?php " + body);
  const std::string listing = test_support::write_file(base_ / "listing.txt", a + "\n" + b + "\n");
  auto cfg = config();
  cfg.listing = listing;

  env_.interrupt(Call::Read, 2);
  auto read = session(cfg);
  const pipeline::DiscoveredScan found = pipeline::set_up_and_discover(*read);
  ASSERT_TRUE(found.scan_list);
  EXPECT_EQ(found.files_found, 2u);
  // Exactly two faults means that both interrupts were delivered and retried. Together with the
  // two files found, it shows that no line was lost.
  EXPECT_EQ(env_.faults(Call::Read), 2u);
  EXPECT_FALSE(read->scan_list_failure());

  // The second half needs a fresh session, since the scan list and its failure belong to the
  // session. The same configuration now gives no list, and the reason is kept in the session for
  // the caller to fetch.
  env_.clear();
  env_.fail_path(Call::Read, "listing.txt", EIO);
  auto failed = session(cfg);
  const pipeline::DiscoveredScan none = pipeline::set_up_and_discover(*failed);
  EXPECT_FALSE(none.scan_list);
  ASSERT_TRUE(failed->scan_list_failure());
  EXPECT_NE(failed->scan_list_failure()->find("Failed to read listing file"), std::string::npos);
}

}  // namespace
}  // namespace tarnwick::scanner
