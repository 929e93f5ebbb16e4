// The prescan gates of one discovered file and the bounded read: root
// confinement, the ELF rules, the size gate with the mu-plugins rules, the
// die guard, files that change or turn into FIFOs after discovery.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "scanner/content_hash.hpp"
#include "scanner/decision_stats/decision_stats.hpp"
#include "scanner/scanner.hpp"
#include "support/log_lines.hpp"
#include "support/site_tree.hpp"
#include "utils/digest.hpp"
#include "utils/log.hpp"

namespace tarnwick::scanner {
namespace {

using Logged = test_support::LogLines;

namespace fs = std::filesystem;
using config::ElfHeuristics;

constexpr uint64_t kMiB = 1024 * 1024;
// The literal is split after the first byte because a hex escape takes every hex digit that
// follows it, and the E of "ELF" is one.
const std::string kElfMagic =
    "\x7f"
    "ELF";
// An 18-byte ELF header start: 7 identification bytes, 9 zero bytes of padding, then the two-byte
// file type at offset 16. Little-endian 4 is the type of a core dump. The explicit lengths keep
// the zero bytes, which would otherwise end the string.
const std::string kCoreHeader = std::string(
                                    "\x7f"
                                    "ELF\x02\x01\x01",
                                    7) +
                                std::string(9, '\0') + std::string("\x04\x00", 2);

// Gives each test its own temporary tree and builds scanners from a configuration the test may
// change first. Files are written, turned into an entry, and only then handed to a scanner, so a
// test can alter the file between discovery and prescan.
class Prescan : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = test_support::make_temp_dir("tw-prescan-");
    // The scan root is one level below the temporary directory, so a test can put a file outside
    // the root and still have it removed at the end.
    root_ = base_ / "site";
    fs::create_directories(root_);
  }
  void TearDown() override {
    fs::remove_all(base_);
  }

  // Engines are built on first need: most of these tests never scan content.
  config::ScanConfig config() const {
    // The ordinary size limit is 1 MiB unless a test overrides it; the sizes in the tests below
    // are chosen around that value.
    config::ScanConfig c = test_support::root_config(root_, kMiB);
    c.env.lazy_engines = "1";
    return c;
  }
  std::unique_ptr<Scanner> scanner(config::ScanConfig c) const {
    return test_support::make_scanner(std::move(c));
  }
  std::unique_ptr<Scanner> scanner() const { return scanner(config()); }

  std::string write(const fs::path& p, const std::string& content) const {
    return test_support::write_file(p, content);
  }
  // Sets the length without writing data, so even a file of 100 MiB costs almost no disk space.
  // Its content reads as zero bytes, which the hash checks rely on.
  std::string sparse(const fs::path& p, uint64_t size) const {
    fs::create_directories(p.parent_path());
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
    ::close(fd);
    return p.string();
  }
  // Stands for the moment of discovery: size and modification time are taken here. Tests about
  // changing files must call this before they change the file.
  static finder::FileEntry entry(const std::string& path) { return test_support::entry_of(path); }

  fs::path base_;
  fs::path root_;
};

TEST_F(Prescan, SymlinkEscapingTheScanRootIsSkippedUnlessLinksAreFollowed) {
  const std::string outside = write(base_ / "outside" / "x.php", "<?php echo 'outside'; ?>\n");
  fs::create_symlink(outside, root_ / "link.php");
  const auto e = entry((root_ / "link.php").string());
  {
    // The log capture has to start before the prescan that should warn. The inner scope ends it
    // before the second scanner runs.
    Logged log;
    auto s = scanner();
    const auto out = s->prescan_file(e);
    ASSERT_TRUE(std::holds_alternative<PrescanSkip>(out));
    EXPECT_FALSE(std::get<PrescanSkip>(out).smart_skipped);
    EXPECT_TRUE(log.has("WARN"));
    EXPECT_TRUE(log.has("Skipping file outside scan root (possible symlink escape): \"" +
                        (root_ / "link.php").string() + "\""));
  }
  auto c = config();
  c.follow_symlinks = true;
  auto s = scanner(c);
  const auto out = s->prescan_file(e);
  ASSERT_TRUE(std::holds_alternative<PrescanContent>(out));
  EXPECT_EQ(std::get<PrescanContent>(out).bytes, "<?php echo 'outside'; ?>\n");
  EXPECT_EQ(std::get<PrescanContent>(out).extension, "php");
}

