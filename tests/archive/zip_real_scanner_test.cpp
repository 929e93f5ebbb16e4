// The ZIP archive scan over the real scanner core and a fixture signature
// database: a dropper inside an archive is found under its virtual path.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "archive/archive.hpp"
#include "scanner/scanner.hpp"
#include "support/files.hpp"
#include "support/site_tree.hpp"
#include "tools/sigdb_writer.hpp"
#include "tools/zip_writer.hpp"

namespace tarnwick::archive {
namespace {

namespace fs = std::filesystem;

TEST(ZipRealScanner, DropperInsideAnArchiveIsFoundUnderItsVirtualPath) {
  const fs::path dir = test_support::make_temp_dir("tw_zipreal_");
  test_tools::SigDb db;
  db.add(test_tools::SigList::FlexDbShe, R"(zip_dropper_marker\(\$_POST)", "PHP.ZipDropper.1");
  db.version = "2025.02";
  ASSERT_TRUE(test_tools::write_sigdb(dir / "main.db", db));
  auto cfg = test_support::root_config(dir, 1'048'576);
  cfg.avdb = dir / "main.db";
  auto made = scanner::Scanner::create(std::move(cfg));
  ASSERT_TRUE(made) << made.error().full();
  std::shared_ptr<scanner::Scanner> core(std::move(*made));

  test_tools::ZipPlan plan;
  plan.items.push_back({.name = "readme.txt", .content = "nothing here", .method = 8});
  plan.items.push_back({.name = "wp-content/uploads/x.php",
                        .content = "<?php\nzip_dropper_marker($_POST['c']);\n",
                        .method = 9});
  const std::string zip =
      test_support::write_file(dir / "upload.zip", test_tools::make_zip(plan));

  ZipArchiveScanner scanner(scanner_port(core), ArchiveLimits{});
  auto r = scanner.scan_with_content_cap(zip, std::nullopt);
  ASSERT_TRUE(r) << r.error().message();
  ASSERT_TRUE(*r);
  ASSERT_EQ((*r)->php_malware.size(), 1u);
  EXPECT_EQ((*r)->php_malware[0].path, "zip://" + zip + "#wp-content/uploads/x.php");
  EXPECT_EQ((*r)->php_malware[0].name, "PHP.ZipDropper.1");
  EXPECT_EQ((*r)->db_version, "2025.02");
  EXPECT_EQ((*r)->scanned_files, 2u);
  fs::remove_all(dir);
}

// A job of the real file-list scan: an archive and a plain file, each
// opened once through the scanner's gate.
class ZipRealJob : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test_support::make_temp_dir("tw_zipjob_");
    root_ = dir_ / "site";
    fs::create_directories(root_);
    test_tools::SigDb db;
    db.add(test_tools::SigList::FlexDbShe, R"(zip_dropper_marker\(\$_POST)", "PHP.ZipDropper.1");
    db.version = "2025.02";
    ASSERT_TRUE(test_tools::write_sigdb(dir_ / "main.db", db));
    auto cfg = test_support::root_config(root_, 1'048'576);
    cfg.avdb = dir_ / "main.db";
    auto made = scanner::Scanner::create(std::move(cfg));
    ASSERT_TRUE(made) << made.error().full();
    core_ = std::shared_ptr<scanner::Scanner>(std::move(*made));
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string dropper_zip(const std::string& name) {
    test_tools::ZipPlan plan;
    plan.items.push_back({.name = "readme.txt", .content = "nothing here", .method = 8});
    plan.items.push_back(
        {.name = "x.php", .content = "<?php\nzip_dropper_marker($_POST['c']);\n", .method = 8});
    return test_support::write_file(root_ / name, test_tools::make_zip(plan));
  }
  scanner::ScanResult scan(const std::vector<std::string>& files) {
    ZipArchiveScanner scanner(scanner_port(core_), ArchiveLimits{});
    auto r = scanner.scan_files_with_interrupt_cloud_mode(files, [] { return false; }, 0,
                                                          std::nullopt);
    EXPECT_TRUE(r) << r.error().full();
    return r ? std::move(*r) : scanner::ScanResult{};
  }

  fs::path dir_;
  fs::path root_;
  std::shared_ptr<scanner::Scanner> core_;
};

TEST_F(ZipRealJob, FindsTheDropperUnderItsMemberNameAndScansPlainFilesThroughTheCore) {
  const std::string zip = dropper_zip("upload.zip");
  const std::string plain = test_support::write_file(
      root_ / "plain.php", "<?php\nzip_dropper_marker($_POST['d']);\n");
  const std::string clean = test_support::write_file(root_ / "clean.php", "<?php echo 1;\n");
  const scanner::ScanResult r = scan({zip, plain, clean});
  EXPECT_TRUE(r.errors.empty()) << r.errors.at(0).message;
  ASSERT_EQ(r.php_malware.size(), 2u);
  EXPECT_EQ(r.php_malware[0].path, "zip://" + zip + "#x.php");
  EXPECT_EQ(r.php_malware[0].name, "PHP.ZipDropper.1");
  EXPECT_EQ(r.php_malware[1].path, plain);
}

TEST_F(ZipRealJob, AnArchiveSwappedForALinkAfterItWasQueuedIsNotRead) {
  const std::string queued = dropper_zip("queued.zip");
  const fs::path elsewhere = root_ / "elsewhere.zip";
  fs::rename(queued, elsewhere);
  fs::create_symlink(elsewhere, queued);
  const scanner::ScanResult r = scan({queued});
  EXPECT_TRUE(r.php_malware.empty());
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.errors[0].path, queued);
}

}  // namespace
}  // namespace tarnwick::archive
