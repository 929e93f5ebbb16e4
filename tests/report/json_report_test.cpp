/*
 * Builds scan results in memory, turns them into JSON reports and checks the text, the parsed
 * document or the written file. Every test but the last injects a clock and process statistics, so
 * the output depends only on the test's input. Two tests compare whole reports with stored golden
 * files. The others parse the report where values matter, or search its raw text where spacing and
 * number form matter, since parsing loses both. The write tests also cover refused writes, whose
 * error must come back in the returned Status.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "report/report.hpp"
#include "report_fixture.hpp"

namespace tarnwick::report {
namespace {

namespace fs = std::filesystem;
using namespace fixture;
using ::testing::HasSubstr;
using ::testing::ElementsAre;
using nlohmann::ordered_json;

// Compares with a golden file; a mismatch leaves the actual text beside the
// temporary directory for inspection.
void expect_golden(const std::string& actual, std::string_view name) {
  // A golden file that cannot be opened reads as empty text here, so it is reported as a mismatch
  // and the actual report is still dumped.
  const std::string want = read_file(golden_path(name));
  if (actual == want) return;
  const fs::path dump = fs::temp_directory_path() / (std::string(name) + ".actual");
  write_file(dump, actual);
  // This failure is not fatal: the calling test goes on after the mismatch is recorded.
  ADD_FAILURE() << "report differs from " << golden_path(name) << "; actual output in " << dump;
}

// Returns the keys in document order. That works because ordered_json keeps insertion order, where
// plain nlohmann::json would sort the keys and hide a changed order.
std::vector<std::string> keys_of(const ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

TEST(JsonReport, FileMatchesGolden) {
  const ScanResult result = golden_result();
  // The ticking clock gives a different second on each reading, so the golden text also fixes how
  // often and in what order the clock is read. One extra reading before an existing one shifts the
  // later times by a second.
  const JsonReport report =
      JsonReport::from_scan_result(result, false, std::nullopt, ticking_env());
  TempDir dir;
  const fs::path path = dir.path() / "report.json";
  ASSERT_TRUE(report.write(path));
  expect_golden(read_file(path), "full_report.json");
}

// Same input as the plain golden test, with file names in base64. Each ticking_env() call starts
// its own counter, so times in the two golden files begin at the same second.
TEST(JsonReport, Base64FileNamesMatchGolden) {
  const ScanResult result = golden_result();
  const JsonReport report = JsonReport::from_scan_result(result, true, std::nullopt, ticking_env());
  expect_golden(report.render(), "full_report_b64.json");
}

TEST(JsonReport, StandardOutputFormEndsWithOneNewline) {
  const ScanResult result = golden_result();
  const JsonReport report =
      JsonReport::from_scan_result(result, false, std::nullopt, fixed_env(1700000000));
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  ASSERT_TRUE(report.write_to(out));
  // The stream is open for update, and C requires a repositioning call between writing to it and
  // reading from it.
  std::rewind(out);
  std::string got;
  char buf[4096];
  // Reads until fread returns 0. Appending with the count n keeps the bytes exact, as buf is not
  // null-terminated.
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, out)) > 0;) got.append(buf, n);
  std::fclose(out);
  EXPECT_EQ(got, report.render() + "\n");
  // Shows that render() itself ends at the closing brace, so the newline in the line above is
  // added by write_to().
  EXPECT_TRUE(report.render().ends_with("\n}"));
}

TEST(JsonReport, StandardOutputWriteFailureIsReturned) {
  // On Linux this device opens normally and refuses written data with ENOSPC. A short report may
  // fit in the stdio buffer, so the error can only reach the Status if write_to() flushes before
  // it returns.
  std::FILE* full = std::fopen("/dev/full", "w");
  if (full == nullptr) GTEST_SKIP() << "/dev/full is not available";
  const ScanResult result = golden_result();
  const JsonReport report = JsonReport::from_scan_result(result, false, std::nullopt, fixed_env(0));
  const utils::Status status = report.write_to(full);
  // Closed before the assertions, so that a fatal one cannot leave the stream open.
  std::fclose(full);
  ASSERT_FALSE(status);
  EXPECT_THAT(status.error().message(), HasSubstr("os error"));
}

TEST(JsonReport, EmptyResultHasEmptyArraysAndNoDecisionStats) {
  ScanResult result;
  result.scan_path = "/srv";
  const JsonReport report = JsonReport::from_scan_result(result, false, std::nullopt, fixed_env(5));
  const std::string text = report.render();
  const ordered_json doc = ordered_json::parse(text);
  // Key order is part of the report format, and ElementsAre fails on a moved key as well as on a
  // missing one.
  EXPECT_THAT(keys_of(doc),
              ElementsAre("summary", "php_malware", "js_malware", "cloudhash", "phishing",
                          "suspicious", "extended-suspicious", "adware", "ignored-suspicious"));
  // An empty category must be present as [], neither left out nor null.
  for (const auto& [key, value] : doc.items()) {
    if (key != "summary") {
      EXPECT_EQ(value, ordered_json::array()) << key;
    }
  }
  // Checked on the raw text: an empty list stays on one line, and this key closes the document.
  EXPECT_THAT(text, HasSubstr("\"ignored-suspicious\": []\n}"));
  EXPECT_THAT(text, HasSubstr("\"errors\": []"));
  const ordered_json& summary = doc["summary"];
  EXPECT_FALSE(summary.contains("decision_stats"));
  const auto keys = keys_of(summary);
  const auto finder = std::find(keys.begin(), keys.end(), "finder_time");
  ASSERT_NE(finder, keys.end());
  EXPECT_EQ(*(finder + 1), "deobfuscate_time");
  // ordered_json compares objects as sequences, so this equality covers the order of the counters
  // too. The extended and ignored lists have no counter.
  EXPECT_EQ(summary["counters"],
            ordered_json::parse(R"({"php_malware":0,"js_malware":0,"phishing":0,"adware":0,)"
                                R"("suspicious":0,"cloudhash":0})"));
  // dump() is compared because 0 and 0.0 are equal as JSON numbers, and only the text shows that
  // the fraction is kept.
  EXPECT_EQ(summary["scan_time"].dump(), "0.0");
  EXPECT_EQ(summary["ql_version"], "tarnwick-33.3.24");
}

TEST(JsonReport, FloatsUseTheShortestFormWithAFractionOrExponent) {
  // The rows sit on both sides of the switch to exponent form: 1e-5 is written out but 1e-6 is
  // not, and 1e15 is written out but 1e16 is not. Whole numbers keep a ".0", and NaN, which JSON
  // cannot express, becomes null.
  const std::pair<double, std::string> cases[] = {
      {0.0, "0.0"},
      {3.0, "3.0"},
      {2.5, "2.5"},
      {-0.25, "-0.25"},
      {1.0 / 3.0, "0.3333333333333333"},
      {3.000000001, "3.000000001"},
      {1e-5, "0.00001"},
      {1e-6, "1e-6"},
      {1.25e-7, "1.25e-7"},
      {1e15, "1000000000000000.0"},
      {1e16, "1e16"},
      {1.5e17, "1.5e17"},
      {std::nan(""), "null"},
  };
  ScanResult result;
  for (const auto& [value, text] : cases) {
    ReportEnv env = fixed_env(5);
    // The value travels through cpu_user, a double that the report prints unchanged. The init
    // capture gives the lambda its own copy of the loop's value.
    env.proc_stats = [value = value] {
      proc_stats::ProcStats ps;
      ps.cpu_user = value;
      return ps;
    };
    const std::string doc = JsonReport::from_scan_result(result, false, std::nullopt, env).render();
    // The indentation before the key and the comma after the number pin the whole token. Without
    // the comma, an expected "3.0" would also match the start of "3.000000001".
    EXPECT_THAT(doc, HasSubstr("\n    \"cpu_user\": " + text + ",\n")) << text;
  }
}

// Adds 250 detections to each of four categories. The three low-severity lists stop at 200
// entries, while the malware list and the counters keep the full number, so a reader can tell that
// a list was cut.
TEST(JsonReport, LowSeverityListsAreCutButCountersAreNot) {
  ScanResult result;
  for (int i = 0; i < 250; ++i) {
    const std::string n = std::to_string(i);
    result.add_detection(detection(DetectionCategory::PhpMalware, "/p" + n, "P", 1));
    result.add_detection(detection(DetectionCategory::Suspicious, "/s" + n, "S", 2));
    result.add_detection(detection(DetectionCategory::ExtendedSuspicious, "/e" + n, "E", 3));
    result.add_detection(detection(DetectionCategory::IgnoredByHash, "/i" + n, "I", 4));
  }
  const ordered_json doc = ordered_json::parse(
      JsonReport::from_scan_result(result, false, std::nullopt, fixed_env(5)).render());
  EXPECT_EQ(doc["php_malware"].size(), 250u);
  for (const char* name : {"suspicious", "extended-suspicious", "ignored-suspicious"}) {
    ASSERT_EQ(doc[name].size(), 200u) << name;
    // substr(2) drops the slash and the letter, so "/s199" gives "199". Entry 199 being the 200th
    // one added shows that the first 200 are kept, in order of arrival.
    EXPECT_EQ(doc[name][199]["fn"].get<std::string>().substr(2), "199") << name;
  }
  EXPECT_EQ(doc["suspicious"][0]["fn"], "/s0");
  EXPECT_EQ(doc["summary"]["counters"]["suspicious"], 250u);
  EXPECT_EQ(doc["summary"]["counters"]["php_malware"], 250u);
}

TEST(JsonReport, SignatureIdForms) {
  struct Case {
    DetectionCategory category;
    std::string name;
    uint32_t sig_id;
    std::string sigid;
    std::string sn;
  };
  // The number is printed as eight lower-case hex digits with leading zeros, so 26 (hex 1a) gives
  // id_0000001a. Extended suspicious entries ignore the number: their name with "id_" in front
  // serves as both sigid and sn.
  const Case cases[] = {
      {DetectionCategory::PhpMalware, "SMW-A", 5, "id_00000005", "SMW-A"},
      {DetectionCategory::PhpMalware, "SMW-B", 26, "id_0000001a", "SMW-B"},
      {DetectionCategory::JsMalware, "SMW-C", 0xffffffffu, "id_ffffffff", "SMW-C"},
      {DetectionCategory::CloudHash, "", 0, "id_00000000", ""},
      {DetectionCategory::ExtendedSuspicious, "ESUS-x", 5, "id_ESUS-x", "id_ESUS-x"},
  };
  for (const auto& c : cases) {
    ScanResult result;
    result.add_detection(detection(c.category, "/f", c.name, c.sig_id));
    const ordered_json doc = ordered_json::parse(
        JsonReport::from_scan_result(result, false, std::nullopt, fixed_env(5)).render());
    ordered_json entry;
    // Only one category holds a detection, so the one non-empty list is found without mapping the
    // category to its key. If none were filled, entry would stay null and both comparisons would
    // fail.
    for (const auto& [key, value] : doc.items()) {
      if (key != "summary" && !value.empty()) entry = value[0];
    }
    EXPECT_EQ(entry["sigid"], c.sigid) << c.name;
    EXPECT_EQ(entry["sn"], c.sn) << c.name;
  }
}

// In text form the invalid byte is lost, so two different files can show the same name. The base64
// form is the one from which the exact path can be recovered.
TEST(JsonReport, FileNameOfAnInvalidByteIsReplacedInTextButKeptInBase64) {
  ScanResult result;
  result.add_detection(detection(DetectionCategory::PhpMalware, "a\xff", "N", 1));
  const auto fn = [&](bool b64) {
    return ordered_json::parse(
        JsonReport::from_scan_result(result, b64, std::nullopt, fixed_env(5)).render())
        ["php_malware"][0]["fn"].get<std::string>();
  };
  // EF BF BD is the UTF-8 encoding of U+FFFD, the replacement character.
  EXPECT_EQ(fn(false), "a\xef\xbf\xbd");
  EXPECT_EQ(fn(true), "Yf8=");  // base64 of 61 FF, the name's own bytes
}

TEST(JsonReport, OnlyTheCloudAndRapidFiguresAreCappedTo32Bits) {
  const ordered_json summary =
      JsonReport::from_scan_result(golden_result(), false, std::nullopt, fixed_env(5)).summary();
  // Both figures are 5000000000 in the fixture. This one stops at 2^32 - 1 = 4294967295; a plain
  // cut to 32 bits would wrap to 705032704 and look like a real count.
  EXPECT_EQ(summary["rapid_hits"].dump(), "4294967295");
  EXPECT_EQ(summary["io_pause_count"].dump(), "5000000000");
}

// By default nlohmann::json throws when it serializes a string that is not valid UTF-8, so one bad
// byte in a name or message could cost the whole report.
TEST(JsonReport, NonUtf8TextsOutsidePathsAreReplacedNotFatal) {
  ScanResult result;
  result.scan_path = "/srv/\xfe";
  result.db_version = "v\xc3";
  result.add_detection(detection(DetectionCategory::PhpMalware, "/f", "SMW-\xff", 1));
  result.errors.push_back({"/f", "bad \xe2\x82 text"});
  const ordered_json doc = ordered_json::parse(
      JsonReport::from_scan_result(result, false, std::nullopt, fixed_env(5)).render());
  EXPECT_EQ(doc["summary"]["scan_path"], "/srv/\xef\xbf\xbd");
  EXPECT_EQ(doc["summary"]["db_version"], "v\xef\xbf\xbd");
  EXPECT_EQ(doc["php_malware"][0]["sn"], "SMW-\xef\xbf\xbd");
  // E2 82 is the start of a three-byte sequence that never ends. The two bytes together become one
  // replacement character, not one each.
  EXPECT_EQ(doc["summary"]["errors"][0]["error"], "bad \xef\xbf\xbd text");
}

TEST(JsonReport, ClockBefore1970GivesNegativeTimes) {
  ScanResult result;
  result.add_detection(detection(DetectionCategory::PhpMalware, "/f", "N", 1));
  const ordered_json doc = ordered_json::parse(
      JsonReport::from_scan_result(result, false, std::nullopt, fixed_env(-86400)).render());
  // Minus 86400 is one day before the epoch. An unsigned conversion anywhere on the way would turn
  // it into a huge positive time.
  EXPECT_EQ(doc["summary"]["report_time"], -86400);
  EXPECT_EQ(doc["php_malware"][0]["et"], -86400);
}

// A failed scan's report must not read as a clean scan: the failure is the
// first error row, ahead of the rows of failed files.
TEST(JsonReport, ScanFailureBecomesTheFirstErrorRow) {
  ScanResult result = ScanResult::error_result("/var/www/site", "");
  result.errors.push_back({"/var/www/site/a.php", "Failed to read file"});
  const ordered_json errors =
      JsonReport::from_scan_result(result, false, "Scanner thread panicked", fixed_env(5))
          .summary()["errors"];
  ASSERT_EQ(errors.size(), 2u);
  // The scan failure has no file of its own, so the row names the scan path and leaves the hash
  // empty.
  EXPECT_EQ(errors[0], ordered_json::parse(R"({"type":"scan","file":"/var/www/site","hash":"",)"
                                           R"("component":"Scanner",)"
                                           R"("error":"Scanner thread panicked"})"));
  EXPECT_EQ(errors[1]["file"], "/var/www/site/a.php");

  // The same result without a failure text has only the file's row. The extra row therefore comes
  // from the argument and is not stored in the result.
  const ordered_json clean =
      JsonReport::from_scan_result(result, false, std::nullopt, fixed_env(5)).summary()["errors"];
  EXPECT_EQ(clean.size(), 1u);
}

TEST(JsonReport, WriteReplacesAnOlderReportAndCreatesNoDirectory) {
  TempDir dir;
  const fs::path path = dir.path() / "report.json";
  ScanResult result;
  // The long report goes first on purpose: if the second write did not replace the whole content,
  // the old tail would remain after the short report.
  ASSERT_TRUE(JsonReport::from_scan_result(golden_result(), false, std::nullopt, fixed_env(5))
                  .write(path));
  const JsonReport small = JsonReport::from_scan_result(result, false, std::nullopt, fixed_env(5));
  ASSERT_TRUE(small.write(path));
  EXPECT_EQ(read_file(path), small.render());
  // Two directory levels are missing. The message must hold the quoted path followed by the cause,
  // and the check below shows that not even the first level was created.
  const utils::Status nested = small.write(dir.path() / "a" / "b" / "report.json");
  ASSERT_FALSE(nested);
  EXPECT_THAT(nested.error().message(), HasSubstr("a/b/report.json\": "));
  EXPECT_FALSE(fs::exists(dir.path() / "a"));
}

// A path that runs through a plain file cannot be opened, and the file in the way must keep its
// content.
TEST(JsonReport, WriteFailsWhenTheParentIsAFile) {
  TempDir dir;
  write_file(dir.path() / "plain", "not a directory");
  ScanResult result;
  const JsonReport report = JsonReport::from_scan_result(result, false, std::nullopt, fixed_env(5));
  const utils::Status status = report.write(dir.path() / "plain" / "sub" / "report.json");
  ASSERT_FALSE(status);
  EXPECT_THAT(status.error().message(), HasSubstr("os error"));
  EXPECT_EQ(read_file(dir.path() / "plain"), "not a directory");
}

TEST(JsonReport, DefaultEnvironmentReadsTheRealClockAndProcess) {
  ScanResult result;
  // Read before the report is built and cut to whole seconds, so report_time can equal it or be
  // later, but not earlier unless the system clock is set back.
  const auto before = std::chrono::duration_cast<std::chrono::seconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  const ordered_json summary = JsonReport::from_scan_result(result, false).summary();
  EXPECT_GE(summary["report_time"].get<int64_t>(), before);
  // A running process has used some memory, so zero would mean that the statistics were not read.
  EXPECT_GT(summary["mem_peak"].get<uint64_t>(), 0u);
}

}  // namespace
}  // namespace tarnwick::report
