// Scan roots resolved through a system that refuses some of the lookups:
// a root that cannot be listed or resolved is dropped with a warning.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "scanner/config/config.hpp"
#include "support/log_lines.hpp"
#include "support/temp_dir.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::scanner::config {
namespace {

using utils::sys::Call;
using utils::sys::FaultEnv;
using utils::sys::ScopedDefaultEnv;

// Each case installs one failing call and checks which of the two roots survive. The lookup as a
// whole still succeeds in every case: a refused directory shortens the list and is reported
// through the log, not through the returned error.
TEST(ResolveScanPathsFaults, UnlistableAndUnresolvableDirectoriesAreDroppedWithAWarning) {
  test_support::TempDir tmp;
  std::filesystem::create_directories(tmp.path() / "home/a/www");
  std::filesystem::create_directories(tmp.path() / "home/b/www");
  // Roots come back in resolved form, so the expected paths are made canonical too; a temp
  // directory reached through a symbolic link would otherwise compare unequal.
  const std::string a = std::filesystem::canonical(tmp.path() / "home/a/www").string();
  const std::string b = std::filesystem::canonical(tmp.path() / "home/b/www").string();
  struct Case {
    const char* name;
    Call call;
    const char* path_part;
    std::vector<std::string> want;
    const char* logged;
  } cases[] = {
      {"no fault", Call::Kill, "", {a, b}, ""},
      {"home cannot be listed", Call::Opendir, "/home", {}, "Glob entry error for"},
      {"one root cannot be resolved", Call::Realpath, "/b/", {a}, "Cannot resolve path"},
  };
  for (const auto& c : cases) {
    FaultEnv env;
    env.fail_path(c.call, c.path_part, EACCES);
    // Declared after env, so it is destroyed first and the default never points at a dead
    // FaultEnv.
    ScopedDefaultEnv scoped(env);
    test_support::LogLines log;
    auto roots = resolve_scan_paths(tmp.path() / "home/*/www");
    ASSERT_TRUE(roots) << c.name;
    std::vector<std::string> got;
    for (const auto& r : *roots) got.push_back(r.string());
    EXPECT_EQ(got, c.want) << c.name;
    if (*c.logged != '\0') {
      EXPECT_TRUE(log.has(c.logged)) << c.name << ": " << log.all();
    }
  }
}

TEST(ResolveScanPathsFaults, APlainTargetThatCannotBeExaminedIsNotFound) {
  test_support::TempDir tmp;
  FaultEnv env;
  // No path is given here, unlike fail_path above. The directory does exist, yet the result is an
  // empty list and not an error.
  env.fail(Call::Stat, EACCES);
  ScopedDefaultEnv scoped(env);
  auto roots = resolve_scan_paths(tmp.path());
  ASSERT_TRUE(roots);
  EXPECT_TRUE(roots->empty());
}

}  // namespace
}  // namespace tarnwick::scanner::config
