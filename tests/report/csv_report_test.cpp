#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "report/report.hpp"
#include "report_fixture.hpp"

namespace tarnwick::report {
namespace {

namespace fs = std::filesystem;
using namespace fixture;
using ::testing::HasSubstr;

TEST(CsvReport, FileMatchesGolden) {
  TempDir dir;
  const fs::path path = dir.path() / "report.csv";
  ASSERT_TRUE(CsvReport::write(golden_result(), path, false, std::nullopt, ticking_env()));
  const std::string got = read_file(path);
  if (got != read_file(golden_path("full_report.csv"))) {
    write_file(fs::temp_directory_path() / "full_report.csv.actual", got);
    ADD_FAILURE() << "report differs from " << golden_path("full_report.csv");
  }
}

TEST(CsvReport, Base64FileNamesNeedNoQuoting) {
  ScanResult result;
  result.add_detection(detection(DetectionCategory::PhpMalware, "/a,\"b\"\n\xff", "N", 3));
  const std::string got = CsvReport::render(result, true, std::nullopt, 1700000000);
  // base64 of the name's own bytes, "/a,\"b\"\n" and FF.
  EXPECT_EQ(got,
            "p,L2EsImIiCv8=,,1690000100,1690000000,2048,1700000000,3,"
            "a94a8fe5ccb19ba61c4c0873d391e987982fbbd3,N,"
            "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08\n");
}

TEST(CsvReport, CategoryCodesComeFromTheDetectionsOwnCategory) {
  ScanResult result;
  // Filed under PHP malware but carrying the adware value: the code follows
  // the value, the position follows the list.
  Detection odd = detection(DetectionCategory::Adware, "/odd", "N", 1);
  result.php_malware.push_back(odd);
  result.add_detection(detection(DetectionCategory::JsMalware, "/js", "N", 1));
  const std::string got = CsvReport::render(result, false, std::nullopt, 1);
  EXPECT_TRUE(got.starts_with("p,/odd,"));
  EXPECT_THAT(got, HasSubstr("\nj,/js,"));
}

TEST(CsvReport, EmptyResultTruncatesToZeroBytes) {
  TempDir dir;
  const fs::path path = dir.path() / "r.csv";
  write_file(path, "old,contents\n");
  ASSERT_TRUE(CsvReport::write(ScanResult{}, path, false, std::nullopt, fixed_env(5)));
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(fs::file_size(path), 0u);
}

TEST(CsvReport, ClockBefore1970IsWrittenAsZero) {
  ScanResult result;
  Detection d = detection(DetectionCategory::Suspicious, "/f", "N", 1);
  d.ctime = -5;
  result.add_detection(d);
  EXPECT_EQ(CsvReport::render(result, false, std::nullopt, -100),
            "s,/f,,-5,1690000000,2048,0,1,a94a8fe5ccb19ba61c4c0873d391e987982fbbd3,N,"
            "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08\n");
}

// A failed scan's CSV must not be an empty (clean-looking) file: the failure
// comes first as an "e" record with the same eleven fields.
TEST(CsvReport, ScanFailureBecomesAnErrorRecord) {
  TempDir dir;
  const fs::path path = dir.path() / "r.csv";
  const ScanResult result = ScanResult::error_result("/var/www/a,b", "");
  ASSERT_TRUE(CsvReport::write(result, path, false, "Scanner failed: \"x\"", fixed_env(7)));
  EXPECT_EQ(read_file(path), "e,\"/var/www/a,b\",,0,0,0,7,0,,\"Scanner failed: \"\"x\"\"\",\n");
}

TEST(CsvReport, WriteCreatesParentsAndReportsAFailedOne) {
  TempDir dir;
  ASSERT_TRUE(
      CsvReport::write(golden_result(), dir.path() / "x" / "y" / "r.csv", false, std::nullopt,
                       fixed_env(5)));
  EXPECT_GT(fs::file_size(dir.path() / "x" / "y" / "r.csv"), 0u);

  write_file(dir.path() / "plain", "");
  const utils::Status status =
      CsvReport::write(golden_result(), dir.path() / "plain" / "r.csv", false, std::nullopt,
                       fixed_env(5));
  ASSERT_FALSE(status);
  EXPECT_THAT(status.error().message(), HasSubstr("os error"));
}

}  // namespace
}  // namespace tarnwick::report
