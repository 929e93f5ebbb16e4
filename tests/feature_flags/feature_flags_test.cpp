/*
 * Checks how JSON flag files turn into on/off answers and string parameters, and how cached
 * answers follow changes to the file. The fixture gives each test its own directory and stamps
 * every file it writes with a new modification time, because the cache goes by that time when
 * deciding whether to read again. The shape and cache tests ask through readers that take a path,
 * while the value tests hand single JSON values to interpret. The last tests lead from a
 * configured path string to the questions that take no path, which need that path installed first.
 */
#include "feature_flags/feature_flags.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/scoped_flags_path.hpp"
#include "utils/log.hpp"

namespace tarnwick::feature_flags {
namespace {

namespace fs = std::filesystem;
using Params = std::vector<std::string>;

class FeatureFlagsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "tw-flags-XXXXXX").string();
    // mkdtemp writes the final name into its argument, hence the mutable buffer. dir_ is set only
    // after success, so after a failure it stays empty and TearDown has nothing to remove.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Writes a flag file and gives it a distinct modification time, so the
  // cache sees each write as a new file even on coarse-timestamp file systems.
  fs::path write(std::string_view name, std::string_view text) {
    const fs::path p = dir_ / name;
    // The temporary stream is flushed and closed at the end of this statement. It has to be, since
    // a later write would overwrite the time set on the next line.
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
    // The growing offset of 1 s, 2 s and so on keeps two writes apart even when the clock reads
    // the same for both.
    fs::last_write_time(p, fs::file_time_type::clock::now() + std::chrono::seconds(++stamp_));
    return p;
  }
  fs::path dir_;
  int stamp_ = 0;
};

TEST_F(FeatureFlagsTest, FileShapes) {
  struct Case {
    const char* label;
    std::string json;
    std::string flag;
    bool def;
    bool want;
    Params params;
  };
  // The shape decides where a name is looked up. An array under "flags" is then the sole table, so
  // a name missing from it takes the default even if the root has a member of that name; otherwise
  // a root array or the root object serves. Parameters are gathered independently of the flag:
  // they come back for an absent or disabled flag, empty strings included, and a list such as [1,
  // "a", null, "b"] keeps only "a" and "b".
  const Case cases[] = {
      {"object with flags array and params",
       R"({"flags": ["cloud_only_scan", 7], "params": {"cloud_only_scan": ["https://h/x"]}})",
       "cloud_only_scan",
       false,
       true,
       {"https://h/x"}},
      {"other flags default in that shape",
       R"({"flags": ["cloud_only_scan"]})",
       "cis_enabled",
       true,
       true,
       {}},
      {"flags array ignores the rest of the root",
       R"({"flags": [], "cis_sync_upload": true})",
       "cis_sync_upload",
       false,
       false,
       {}},
      {"root array of names",
       R"(["cis_sync_upload", null, {"x": 1}])",
       "cis_sync_upload",
       false,
       true,
       {}},
      {"root array has no params", R"(["params"])", "params", false, true, {}},
      {"flat object",
       R"({"cis_enabled": "OFF", "cis_xauth_enabled": 1})",
       "cis_enabled",
       true,
       false,
       {}},
      {"flat object number",
       R"({"cis_enabled": "OFF", "cis_xauth_enabled": 1})",
       "cis_xauth_enabled",
       false,
       true,
       {}},
      // A "flags" member that is not an array leaves the root as the table.
      {"nested flags object is not the table",
       R"({"flags": {"cis_enabled": false}})",
       "cis_enabled",
       true,
       true,
       {}},
      {"params with flag absent",
       R"({"params": {"cis_enabled": ["", "x"]}})",
       "cis_enabled",
       true,
       true,
       {"", "x"}},
      {"params string value ignored",
       R"({"x": true, "params": {"x": "https://h"}})",
       "x",
       false,
       true,
       {}},
      {"params non-strings skipped",
       R"({"params": {"x": [1, "a", null, "b"]}})",
       "x",
       false,
       false,
       {"a", "b"}},
      {"params not an object", R"({"x": true, "params": ["x"]})", "x", false, true, {}},
      {"scalar root", "42", "x", true, true, {}},
      {"null root", "null", "x", false, false, {}},
      {"names are case-sensitive", R"({"CIS_ENABLED": false})", "cis_enabled", true, true, {}},
  };
  int n = 0;
  for (const auto& c : cases) {
    // Every row gets its own file name, so no cached state of an earlier row can answer.
    const fs::path p = write("flags" + std::to_string(n++) + ".json", c.json);
    const FlagWithParams got = read_flag_with_params_from(p, c.flag, c.def);
    EXPECT_EQ(got.enabled, c.want) << c.label;
    EXPECT_EQ(got.params, c.params) << c.label;
    // The plain reader must agree with the one that also returns parameters.
    EXPECT_EQ(read_flag_from(p, c.flag, c.def), c.want) << c.label;
  }
}

