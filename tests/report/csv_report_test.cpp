/*
 * Checks how a scan result becomes CSV text and how that text reaches a file. Tests of the row
 * format call render with a literal time and compare strings, while tests of file behaviour go
 * through write, which is handed an environment and returns a status. The expected rows repeat
 * values that the fixture gives its detections, such as the size 2048 and the digests, so a change
 * to the fixture changes them too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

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
  ASSERT_TRUE(CsvReport::write(golden_result(), path, false, ticking_env()));
  const std::string got = read_file(path);
  if (got != read_file(golden_path("full_report.csv"))) {
    // The actual report goes to the system's temporary directory and not into `dir`, so that it
    // can be compared with the golden file after the test.
    write_file(fs::temp_directory_path() / "full_report.csv.actual", got);
    ADD_FAILURE() << "report differs from " << golden_path("full_report.csv");
  }
}

TEST(CsvReport, Base64FileNamesNeedNoQuoting) {
  ScanResult result;
  // Comma, quotes and newline would each force quoting in a plain CSV field, and the last byte is
  // not valid UTF-8. The base64 alphabet contains none of these characters.
  result.add_detection(detection(DetectionCategory::PhpMalware, "/a,\"b\"\n\xff", "N", 3));
  const std::string got = CsvReport::render(result, true, 1700000000);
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
  // Pushing straight into the list keeps the mismatched category.
  result.php_malware.push_back(odd);
  result.add_detection(detection(DetectionCategory::JsMalware, "/js", "N", 1));
  const std::string got = CsvReport::render(result, false, 1);
  EXPECT_TRUE(got.starts_with("p,/odd,"));
  EXPECT_THAT(got, HasSubstr("\nj,/js,"));
}

TEST(CsvReport, EmptyResultTruncatesToZeroBytes) {
  TempDir dir;
  const fs::path path = dir.path() / "r.csv";
  // Old contents make the truncation visible: a write skipped for an empty result would leave them
  // in place.
  write_file(path, "old,contents\n");
  ASSERT_TRUE(CsvReport::write(ScanResult{}, path, false, fixed_env(5)));
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(fs::file_size(path), 0u);
}

TEST(CsvReport, ClockBefore1970IsWrittenAsZero) {
  ScanResult result;
  Detection d = detection(DetectionCategory::Suspicious, "/f", "N", 1);
  // The detection's own negative time is written as it is, -5, while the report time of -100
  // becomes 0.
  d.ctime = -5;
  result.add_detection(d);
  EXPECT_EQ(CsvReport::render(result, false, -100),
            "s,/f,,-5,1690000000,2048,0,1,a94a8fe5ccb19ba61c4c0873d391e987982fbbd3,N,"
            "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08\n");
}

// A report path whose directory is missing (a typo) fails and names the
// file; nothing is created on the way. A new file gets 0666 minus the umask.
TEST(CsvReport, WriteNeverCreatesDirectoriesAndNamesTheFile) {
  TempDir dir;
  const fs::path nested = dir.path() / "x" / "y" / "r.csv";
  // Both "x" and "y" are missing, and os error 2 is ENOENT. Checking "x" afterwards shows that not
  // even the first level was created.
  const utils::Status missing = CsvReport::write(golden_result(), nested, false, fixed_env(5));
  ASSERT_FALSE(missing);
  EXPECT_THAT(missing.error().message(), HasSubstr(nested.native() + "\": "));
  EXPECT_THAT(missing.error().message(), HasSubstr("os error 2"));
  EXPECT_FALSE(fs::exists(dir.path() / "x"));

  fs::create_directory(dir.path() / "occupied.csv");
  const utils::Status is_dir =
      CsvReport::write(golden_result(), dir.path() / "occupied.csv", false, fixed_env(5));
  ASSERT_FALSE(is_dir);
  EXPECT_THAT(is_dir.error().message(), HasSubstr("occupied.csv\": Is a directory"));

  // 0666 without the bits of 022 is 0644. The status is reduced to a bool so that the old mask is
  // restored before an assertion can leave the test.
  const mode_t old_mask = ::umask(022);
  const fs::path fresh = dir.path() / "fresh.csv";
  const bool written = bool(CsvReport::write(golden_result(), fresh, false, fixed_env(5)));
  ::umask(old_mask);
  ASSERT_TRUE(written);
  EXPECT_EQ(fs::status(fresh).permissions() & fs::perms::mask, fs::perms(0644));
}

}  // namespace
}  // namespace tarnwick::report
