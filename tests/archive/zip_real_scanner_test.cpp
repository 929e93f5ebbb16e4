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
  std::shared_ptr<const scanner::Scanner> core(std::move(*made));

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

}  // namespace
}  // namespace tarnwick::archive
