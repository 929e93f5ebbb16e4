/*
 * Checks what happens to a scan result once scanning is over. Detections named after admin tools
 * are renamed and moved to another list, JSON and CSV reports are written, and the console summary
 * and the inline-verify totals are printed. The tests fill a ScanResult or a stats object by hand,
 * run one finishing step on it and compare lists, files or captured text, so no engine or
 * signature database takes part. Report tests share a temporary directory and a fixed environment
 * that make failures and output repeatable. Exact strings are compared in many places, so a change
 * of wording or number format shows up here.
 */
#include "scanner/result_finishing.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "main/report_writing.hpp"
#include "scanner/content_hash.hpp"
#include "scanner/scanner.hpp"
#include "utils/log.hpp"

namespace tarnwick::scanner {
namespace {

namespace fs = std::filesystem;

// Builds a detection whose path follows from its name, so a test can tell later whether a rename
// also touched the path. The digests are filler of the right length: 64 hex digits for SHA-256 and
// 40 for SHA-1.
Detection named(std::string name, DetectionCategory category) {
  Detection d;
  // The path has to be built first, because the next statement moves the name away and leaves the
  // parameter with unspecified content.
  d.path = "/w/" + name + ".php";
  d.name = std::move(name);
  d.sha256 = std::string(64, 'a');
  d.sha1 = std::string(40, 'b');
  d.size = 10;
  d.category = category;
  return d;
}

std::vector<std::string> names(const std::vector<Detection>& list) {
  std::vector<std::string> out;
  for (const auto& d : list) out.push_back(d.name);
  return out;
}

// With the second argument true the step does nothing: the name keeps its BLKH infix and the
// detection stays in the PHP malware list.
TEST(AdminTools, DetectAdminToolsLeavesEverythingInPlace) {
  ScanResult r;
  r.add_detection(named("Foo-ADMIN-TOOLS-BLKH-1", DetectionCategory::PhpMalware));
  sanitize_admin_tools_detections(r, true);
  EXPECT_EQ(names(r.php_malware), (std::vector<std::string>{"Foo-ADMIN-TOOLS-BLKH-1"}));
  EXPECT_TRUE(r.extended_suspicious.empty());
}

// With the second argument false, a matching name has its infix replaced by ESUS and the detection
// changes lists. The match ignores case and accepts a dash or a dot between the two words, with or
// without the plural. BLKH-SA is replaced as one unit, so "X-Admin.Tools-BLKH-SA-2" gives
// "X-Admin.Tools-ESUS-2" and no SA is left behind.
TEST(AdminTools, RenamesAndRefilesAdminToolDetections) {
  const std::pair<std::string, std::string> cases[] = {
      {"X-admin-tool-INJ-1", "X-admin-tool-ESUS-1"},
      {"X-Admin.Tools-BLKH-SA-2", "X-Admin.Tools-ESUS-2"},
      {"X-admin-tools-BLKH-3", "X-admin-tools-ESUS-3"},
      {"Y-ADMIN-TOOL-SA-4", "Y-ADMIN-TOOL-ESUS-4"},
      {"Z.admin.tool.5", "Z.admin.tool.5"},  // no infix: moved unchanged
  };
  for (const auto& [before, after] : cases) {
    ScanResult r;
    r.add_detection(named(before, DetectionCategory::PhpMalware));
    sanitize_admin_tools_detections(r, false);
    EXPECT_TRUE(r.php_malware.empty()) << before;
    // A fatal check, since the lines after it index element 0.
    ASSERT_EQ(r.extended_suspicious.size(), 1u) << before;
    EXPECT_EQ(r.extended_suspicious[0].name, after);
    // The category field has to change together with the list, or the two would disagree about the
    // same detection.
    EXPECT_EQ(r.extended_suspicious[0].category, DetectionCategory::ExtendedSuspicious);
    // Only the name is rewritten. The path still contains the old name, because it points to the
    // file on disk.
    EXPECT_EQ(r.extended_suspicious[0].path, "/w/" + before + ".php");
  }
}

// The two words written together do not match, so both the INJ infix and the list stay as they
// were.
TEST(AdminTools, NoSeparatorNoMove) {
  ScanResult r;
  r.add_detection(named("admintools-INJ-1", DetectionCategory::Suspicious));
  sanitize_admin_tools_detections(r, false);
  EXPECT_EQ(names(r.suspicious), (std::vector<std::string>{"admintools-INJ-1"}));
}

// Fixes the order in which moved detections arrive. Those already in the extended list stay in
// front, then come the PHP ones from last to first (C, B, A), then the JS one. "Keep" shows that a
// name without a match survives the removals around it. Phishing, adware and ignored entries stay
// put even though their names match.
TEST(AdminTools, OrderOfMovedDetectionsAndUntouchedLists) {
  ScanResult r;
  r.add_detection(named("E", DetectionCategory::ExtendedSuspicious));
  r.add_detection(named("A-admin-tool-1", DetectionCategory::PhpMalware));
  r.add_detection(named("B-admin-tool-2", DetectionCategory::PhpMalware));
  r.add_detection(named("Keep", DetectionCategory::PhpMalware));
  r.add_detection(named("C-admin-tool-3", DetectionCategory::PhpMalware));
  r.add_detection(named("J-admin-tool-4", DetectionCategory::JsMalware));
  r.add_detection(named("P-admin-tool-5", DetectionCategory::Phishing));
  r.add_detection(named("W-admin-tool-6", DetectionCategory::Adware));
  r.add_detection(named("I-admin-tool-7", DetectionCategory::IgnoredByHash));
  sanitize_admin_tools_detections(r, false);
  EXPECT_EQ(names(r.php_malware), (std::vector<std::string>{"Keep"}));
  EXPECT_EQ(names(r.extended_suspicious),
            (std::vector<std::string>{"E", "C-admin-tool-3", "B-admin-tool-2", "A-admin-tool-1",
                                      "J-admin-tool-4"}));
  EXPECT_EQ(r.phishing.size(), 1u);
  EXPECT_EQ(r.adware.size(), 1u);
  EXPECT_EQ(r.ignored.size(), 1u);
}

// ---- write_reports ---------------------------------------------------------

class ReportDir : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "tw-reports-XXXXXX").string();
    // mkdtemp writes the generated suffix into its argument, which is why the template is a
    // mutable string and not a literal.
    dir_ = ::mkdtemp(tmpl.data());
    // A regular file where a directory is needed makes any path below it
    // unwritable, for root too.
    std::ofstream(dir_ / "blocker") << "x";
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A constant clock and empty process statistics make two renderings of the same result identical
  // byte for byte. The stdout test depends on this when it renders the report a second time for
  // comparison.
  static report::ReportEnv fixed_env() {
    return report::ReportEnv{[] { return int64_t{1700000000}; },
                             [] { return proc_stats::ProcStats{}; }};
  }
  // Reads in binary mode so that line endings are compared as written. A file that is empty or
  // cannot be opened gives an empty string.
  static std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static std::string slurp(std::FILE* f) {
    // The writer leaves the position at the end of the stream. Rewinding also provides the
    // repositioning that C requires between writing to and reading from the same stream.
    std::rewind(f);
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    return out;
  }

