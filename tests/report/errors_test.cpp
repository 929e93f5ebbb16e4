/*
 * Checks how raw scan errors are turned into report rows. The builder decodes each path, replacing
 * invalid bytes, keeps the first message for each decoded name in order of appearance, and stops
 * at 501 rows. A separate function makes the single row for a scan that failed as a whole, with
 * the same fixed fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/report.hpp"

namespace tarnwick::report {
namespace {

using scanner::ScanError;

// Keeps the order of the rows, so comparing the result checks the order as well as the names.
std::vector<std::string> files_of(const std::vector<ReportError>& rows) {
  std::vector<std::string> files;
  for (const auto& row : rows) files.push_back(row.file);
  return files;
}

TEST(BuildReportErrors, KeepsTheFirstErrorOfEachFile) {
  struct Case {
    std::string what;
    std::vector<ScanError> errors;
    std::vector<std::string> files;
    std::vector<std::string> messages;
  };
  // The bytes EF BF BD are the UTF-8 form of the replacement character U+FFFD. Both 0x80 and 0xff
  // decode to it, so two different byte paths become the same name and the second error is dropped
  // as a repeat.
  const Case cases[] = {
      {"none", {}, {}, {}},
      {"repeats then another file",
       {{"/a", "first"}, {"/a", "second"}, {"/a", "third"}, {"/b", "other"}},
       {"/a", "/b"},
       {"first", "other"}},
      {"invalid byte replaced", {{"fo\x80", "m"}}, {"fo\xef\xbf\xbd"}, {"m"}},
      {"two byte paths decoding alike are one file",
       {{"/x\x80", "one"}, {"/x\xff", "two"}},
       {"/x\xef\xbf\xbd"},
       {"one"}},
  };
  for (const auto& c : cases) {
    const auto rows = errors::build_report_errors(c.errors);
    EXPECT_EQ(files_of(rows), c.files) << c.what;
    std::vector<std::string> messages;
    for (const auto& row : rows) messages.push_back(row.error);
    EXPECT_EQ(messages, c.messages) << c.what;
  }
}

TEST(BuildReportErrors, RowsCarryTheFixedFields) {
  const std::vector<ScanError> errors = {{"/a.php", "Permission denied (os error 13)"}};
  const auto rows = errors::build_report_errors(errors);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (ReportError{"scan", "/a.php", "", "Scanner", "Permission denied (os error 13)"}));
  // Comparing the dumped text also fixes the order of the JSON keys, which comparing the fields
  // would not.
  EXPECT_EQ(to_json(rows[0]).dump(),
            R"j({"type":"scan","file":"/a.php","hash":"","component":"Scanner",)j"
            R"j("error":"Permission denied (os error 13)"})j");
}

TEST(BuildReportErrors, StopsAt501Rows) {
  std::vector<ScanError> errors;
  for (int i = 0; i < 1000; ++i) errors.push_back({"/f" + std::to_string(i), "e"});
  const auto rows = errors::build_report_errors(errors);
  ASSERT_EQ(rows.size(), 501u);
  EXPECT_EQ(rows.front().file, "/f0");
  // Counting starts at /f0, so row 501 is /f500 and the errors from /f501 on are left out.
  EXPECT_EQ(rows.back().file, "/f500");
}

TEST(BuildReportErrors, RepeatsDoNotCountTowardsTheBound) {
  std::vector<ScanError> errors;
  // 600 errors are more than the bound of 501 but name only two files. If repeats were counted,
  // building would stop before it reached /late.
  for (int i = 0; i < 600; ++i) errors.push_back({i % 2 == 0 ? "/even" : "/odd", "e"});
  errors.push_back({"/late", "e"});
  EXPECT_EQ(files_of(errors::build_report_errors(errors)),
            (std::vector<std::string>{"/even", "/odd", "/late"}));
}

TEST(ScanFailureRow, NamesTheScanPathAndTheFailure) {
  // The scan path is decoded like the file paths above: the invalid byte becomes U+FFFD.
  EXPECT_EQ(errors::scan_failure_row("/srv/\xff", "Scanner thread panicked"),
            (ReportError{"scan", "/srv/\xef\xbf\xbd", "", "Scanner", "Scanner thread panicked"}));
}

}  // namespace
}  // namespace tarnwick::report
