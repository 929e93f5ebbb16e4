// A whole scan with a whitelist database beside the signature database:
// files whose digests it holds end without a detection, their twins that it
// does not hold are still found.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "scanner/scanner.hpp"
#include "support/cli_scan.hpp"
#include "support/log_lines.hpp"
#include "tools/sigdb_writer.hpp"
#include "tools/whitelist_writer.hpp"
#include "utils/digest.hpp"

namespace tarnwick::scanner {
namespace {

namespace fs = std::filesystem;
namespace tt = tarnwick::test_tools;

// The same dropper under two different comments: the whitelist knows the
// text with comments (and white space) removed, so both forms are known.
constexpr std::string_view kCommentedA = "<?php /* build 1 */ eval($_POST['x']); // end\n";
constexpr std::string_view kCommentedB = "<?php\n# another note\neval($_POST['x']);\n";
// Its comment-free printable bytes, as the database generator saw them.
constexpr std::string_view kStrippedPrintable = "<?phpeval($_POST['x']);";
constexpr std::string_view kUnknownPhp = "<?php /* build 1 */ eval($_POST['y']); // end\n";

std::string elf_bytes(char tag) {
  // 64-bit little-endian executable header (e_type 2), then a body.
  std::string b = std::string("\x7f" "ELF\x02\x01\x01\x00", 8) + std::string(8, '\0');
  b += std::string("\x02\x00\x3e\x00", 4);
  b += std::string(200, tag);
  return b;
}

class WhitelistScan : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "tw-wl-XXXXXX").string();
    dir_ = ::mkdtemp(tmpl.data());
    tt::SigDb db;
    db.add(tt::SigList::FlexDbShe, R"(eval\(\$_POST)", "Backdoor.PHP.EvalPost-BLKH-1");
    db.version = "2024.05";
    fs::create_directories(dir_ / "sigs");
    ASSERT_TRUE(tt::write_sigdb(dir_ / "sigs" / "sigs.db", db));
    fs::create_directories(tree_());
    write("a.php", kCommentedA);
    write("b.php", kCommentedB);
    write("unknown.php", kUnknownPhp);
    write("known-elf", elf_bytes('k'));
    write("other-elf", elf_bytes('o'));
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path tree_() const { return dir_ / "tree"; }
  void write(const std::string& name, std::string_view bytes) const {
    std::ofstream(tree_() / name, std::ios::binary) << bytes;
  }

  ScanResult scan() {
    return test_support::scan_from_command_line(
               {"tarnwick", "--path", tree_().string(), "--avdb",
                (dir_ / "sigs" / "sigs.db").string(), "--use-heuristics"})
        .result;
  }

  static std::vector<std::string> names(const ScanResult& r) {
    std::vector<std::string> out;
    for (const auto& d : r.list_for(DetectionCategory::PhpMalware)) {
      out.push_back(fs::path(d.path).filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  fs::path dir_;
};

TEST_F(WhitelistScan, KnownPhpTextAndElfAreSkipped) {
  // Without a database every file is a finding.
  EXPECT_EQ(names(scan()),
            (std::vector<std::string>{"a.php", "b.php", "known-elf", "other-elf", "unknown.php"}));

  ASSERT_TRUE(tt::write_whitelist_db(
      dir_ / "sigs" / "QUELLOR-WHITELIST.db",
      {tt::sha1_record(utils::sha1_hex(kStrippedPrintable)),
       tt::sha1_record(utils::sha1_hex(elf_bytes('k'))),
       tt::sha1_record("0123456789abcdef0123456789abcdef01234567")}));
  test_support::LogLines logs;
  const ScanResult r = scan();
  EXPECT_EQ(names(r), (std::vector<std::string>{"other-elf", "unknown.php"}));
  EXPECT_EQ(r.scanned_files, 5u);
  EXPECT_TRUE(logs.has("Whitelist loaded with 3 known files")) << logs.all();
}

TEST_F(WhitelistScan, UnreadableDatabaseScansWithoutWhitelist) {
  // A header that promises more than the file holds.
  std::string bytes(1024 + 20, '\0');
  bytes[0] = 40;
  std::ofstream(dir_ / "sigs" / "QUELLOR-WHITELIST.db", std::ios::binary) << bytes;
  test_support::LogLines logs;
  EXPECT_EQ(names(scan()).size(), 5u);
  EXPECT_TRUE(logs.has("Could not load whitelist from \"" +
                       (dir_ / "sigs" / "QUELLOR-WHITELIST.db").string() +
                       "\": Failed to read whitelist chunk 0"))
      << logs.all();
  EXPECT_FALSE(logs.has("Whitelist loaded with"));
}

}  // namespace
}  // namespace tarnwick::scanner