// The mixed-case name shows that the extension is handed on in lower case. The size of 17 is the
// 16 characters of the statement plus the newline.
TEST_F(Prescan, FileInsideTheRootGivesItsContent) {
  const std::string p = write(root_ / "dir" / "Index.PHP", "<?php phpinfo();\n");
  auto s = scanner();
  const auto out = s->prescan_file(entry(p));
  ASSERT_TRUE(std::holds_alternative<PrescanContent>(out));
  const auto& c = std::get<PrescanContent>(out);
  EXPECT_EQ(c.bytes, "<?php phpinfo();\n");
  EXPECT_EQ(c.extension, "php");
  EXPECT_EQ(c.actual_size, 17u);
  EXPECT_FALSE(c.esus_only);
}

// Four bytes of magic are enough for the rule; no valid header has to follow. The mode chooses the
// category, and Ignore drops the file without a report and without handing its content on.
TEST_F(Prescan, ElfMagicAloneFollowsTheElfMode) {
  const std::string p = write(root_ / "bin" / "tool", kElfMagic);
  const std::string sha256 = sha256_hex(kElfMagic);
  const std::string sha1 = utils::sha1_hex(kElfMagic);
  struct Case {
    ElfHeuristics mode;
    bool reported;
    DetectionCategory category;
  };
  const Case cases[] = {
      {ElfHeuristics::Malicious, true, DetectionCategory::PhpMalware},
      {ElfHeuristics::Suspicious, true, DetectionCategory::Suspicious},
      {ElfHeuristics::Ignore, false, {}},
  };
  // One entry serves all modes, so the reported modification time can be compared with the value
  // seen at discovery.
  const auto e = entry(p);
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    auto cfg = config();
    cfg.elf_heuristics = c.mode;
    auto s = scanner(cfg);
    const auto out = s->prescan_file(e);
    if (!c.reported) {
      EXPECT_TRUE(std::holds_alternative<PrescanSkip>(out));
      // Without a report there is no detection to look at, so the category of the Ignore case is
      // an unused placeholder.
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<PrescanDetections>(out));
    const auto& list = std::get<PrescanDetections>(out).detections;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "SMW-HEUR-ELF");
    EXPECT_EQ(list[0].category, c.category);
    EXPECT_EQ(list[0].sha256, sha256);
    EXPECT_EQ(list[0].sha1, sha1);
    EXPECT_EQ(list[0].size, 4u);
    EXPECT_EQ(list[0].path, p);
    EXPECT_EQ(list[0].mtime, static_cast<int64_t>(e.mtime()));
    EXPECT_EQ(list[0].sig_id, 0u);
  }
  // ELF rules off: an ordinary small file for the size gate.
  const auto off = scanner()->prescan_file(e);
  ASSERT_TRUE(std::holds_alternative<PrescanContent>(off));
  EXPECT_EQ(std::get<PrescanContent>(off).bytes, kElfMagic);
}

