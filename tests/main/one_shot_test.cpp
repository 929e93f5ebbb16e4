// The one-shot run through the built executable: exit statuses, the summary,
// reports of a failed scan, and the example website of `make run`.
#include "main/one_shot.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "main/run_binary.hpp"
#include "main/test_env.hpp"
#include "support/files.hpp"
#include "tools/sigdb_writer.hpp"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
namespace tt = tarnwick::test_tools;
using testing::run_tarnwick;
using testing::TempDir;

using test_support::read_file;

// Only the category is set, since the status is checked against categories and the two failure
// flags.
scanner::Detection in(scanner::DetectionCategory category) {
  scanner::Detection d;
  d.category = category;
  return d;
}

// The statuses rank as 3 for a failure, 2 for malware, 1 for suspicious findings and 0 otherwise.
// One worse finding decides: Suspicious together with CloudHash gives 2, and a failed report turns
// the 2 of PhpMalware into 3.
TEST(ExitStatus, WorstFindingOrFailure) {
  using C = scanner::DetectionCategory;
  struct Case {
    std::vector<C> found;
    bool scan_failed, reports_failed;
    uint8_t status;
  } cases[] = {
      {{}, false, false, 0},
      {{C::Phishing, C::Adware, C::ExtendedSuspicious, C::IgnoredByHash}, false, false, 0},
      {{C::Suspicious}, false, false, 1},
      {{C::Suspicious, C::CloudHash}, false, false, 2},
      {{C::JsMalware}, false, false, 2},
      {{C::PhpMalware}, false, true, 3},  // report writing failed after malware
      {{}, true, false, 3},
  };
  for (const auto& c : cases) {
    scanner::ScanResult r;
    for (C category : c.found) r.add_detection(in(category));
    EXPECT_EQ(entry::exit_status_for(r, c.scan_failed, c.reports_failed), c.status);
  }
}

// Runs the program against a private temporary directory holding a database of two signatures, one
// critical and one suspicious, so that a test picks its outcome by the content it plants and the
// options it adds.
class OneShot : public ::testing::Test {
 protected:
  void SetUp() override {
    tt::SigDb db;
    // Matches the literal text eval($_POST, which the malware tests plant.
    db.add(tt::SigList::FlexDbShe, R"(eval\(\$_POST)", "Backdoor.PHP.EvalPost");
    // Matches a base64_decode call whose argument starts with a variable, such as
    // base64_decode($x).
    db.add(tt::SigList::SusDb, R"(base64_decode\(\$)", "Suspicious.Base64Var");
    db.version = "1";
    // A fatal failure here keeps the test body from running without a database.
    ASSERT_TRUE(tt::write_sigdb(tmp_.path() / "sigs.db", db));
  }

  // Plants a harmless index.php beside x.php, which holds the given content, so a full scan counts
  // two files. The extra options go after the fixed ones.
  testing::RunResult scan(const std::string& content, std::vector<std::string> extra = {}) {
    const fs::path site = tmp_.dir("site");
    tmp_.file("site/index.php", "<?php echo 'hello';\n");
    tmp_.file("site/x.php", content);
    std::vector<std::string> args = {"--path", site.string(), "--avdb", db().string()};
    args.insert(args.end(), extra.begin(), extra.end());
    // Colours are switched off so that the tests can search the output for exact text.
    return run_tarnwick(args, {"NO_COLOR=1"});
  }
  fs::path db() const { return tmp_.path() / "sigs.db"; }

  TempDir tmp_;
};

TEST_F(OneShot, PhpMalwareExitsTwoWithTheSummary) {
  const auto r = scan("<?php eval($_POST['a']);\n");
  EXPECT_EQ(r.status, 2) << r.err;
  // The summary goes to standard output and the log lines to standard error, so each is searched
  // in its own stream. 2/2 stands for index.php and x.php.
  EXPECT_NE(r.out.find("=== Scan Summary ===\nFiles scanned: 2/2\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("  PHP Malware: 1\n"), std::string::npos) << r.out;
  // The program's version is part of the expected text, so this line must change along with it.
  EXPECT_NE(r.err.find("tarnwick: Tarnwick v33.3.24 - Scanning "), std::string::npos) << r.err;
  // Only the major version is matched, which lets the library's minor version differ.
  EXPECT_NE(r.err.find("tarnwick: PCRE2 10."), std::string::npos) << r.err;
}

TEST_F(OneShot, SuspiciousOnlyExitsOne) {
  // The same content as in CleanExitsZero; the option alone moves the status from 0 to 1.
  const auto r = scan("<?php $d = base64_decode($x);\n", {"--with-suspicious"});
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.out.find("  Suspicious: 1\n"), std::string::npos) << r.out;
}

TEST_F(OneShot, CleanExitsZero) {
  // Without --with-suspicious the suspicious family is not tried.
  const auto r = scan("<?php $d = base64_decode($x);\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Total Critical: 0\nTotal Suspicious: 0\n"), std::string::npos) << r.out;
}