TEST_F(FeatureFlagsTest, ValueInterpretation) {
  struct Case {
    const char* json_value;
    bool def;
    bool want;
  };
  // Rows with a recognised value use the opposite as default, so merely passing the default
  // through would fail them. Rows that should fall back want exactly their default. Numbers are
  // true unless they equal zero, which includes -0.0 but not 0.5 or the largest unsigned 64-bit
  // value.
  const Case cases[] = {
      {"true", false, true},        {"false", true, false},
      {"0", true, false},           {"0.0", true, false},
      {"-0.0", true, false},        {"-3", false, true},
      {"0.5", false, true},         {"18446744073709551615", false, true},
      {R"("1")", false, true},      {R"("On")", false, true},
      {R"("YES")", false, true},    {R"("true")", false, true},
      {R"("0")", true, false},      {R"("no")", true, false},
      {R"("OFF")", true, false},    {R"("False")", true, false},
      {R"("")", true, false},       {R"(" on")", false, false},
      {R"(" on")", true, true},  // not trimmed: the default
      {R"("enabled")", true, true}, {R"("enabled")", false, false},
      {"null", true, true},         {"null", false, false},
      {"[]", true, true},           {"{}", false, false},
  };
  for (const auto& c : cases) {
    const auto v = nlohmann::json::parse(c.json_value);
    EXPECT_EQ(interpret(&v, c.def), c.want) << c.json_value << " default " << c.def;
  }
  // With no JSON value at all, the default is the answer.
  EXPECT_TRUE(interpret(nullptr, true));
  EXPECT_FALSE(interpret(nullptr, false));
}

TEST_F(FeatureFlagsTest, MissingEmptyAndBrokenFilesGiveDefaults) {
  std::vector<std::string> warnings;
  // The callback holds a reference to warnings, so that vector is declared first and outlives the
  // capture.
  utils::log::CaptureForTests cap([&](std::string_view line) {
    if (line.find(" WARN ") != std::string_view::npos) warnings.emplace_back(line);
  });
  const fs::path missing = dir_ / "missing.json";
  EXPECT_TRUE(read_flag_from(missing, "cis_enabled", true));
  EXPECT_FALSE(read_flag_from(missing, "cis_enabled", false));
  const fs::path empty = write("empty.json", "");
  EXPECT_TRUE(read_flag_from(empty, "cis_enabled", true));
  // A missing or empty file is a normal state and stays silent; only text that cannot be parsed is
  // worth a warning.
  EXPECT_TRUE(warnings.empty());

  const fs::path broken = write("broken.json", R"({"cis_enabled": false)");
  EXPECT_TRUE(read_flag_from(broken, "cis_enabled", true));
  EXPECT_TRUE(read_flag_from(broken, "cis_enabled", true));  // cached: not re-read
  // Two questions but one warning: the failed parse is cached like a good one and not repeated
  // while the file stays unchanged.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("feature flags file \"" + broken.string() + "\" is unparseable ("),
            std::string::npos)
      << warnings[0];
  EXPECT_NE(warnings[0].find("); all flags fall back to defaults"), std::string::npos);
}