// The two lists differ in key and effect. The ignore list goes by SHA-256 and keeps the detection
// under another category, while the whitelist goes by SHA-1 and removes it.
TEST_F(Prescan, WhitelistedElfIsSkippedAndIgnoredHashIsRefiled) {
  const std::string p = write(root_ / "tool", kElfMagic + "payload");
  const std::string bytes = kElfMagic + "payload";
  auto cfg = config();
  cfg.elf_heuristics = ElfHeuristics::Malicious;
  auto s = scanner(cfg);
  const auto e = entry(p);

  s->session().content_scanner().set_ignore_hashes_for_tests(
      whitelist::ReloadableIgnoreHashList::from_hashes({sha256_hex(bytes)}));
  auto out = s->prescan_file(e);
  ASSERT_TRUE(std::holds_alternative<PrescanDetections>(out));
  const auto& list = std::get<PrescanDetections>(out).detections;
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].category, DetectionCategory::IgnoredByHash);

  // The ignore list from the first half is still set here. The skip therefore also shows that the
  // whitelist wins when a file is on both.
  s->session().content_scanner().set_whitelist_for_tests(
      whitelist::OptionalWhitelist(std::make_shared<const whitelist::WhitelistDb>(
          whitelist::WhitelistDb::from_digests({utils::sha1_hex(bytes)}))));
  out = s->prescan_file(e);
  EXPECT_TRUE(std::holds_alternative<PrescanSkip>(out));
}

// Only the class byte at offset 4 differs between the two headers. The 64-bit core dump is
// skipped, while the 32-bit one falls through to the general ELF rule and is reported.
TEST_F(Prescan, CoreDumpHeaderIsSkippedButOtherClassesAreElf) {
  auto cfg = config();
  cfg.elf_heuristics = ElfHeuristics::Malicious;
  auto s = scanner(cfg);
  const std::string core = write(root_ / "core", kCoreHeader + "rest");
  EXPECT_TRUE(std::holds_alternative<PrescanSkip>(s->prescan_file(entry(core))));

  std::string header32 = kCoreHeader;
  header32[4] = '\x01';  // 32-bit class
  const std::string core32 = write(root_ / "core32", header32 + "rest");
  const auto out = s->prescan_file(entry(core32));
  ASSERT_TRUE(std::holds_alternative<PrescanDetections>(out));
  EXPECT_EQ(std::get<PrescanDetections>(out).detections.at(0).name, "SMW-HEUR-ELF");
}

// At 20 MiB the file lies within the band from 10 MiB + 1 byte to 100 MiB. The subdirectory and
// the upper-case extension must not take it out of the rule.
TEST_F(Prescan, OversizePhpUnderMuPluginsIsReportedWithoutScanning) {
  const uint64_t size = 20 * kMiB;
  const std::string p = sparse(root_ / "wp-content" / "mu-plugins" / "sub" / "x.PHP", size);
  auto cfg = config();
  cfg.max_size = 200 * kMiB;  // the rule holds whatever --size is
  auto s = scanner(cfg);
  Logged log;
  const auto out = s->prescan_file(entry(p));
  ASSERT_TRUE(std::holds_alternative<PrescanDetections>(out));
  const auto& list = std::get<PrescanDetections>(out).detections;
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].name, "SMW-HEUR-MUPLUGIN-OVERSIZE");
  EXPECT_EQ(list[0].category, DetectionCategory::PhpMalware);
  EXPECT_EQ(list[0].size, size);
  // The report carries hashes of the whole file although its content is never scanned. The sparse
  // file reads as 20 MiB of zeros, so the expected digests come from a string of that size.
  const std::string zeros(size, '\0');
  EXPECT_EQ(list[0].sha256, sha256_hex(zeros));
  EXPECT_EQ(list[0].sha1, utils::sha1_hex(zeros));
  EXPECT_TRUE(log.has("reported as SMW-HEUR-MUPLUGIN-OVERSIZE without scanning (WRK-55219)"));
}

