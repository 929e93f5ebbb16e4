// The pool with the real interpreter behind it: a dropper that assembles
// its call from pieces shows that call in the deobfuscated view (never in
// the raw one), and a signature on the assembled call reports the file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "scanner/content_views/content_views.hpp"
#include "scanner/scanner.hpp"
#include "tools/sigdb_writer.hpp"
#include "support/deobf_scan_config.hpp"

namespace tarnwick::scanner {
namespace {

namespace fs = std::filesystem;

// Runs one small dropper through the binary's content views and through an in-process scanner,
// with no fake installed. Neither the call's name nor the whole call stands in the source: 'sys',
// 'tem' and the argument text join only when eval's operand is evaluated. Finding the assembled
// call therefore shows that the script was really run.
constexpr std::string_view kDropper =
    R"(<?php $a='sys'; $b='tem'; $c='($_GET["c"]);'; eval($a.$b.$c);)";
constexpr std::string_view kAssembled = R"(system($_GET["c"]);)";

class RealInterpreter : public ::testing::Test {
 protected:
  // Process id and test name keep tests that run in parallel out of each other's directories.
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tw_real_vm_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(RealInterpreter, ContentViewsShowTheAssembledCall) {
  const fs::path file = dir_ / "d.php";
  std::ofstream(file) << kDropper;
  std::string out;
  // Standard error is discarded so that only the JSON document reaches the parser.
  FILE* p = ::popen((std::string(TARNWICK_BINARY) + " --content-views " + file.string() + " 2>/dev/null").c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  ASSERT_EQ(WEXITSTATUS(::pclose(p)), 0);
  const auto j = nlohmann::json::parse(out);
  EXPECT_EQ(j["deobfuscated"], true);
  const std::string raw = j["views"]["raw"];
  EXPECT_EQ(raw.find(kAssembled), std::string::npos);
  ASSERT_TRUE(j["views"]["deobfuscated_normalized"].is_string()) << out;
  const std::string deob = j["views"]["deobfuscated_normalized"];
  EXPECT_NE(deob.find(kAssembled), std::string::npos) << deob;
}

TEST_F(RealInterpreter, SignatureOnTheAssembledCallReportsTheFile) {
  test_tools::SigDb db;
  // The pattern escapes the regex characters of the call and leaves out the closing semicolon.
  db.add(test_tools::SigList::FlexDbShe, R"(system\(\$_GET\["c"\]\))", "PHP.Assembled.1");
  db.version = "2024.03";
  ASSERT_TRUE(test_tools::write_sigdb(dir_ / "main.db", db));
  for (const bool deobfuscate : {true, false}) {
    auto s = Scanner::create(test_support::deobf_scan_config(dir_, deobfuscate));
    ASSERT_TRUE(s) << s.error().full();
    FileContext context;
    // The content is passed from memory; this test never creates d.php, so the path serves only as
    // the file's name.
    auto r = (*s)->scan_content(kDropper, (dir_ / "d.php").string(), "php", context);
    ASSERT_TRUE(r) << r.error().full();
    // No detection may arrive as an empty optional or as an empty list, and both count as not
    // reported.
    const bool reported = r->has_value() && !(*r)->empty();
    EXPECT_EQ(reported, deobfuscate);
  }
}

}  // namespace
}  // namespace tarnwick::scanner
