/*
 * Checks how an identity record is loaded from a JSON file, what is logged when that fails, and
 * which fixed path is used. The fixture gives each test its own temporary directory; write puts
 * raw bytes into identity.json there, and load_logging loads a path while it collects the log
 * lines. A good file must give the record and no log line, while a bad one must give no record and
 * one line that names the path.
 */
#include "identity/identity.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "utils/log.hpp"

namespace tarnwick::identity {
namespace {

namespace fs = std::filesystem;

class IdentityRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "tw-identity-XXXXXX").string();
    // mkdtemp replaces the X characters inside the string it is given, so the template must be
    // writable and dir_ can be set only after the call.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path write(std::string_view bytes) {
    const fs::path p = dir_ / "identity.json";
    // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
    // before the path is returned and loaded.
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
    return p;
  }

  // Loads `path` and returns the captured log lines.
  std::vector<std::string> load_logging(const fs::path& path, std::optional<IdentityRecord>& out) {
    std::vector<std::string> lines;
    // Declared after lines, so the capture ends before the vector its callback appends to goes
    // away.
    utils::log::CaptureForTests cap([&](std::string_view l) { lines.emplace_back(l); });
    out = IdentityRecord::load_from(path);
    return lines;
  }
  fs::path dir_;
};

TEST_F(IdentityRecordTest, LoadsEveryMemberUnchangedInNameOrder) {
  const fs::path p =
      write(R"({"other": {"n": [1, 2.5, null]}, "id": "srv-1", "b": true, "id": "srv-2"})");
  std::optional<IdentityRecord> rec;
  const auto lines = load_logging(p, rec);
  ASSERT_TRUE(rec);
  EXPECT_TRUE(lines.empty());
  // Written as other, id, b, id, the members come out as b, id, other, with the numbers, null and
  // nesting unchanged.
  EXPECT_EQ(rec->json().dump(), R"({"b":true,"id":"srv-2","other":{"n":[1,2.5,null]}})");
  ASSERT_NE(rec->find("id"), nullptr);
  EXPECT_EQ(*rec->find("id"), "srv-2");  // a repeated name keeps its last value
  EXPECT_EQ(rec->find("missing"), nullptr);
}

TEST_F(IdentityRecordTest, FailuresGiveNoneWithOneLogLine) {
  struct Case {
    const char* label;
    std::optional<std::string> content;  // none: no file at all
    bool as_directory;
    // The level is matched at a width of five, hence the space in front of WARN.
    std::string level;  // "DEBUG" or " WARN"
    std::string fragment;
  };
  const Case cases[] = {
      {"missing", std::nullopt, false, "DEBUG", "No identity record found at"},
      {"directory", std::nullopt, true, " WARN", "Failed to read identity record"},
      {"invalid UTF-8", std::string("{\"id\": \"\xFF\"}"), false, " WARN",
       "Failed to read identity record"},
      {"empty", std::string(""), false, " WARN", "Failed to parse identity record"},
      {"broken JSON", std::string("{\"id\": "), false, " WARN", "Failed to parse identity record"},
      {"trailing garbage", std::string("{} x"), false, " WARN", "Failed to parse identity record"},
      {"byte-order mark", std::string("\xEF\xBB\xBF{\"id\": \"a\"}"), false, " WARN",
       "Failed to parse identity record"},
      {"array", std::string("[1]"), false, " WARN", "is not a JSON object"},
      {"string", std::string("\"id\""), false, " WARN", "is not a JSON object"},
      {"number", std::string("7"), false, " WARN", "is not a JSON object"},
      {"boolean", std::string("true"), false, " WARN", "is not a JSON object"},
      {"null", std::string("null"), false, " WARN", "is not a JSON object"},
  };
  for (const auto& c : cases) {
    fs::path p = dir_ / "identity.json";
    // Clears what the case before left behind; otherwise the directory of the second case would
    // stop the next one from writing its file.
    fs::remove_all(p);
    if (c.as_directory) fs::create_directory(p);
    if (c.content) p = write(*c.content);
    std::optional<IdentityRecord> rec;
    const auto lines = load_logging(p, rec);
    EXPECT_FALSE(rec) << c.label;
    // Stops here on any other count, because lines[0] is read below.
    ASSERT_EQ(lines.size(), 1u) << c.label;
    EXPECT_NE(lines[0].find(c.level + " tarnwick::identity: "), std::string::npos)
        << c.label << ": " << lines[0];
    EXPECT_NE(lines[0].find(c.fragment), std::string::npos) << c.label << ": " << lines[0];
    EXPECT_NE(lines[0].find(p.string()), std::string::npos) << c.label << ": " << lines[0];
  }
}

TEST(IdentityRecordPath, IsTheProductDataFile) {
  EXPECT_EQ(kIdentityRecordPath, "/var/corvane/identity.json");
}

}  // namespace
}  // namespace tarnwick::identity