// Pins both sides of each limit. A script of 10485760 bytes is still read and one of 10485761 is
// skipped; a PHP file of 104857601 bytes is one byte above the band, so it is skipped and not
// reported.
TEST_F(Prescan, MuPluginsSizeLimits) {
  const fs::path mu = root_ / "wp-content" / "mu-plugins";
  struct Case {
    std::string name;
    uint64_t size;
    uint64_t max_size;
    bool content;
  };
  const Case cases[] = {
      // Not PHP: the ordinary limit, raised to 10 MiB below mu-plugins.
      {"big.js", 20 * kMiB, kMiB, false},
      {"mid.js", 5 * kMiB, kMiB, true},
      {"edge.js", 10 * kMiB, kMiB, true},
      {"over.js", 10 * kMiB + 1, kMiB, false},
      // PHP above the band is too big like anything else.
      {"huge.php", 100 * kMiB + 1, kMiB, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto cfg = config();
    cfg.max_size = c.max_size;
    auto s = scanner(cfg);
    const auto out = s->prescan_file(entry(sparse(mu / c.name, c.size)));
    if (c.content) {
      ASSERT_TRUE(std::holds_alternative<PrescanContent>(out));
      // The sizes must match in full: the raised limit also governs how much is read, so a 10 MiB
      // file is not cut at the ordinary 1 MiB.
      EXPECT_EQ(std::get<PrescanContent>(out).bytes.size(), c.size);
    } else {
      EXPECT_TRUE(std::holds_alternative<PrescanSkip>(out));
    }
  }
  // The same size outside mu-plugins keeps the ordinary limit.
  auto s = scanner();
  EXPECT_TRUE(std::holds_alternative<PrescanSkip>(
      s->prescan_file(entry(sparse(root_ / "mid.js", 5 * kMiB)))));
}

// The entry says 20 MiB, which selects the oversize rule, but the file has 5 MiB when it is
// opened. The rule must judge the size again at that point and skip the file, not report it on
// stale data.
TEST_F(Prescan, MuPluginShrunkOutOfTheBandAfterDiscoveryIsLeftForNextScan) {
  const std::string p = sparse(root_ / "mu-plugins" / "x.php", 20 * kMiB);
  const auto e = entry(p);
  ASSERT_EQ(::truncate(p.c_str(), 5 * static_cast<off_t>(kMiB)), 0);
  auto s = scanner();
  Logged log;
  FileContext ctx;
  // Decision rows are collected only on request. They are checked here because the skip alone
  // would not tell which rule made it.
  ctx.collect_decisions = true;
  EXPECT_TRUE(std::holds_alternative<PrescanSkip>(s->prescan_file(e, ctx)));
  EXPECT_TRUE(log.has("outside the 10485761..=104857600 band of the oversize mu-plugin rule"));
  const auto rows = ctx.decisions.report_data();
  ASSERT_TRUE(rows.contains("mu_plugins_oversize"));
  EXPECT_TRUE(rows.at("mu_plugins_oversize").contains("SKIP"));
}

// Three sizes are in play: 100 bytes at discovery, 5000 on disk and a cap of 1000. The read
// returns the first 1000 bytes, reports 5000 as the actual size and marks itself incomplete.
TEST_F(Prescan, FileThatGrewAfterDiscoveryIsReadToExactlyTheCap) {
  const std::string p = write(root_ / "grow.php", std::string(100, 'a'));
  const auto e = entry(p);
  // Written after the entry was made, with another letter, so the content check also shows that
  // the new bytes were read.
  write(p, std::string(5000, 'b'));
  auto cfg = config();
  cfg.max_size = 1000;
  auto s = scanner(cfg);
  Logged log;
  auto read = read_file_entry_bounded(s->session().file_gate(), e, 1000);
  ASSERT_TRUE(read) << read.error().full();
  EXPECT_EQ(read->bytes, std::string(1000, 'b'));
  EXPECT_FALSE(read->complete);
  EXPECT_EQ(read->actual_size, 5000u);
  EXPECT_TRUE(log.has("File size changed during scan: \"" + p + "\" (expected 100, got 5000)"));

  // The prescan hands on exactly the cap; the size gate judged the size
  // seen at discovery.
  const auto out = s->prescan_file(e);
  ASSERT_TRUE(std::holds_alternative<PrescanContent>(out));
  EXPECT_EQ(std::get<PrescanContent>(out).bytes.size(), 1000u);
  EXPECT_EQ(std::get<PrescanContent>(out).actual_size, 5000u);

  // At the cap exactly the read is complete.
  auto exact = read_file_entry_bounded(s->session().file_gate(), e, 5000);
  ASSERT_TRUE(exact);
  EXPECT_TRUE(exact->complete);
  EXPECT_EQ(exact->bytes.size(), 5000u);
}

// The entry still carries the old, non-zero size, so emptiness can only be noticed once the file
// has been opened again.
TEST_F(Prescan, FileEmptiedAfterDiscoveryIsSkipped) {
  const std::string p = write(root_ / "gone.php", "<?php echo 1; ?>");
  const auto e = entry(p);
  write(p, "");
  auto s = scanner();
  EXPECT_TRUE(std::holds_alternative<PrescanSkip>(s->prescan_file(e)));
}

// Opening a FIFO for reading normally waits for a writer, which would stall a scan for good. The
// entry is made while the path is a regular file, and the file type has to be checked again after
// that.
TEST_F(Prescan, FifoPutInPlaceOfAFileDoesNotBlock) {
  const fs::path p = root_ / "swap.php";
  write(p, "<?php echo 1; ?>");
  const auto e = entry(p.string());
  fs::remove(p);
  ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
  // Runs once with the ELF rules off and once with them on; both ways through the prescan must
  // refuse the FIFO.
  for (ElfHeuristics mode : {ElfHeuristics::Off, ElfHeuristics::Malicious}) {
    auto cfg = config();
    cfg.elf_heuristics = mode;
    auto s = scanner(cfg);
    // The prescan runs on its own thread so that the test can put a time limit on it.
    auto run = std::async(std::launch::async, [&] { return s->prescan_file(e); });
    // Only a guard against hanging the suite: the prescan must not wait
    // for a writer at all.
    if (run.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
      // Opening the write end releases a reader stuck in open. Without it the destructor of the
      // future would wait for that thread and the test could never end. The non-blocking flag
      // keeps this open from waiting itself; it fails when there is no reader.
      const int w = ::open(p.c_str(), O_WRONLY | O_NONBLOCK);
      if (w >= 0) ::close(w);
      FAIL() << "prescan blocked on a FIFO";
    }
    const auto out = run.get();
    ASSERT_TRUE(std::holds_alternative<PrescanFailed>(out));
    EXPECT_NE(std::get<PrescanFailed>(out).error.full().find("not a regular file"),
              std::string::npos);
  }
}

// An open descriptor keeps the removed file's data alive, and the FIFO now at the same path is a
// different object. Reading "original" proves that the descriptor was used and the path was not
// opened again.
TEST_F(Prescan, KeptDescriptorIsReadEvenAfterThePathChanges) {
  const fs::path p = root_ / "kept.php";
  write(p, "original");
  auto kept = finder::FileEntry::open_at_discovery(p.string(), false);
  ASSERT_TRUE(kept);
  fs::remove(p);
  ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
  auto s = scanner();
  auto read = read_file_entry_bounded(s->session().file_gate(), *kept, 100);
  ASSERT_TRUE(read) << read.error().full();
  EXPECT_EQ(read->bytes, "original");
  EXPECT_TRUE(read->complete);
  // A second reader starts at offset 0 again.
  read = read_file_entry_bounded(s->session().file_gate(), *kept, 4);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->bytes, "orig");
}

