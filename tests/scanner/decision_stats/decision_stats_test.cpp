/*
 * Pins down how scan decisions are counted and reported. Each add names a gate, a decision, a
 * path, whether it is a directory, and a size; report_data then gives rows grouped by gate and
 * decision, with a count, a byte total and a variance. The split depends on the gate: finder rows
 * go by extension and size bucket, while elf has just a total. Recorders filled apart can be
 * merged before the report. A file context records only once its own switch is set.
 */
#include "scanner/decision_stats/decision_stats.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "scanner/decision_stats/decision_stats_exts.hpp"
#include "scanner/file_context.hpp"

namespace tarnwick::scanner::decision_stats {
namespace {

std::vector<std::string> row_extensions(const std::vector<StatRow>& rows) {
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(r.keys.extension);
  return out;
}

TEST(DecisionStats, FinderRowIsSplitByExtensionAndSize) {
  DecisionStats s;
  s.add("finder", "FOUND_BEFORE_CHECKERS", "/w/index.php", false, 100);
  const auto rows = s.report_data().at("finder").at("FOUND_BEFORE_CHECKERS");
  ASSERT_EQ(rows.size(), 2u);
  // One file feeds two rows, its extension and the total, with equal figures. 100 bytes lies below
  // 512, hence bucket 8, and a single size has variance 0.
  for (const auto& [row, ext] : {std::pair{rows[0], "php"}, std::pair{rows[1], "total"}}) {
    EXPECT_EQ(row.keys, (StatKeys{ext, 8}));
    EXPECT_EQ(row.count, 1u);
    EXPECT_EQ(row.bytes, 100u);
    EXPECT_EQ(row.bytes_var, 0.0);
  }
}

TEST(DecisionStats, DirectoriesCountOnlyUnderGatesKeptByExtension) {
  DecisionStats s;
  s.add("checker_ext", "SCAN", "/w/dir", true, 4096);
  s.add("elf", "SKIP", "/w/dir", true, 4096);
  const auto data = s.report_data();
  EXPECT_FALSE(data.contains("elf"));
  const auto rows = data.at("checker_ext").at("SCAN");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].keys, (StatKeys{"/dir", std::nullopt}));
}

TEST(DecisionStats, ExtensionKeys) {
  // The key is what follows the last dot of the last path component, so the dot in /a.b/c does not
  // count. No dot, or nothing after it, gives the empty key. An extension outside the known table
  // becomes unknown, and as case matters, so does PHP.
  const std::pair<const char*, const char*> cases[] = {
      {"/a/b.tar.gz", "gz"},   {"/a/.htaccess", "htaccess"}, {"/a.b/c", ""},
      {"/w/Makefile", ""},     {"/w/x.PHP", "unknown"},      {"/w/x.\xff\xfe", "unknown"},
      {"/w/x.", ""},           {"/w/", ""},                  {"", ""},
      {"/w/logo.ai", "ai"},    {"/w/x.weird", "unknown"},    {"noslash.js", "js"},
  };
  for (const auto& [path, key] : cases) EXPECT_EQ(extension_key(path), key) << path;
}

TEST(DecisionStats, SizeBuckets) {
  // Each lower bound belongs to the higher bucket. The pairs take the last size of one bucket and
  // the first of the next: 511 gives 8, 512 gives 12.
  const std::pair<uint64_t, int32_t> cases[] = {
      {0, 8},         {511, 8},         {512, 12},        {8191, 12},
      {8192, 16},     {131071, 16},     {131072, 20},     {2097151, 20},
      {2097152, 24},  {33554431, 24},   {33554432, 32},   {UINT64_MAX, 32},
  };
  for (const auto& [size, bucket] : cases) EXPECT_EQ(size_bucket(size), bucket) << size;
}

TEST(DecisionStats, KnownExtensionTable) {
  const auto& known = decision_stats_exts::known_exts();
  EXPECT_EQ(known.size(), 1579u);
  EXPECT_EQ(decision_stats_exts::kHardcodedExts.front(), "a2l");
  EXPECT_EQ(decision_stats_exts::kHardcodedExts.back(), "");
  for (const char* ext : {"", "ai", "sass", "php", "pcf.z", "~"}) {
    EXPECT_TRUE(known.contains(ext)) << ext;
  }
  EXPECT_FALSE(known.contains("PHP"));
  // The report uses other for the row it folds leftovers into, so as a table entry the name would
  // be ambiguous.
  EXPECT_FALSE(known.contains("other"));
}

TEST(DecisionStats, GateWithoutSplitsYieldsOneTotalRowPerDecision) {
  DecisionStats s;
  s.add("elf", "SKIP", "/a/x.php", false, 10);
  s.add("elf", "SKIP", "/a/y.js", false, 5000);
  const auto json = report_json(s.report_data());
  // The mean of 10 and 5000 is 2505, each lies 2495 away, and 2495 squared is 6225025: the
  // variance divides by the count, not by the count less one. Comparing the whole string also
  // fixes the member order.
  EXPECT_EQ(json.dump(), R"({"elf":{"SKIP":[{"keys":{"extension":"total"},"count":2,"bytes":5010,"bytes_var":6225025.0}]}})");
}

