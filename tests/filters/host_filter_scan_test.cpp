// A whole scan with the host product's filter on, read from a temporary
// filter root: ignored files never reach the scan and are counted, watched
// files are scanned, listed directories are not walked.
#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "filters/corvane_filter.hpp"
#include "main/cli.hpp"
#include "main/scan_config_builder.hpp"
#include "scanner/scanner.hpp"
#include "support/log_lines.hpp"
#include "tools/sigdb_writer.hpp"
#include "utils/base64.hpp"

namespace tarnwick::filters {
namespace {

namespace fs = std::filesystem;
namespace tt = tarnwick::test_tools;

// Keeps the scanned tree and the filter root as siblings under one temporary directory, so the
// filter files are never part of the scan.
class HostFilterScan : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "tw-hostscan-XXXXXX").string();
    // mkdtemp writes the final name into its argument, so tmpl has to be a mutable buffer.
    // canonical resolves symlinks, which gives the paths built from base_ their resolved form.
    base_ = fs::canonical(::mkdtemp(tmpl.data()));
    site_ = base_ / "site";
    filters_ = base_ / "filters";
    tt::SigDb db;
    // This is the only signature in the database, and it matches the shell text that the tests
    // write.
    db.add(tt::SigList::FlexDbShe, R"(eval\(\$_POST)", "Backdoor.PHP.EvalPost-BLKH-1");
    db.version = "2024.05";
    db.build_date = "2024-05-01";
    ASSERT_TRUE(tt::write_sigdb(base_ / "sigs.db", db));
  }
  void TearDown() override { fs::remove_all(base_); }

  static void put(const fs::path& p, const std::string& content) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
  }

  // Runs the real path from command line to result, except that the filter root is swapped. The
  // swap has to come after from_cli, which sets the fixed root, and before create, which takes
  // over the configuration.
  scanner::ScanResult scan() {
    auto cli = parse_command_line({"tarnwick", "--path", site_.string(), "--avdb",
                                   (base_ / "sigs.db").string(), "--use-filters"});
    EXPECT_TRUE(cli);
    auto config = scan_config::from_cli(*cli);
    EXPECT_TRUE(config) << config.error().full();
    EXPECT_EQ(config->corvane_filter_root, fs::path(kCorvaneFilterRoot));
    config->corvane_filter_root = filters_;
    auto s = scanner::Scanner::create(std::move(*config));
    EXPECT_TRUE(s) << s.error().full();
    auto result = (*s)->scan();
    EXPECT_TRUE(result) << result.error().full();
    return std::move(*result);
  }

  fs::path base_, site_, filters_;
};

TEST_F(HostFilterScan, IgnoredFilesAreCountedAndNotScannedWatchedOnesAreScanned) {
  // All five files hold the same detectable text, so a file without a detection was not scanned,
  // whatever its name.
  const std::string shell = "<?php eval($_POST['x']); ?>\n";
  for (const char* name : {"index.php", "logs/error.log", "keep/debug.log", "cache/evil.php",
                           "old/index.php.bak"}) {
    put(site_ / name, shell);
  }
  // The rule files differ in form: the two pattern files hold regular expressions, the admin paths
  // are base64 lines, and the watched entries are globs.
  put(filters_ / kAdminPatternFile, "\\.bak$\n");
  put(filters_ / kAdminPathsFile, utils::base64_encode((site_ / "cache").string()) + "\n");
  put(filters_ / kInternalFile, "\\.log$\n");
  // keep/debug.log also matches the internal \.log$ rule. Its detection below shows that a watched
  // entry overrides an ignore rule.
  put(filters_ / kWatchedFile, (site_ / "keep").string() + "/*.log\n");

  test_support::LogLines logged;
  const scanner::ScanResult result = scan();
  std::set<std::string> detected;
  for (const auto& d : result.php_malware) detected.insert(d.path);
  EXPECT_EQ(detected, (std::set<std::string>{(site_ / "index.php").string(),
                                             (site_ / "keep/debug.log").string()}));
  EXPECT_EQ(result.scanned_files, 2u);
  EXPECT_TRUE(logged.has("Corvane filter enabled: will skip .log, .ini, and other internal patterns"));
  // The two are logs/error.log and old/index.php.bak. cache/evil.php is not counted, because the
  // walk never enters its directory.
  EXPECT_TRUE(logged.has("Corvane filter: 2 files excluded from scanning")) << logged.all();
  EXPECT_TRUE(logged.has("fed 1 path(s) into the walk-time directory prune")) << logged.all();
}

TEST_F(HostFilterScan, WithoutFilterFilesEverythingIsScanned) {
  const std::string shell = "<?php eval($_POST['x']); ?>\n";
  put(site_ / "a.php", shell);
  put(site_ / "b.log", shell);
  // The filter root exists but is empty. With no rules loaded even b.log is scanned, hence two
  // detections.
  fs::create_directories(filters_);
  test_support::LogLines logged;
  const scanner::ScanResult result = scan();
  EXPECT_EQ(result.php_malware.size(), 2u);
  EXPECT_TRUE(logged.has("Corvane filter disabled: no filter config files found"));
  EXPECT_FALSE(logged.has("files excluded from scanning"));
}

}  // namespace
}  // namespace tarnwick::filters