// The link's target is inside the root, so the confinement check passes and the refusal comes from
// the open itself. That makes the outcome a failure, unlike the link that leaves the root, which
// is skipped.
TEST_F(Prescan, LinkAsLastComponentIsNotOpenedUnlessLinksAreFollowed) {
  const std::string target = write(root_ / "real.php", "<?php ?>");
  fs::create_symlink(target, root_ / "alias.php");
  const auto e = entry((root_ / "alias.php").string());
  auto s = scanner();
  auto fd = s->session().file_gate().open(e);
  ASSERT_FALSE(fd);
  EXPECT_EQ(fd.error().error.message(),
            "Failed to open file \"" + (root_ / "alias.php").string() + "\"");
  // Inside the root the link is confined, so it only fails at the read.
  const auto out = s->prescan_file(e);
  EXPECT_TRUE(std::holds_alternative<PrescanFailed>(out));

  auto cfg = config();
  cfg.follow_symlinks = true;
  EXPECT_TRUE(scanner(cfg)->session().file_gate().open(e));
}

// Leading blanks are allowed, but 201 of them put the guard too far into the file. A double-quoted
// argument with a variable in it is not accepted as a guard either, and with the option off even a
// plain guard is scanned.
TEST_F(Prescan, DieGuardedFileIsSkippedOnlyWhenTheGuardStartsTheFile) {
  struct Case {
    std::string content;
    bool skip_die;
    bool skipped;
  };
  const Case cases[] = {
      {"<?php exit; ?>\n127.0.0.1 GET /\n", true, true},
      {"  <?php die('no access'); ?>log", true, true},
      {"<?php exit(0);", true, true},
      {"<?php exit; ?>log", false, false},
      {std::string(201, ' ') + "<?php exit;", true, false},
      {"<?php exit(\"a$b\"); ?>", true, false},
  };
  int i = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    auto cfg = config();
    cfg.skip_die = c.skip_die;
    auto s = scanner(cfg);
    // Each case gets its own file name, d0.php, d1.php and so on, so no case sees a file left by
    // another.
    const auto out =
        s->prescan_file(entry(write(root_ / ("d" + std::to_string(i++) + ".php"), c.content)));
    if (c.skipped) {
      ASSERT_TRUE(std::holds_alternative<PrescanSkip>(out));
      // A guard skip must not be counted as a smart-mode skip.
      EXPECT_FALSE(std::get<PrescanSkip>(out).smart_skipped);
    } else {
      EXPECT_TRUE(std::holds_alternative<PrescanContent>(out));
    }
  }
}