TEST_F(OneShot, JsonStdoutReplacesTheSummary) {
  const auto r = scan("<?php eval($_POST['a']);\n", {"--json-stdout"});
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_EQ(r.out.find("=== Scan Summary ==="), std::string::npos);
  // The JSON must be the very first output, so that nothing printed before it spoils the stream
  // for a parser.
  EXPECT_TRUE(r.out.starts_with("{\n  \"summary\": ")) << r.out;
}

TEST_F(OneShot, ConfigurationErrorExitsThree) {
  // "lots" is no memory size, and the run ends without even an empty summary.
  const auto r = scan("<?php\n", {"--memory", "lots"});
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.err.find("Configuration error: "), std::string::npos) << r.err;
  EXPECT_EQ(r.out.find("=== Scan Summary ==="), std::string::npos);
}

TEST_F(OneShot, UnreadableListingFileExitsThreeWithReports) {
  // The listing exists, but its second line is not UTF-8.
  const fs::path listing = tmp_.file("list.txt", "/etc/hostname\n\xff\xfe\n");
  const fs::path json = tmp_.path() / "r.json";
  const auto r = run_tarnwick({"--listing", listing.string(), "--avdb", db().string(),
                               "--json_report", json.string()},
                              {"NO_COLOR=1"});
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_NE(r.err.find("Scanner failed: "), std::string::npos) << r.err;
  // Unlike a configuration error, a listing that fails during the run still yields the summary and
  // the JSON report.
  EXPECT_NE(r.out.find("=== Scan Summary ==="), std::string::npos);
  EXPECT_NE(read_file(json).find("listing"), std::string::npos);
}

TEST_F(OneShot, EngineLoadFailureExitsThreeAndReportsTheFailure) {
  const fs::path site = tmp_.dir("site");
  for (int i = 0; i < 4; ++i) {
    tmp_.file("site/f" + std::to_string(i) + ".php", "<?php echo 'a page of the site';\n");
  }
  const fs::path json = tmp_.path() / "r.json";
  const fs::path csv = tmp_.path() / "r.csv";
  // SetUp writes sigs.db but nothing creates missing.db, so the engines have no database to load.
  const auto r = run_tarnwick({"--path", site.string(), "--avdb", (tmp_.path() / "missing.db").string(),
                               "--batch-size", "1", "--json_report", json.string(), "--csv_report",
                               csv.string()},
                              {"NO_COLOR=1", "TARNWICK_LAZY_ENGINES=1"});
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_NE(r.err.find("Scanner failed: "), std::string::npos) << r.err;
  // A failed scan's reports must not read as a clean scan.
  const std::string report = read_file(json);
  // The opening brace after the bracket means at least one error record; an empty list would be
  // written as [].
  EXPECT_NE(report.find("\"errors\": [\n      {"), std::string::npos) << report;
  // The CSV format has no error records: the failure leaves it empty.
  EXPECT_EQ(read_file(csv), "");
  // None of the four pages may be counted, as none was judged.
  EXPECT_NE(r.out.find("Files scanned: 0/0"), std::string::npos) << r.out;
}

// A report that could not be written would only show after the whole scan:
// the path is checked first, and the run ends before scanning anything.
TEST_F(OneShot, UnusableReportPathFailsBeforeTheScan) {
  // A regular file stands where the report path needs a directory, so creating the report fails
  // whatever the user's rights.
  tmp_.file("blocker", "x");
  const auto r = scan("<?php eval($_POST['a']);\n",
                      {"--json_report", (tmp_.path() / "blocker" / "r.json").string()});
  // The planted content would give status 2 if it were scanned, so 3 shows that the report path
  // decided the outcome.
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_NE(r.err.find("Cannot create report file \"" + (tmp_.path() / "blocker/r.json").string() +
                       "\": Not a directory"),
            std::string::npos)
      << r.err;
  // The missing discovery message shows that the run stopped before it looked for files.
  EXPECT_EQ(r.err.find("Discovering files"), std::string::npos) << r.err;
  EXPECT_EQ(r.out.find("=== Scan Summary ==="), std::string::npos);
}

// The example website of `make run`, with the built-in signature set.
TEST(ExampleSite, BuiltInSetFindsThePlantedMalware) {
  const fs::path site = fs::path(TARNWICK_TEST_DATA_DIR) / ".." / ".." / "examples" / "site";
  const auto r = run_tarnwick({"--path", site.string()}, {"NO_COLOR=1"});
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_NE(r.out.find("=== Scan Summary ==="), std::string::npos);
  EXPECT_NE(r.out.find("  PHP Malware: 2\n  JS Malware: 1\n"), std::string::npos) << r.out;
  // The critical total adds up both families: 2 PHP and 1 JS make 3.
  EXPECT_NE(r.out.find("Total Critical: 3\n"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace tarnwick
