// The reports of a run when the disk refuses one of them: the run's status
// carries the failure.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "main/report_writing.hpp"
#include "support/files.hpp"
#include "support/temp_dir.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick {
namespace {

using utils::sys::Call;
using utils::sys::FaultEnv;
using utils::sys::FaultRule;
using utils::sys::ScopedDefaultEnv;

TEST(ReportWritingFaults, AReportTheDiskRefusesFailsTheWrite) {
  struct Case {
    const char* name;
    std::vector<FaultRule> rules;
    const char* cause;  // empty: the reports are written
  } cases[] = {
      {"no fault", {}, ""},
      {"full disk", {{.call = Call::Write, .err = ENOSPC}}, "No space left on device"},
      // Neither the rename of the temporary nor the direct write reach the
      // CSV file; the JSON report is written.
      {"csv file refused",
       {{.call = Call::Rename, .err = EACCES, .path_contains = "r.csv"},
        {.call = Call::Open, .err = EACCES, .path_contains = "r.csv"}},
       "Permission denied"},
  };
  for (const auto& c : cases) {
    test_support::TempDir dir;
    FaultEnv env;
    for (const auto& r : c.rules) env.add(r);
    ScopedDefaultEnv scoped(env);
    ReportOptions options;
    options.json_report = dir.file("r.json");
    options.csv_report = dir.file("r.csv");
    scanner::ScanResult result;
    const utils::Status st = write_reports(result, options);
    if (*c.cause == '\0') {
      EXPECT_TRUE(st) << c.name << ": " << st.error().full();
    } else {
      ASSERT_FALSE(st) << c.name;
      EXPECT_NE(st.error().full().find(c.cause), std::string::npos)
          << c.name << ": " << st.error().full();
    }
  }
}

}  // namespace
}  // namespace tarnwick