TEST_F(Prescan, SmartModeTriagesByLowerCasedExtensionHeaderAndContent) {
  const std::string binary("\x01\x02\x03\x04\x05\x06\x07\x08\x0e\x0f\x10\x11\x12\x13\x14\x15\x16\x17",
                           18);
  // Starts with the JPEG start marker and ends with the end marker. One more byte after the end
  // marker, as in b.jpg, is enough to have the file scanned.
  const std::string jpeg = std::string("\xFF\xD8", 2) + binary + std::string("\xFF\xD9", 2);
  // Four expectations map onto two result types: the first two are content that differs in the
  // esus_only flag, the last two are skips that differ in smart_skipped.
  enum class Want { Scan, EsusOnly, SmartSkip, DieSkip };
  struct Case {
    const char* name;
    std::string content;
    Want want;
  };
  const Case cases[] = {
      {"SHELL.PHP", binary, Want::Scan},
      {"a.zip", "plain text, not an archive at all", Want::EsusOnly},
      {"a.jpg", jpeg, Want::SmartSkip},
      {"b.jpg", jpeg + "x", Want::Scan},
      {"c.bin", binary + "Print" + binary, Want::Scan},
      {"d.bin", binary + binary, Want::SmartSkip},
      {"log.php", "<?php exit ( 0 ); ?>\nGET /", Want::DieSkip},
  };
  auto cfg = config();
  cfg.smart = true;
  auto s = scanner(cfg);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto out = s->prescan_file(entry(write(root_ / c.name, c.content)));
    switch (c.want) {
      case Want::Scan:
      case Want::EsusOnly:
        ASSERT_TRUE(std::holds_alternative<PrescanContent>(out));
        EXPECT_EQ(std::get<PrescanContent>(out).esus_only, c.want == Want::EsusOnly);
        break;
      case Want::SmartSkip:
      case Want::DieSkip:
        ASSERT_TRUE(std::holds_alternative<PrescanSkip>(out));
        EXPECT_EQ(std::get<PrescanSkip>(out).smart_skipped, c.want == Want::SmartSkip);
        break;
    }
  }
}

