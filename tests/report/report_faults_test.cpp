// Report files that the system refuses: each refusal reaches the caller.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "report/report.hpp"
#include "report/report_fixture.hpp"
#include "support/temp_dir.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::report {
namespace {

using utils::sys::Call;
using utils::sys::FaultEnv;
using utils::sys::ScopedDefaultEnv;

// Checks that check_report_path() passes on a normal directory and turns a refused access or stat
// call into an error that names both the cause and the report file.
TEST(ReportFaults, ThePreflightCheckFailsWhenTheDirectoryIsNotWritable) {
  test_support::TempDir dir;
  const std::string path = dir.file("report.json");
  struct Case {
    const char* name;
    Call call;
    int err;
    const char* want;  // text in the error; empty: the check passes
  } cases[] = {
      {"no fault", Call::Kill, EPERM, ""},
      {"directory not writable", Call::Access, EACCES, "Permission denied (os error 13)"},
      {"directory cannot be examined", Call::Stat, EIO, "Input/output error (os error 5)"},
  };
  for (const auto& c : cases) {
    // A new environment for each row keeps one row's fault out of the next. The scoped object is
    // declared after env and so is destroyed before it.
    FaultEnv env;
    env.fail(c.call, c.err);
    ScopedDefaultEnv scoped(env);
    const utils::Status st = check_report_path(path);
    // This row expects success, so it must skip the assertions below, which require an error.
    if (std::string(c.want).empty()) {
      EXPECT_TRUE(st) << c.name << ": " << st.error().full();
      continue;
    }
    ASSERT_FALSE(st) << c.name;
    EXPECT_NE(st.error().message().find(c.want), std::string::npos) << c.name << ": "
                                                                    << st.error().message();
    EXPECT_NE(st.error().message().find("report.json"), std::string::npos) << c.name;
  }
}

// One ENOSPC fault stays in place for both writers. Each must hand the failure back, as a report
// cut short by a full disk must not pass for a finished one.
TEST(ReportFaults, AFullDiskFailsTheCsvAndJsonWrites) {
  test_support::TempDir dir;
  FaultEnv env;
  env.fail(Call::Write, ENOSPC);
  ScopedDefaultEnv scoped(env);
  const auto result = fixture::golden_result();
  const utils::Status csv =
      CsvReport::write(result, dir.file("r.csv"), false, fixture::fixed_env(5));
  ASSERT_FALSE(csv);
  EXPECT_NE(csv.error().full().find("No space left on device"), std::string::npos)
      << csv.error().full();
  // Building the report returns no Status, so write() is the step where the fault must show.
  const auto json = JsonReport::from_scan_result(result, false, std::nullopt, fixture::fixed_env(5));
  const utils::Status written = json.write(dir.file("r.json"));
  ASSERT_FALSE(written);
  EXPECT_NE(written.error().full().find("No space left on device"), std::string::npos)
      << written.error().full();
}

}  // namespace
}  // namespace tarnwick::report