  fs::path dir_;
};

TEST_F(ReportDir, NoReportAskedWritesNothing) {
  ScanResult r;
  EXPECT_TRUE(write_reports(r, ReportOptions{}, std::nullopt, fixed_env()));
  // The one entry is the blocker file from SetUp.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// Without JSON on stdout, an unwritable JSON file is an error that ends the step, so the CSV is
// never started although its own path is writable.
TEST_F(ReportDir, UnwritableJsonFailsBeforeTheCsv) {
  ScanResult r;
  ReportOptions o;
  o.json_report = dir_ / "blocker" / "r.json";
  o.csv_report = dir_ / "r.csv";
  EXPECT_FALSE(write_reports(r, o, std::nullopt, fixed_env()));
  EXPECT_FALSE(fs::exists(dir_ / "r.csv"));
}

// Once the JSON also goes to stdout, the failed file is only a warning: the call succeeds, the
// stream gets the full report and the CSV is still written.
TEST_F(ReportDir, UnwritableJsonWithStdoutWarnsAndGoesOn) {
  ScanResult r;
  r.add_detection(named("Bad", DetectionCategory::PhpMalware));
  ReportOptions o;
  o.json_report = dir_ / "blocker" / "r.json";
  o.json_stdout = true;
  o.csv_report = dir_ / "r.csv";
  std::vector<std::string> logged;
  // The capture has to exist before write_reports runs. Its callback refers to the vector, which
  // is declared first and therefore outlives it.
  utils::log::CaptureForTests cap([&](std::string_view l) { logged.emplace_back(l); });
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  EXPECT_TRUE(write_reports(r, o, std::nullopt, fixed_env(), out));
  // Read before closing, because a tmpfile is deleted when it is closed.
  const std::string json = slurp(out);
  std::fclose(out);
  // The stream holds exactly the rendered report plus one newline.
  EXPECT_EQ(json, report::JsonReport::from_scan_result(r, false, std::nullopt, fixed_env()).render() +
                      "\n");
  EXPECT_TRUE(fs::exists(dir_ / "r.csv"));
  ASSERT_FALSE(logged.empty());
  EXPECT_NE(logged[0].find("WARN"), std::string::npos);
  EXPECT_NE(logged[0].find("Failed to write JSON report to \"" + (dir_ / "blocker/r.json").string() +
                           "\": "),
            std::string::npos)
      << logged[0];
}

TEST_F(ReportDir, FailedScanReportsCarryTheFailure) {
  const ScanResult r = ScanResult::error_result("/srv/site", "");
  ReportOptions o;
  o.json_report = dir_ / "r.json";
  o.csv_report = dir_ / "r.csv";
  // The failure text is handed over as an argument of its own, and the check below looks for it in
  // the JSON.
  ASSERT_TRUE(write_reports(r, o, std::string_view("scan engines failed"), fixed_env()));
  EXPECT_NE(slurp(dir_ / "r.json").find("scan engines failed"), std::string::npos);
  // The CSV format has no error records: the report lists no detections.
  EXPECT_EQ(slurp(dir_ / "r.csv"), "");
}

// Every report error names the file it concerns, also the unwritable JSON
// file that stops the CSV report.
TEST_F(ReportDir, ReportErrorsNameTheFile) {
  ScanResult r;
  ReportOptions o;
  o.json_report = dir_ / "blocker" / "r.json";
  const auto failed = write_reports(r, o, std::nullopt, fixed_env());
  ASSERT_FALSE(failed);
  EXPECT_TRUE(failed.error().message().starts_with("\"" + (dir_ / "blocker/r.json").string() +
                                                   "\": "))
      << failed.error().message();
  ReportOptions csv;
  csv.csv_report = dir_ / "missing" / "r.csv";
  const auto no_dir = write_reports(r, csv, std::nullopt, fixed_env());
  ASSERT_FALSE(no_dir);
  EXPECT_NE(no_dir.error().message().find("missing/r.csv\": "), std::string::npos);
  // A missing parent directory is reported as an error and is not created on the way.
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

// ---- make_vuln_esus_detection ----------------------------------------------

TEST(VulnEsus, NameDigestsAndSizeComeFromTagsAndContent) {
  const std::string content = "<?php /* vulnerable plugin 1.0 */";
  const Detection d =
      make_vuln_esus_detection("/w/plugin.php", {"CVE-1", "CVE-2"}, content, 1700, 1600);
  EXPECT_EQ(d.name, "VULN-ESUS-CVE-1,CVE-2");
  EXPECT_EQ(d.path, "/w/plugin.php");
  EXPECT_EQ(d.sha256, sha256_hex(content));
  EXPECT_EQ(d.sha1, compute_sha1(content));
  EXPECT_EQ(d.size, content.size());
  EXPECT_EQ(d.mtime, 1700);
  EXPECT_EQ(d.ctime, 1600);
  EXPECT_EQ(d.sig_id, 0u);
  EXPECT_EQ(d.offset, 0u);
  EXPECT_EQ(d.length, 0u);
  EXPECT_EQ(d.category, DetectionCategory::ExtendedSuspicious);
  // Without tags the prefix stands alone, and empty content is accepted.
  EXPECT_EQ(make_vuln_esus_detection("/w/x", {}, "", 0, 0).name, "VULN-ESUS-");
}

// ---- print_summary ---------------------------------------------------------

std::string summary_of(const ScanResult& r) {
  std::FILE* f = std::tmpfile();
  print_summary(r, f);
  // print_summary leaves the position behind its output, so reading without this would find
  // nothing.
  std::rewind(f);
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  std::fclose(f);
  return out;
}

// Times are rounded to two decimals: 1234 ms prints as 1.23 and 5 ms as 0.01. One detection in
// each of four categories gives totals of 2 and 1, so the two suspicious lists are not added
// together.
TEST(Summary, WithoutPerFileTimingsOrErrors) {
  ScanResult r;
  r.total_files = 5;
  r.scanned_files = 4;
  r.scan_time = std::chrono::milliseconds(1234);
  r.finder_time = std::chrono::milliseconds(5);
  r.cas_time = std::chrono::seconds(3);  // not shown without per-file timings
  r.add_detection(named("A", DetectionCategory::PhpMalware));
  r.add_detection(named("B", DetectionCategory::CloudHash));
  r.add_detection(named("C", DetectionCategory::Suspicious));
  r.add_detection(named("D", DetectionCategory::ExtendedSuspicious));
  EXPECT_EQ(summary_of(r),
            "\n=== Scan Summary ===\n"
            "Files scanned: 4/5\n"
            "Scan time: 1.23s\n"
            "Finder time: 0.01s\n"
            "\n"
            "Detections:\n"
            "  PHP Malware: 1\n"
            "  JS Malware: 0\n"
            "  Phishing: 0\n"
            "  Adware: 0\n"
            "  Suspicious: 1\n"
            "  Extended Suspicious: 1\n"
            "  Cloud Hash: 1\n"
            "  Ignored (by hash): 0\n"
            "\n"
            "Total Critical: 2\n"
            "Total Suspicious: 1\n");
}

// A non-zero per-file timing, here 2500 ms for PCRE2, brings in the whole block, including its
// zero lines and the CAS time. The error line appears only when there are errors and gives their
// number, not their text.
TEST(Summary, TimingBlockAndErrors) {
  ScanResult r;
  r.scan_time_preg = std::chrono::milliseconds(2500);
  r.cas_time = std::chrono::milliseconds(10);
  r.errors.push_back({"/a", "x"});
  r.errors.push_back({"/b", "y"});
  const std::string s = summary_of(r);
  EXPECT_NE(s.find("Finder time: 0.00s\n"
                   "Deobfuscate time: 0.00s\n"
                   "Hyperscan scan: 0.00s\n"
                   "Hyperscan smart: 0.00s\n"
                   "PCRE2 scan: 2.50s\n"
                   "PCRE2 smart: 0.00s\n"
                   "CAS time: 0.01s\n\nDetections:\n"),
            std::string::npos)
      << s;
  EXPECT_TRUE(s.ends_with("Total Suspicious: 0\n\nErrors: 2\n")) << s;
}

// ---- inline-verify totals -------------------------------------------------

std::vector<std::string> report_lines(const InlineVerifyAggregateStats& stats) {
  std::vector<std::string> lines;
  utils::log::CaptureForTests cap([&](std::string_view l) {
    // Drops the line end so that callers can compare the end of a line directly.
    if (l.ends_with('\n')) l.remove_suffix(1);
    lines.emplace_back(l);
  });
  stats.report();
  return lines;
}

// The file count decides whether anything is logged. With zero files there is no divisor for the
// per-file averages, so even five matches give no output.
TEST(InlineVerifyReport, NothingWithoutFiles) {
  InlineVerifyAggregateStats stats;
  stats.hs_matches = 5;
  EXPECT_TRUE(report_lines(stats).empty());
}

// Twelve confirms against ten matches would make the rejected count negative, so it is held at 0
// and the rate at 0.0%. The other figures divide by the four files: 1/4 is 25.0%, 3/4 is 75.0%,
// 10/4 is 2.5 and 14/4 is 3.5.
TEST(InlineVerifyReport, MoreConfirmsThanMatchesGiveNoRejections) {
  InlineVerifyAggregateStats stats;
  stats.files_scanned = 4;
  stats.hs_matches = 10;
  stats.pcre_attempts = 14;
  stats.pcre_confirms = 12;
  stats.files_with_detections = 1;
  stats.files_without_hs_match = 1;
  stats.raw_scans_skipped = 3;
  const auto lines = report_lines(stats);
  const std::vector<std::string> tails = {
      "=== Inline Verify Statistics ===",
      "  Files scanned: 4",
      "  Files with detections: 1",
      "  Files with no HS matches: 1 (25.0%)",
      "  Raw scans skipped (norm==raw): 3 (75.0%)",
      "  Total HS matches: 10 (avg 2.5/file)",
      "  Total PCRE2 attempts: 14 (avg 3.5/file)",
      "  Total PCRE2 confirms: 12",
      "  False positive rate: 0.0% (0 HS matches rejected by PCRE2)",
      "================================",
  };
  // Guards the indexing in the loop, which uses one index for both vectors.
  ASSERT_EQ(lines.size(), tails.size());
  for (size_t i = 0; i < tails.size(); ++i) {
    // Only the tail is compared, because the logger puts its own prefix, including the level,
    // before the message.
    EXPECT_TRUE(lines[i].ends_with(": " + tails[i])) << lines[i];
    EXPECT_NE(lines[i].find(" INFO "), std::string::npos) << lines[i];
  }
}

// Rejected matches are matches minus confirms, 8 - 2 = 6, and the rate is taken from the matches:
// 6/8 = 75.0%. The attempts counter is not set and plays no part.
TEST(InlineVerifyReport, RejectedMatchesGiveTheRate) {
  InlineVerifyAggregateStats stats;
  stats.files_scanned = 2;
  stats.hs_matches = 8;
  stats.pcre_confirms = 2;
  const auto lines = report_lines(stats);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_TRUE(lines[8].ends_with("False positive rate: 75.0% (6 HS matches rejected by PCRE2)"))
      << lines[8];
}

}  // namespace
}  // namespace tarnwick::scanner