TEST_F(Prescan, DecisionRowsAreCountedOnlyWhileCollectionIsOn) {
  const std::string small = write(root_ / "a.php", "<?php echo 1;");
  const std::string big = sparse(root_ / "b.php", 2 * kMiB);
  auto cfg = config();
  cfg.elf_heuristics = ElfHeuristics::Malicious;
  auto s = scanner(cfg);
  // Collection is off in a fresh context, so the first prescan must leave no rows behind.
  FileContext off;
  (void)s->prescan_file(entry(small), off);
  EXPECT_TRUE(off.decisions.empty());

  // Both files share this context and their rows add up. The 13-byte file gives the SCAN row and
  // the 2 MiB file the TOO_BIG row of the same checker.
  FileContext ctx;
  ctx.collect_decisions = true;
  (void)s->prescan_file(entry(small), ctx);
  (void)s->prescan_file(entry(big), ctx);
  const auto rows = ctx.decisions.report_data();
  ASSERT_TRUE(rows.contains("elf"));
  EXPECT_TRUE(rows.at("elf").contains("SKIP"));
  ASSERT_TRUE(rows.contains("checker_size_range_sig_scan"));
  EXPECT_TRUE(rows.at("checker_size_range_sig_scan").contains("SCAN"));
  EXPECT_TRUE(rows.at("checker_size_range_sig_scan").contains("TOO_BIG"));
}

// The result has two layers. A skip is a success without a value, a report is a success holding
// the detection list, and a failed prescan is an error.
TEST_F(Prescan, ScanFileMapsTheOutcomes) {
  auto cfg = config();
  cfg.elf_heuristics = ElfHeuristics::Malicious;
  auto s = scanner(cfg);
  const auto skipped = s->scan_file(entry(sparse(root_ / "big.php", 2 * kMiB)));
  ASSERT_TRUE(skipped);
  EXPECT_FALSE(skipped->has_value());

  const auto reported = s->scan_file(entry(write(root_ / "elf", kElfMagic)));
  ASSERT_TRUE(reported);
  ASSERT_TRUE(reported->has_value());
  EXPECT_EQ((*reported)->size(), 1u);

  const fs::path fifo = root_ / "f.php";
  write(fifo, "x");
  // Taken while the path is still a regular file; the FIFO replaces it afterwards, which makes the
  // prescan fail.
  const auto e = entry(fifo.string());
  fs::remove(fifo);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  EXPECT_FALSE(s->scan_file(e));
}

}  // namespace
}  // namespace tarnwick::scanner

namespace tarnwick::scanner {
namespace {

// With an oversize read cap (upload jobs), files above --size are read up to
// the cap instead of being skipped, also PHP under mu-plugins.
TEST_F(Prescan, OversizeReadCapReadsPastTheSizeLimit) {
  // The limit of 1000 and the cap of 3000 give three ranges: 800 bytes are read whole, 5000 bytes
  // are cut to 3000, and the 20 MiB mu-plugin is cut to 3000 as well when it would otherwise be
  // reported unscanned.
  auto cfg = config();
  cfg.max_size = 1000;
  cfg.oversize_read_cap = 3000;
  auto s = scanner(cfg);
  const auto big = s->prescan_file(entry(write(root_ / "big.php", std::string(5000, 'x'))));
  ASSERT_TRUE(std::holds_alternative<PrescanContent>(big));
  EXPECT_EQ(std::get<PrescanContent>(big).bytes.size(), 3000u);
  const auto small = s->prescan_file(entry(write(root_ / "small.php", std::string(800, 'y'))));
  ASSERT_TRUE(std::holds_alternative<PrescanContent>(small));
  EXPECT_EQ(std::get<PrescanContent>(small).bytes.size(), 800u);
  const auto mu = s->prescan_file(entry(sparse(root_ / "mu-plugins" / "x.php", 20 * kMiB)));
  ASSERT_TRUE(std::holds_alternative<PrescanContent>(mu));
  EXPECT_EQ(std::get<PrescanContent>(mu).bytes.size(), 3000u);
}

}  // namespace
}  // namespace tarnwick::scanner