TEST_F(FeatureFlagsTest, ReloadsWhenModificationTimeChanges) {
  const fs::path p = write("flags.json", R"({"cloud_only_scan": true})");
  EXPECT_TRUE(read_flag_from(p, "cloud_only_scan", false));

  // Same modification time: the cached state answers, the new bytes are unseen.
  const auto t = fs::last_write_time(p);
  std::ofstream(p, std::ios::trunc) << R"({"cloud_only_scan": false})";
  // Rewriting the file moved its time, so the old one is put back to make the change invisible to
  // the cache.
  fs::last_write_time(p, t);
  EXPECT_TRUE(read_flag_from(p, "cloud_only_scan", false));

  // A new modification time is seen by the next question.
  fs::last_write_time(p, t + std::chrono::nanoseconds(1));
  // One nanosecond is enough to count as a change. The default is true here, so a false answer can
  // come only from the new bytes.
  EXPECT_FALSE(read_flag_from(p, "cloud_only_scan", true));
}

TEST_F(FeatureFlagsTest, MissingFileIsReadOnceCreated) {
  const fs::path p = dir_ / "later.json";
  // Asking before the file exists must not fix the answer for good, since the file may be created
  // while the process runs.
  EXPECT_FALSE(read_flag_from(p, "hash_verdicts_enabled", false));
  write("later.json", R"(["hash_verdicts_enabled"])");
  EXPECT_TRUE(read_flag_from(p, "hash_verdicts_enabled", false));
  fs::remove(p);
  // Removal has to drop the cached state as well; a stale one would still say true.
  EXPECT_FALSE(read_flag_from(p, "hash_verdicts_enabled", false));
}

TEST_F(FeatureFlagsTest, AlternatingPathsEachGetTheirOwnAnswer) {
  const fs::path a = write("a.json", R"(["x"])");
  const fs::path b = write("b.json", R"({"x": false})");
  // Asking in turn brings each path back after the other was loaded, so an answer stored without
  // regard to its path would show. Each default is the opposite of the expected answer.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(read_flag_from(a, "x", false));
    EXPECT_FALSE(read_flag_from(b, "x", true));
  }
}

TEST(FlagsPath, VariableValueOverridesTheDefault) {
  struct Case {
    const char* env;  // nullptr: unset
    std::string want;
  };
  // The value is trimmed at both ends, and a blank remainder counts as unset. Blanks inside a path
  // stay, while one byte that is not valid UTF-8 discards the whole value.
  const Case cases[] = {
      {nullptr, "/var/corvane/feature_flags.json"},
      {"", "/var/corvane/feature_flags.json"},
      {"  \t ", "/var/corvane/feature_flags.json"},
      {"  /tmp/f.json \n", "/tmp/f.json"},
      {"/opt/a b.json", "/opt/a b.json"},
      {"/tmp/\xFF.json", "/var/corvane/feature_flags.json"},  // not valid UTF-8
  };
  for (const auto& c : cases) {
    // The optional keeps an unset variable apart from one set to an empty string, although both
    // must lead to the default path.
    const auto value = c.env ? std::optional<std::string>(c.env) : std::nullopt;
    EXPECT_EQ(flags_path_from(value).string(), c.want) << (c.env ? c.env : "(unset)");
  }
}

TEST(FlagsPath, IsEnabledReadsTheInstalledFile) {
  std::string tmpl = (fs::temp_directory_path() / "tw-flags-env-XXXXXX").string();
  ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
  const fs::path p = fs::path(tmpl) / "f.json";
  std::ofstream(p) << R"({"flags": ["cis_sync_upload"], "params": {"cis_sync_upload": ["2"]}})";
  // The leading blank sends the path through the same trimming as a configured value, and the
  // object must live until the last question below.
  test_support::ScopedFlagsPath installed(flags_path_from(" " + p.string()));
  EXPECT_TRUE(is_enabled("cis_sync_upload", false));
  const FlagWithParams got = flag_with_params("cis_sync_upload", false);
  EXPECT_TRUE(got.enabled);
  EXPECT_EQ(got.params, Params{"2"});
  fs::remove_all(tmpl);
}

}  // namespace
}  // namespace tarnwick::feature_flags
