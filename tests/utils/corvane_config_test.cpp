/*
 * Checks the lookup of one key in one section of a line-based settings file. Each test writes a
 * file into a temporary directory of its own and asks for section and key pairs, expecting either
 * the exact text of the value or nullopt. The big table fixes the parsing rules, and the smaller
 * tests cover tabs in headers and input that cannot be read as text.
 */
#include "utils/corvane_config.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace tarnwick::utils {
namespace {

namespace fs = std::filesystem;

class CorvaneConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "tw-config-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path write(std::string_view text) {
    const fs::path p = dir_ / "corvane-merged.config";
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // reader sees the whole text. Binary mode keeps the \r\n line ends as written.
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
    return p;
  }
  fs::path dir_;
};

TEST_F(CorvaneConfigTest, LookupTable) {
  const fs::path p = write(
      "# product settings\n"
      "MALWARE_SCANNING:\n"
      "  hyperscan: false\n"
      "  \t detect_admin_tools  :   \"off\"   \n"
      "  single: 'on'\n"
      "  empty_quotes: \"\"\n"
      "  mixed: \"'' x y '\"\n"
      "  spaced: \" a b \"\n"
      "  url: a:b\n"
      "  dup: first\n"
      "  dup: second\n"
      "  #commented: yes\n"
      "  Hyperscan: TRUE\n"
      "  no colon here\n"
      "MALWARE SCANNING:\n"
      "  after_bad_header: still in section\n"
      "MALWARE_SCAN_INTENSITY:\r\n"
      "  io_pacing: auto\r\n"
      "  io_pacing_threshold:\n"
      "  resident_ram: 512\n"
      "MALWARE_SCANNING:\n"
      "  max_cloudscan_size_to_scan: 10M\n"
      "OTHER:\n"
      "  hyperscan: other\n");
  struct Case {
    std::string section, key;
    std::optional<std::string> want;
  };
  // Blanks around a value go first, then quote characters of both kinds at its ends, and blanks
  // inside the quotes stay: "'' x y '" gives " x y " with its spaces. Empty quotes give an empty
  // string, which differs from nullopt for a key without a value. Names match case-sensitively,
  // and the first of two equal keys wins.
  const Case cases[] = {
      {"MALWARE_SCANNING", "hyperscan", "false"},
      {"MALWARE_SCAN_INTENSITY", "hyperscan", std::nullopt},
      {"MALWARE_SCANNING", "detect_admin_tools", "off"},
      {"MALWARE_SCANNING", "single", "on"},
      {"MALWARE_SCANNING", "empty_quotes", ""},
      {"MALWARE_SCANNING", "mixed", " x y "},
      {"MALWARE_SCANNING", "spaced", " a b "},
      {"MALWARE_SCANNING", "url", "a:b"},
      {"MALWARE_SCANNING", "dup", "first"},
      {"MALWARE_SCANNING", "commented", std::nullopt},
      {"MALWARE_SCANNING", "#commented", std::nullopt},
      {"MALWARE_SCANNING", "Hyperscan", "TRUE"},
      {"malware_scanning", "hyperscan", std::nullopt},
      // A header with an inner space is an ordinary line, so the section goes on.
      {"MALWARE_SCANNING", "after_bad_header", "still in section"},
      {"MALWARE SCANNING", "after_bad_header", std::nullopt},
      {"MALWARE_SCAN_INTENSITY", "io_pacing", "auto"},
      // "io_pacing_threshold:" is itself a header: no value, and it ends the section.
      {"MALWARE_SCAN_INTENSITY", "io_pacing_threshold", std::nullopt},
      {"MALWARE_SCAN_INTENSITY", "resident_ram", std::nullopt},
      {"io_pacing_threshold", "resident_ram", "512"},
      // The second occurrence of the section is searched too.
      {"MALWARE_SCANNING", "max_cloudscan_size_to_scan", "10M"},
      {"OTHER", "hyperscan", "other"},
      {"MISSING", "hyperscan", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read_corvane_config_from(p, c.section, c.key), c.want) << c.section << "." << c.key;
  }
}

TEST_F(CorvaneConfigTest, TabDoesNotDisqualifyAHeader) {
  // Unlike the inner space in the table above, a tab inside the name still leaves the line a
  // header.
  const fs::path p = write("A\tB:\nkey: v\n");
  EXPECT_EQ(read_corvane_config_from(p, "A\tB", "key"), "v");
}

TEST_F(CorvaneConfigTest, UnreadableInputsGiveNone) {
  EXPECT_EQ(read_corvane_config_from(dir_ / "missing", "S", "k"), std::nullopt);
  EXPECT_EQ(read_corvane_config_from(dir_, "S", "k"), std::nullopt);  // a directory
  // One invalid UTF-8 byte anywhere spoils the whole file.
  const fs::path p = write("S:\nk: v\nother: \xFF\n");
  // The wanted key stands before the bad byte and is still not returned, so the text is not
  // accepted up to the fault.
  EXPECT_EQ(read_corvane_config_from(p, "S", "k"), std::nullopt);
}

}  // namespace
}  // namespace tarnwick::utils