namespace tarnwick::scanner {
namespace {

// A thread reads each file into the buffer of its last one: the bytes must be
// the new file's alone, a buffer up to the kept size stays with the thread,
// and the buffer of an oversized file is released rather than kept.
TEST_F(Prescan, ReadBufferIsReusedAcrossFilesAndReleasedAfterAnOversizedOne) {
  auto cfg = config();
  cfg.max_size = 4 * kMiB;
  auto s = scanner(cfg);
  // Earlier tests on this thread may have left a buffer behind. Handing back an empty string
  // replaces it and gives a known start.
  give_back_read_buffer(std::string());
  // An empty string may have a non-zero capacity because short strings are stored in the object
  // itself, so "no buffer kept" is compared with this value and not with 0.
  const size_t kNone = std::string().capacity();
  struct Step {
    std::string name;
    std::string content;
    bool kept;  // the thread keeps the buffer once it is handed back
  };
  // The order matters. The short file follows a long one, so leftover bytes would show up in its
  // content. The huge one exceeds the kept size by 4096 bytes, and the last step shows that
  // reading still works after its buffer was released.
  const std::vector<Step> steps = {
      {"long.txt", std::string(5000, 'a') + "tail_of_the_long_file", true},
      {"short.txt", "short", true},
      {"huge.txt", std::string(kKeptReadBufferBytes + 4096, 'h'), false},
      {"after.txt", "after the huge one", true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    auto out = s->prescan_file(entry(write(root_ / step.name, step.content)));
    ASSERT_TRUE(std::holds_alternative<PrescanContent>(out));
    std::string bytes = std::move(std::get<PrescanContent>(out).bytes);
    EXPECT_EQ(bytes, step.content);
    EXPECT_EQ(kept_read_buffer_capacity(), kNone);  // taken by the read
    // Has to be noted before the move, which leaves the string without its buffer.
    const size_t capacity = bytes.capacity();
    give_back_read_buffer(std::move(bytes));
    if (step.kept) {
      EXPECT_EQ(kept_read_buffer_capacity(), capacity);
    } else {
      EXPECT_EQ(kept_read_buffer_capacity(), kNone);
    }
  }
}

// A detection found in a file's content names the file as discovered, or,
// when links are followed, by its canonical path.
TEST_F(Prescan, ContentDetectionNamesTheFileAsDiscoveredOrCanonicalWhenLinksAreFollowed) {
  // The line matches a content signature, so the detection comes from scanning the text and not
  // from a gate before it.
  const std::string real = write(root_ / "real" / "miner.js", "var m = new CoinHive.Anonymous('k');\n");
  fs::create_directory_symlink(root_ / "real", root_ / "alias");
  const std::string via_link = (root_ / "alias" / "." / "miner.js").string();
  struct Case {
    bool follow;
    std::string discovered;
    std::string reported;
  };
  const std::string dotted = (root_ / "real" / "." / "miner.js").string();
  // Without following links even the "." in a path is reported as it was discovered. With
  // following, alias/./miner.js is resolved to real/miner.js, so one file reached by two routes is
  // reported under one name.
  const Case cases[] = {
      {false, real, real},
      {false, dotted, dotted},
      {true, real, real},
      {true, via_link, fs::canonical(real).string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.discovered);
    auto cfg = config();
    cfg.follow_symlinks = c.follow;
    auto s = scanner(cfg);
    const auto out = s->scan_file(entry(c.discovered));
    ASSERT_TRUE(out.has_value()) << out.error().full();
    ASSERT_TRUE(out->has_value());
    ASSERT_EQ((*out)->size(), 1u);
    EXPECT_EQ((**out)[0].path, c.reported);
  }
}

}  // namespace
}  // namespace tarnwick::scanner