TEST(DecisionStats, ReportListsPinnedKeysThenTwoLeadersThenOther) {
  DecisionStats s;
  for (const char* p : {"/a.php", "/a.css", "/a.js", "/a.png", "/a.jpg", "/a.gif"}) {
    s.add("checker_ext", "SCAN", p, false, 100);
  }
  auto rows = s.report_data().at("checker_ext").at("SCAN");
  // css, png, jpg and gif have one file each, and the tie goes to the two recorded first. jpg and
  // gif fold into other, which makes 2 files and 200 bytes.
  EXPECT_EQ(row_extensions(rows),
            (std::vector<std::string>{"php", "total", "js", "css", "png", "other"}));
  EXPECT_EQ(rows.back().count, 2u);
  EXPECT_EQ(rows.back().bytes, 200u);

  // A more counted key overtakes earlier ones; two others fold nothing.
  DecisionStats t;
  for (const char* p : {"/a.css", "/a.png", "/b.png", "/a.gif", "/c.png", "/b.gif"}) {
    t.add("checker_ext", "SCAN", p, false, 1);
  }
  rows = t.report_data().at("checker_ext").at("SCAN");
  // png has 3 files and gif 2, so css, seen first but with 1, is the one left for other.
  EXPECT_EQ(row_extensions(rows), (std::vector<std::string>{"total", "png", "gif", "other"}));
  DecisionStats u;
  u.add("checker_ext", "SCAN", "/a.css", false, 1);
  u.add("checker_ext", "SCAN", "/a.png", false, 1);
  EXPECT_EQ(row_extensions(u.report_data().at("checker_ext").at("SCAN")),
            (std::vector<std::string>{"total", "css", "png"}));
}

TEST(DecisionStats, VarianceIsTheSameRecordedOnOneThreadOrMerged) {
  DecisionStats one;
  one.add("elf", "SKIP", "/x", false, 100);
  one.add("elf", "SKIP", "/y", false, 300);

  DecisionStats a, b;
  std::thread([&] { a.add("elf", "SKIP", "/x", false, 100); }).join();
  std::thread([&] { b.add("elf", "SKIP", "/y", false, 300); }).join();
  DecisionStats merged;
  merged.merge(a);
  merged.merge(b);
  merged.merge(DecisionStats{});

  for (const DecisionStats* s : {&one, &merged}) {
    const auto row = s->report_data().at("elf").at("SKIP").at(0);
    EXPECT_EQ(row.count, 2u);
    EXPECT_EQ(row.bytes, 400u);
    // The sizes 100 and 300 lie 100 away from their mean of 200, so the variance is 10000. Each
    // side alone has variance 0, so merge has to allow for the distance between the two means.
    EXPECT_DOUBLE_EQ(row.bytes_var, 10000.0);
  }
}

TEST(DecisionStats, MergeKeepsBucketsAndSizeKeysOfBothSides) {
  DecisionStats a, b;
  a.add("finder", "FOUND_BEFORE_CHECKERS", "/a.php", false, 10);
  b.add("finder", "FOUND_BEFORE_CHECKERS", "/b.php", false, 100000);
  b.add("finder", "FOUND_BEFORE_CHECKERS", "/c.php", false, 20);
  b.add("pcre", "no_match", "/c.php", false, 20);
  a.merge(b);
  const auto data = a.report_data();
  EXPECT_TRUE(data.contains("pcre"));
  const auto rows = data.at("finder").at("FOUND_BEFORE_CHECKERS");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].keys, (StatKeys{"php", 8}));
  EXPECT_EQ(rows[0].count, 2u);
  EXPECT_EQ(rows[0].bytes, 30u);
  // 10 from one side and 20 from the other: mean 15, each 5 away, variance 25. The 100000 bytes of
  // b.php fall in bucket 16 and stay out of this row.
  EXPECT_DOUBLE_EQ(rows[0].bytes_var, 25.0);
  EXPECT_EQ(rows[1].keys, (StatKeys{"php", 16}));
  EXPECT_EQ(rows[2].keys, (StatKeys{"total", 8}));
  EXPECT_EQ(rows[3].keys, (StatKeys{"total", 16}));
}

TEST(DecisionStats, AFileContextRecordsOnlyWhenItsScanCollects) {
  FileContext off;
  off.decide("elf", "SKIP", "/x", 1);
  EXPECT_TRUE(off.decisions.empty());
  FileContext on;
  on.collect_decisions = true;
  on.decide("elf", "SKIP", "/x", 1);
  EXPECT_FALSE(on.decisions.empty());
  // Two contexts of one thread do not share a switch.
  off.decide("elf", "SKIP", "/y", 1);
  EXPECT_TRUE(off.decisions.empty());
}

}  // namespace
}  // namespace tarnwick::scanner::decision_stats
