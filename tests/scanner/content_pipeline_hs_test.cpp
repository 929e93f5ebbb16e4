// The content pipeline with generated multi-pattern databases beside the
// fixture signature database: family order and the extended-suspicious
// fallback through the real engine set.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scanner/scanner.hpp"
#include "tools/hs_fixture_writer.hpp"
#include "tools/sigdb_writer.hpp"

namespace tarnwick::scanner {
namespace {

namespace fs = std::filesystem;
using test_tools::SigList;

class PipelineWithHyperscan : public ::testing::Test {
 protected:
  // The signature database and the multi-pattern set are both built from one SigDb, so the
  // generated patterns and the signatures they point at cannot drift apart. Add a family signature
  // here before the set is derived from `db`, or the two will disagree.
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tw_pipeline_hs_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    test_tools::SigDb db;
    db.add(SigList::FlexDbShe, R"(evil_php_marker\(\))", "PHP-Evil-101-a");
    db.add(SigList::AdwareSig, R"(adware_banner_[0-9]+)", "ADW-Banner-202-a");
    db.add(SigList::JsVirSig, R"(document\.write\(unescape)", "JS-Unescape-303-a");
    db.version = "2024.02";
    ASSERT_TRUE(test_tools::write_sigdb(dir_ / "main.db", db));
    auto hs = test_tools::hs_fixture_from_sigdb(db);
    // This marker exists only in the multi-pattern set and not in main.db, so a hit on it can only
    // come from the extended-suspicious path. The id 555 comes back in the detection name as
    // SMW-ESUS-555.
    hs.susext.push_back({"esus_only_marker", 555});
    hs.version = "hs-fixture-1";
    ASSERT_EQ(test_tools::write_hs_fixture_set(dir_ / "hs", hs, test_tools::HsForm::Serialized),
              "");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Creates a new Scanner on every call, so no state passes from one scan to the next. An empty
  // vector stands for "no detection" and also for a failed create or scan; the EXPECT lines are
  // what tell these apart.
  std::vector<Detection> scan(std::string_view content, std::string_view path,
                              std::string_view ext) {
    config::ScanConfig cfg{};
    cfg.target_path = dir_;
    cfg.scan_roots = {dir_};
    cfg.avdb = dir_ / "main.db";
    cfg.hyperscan_db = dir_ / "hs";
    cfg.cloudscan_size = 1 << 20;
    cfg.mode = 2;
    auto s = Scanner::create(std::move(cfg));
    EXPECT_TRUE(s) << s.error().full();
    if (!s) return {};
    auto r = (*s)->scan_content(content, path, ext);
    EXPECT_TRUE(r) << r.error().full();
    return r && *r ? **r : std::vector<Detection>{};
  }

  fs::path dir_;
};

TEST_F(PipelineWithHyperscan, PhpBeatsAdwareAndModuleScriptsGetJs) {
  // The adware text comes first in the buffer, yet the PHP name is expected: family order decides,
  // not position.
  auto found = scan("<?php $b='adware_banner_9'; evil_php_marker();", "/s/a.php", "php");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].name, "PHP-Evil-101-a");
  EXPECT_EQ(found[0].category, DetectionCategory::PhpMalware);

  found = scan("export const x = 1; evil_php_marker();", "/s/a.mjs", "mjs");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].category, DetectionCategory::JsMalware);
}

TEST_F(PipelineWithHyperscan, ExtendedSuspiciousOnlyHit) {
  auto found = scan("<?php echo 'esus_only_marker';", "/s/b.php", "php");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].name, "SMW-ESUS-555");
  EXPECT_EQ(found[0].category, DetectionCategory::ExtendedSuspicious);
  // The same kind of page without the marker shows that the fallback is not given to every PHP
  // file.
  EXPECT_TRUE(scan("<?php echo 'plain';", "/s/c.php", "php").empty());
}

}  // namespace
}  // namespace tarnwick::scanner
