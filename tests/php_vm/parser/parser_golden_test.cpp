// Each tests/data/php_vm/parser/NAME.php parses to the statements listed,
// one debug form per line, in NAME.ast (the `php_dump --ast` form).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/php_ast_dump.hpp"

namespace tarnwick::php_vm::parser::test {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing .ast surfaces as a line
// count mismatch unless the dump is empty too.
std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A final newline adds no empty entry, but blank lines inside are kept: "a\n\nb\n" gives "a", "",
// "b".
std::vector<std::string> split_lines(const std::string& s) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < s.size()) {
    size_t end = s.find('\n', start);
    if (end == std::string::npos) end = s.size();
    out.push_back(s.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

TEST(ParserGolden, TextsParseToTheirListedStatements) {
  const fs::path dir = fs::path(TARNWICK_TEST_DATA_DIR) / "php_vm" / "parser";
  size_t cases = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".php") continue;
    ++cases;
    fs::path expected_path = entry.path();
    expected_path.replace_extension(".ast");
    auto got = test_tools::php_ast_dump(read_file(entry.path()));
    // A parse failure ends the whole test, leaving later files unchecked; the EXPECT mismatches
    // below let the loop go on.
    ASSERT_TRUE(got) << entry.path() << ": " << got.error().message();
    const auto want_lines = split_lines(read_file(expected_path));
    const auto got_lines = split_lines(*got);
    EXPECT_EQ(got_lines.size(), want_lines.size()) << entry.path();
    // Stopping at the shorter list keeps both indexes in range when the counts differ.
    for (size_t i = 0; i < std::min(got_lines.size(), want_lines.size()); ++i) {
      EXPECT_EQ(got_lines[i], want_lines[i]) << entry.path().filename() << " line " << i + 1;
    }
  }
  // Without this floor, a directory holding no .php files would pass with nothing compared.
  EXPECT_GE(cases, 6u);
}

}  // namespace
}  // namespace tarnwick::php_vm::parser::test
