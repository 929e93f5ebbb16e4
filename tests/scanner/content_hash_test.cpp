// Content digests, ignore-list extraction and the small classifiers.
#include "scanner/content_hash.hpp"

#include <gtest/gtest.h>

#include <string>

#include "scanner/scanner.hpp"
#include "utils/digest.hpp"

namespace tarnwick::scanner {
namespace {

TEST(ComputeSha1, ElfIsPlainAndTextIsNormalised) {
  // The literal is split because "E" is a hexadecimal digit and would otherwise be read as part of
  // the \x escape.
  const std::string elf("\x7f" "ELF", 4);
  EXPECT_EQ(compute_sha1(elf), utils::sha1_hex(elf));
  // One byte short of the full magic the content counts as text and gets the normalised digest.
  EXPECT_EQ(compute_sha1(elf.substr(0, 3)), utils::sha1_normalized(elf.substr(0, 3)));
  // The extra space, the carriage return and the two non-ASCII bytes leave the digest unchanged.
  EXPECT_EQ(compute_sha1("<?php echo 1;\n"), compute_sha1("<?php  echo 1;\r\n\xc3\xa9"));
}

// PHP stops parsing at __halt_compiler(), so what follows is data. A comment before it is stripped
// and does not affect the hash, while the same syntax after it does.
TEST(WhitelistTextHash, CommentsAfterHaltCompilerStay) {
  EXPECT_EQ(whitelist_text_hash(""), utils::sha1_hex(""));
  const std::string before = "<?php /* c */ echo 1; __halt_compiler(); tail";
  EXPECT_EQ(whitelist_text_hash(before),
            whitelist_text_hash("<?php echo 1; __halt_compiler(); tail"));
  EXPECT_NE(whitelist_text_hash("<?php echo 1; __halt_compiler(); /* kept */"),
            whitelist_text_hash("<?php echo 1; __halt_compiler(); "));
}

Detection with_hash(std::string name, std::string sha256) {
  Detection d;
  d.name = std::move(name);
  d.sha256 = std::move(sha256);
  return d;
}

std::vector<std::string> names(const std::vector<Detection>& list) {
  std::vector<std::string> out;
  for (const auto& d : list) out.push_back(d.name);
  return out;
}

class ExtractIgnored : public ::testing::Test {
 protected:
  void SetUp() override {
    config::ScanConfig cfg{};
    cfg.target_path = ".";
    cfg.scan_roots = {"."};
    auto s = Scanner::create(std::move(cfg));
    // A fatal failure in SetUp keeps the test body from running, so the tests may use scanner
    // without a null check.
    ASSERT_TRUE(s) << s.error().full();
    scanner = std::move(*s);
    scanner->session().content_scanner().set_ignore_hashes_for_tests(
        whitelist::ReloadableIgnoreHashList::from_hashes({"aa", "cc", ""}));
  }
  std::unique_ptr<Scanner> scanner;
};

// A removed entry is replaced by the last one, so order is not kept: taking A out of A, B, C
// leaves C, B. In the second list the entry moved into slot 0 is C, itself on the ignore list, so
// the same slot has to be examined again before moving on.
TEST_F(ExtractIgnored, SwapRemovalOrder) {
  std::vector<Detection> one = {with_hash("A", "aa"), with_hash("B", "bb"), with_hash("C", "xx")};
  auto ignored = extract_ignored(scanner->session().content_scanner().ignore_hashes(), one);
  EXPECT_EQ(names(one), (std::vector<std::string>{"C", "B"}));
  ASSERT_EQ(names(ignored), (std::vector<std::string>{"A"}));
  EXPECT_EQ(ignored[0].category, DetectionCategory::IgnoredByHash);

  std::vector<Detection> two = {with_hash("A", "aa"), with_hash("B", "bb"), with_hash("C", "cc")};
  ignored = extract_ignored(scanner->session().content_scanner().ignore_hashes(), two);
  EXPECT_EQ(names(two), (std::vector<std::string>{"B"}));
  EXPECT_EQ(names(ignored), (std::vector<std::string>{"A", "C"}));
}

// The fixture's list holds an empty entry on purpose; a detection without a digest must still be
// reported.
TEST_F(ExtractIgnored, EmptyDigestIsNeverIgnored) {
  std::vector<Detection> list = {with_hash("A", "")};
  EXPECT_TRUE(extract_ignored(scanner->session().content_scanner().ignore_hashes(), list).empty());
  EXPECT_EQ(list.size(), 1u);
}

TEST(SmallClassifiers, CrontabAndPureBinary) {
  // The path test disregards case and rejects a path that is not valid UTF-8. The extension test
  // is case-sensitive, so "WOFF" fails and callers have to pass lower case.
  EXPECT_TRUE(is_crontab_file("/VAR/SPOOL/CRON/crontabs/root"));
  EXPECT_FALSE(is_crontab_file("/etc/cron.d/job"));
  EXPECT_FALSE(is_crontab_file("/var/spool/cron/\xff"));
  EXPECT_TRUE(is_pure_binary_extension("woff2"));
  EXPECT_TRUE(is_pure_binary_extension("wasm"));
  EXPECT_FALSE(is_pure_binary_extension("WOFF"));
  EXPECT_FALSE(is_pure_binary_extension("svg"));
}

}  // namespace
}  // namespace tarnwick::scanner
